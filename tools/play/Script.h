#pragma once
// A play script: one command a line; blank lines and lines starting with '#' are
// skipped. Lines keep their number and their words with where each starts, so a
// command can take the rest of a line as one text.
#include <string>
#include <vector>

namespace play {

struct ScriptLine {
    int number = 0;
    // The line without its trailing spaces.
    std::string text;
    std::vector<std::string> words;
    // Offset of each word in `text`.
    std::vector<size_t> starts;

    // The text from word `index` to the end of the line.
    std::string restFrom(size_t index) const;
};

class Script {
public:
    // The largest script file read: far above any written by hand or replaying a
    // long monkey run, and below what runs a machine out of memory.
    static constexpr size_t MOST_BYTES = 64u * 1024 * 1024;

    static Script parse(const std::string& text);
    // False (with the reason) when the path is not a readable file of at most
    // MOST_BYTES, or the file holds no command: a script that would prove nothing.
    static bool load(const std::string& path, Script& script, std::string& error);
    // A text as a script line writes it: each line break as "\n".
    static std::string escapeLineBreaks(std::string text);

    const std::vector<ScriptLine>& lines() const { return _lines; }

private:
    std::vector<ScriptLine> _lines;
};

}  // namespace play
