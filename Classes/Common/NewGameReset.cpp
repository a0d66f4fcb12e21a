#include "Common/NewGameReset.h"

#include <vector>

namespace {

// Made on first use: holders add their steps while statics are initialised.
std::vector<std::function<void()>>& steps() {
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

void NewGameReset::add(const std::function<void()>& step) {
    if (step) steps().push_back(step);
}

void NewGameReset::runAll() {
    for (const std::function<void()>& step : steps()) step();
}
