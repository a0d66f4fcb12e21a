/*
 * Turns the text of a play script into numbered lines of words. Loading first turns away paths
 * that are not a regular file of bounded size, then reads the bytes and hands them to the parser,
 * which drops blank and comment lines but still counts them. Each kept line holds its trimmed text
 * beside its words and their offsets, so a command can use single words or take the rest of the
 * line with its inner spacing intact.
 */
#include "Script.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace play {

namespace {

// A '\r' counts as blank, so scripts with Windows line ends parse the same. '\n' is not listed
// because getline has already removed it.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// Cuts from the trimmed text, so runs of spaces between later words survive. An index past the
// last word gives an empty text.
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
        // Counted before any line is skipped, so the number matches what an editor shows.
        ++number;
        size_t end = raw.size();
        while (end > 0 && isSpace(raw[end - 1])) --end;
        ScriptLine line;
        line.number = number;
        line.text = raw.substr(0, end);
        // "  tap  Menu/Hint" gives the words "tap" and "Menu/Hint" with starts 2 and 7. Leading
        // blanks stay in the text, so the offsets index it directly.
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
        // The empty test must come first, as front() needs a word. Looking at the first word
        // rather than the first character makes an indented '#' a comment too.
        if (line.words.empty() || line.words.front()[0] == '#') continue;
        script._lines.push_back(std::move(line));
    }
    return script;
}

bool Script::load(const std::string& path, Script& script, std::string& error) {
    const std::string cannot = "cannot read " + path + ": ";
    std::error_code ec;
    // The error_code form reports a failure through the type `none` and `ec` instead of throwing.
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        error = cannot + "no such file";
        return false;
    }
    if (status.type() == std::filesystem::file_type::none) {
        error = cannot + ec.message();
        return false;
    }
    if (std::filesystem::is_directory(status)) {
        error = cannot + "a folder, not a script";
        return false;
    }
    // A device or a pipe may never end.
    if (!std::filesystem::is_regular_file(status)) {
        error = cannot + "not a regular file";
        return false;
    }
    const std::string tooLarge = cannot + "over " + std::to_string(MOST_BYTES / (1024 * 1024)) + " MiB";
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // If the size cannot be asked for, the load goes on and the bound in the read loop decides.
    if (!ec && size > MOST_BYTES) {
        error = tooLarge;
        return false;
    }
    // Cleared so that an older error is not reported as the reason the open failed.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = cannot + (errno ? std::strerror(errno) : "it does not open");
        return false;
    }
    // Read against the bound as well: a file may grow, or say its size wrong.
    std::string text;
    char chunk[1 << 16];
    // The last chunk is usually short: read() then fails, but gcount() still tells how many bytes
    // came. A file of 100000 bytes arrives as 65536 and then 34464.
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(file.gcount()));
        if (text.size() > MOST_BYTES) {
            error = tooLarge;
            return false;
        }
    }
    if (file.bad()) {
        error = cannot + "an I/O error";
        return false;
    }
    script = parse(text);
    if (script.lines().empty()) {
        error = path + " holds no command (only blank lines and comments)";
        return false;
    }
    return true;
}

std::string Script::escapeLineBreaks(std::string text) {
    // The search resumes two characters on, just past the backslash and the 'n' put in place of
    // the break.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.replace(at, 1, "\\n");
    return text;
}

}  // namespace play
