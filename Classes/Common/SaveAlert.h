#pragma once
// Tells the player, once per process life, that progress cannot be saved and why.
// Nothing else changes: the game plays on, and every later save tries again.
#include <string>

class SaveAlert {
public:
    // error: the errno of the write that failed. Shows the native alert box the first
    // time only.
    static void report(int error);
    // The alert's texts in the device's language.
    static std::string title();
    static std::string message(int error);

    // For tests only: the next report shows the alert again.
    static void resetForTests();
};
