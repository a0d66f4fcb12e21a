// The play driver's script parser and command matcher on any text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CommandTable.h"
#include "Script.h"

// The first loop takes each parsed line through matching and argument reading. A line that matches
// no command skips the arguments, but its words are still read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const play::Script script = play::Script::parse(text);
    for (const play::ScriptLine& line : script.lines()) {
        play::Call call;
        std::string error;
        if (const play::Command* command = play::CommandTable::match(line, call, error)) {
            (void)command->placeholders();
            for (size_t i = 0; i < call.args.size(); ++i) (void)call.number(i);
        }
        // The bound is inclusive: a line of three words is also asked for index 3.
        for (size_t i = 0; i <= line.words.size(); ++i) (void)line.restFrom(i);
    }
    (void)play::Script::escapeLineBreaks(text);
    return 0;
}
