#include "CommandTable.h"

#include <gtest/gtest.h>

#include "Script.h"

using play::Call;
using play::Command;
using play::CommandTable;

namespace {

const Command* match(const std::string& text, Call& call, std::string& error) {
    const play::Script script = play::Script::parse(text);
    EXPECT_EQ(script.lines().size(), 1u);
    return CommandTable::match(script.lines().front(), call, error);
}

}  // namespace

TEST(CommandTableTest, BindsALineToItsCommandAndArguments) {
    const struct {
        const char* line;
        const char* usage;
        std::vector<std::string> args;
        bool negated;
    } cases[] = {
        {"tap Menu/Hint", "tap PATH", {"Menu/Hint"}, false},
        {"touch 320 568.5", "touch X Y", {"320", "568.5"}, false},
        {"drag 600 500 40 500 0.5", "drag X1 Y1 X2 Y2 SECONDS", {"600", "500", "40", "500", "0.5"}, false},
        {"wait 0", "wait SECONDS", {"0"}, false},
        {"restart", "restart", {}, false},
        {"save-from saves/seen", "save-from DIR", {"saves/seen"}, false},
        {"expect scene title", "expect scene title|game|clear", {"title"}, false},
        {"expect item 1001 held", "expect item ID got|used|held", {"1001", "held"}, false},
        {"expect not condition 2002", "expect condition ID", {"2002"}, true},
        {"expect log  res/CsvData  and  more", "expect log TEXT", {"res/CsvData  and  more"}, false},
        {"expect setting bgm 100", "expect setting KEY VALUE", {"bgm", "100"}, false},
        {"expect setting line some text", "expect setting KEY VALUE", {"line", "some text"}, false},
        {"expect not visible Cover", "expect visible PATH", {"Cover"}, true},
    };
    for (const auto& c : cases) {
        Call call;
        std::string error;
        const Command* command = match(c.line, call, error);
        ASSERT_NE(command, nullptr) << c.line << ": " << error;
        EXPECT_STREQ(command->usage, c.usage) << c.line;
        EXPECT_EQ(call.args, c.args) << c.line;
        EXPECT_EQ(call.negated, c.negated) << c.line;
        EXPECT_EQ(call.line, 1);
    }
}

TEST(CommandTableTest, RefusesLinesThatBreakTheirUsage) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"fly away", "unknown command \"fly\""},
        {"expect", "unknown check"},
        {"expect colour red", "unknown check \"expect colour\""},
        {"expect not", "unknown check"},
        {"tap", "usage: tap PATH"},
        {"tap a b", "usage: tap PATH"},
        {"tap a//b", "bad path"},
        {"touch 1", "usage: touch X Y"},
        {"touch 1 y", "Y must be a number"},
        {"wait -1", "SECONDS must not be negative"},
        {"wait inf", "SECONDS must be a number"},
        {"expect scene menu", "title|game|clear expected"},
        {"expect item abc got", "ID must be a whole number"},
        {"expect item 1001 lost", "got|used|held expected"},
        {"expect condition 99999999999", "ID must be a whole number"},
        {"expect log", "usage: expect log TEXT"},
        {"dump now", "usage: dump"},
    };
    for (const auto& c : cases) {
        Call call;
        std::string error;
        EXPECT_EQ(match(c.line, call, error), nullptr) << c.line;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << ": " << error;
    }
}

TEST(CommandTableTest, EveryCommandHasAUniqueNameAndIsInTheHelp) {
    const std::string help = CommandTable::help();
    std::vector<std::vector<std::string>> names;
    for (const Command& command : CommandTable::all()) {
        EXPECT_FALSE(command.name().empty()) << command.usage;
        EXPECT_NE(help.find(command.usage), std::string::npos) << command.usage;
        for (const auto& other : names) EXPECT_NE(command.name(), other) << command.usage;
        names.push_back(command.name());
    }
}

TEST(CommandTableTest, CallReadsNumbers) {
    Call call;
    call.args = {"2002", "-0.25"};
    EXPECT_EQ(call.integer(0), 2002);
    EXPECT_FLOAT_EQ(call.number(1), -0.25f);
}
