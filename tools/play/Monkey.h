#pragma once
// A seeded player that does anything: taps on the nodes that take touches and
// anywhere on the screen, drags, waits, trips to the background and back, all
// through the session's touch dispatch, with the invariants watched every frame.
// Each event is written out as a script line before it runs, so a failure (or a
// crash) leaves a script that replays it.
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace play {

class Session;

class Monkey {
public:
    Monkey(Session& session, uint32_t seed);

    // Plays `events` events, each line also written to `replay` when it is open.
    // False at the first violation of the invariants.
    bool run(long events, std::ostream* replay);
    long eventsRun() const { return _events; }
    // The top-most layer of each screen met after an event, by type, in order of meeting.
    const std::vector<std::string>& screensSeen() const { return _screens; }

    // The next event as the script line that does it.
    std::string nextEvent();

private:
    int between(int low, int high);
    std::string tapSomething();

    Session& _session;
    std::mt19937 _random;
    long _events = 0;
    std::vector<std::string> _screens;
};

}  // namespace play
