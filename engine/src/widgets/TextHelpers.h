#pragma once
// Just enough text handling for labels and text boxes: code points counted and
// cut whole, and texts quoted for one-line dumps.
// A byte that does not start a valid sequence counts as one code point of its own.
#include <cstddef>
#include <string>

namespace engine::detail {

// Byte length of the code point starting at text[pos] (1 for a stray byte).
size_t codePointLength(const std::string& text, size_t pos);
size_t countCodePoints(const std::string& text);
// The first `count` code points.
std::string firstCodePoints(const std::string& text, size_t count);
// Removes the last code point and returns it; "" when the text is empty.
std::string popLastCodePoint(std::string& text);
// Quoted for a one-line tree dump: line breaks and quotes escaped.
std::string quotedForLine(const std::string& text);

}  // namespace engine::detail
