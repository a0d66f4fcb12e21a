#pragma once
// A list of values a player enters on a pad (`List` is a std::array): it starts as
// a copy of its start values, keeps what is entered for the whole run, is not
// saved, and goes back to its start values at every new game. Read and written as
// the list itself.
//   inline static EnteredValues<std::array<int32_t, 4>> currentBarList{DEFAULT_BAR_LIST};
#include "Common/NewGameReset.h"

template <class List>
class EnteredValues : public List {
public:
    explicit EnteredValues(const List& start) : List(start) {
        NewGameReset::add([this, start] { static_cast<List&>(*this) = start; });
    }
    EnteredValues& operator=(const List& values) {
        List::operator=(values);
        return *this;
    }
};
