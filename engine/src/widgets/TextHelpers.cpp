/*
 * Splits UTF-8 text into code points. Counting, cutting and popping step through the text with
 * codePointLength(), so they agree on where a character starts, even in malformed text.
 */
#include "TextHelpers.h"

namespace engine::detail {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// pos must lie inside the text. The result is at least 1, so loops that add it advance. A lead
// byte 0xE2 asks for 3 bytes; if the text ends early or a follower is not a continuation byte, the
// lead counts alone.
size_t codePointLength(const std::string& text, size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
    if (pos + length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i)
        if (!isContinuation(static_cast<unsigned char>(text[pos + i]))) return 1;
    return length;
}

size_t countCodePoints(const std::string& text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); pos += codePointLength(text, pos)) ++count;
    return count;
}

std::string firstCodePoints(const std::string& text, size_t count) {
    size_t pos = 0;
    // A count beyond the end of the text returns it whole.
    for (size_t taken = 0; taken < count && pos < text.size(); ++taken) pos += codePointLength(text, pos);
    return text.substr(0, pos);
}

std::string popLastCodePoint(std::string& text) {
    if (text.empty()) return "";
    // The start of the last code point: walk forward so stray bytes split the same way as when counting.
    size_t last = 0;
    for (size_t pos = 0; pos < text.size(); pos += codePointLength(text, pos)) last = pos;
    std::string piece = text.substr(last);
    text.erase(last);
    return piece;
}

std::string quotedForLine(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\n') quoted += "\\n";
        else if (c == '"' || c == '\\') (quoted += '\\') += c;
        else quoted += c;
    }
    return quoted + "\"";
}

}  // namespace engine::detail
