#pragma once
// String helpers used everywhere: numbers to text and back, the comma and bar
// separated cells of the tables, and escape sequences in table text. Texts are
// byte strings; nothing here throws or logs.
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Types.h"

namespace Vantor {
namespace Common {

// Decimal text in the stream's default format: 1.0f gives "1", 0.5f "0.5";
// enumerations are written as their integer value.
template <typename T>
std::string to_string(T value) {
    std::ostringstream stream;
    if constexpr (std::is_enum<T>::value) {
        stream << static_cast<typename std::underlying_type<T>::type>(value);
    } else {
        stream << value;
    }
    return stream.str();
}

std::string to_string(const std::vector<char>& characters);

// The number the text begins with, read as "%d" / "%f" would; 0 when it begins
// with none. Out-of-range integers saturate.
int stoi(const std::string& text);
float stof(const std::string& text);

// Every occurrence of `from` (never empty) replaced; inserted text is not searched again.
std::string replaceString(const std::string& text, const std::string& from, const std::string& to);

// The pieces between separators, empty ones kept; never an empty list.
std::vector<std::string> splitString(const std::string& text, const std::string& separator);
std::string joinStrings(const std::vector<std::string>& pieces, const std::string& separator);

// The nearest multiple of 10, halves going up: 15 gives 20, -5 gives 0.
int round(int n);

engine::Rect rectAdd(const engine::Rect& rect, const engine::Vec2& offset);

// True for the empty text and white space only.
bool isEmptyString(const std::string& text);

}  // namespace Common
}  // namespace Vantor
