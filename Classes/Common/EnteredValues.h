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

// One such value, a number (the batteries put into a remote): read and written as
// the number itself.
//   inline static EnteredValue<int> batteryCount{0};
template <class T>
class EnteredValue {
public:
    explicit EnteredValue(T start) : _value(start) {
        NewGameReset::add([this, start] { _value = start; });
    }
    EnteredValue& operator=(T value) {
        _value = value;
        return *this;
    }
    operator T&() { return _value; }
    operator const T&() const { return _value; }

private:
    T _value;
};
