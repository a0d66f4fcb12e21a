#pragma once
// A fingerprint of the game's state: the records (every loaded table as it is in
// memory), the settings as saved, and the running scene's tree. Two runs of one
// script with one seed end on equal fingerprints.
#include <cstdint>
#include <string>

namespace play {

struct StateHash {
    uint64_t records = 0;
    uint64_t settings = 0;
    uint64_t tree = 0;

    static StateHash compute();
    // "records 0123... settings ... tree ..." in hexadecimal.
    std::string text() const;

    // 64-bit FNV-1a, continued from `hash`.
    static uint64_t fnv(const std::string& data, uint64_t hash = 14695981039346656037ULL);
};

}  // namespace play
