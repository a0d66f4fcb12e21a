#pragma once
// What a new game sets back besides the saved tables: the values entered on the
// lock pads and the phone, which live for the whole run and are not saved. Each
// holder adds its own step once (an EnteredValues does so by itself), so the
// progress model resets them without knowing the pads. The remote controls'
// battery counts are not among them: the progress model sets those back itself.
#include <functional>

class NewGameReset {
public:
    static void add(const std::function<void()>& step);
    // Every step added so far, in the order they were added.
    static void runAll();
};
