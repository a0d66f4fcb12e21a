/*
 * Turns script text into numbered lines split into words, each word with its offset. load() reads
 * the file and hands it to parse(), which keeps only lines that hold a command; restFrom() uses
 * the offsets to return the tail of a line with its inner spacing intact.
 */
#include "Script.h"

#include <fstream>
#include <sstream>

namespace play {

namespace {

// The '\r' lets files with CRLF line ends parse like the others.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::string ScriptLine::restFrom(size_t index) const {
    if (index >= starts.size()) return "";
    return text.substr(starts[index]);
}

Script Script::parse(const std::string& text) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Skipped lines count too, so the number matches the one an editor shows.
        ++number;
        size_t end = raw.size();
        while (end > 0 && isSpace(raw[end - 1])) --end;
        ScriptLine line;
        line.number = number;
        line.text = raw.substr(0, end);
        // For "tap  a b", with two spaces after tap, starts becomes 0, 5, 7, and restFrom(1) gives
        // "a b".
        for (size_t i = 0; i < line.text.size();) {
            if (isSpace(line.text[i])) {
                ++i;
                continue;
            }
            const size_t start = i;
            while (i < line.text.size() && !isSpace(line.text[i])) ++i;
            line.starts.push_back(start);
            line.words.push_back(line.text.substr(start, i - start));
        }
        // The first word is tested, not the first column, so an indented '#' also starts a
        // comment.
        if (line.words.empty() || line.words.front()[0] == '#') continue;
        script._lines.push_back(std::move(line));
    }
    return script;
}

bool Script::load(const std::string& path, Script& script, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    script = parse(text.str());
    return true;
}

std::string Script::escapeLineBreaks(std::string text) {
    // The search goes on two characters further, past the backslash and the n just put in.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.replace(at, 1, "\\n");
    return text;
}

}  // namespace play
