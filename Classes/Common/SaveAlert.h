#pragma once
// Tells the player, once per process life, that progress cannot be saved and why;
// and, once too, that saved progress could not be read. Nothing else changes: the
// game plays on, and every later save tries again.
#include <string>

class SaveAlert {
public:
    // error: the errno of the write that failed. Shows the native alert box the first
    // time only.
    static void report(int error);
    // error: the errno of the read that failed, or 0 for a file read whole that held
    // nothing readable. Shows the native alert box the first time only.
    static void reportUnreadable(int error);
    // The alerts' texts in the device's language.
    static std::string title();
    static std::string message(int error);
    static std::string unreadableTitle();
    static std::string unreadableMessage(int error);

    // For tests only: the next reports show the alerts again.
    static void resetForTests();
};
