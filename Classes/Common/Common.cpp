/*
 * Converts, splits, joins and rounds without holding any state of its own. Input that cannot be
 * parsed or split gets a defined result, such as 0 or the whole text as one piece, rather than an
 * error.
 */
#include "Common/Common.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace Vantor {
namespace Common {

std::string to_string(const std::vector<char>& characters) {
    return std::string(characters.begin(), characters.end());
}

int stoi(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // When strtol reads no digits, end stays at begin: "abc" gives 0, while "12abc" gives 12. The
    // value stays a long until both range checks have passed, since narrowing first would lose the
    // overflow.
    long value = std::strtol(begin, &end, 10);
    if (end == begin) return 0;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

float stof(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    float value = std::strtof(begin, &end);
    return end == begin ? 0.0f : value;
}

std::string replaceString(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    std::string result = text;
    std::string::size_type position = result.find(from);
    while (position != std::string::npos) {
        result.replace(position, from.size(), to);
        // Resumes behind the inserted text; otherwise replacing "a" with "aa" would never finish.
        position = result.find(from, position + to.size());
    }
    return result;
}

std::vector<std::string> splitString(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::string::size_type start = 0;
    std::string::size_type found = text.find(separator);
    while (found != std::string::npos) {
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
        found = text.find(separator, start);
    }
    // What follows the last separator, even if empty: "a,,b" gives three pieces, "a," gives two
    // and "" gives one.
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string joinStrings(const std::vector<std::string>& pieces, const std::string& separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) result += separator;
        result += pieces[i];
    }
    return result;
}

int round(int n) {
    // In wide integers so the extremes neither overflow nor wrap.
    long long shifted = static_cast<long long>(n) + 5;
    // floor rather than integer division, which would round toward zero: -6 becomes -1, then -0.1,
    // floored to -1, giving -10.
    long long tens = static_cast<long long>(std::floor(static_cast<float>(shifted) / 10.0f));
    long long result = tens * 10;
    if (result > INT_MAX) return INT_MAX - INT_MAX % 10;
    if (result < INT_MIN) return INT_MIN - INT_MIN % 10;
    return static_cast<int>(result);
}

engine::Rect rectAdd(const engine::Rect& rect, const engine::Vec2& offset) {
    return engine::Rect(rect.origin + offset, rect.size);
}

bool isEmptyString(const std::string& text) {
    // The same answer as matching "\s*|\n*", without the regex engine's recursion
    // on long texts (a long memo would overflow the stack).
    for (char c : text) {
        // Looks at single bytes, so a full-width space, three bytes in UTF-8, counts as text.
        switch (c) {
            case ' ': case '\t': case '\n': case '\v': case '\f': case '\r':
                break;
            default:
                return false;
        }
    }
    return true;
}

}  // namespace Common
}  // namespace Vantor
