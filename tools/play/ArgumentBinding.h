#pragma once
// A script line's values fitted to its command's placeholders: each checked
// against its kind (a choice, a whole number, a number, a path, the rest of the
// line, a repeated line) and, for counts and durations, against its bounds. The
// bounds are kept here and nowhere else.
#include <string>
#include <vector>

#include "CommandTable.h"
#include "Script.h"

namespace play {

namespace ArgumentBinding {

// A usage word that stands for a value: a choice "a|b" or a capital word.
bool isPlaceholder(const std::string& token);
// Why the value does not fit the placeholder; "" when it does.
std::string misfit(const std::string& token, const std::string& value);
// The line's words after the command's own (the first `nameLength`) fitted to
// its placeholders, into `call`; false, and why, when they do not fit.
// `positions` are the words' places in the line, so a TEXT is taken whole.
bool bind(const Command& command, size_t nameLength, const std::vector<std::string>& words,
          const std::vector<size_t>& positions, const ScriptLine& line, Call& call, std::string& error);
// The bounds as --help states them: "SECONDS: 0 to 3600; repeat N: ...".
std::string describeBounds();

}  // namespace ArgumentBinding

}  // namespace play
