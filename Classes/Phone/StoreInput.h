#pragma once
// The phone store's letter-dial password: seven dials of five letters each. The
// letters set live here for the whole run (kept across openings, not saved) and
// a new game sets them back to the first letter of every row.
#include <array>
#include <string>

#include "Common/EnteredValues.h"

class StoreInput {
public:
    // Dial i shows row i; a tap moves on to the next letter, after the fifth back to the first.
    static constexpr std::array<std::array<const char*, 5>, 7> PATTERN = {{
        {"U", "M", "I", "X", "B"},
        {"N", "P", "C", "Y", "I"},
        {"I", "A", "L", "S", "Q"},
        {"C", "B", "A", "P", "S"},
        {"O", "T", "U", "I", "H"},
        {"R", "E", "N", "L", "K"},
        {"N", "Y", "G", "M", "Z"},
    }};
    // Defined in this order so the copy below always sees its source.
    inline static const std::array<std::string, 7> DEFAULT_PASSWORDS = {"U", "N", "I", "C", "O", "R", "N"};
    inline static EnteredValues<std::array<std::string, 7>> currentPassword{DEFAULT_PASSWORDS};
};
