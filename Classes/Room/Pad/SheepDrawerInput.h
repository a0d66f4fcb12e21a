#pragma once
// Lock pad: one of the sheep drawer's three flag panels, two dials each (dial 1
// takes 1 to 5, dial 2 takes 1 to 6). Entered values live here for the whole run:
// kept across openings, not saved, set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"

class SheepDrawerInput {
public:
    using Panel = std::array<int32_t, 2>;
    using Flags = std::array<Panel, 3>;

    static constexpr Flags DEFAULT_FLAGS = {{{5, 5}, {2, 2}, {4, 4}}};
    static constexpr Flags CORRECT_FLAGS = {{{1, 1}, {3, 3}, {1, 6}}};
    inline static EnteredValues<Flags> currentFlags{DEFAULT_FLAGS};
};
