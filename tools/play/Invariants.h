#pragma once
// What must hold after every frame, whatever a player does: no touch blocker
// outliving its time, the item bar holding at most one slot per item and only
// items got and not used, and every table and the settings file on the disk
// whole. The first violation is kept.
#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Node;
}

namespace play {

class Invariants {
public:
    // Longer than any timed step of the game: the longest, the blue remote's
    // sweater scene, lays its blocker for 16.5 s.
    static constexpr float MAX_BLOCKER_SECONDS = 20.0f;

    // Checks the frame just stepped; false once a violation is found.
    bool frame();
    const std::string& violation() const { return _violation; }

    // "" when the saved file at `path` (a table or the settings) is whole, or absent.
    static std::string damageOf(const std::string& path);

private:
    std::string checkBlockers();
    static std::string checkSlots();
    std::string checkSaves();

    long _frame = 0;
    // When each blocker on the current scene was first seen, in game time.
    std::map<const engine::Node*, double> _blockerSince;
    uint64_t _writesSeen = UINT64_MAX;
    std::string _violation;
};

}  // namespace play
