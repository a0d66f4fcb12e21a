#include "CommandTable.h"

#include <gtest/gtest.h>

#include <algorithm>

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
        {"expect host jumpUrl https://a.b/c", "expect host TEXT", {"jumpUrl https://a.b/c"}, false},
        {"host isJapan", "host provideIncentive|showFrameLayer|isJapan", {"isJapan"}, false},
        // Rows sharing their words: the one whose choices fit.
        {"host showAlert Two words", "host executeCpp|showAlert TEXT", {"showAlert", "Two words"}, false},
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
        {"host dance", "provideIncentive|showFrameLayer|isJapan expected, not \"dance\" (usage: host provideIncentive"
                       "|showFrameLayer|isJapan) or host executeCpp|showAlert TEXT"},
        {"host showAlert", "usage: host executeCpp|showAlert TEXT"},
        {"expect not host", "usage: expect host TEXT"},
    };
    for (const auto& c : cases) {
        Call call;
        std::string error;
        EXPECT_EQ(match(c.line, call, error), nullptr) << c.line;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << ": " << error;
    }
}

// Commands may share their words only when their first choices have no option in
// common, so no line fits two of them.
TEST(CommandTableTest, NoLineFitsTwoCommandsAndEveryOneIsInTheHelp) {
    const auto options = [](const Command& command) {
        std::vector<std::string> out;
        const std::vector<std::string> holders = command.placeholders();
        if (holders.empty() || holders.front().find('|') == std::string::npos) return out;
        std::string choice = holders.front();
        for (size_t bar; (bar = choice.find('|')) != std::string::npos; choice = choice.substr(bar + 1))
            out.push_back(choice.substr(0, bar));
        out.push_back(choice);
        return out;
    };
    const std::string help = CommandTable::help();
    const std::vector<Command>& all = CommandTable::all();
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_FALSE(all[i].name().empty()) << all[i].usage;
        EXPECT_NE(help.find(all[i].usage), std::string::npos) << all[i].usage;
        for (size_t j = 0; j < i; ++j) {
            if (all[i].name() != all[j].name()) continue;
            const std::vector<std::string> mine = options(all[i]), theirs = options(all[j]);
            EXPECT_FALSE(mine.empty() || theirs.empty()) << all[i].usage << " and " << all[j].usage;
            for (const std::string& option : mine)
                EXPECT_EQ(std::count(theirs.begin(), theirs.end(), option), 0) << all[i].usage << " and " << all[j].usage;
        }
    }
}

TEST(CommandTableTest, CallReadsNumbers) {
    Call call;
    call.args = {"2002", "-0.25"};
    EXPECT_EQ(call.integer(0), 2002);
    EXPECT_FLOAT_EQ(call.number(1), -0.25f);
}
