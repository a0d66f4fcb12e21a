#pragma once
// A seeded player that does anything: taps on the nodes that take touches and
// anywhere on the screen, drags, waits, short trips to the background and back,
// all through the session's touch dispatch, with the invariants watched every
// frame. As on a device, nothing touches the game while it is in the background.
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
    // A trip to the background: at most this many events, the last the foreground.
    static constexpr int MOST_EVENTS_AWAY = 3;

    Monkey(Session& session, uint32_t seed);

    // Plays `events` events, each line also written to `replay` when it is open.
    // False at the first violation of the invariants. A run started in the
    // background comes back first; one that ends on a trip ends it with a
    // foreground past its count.
    bool run(long events, std::ostream* replay);
    long eventsRun() const { return _events; }
    // The top-most layer of each screen met after an event, by type, in order of meeting.
    const std::vector<std::string>& screensSeen() const { return _screens; }

    // The next event as the script line that does it.
    std::string nextEvent();

private:
    int between(int low, int high);
    std::string tapSomething();
    // Runs one script line; false when it broke an invariant.
    bool play(const std::string& text, std::ostream* replay);

    Session& _session;
    std::mt19937 _random;
    long _events = 0;
    // Events since the game went to the background; -1 while it is in the foreground.
    int _away = -1;
    std::vector<std::string> _screens;
};

}  // namespace play
