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
    static Script parse(const std::string& text);
    // False (with the reason) when the file cannot be read.
    static bool load(const std::string& path, Script& script, std::string& error);
    // A text as a script line writes it: each line break as "\n".
    static std::string escapeLineBreaks(std::string text);

    const std::vector<ScriptLine>& lines() const { return _lines; }

private:
    std::vector<ScriptLine> _lines;
};

}  // namespace play
