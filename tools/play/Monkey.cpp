/*
 * Makes up random script lines and runs them through the same parser and command table that serve
 * written ones. run asks nextEvent for a line, and play writes it out, runs it and asks the
 * session whether an invariant broke. _away carries a background trip from one event to the next.
 * Every choice draws from the one seeded generator, so adding or moving a draw changes all the
 * events after it for a given seed.
 */
#include "Monkey.h"

#include <algorithm>
#include <cmath>

#include "CommandTable.h"
#include "PathResolver.h"
#include "Script.h"
#include "Session.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Widget.h"

namespace play {

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 1136;

void touchable(engine::Node* node, std::vector<engine::Node*>& out) {
    // A hidden node ends the descent, as nothing beneath it can be seen. A disabled widget is only
    // left out itself, and its children are still visited.
    if (!node->isVisible()) return;
    if (auto* widget = dynamic_cast<engine::Widget*>(node))
        if (widget->isTouchEnabled() && widget->isEnabled()) out.push_back(node);
    for (engine::Node* child : node->getChildren()) touchable(child, out);
}

std::string seconds(int frames) {
    char text[16];
    // Frames at 60 a second: 30 gives "0.5000" and 1 gives "0.0167".
    std::snprintf(text, sizeof text, "%.4f", frames / 60.0);
    return text;
}

}  // namespace

Monkey::Monkey(Session& session, uint32_t seed) : _session(session), _random(seed) {}

// Both ends can come up, which is why an index into a list is drawn up to size - 1.
int Monkey::between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

std::string Monkey::tapSomething() {
    std::vector<engine::Node*> nodes;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) touchable(scene, nodes);
    if (nodes.empty()) return "touch " + std::to_string(between(0, WIDTH)) + " " + std::to_string(between(0, HEIGHT));
    float x = 0, y = 0;
    PathResolver::worldCentre(nodes[static_cast<size_t>(between(0, static_cast<int>(nodes.size()) - 1))], x, y);
    return "touch " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y));
}

std::string Monkey::nextEvent() {
    if (_away >= 0) {
        // Time passes away from the game, then it comes back.
        if (++_away < MOST_EVENTS_AWAY && between(0, 1) == 0) return "wait " + seconds(between(1, 120));
        _away = -1;
        return "foreground";
    }
    // Out of 100 rolls, 45 tap a node, 20 touch any point, 15 drag, 17 wait and 3 leave for the
    // background. Of the waits, 14 last up to 2 seconds and 3 last from 3 to 7.
    const int roll = between(0, 99);
    if (roll < 45) return tapSomething();
    if (roll < 65) return "touch " + std::to_string(between(0, WIDTH)) + " " + std::to_string(between(0, HEIGHT));
    if (roll < 80)
        return "drag " + std::to_string(between(0, WIDTH)) + " " + std::to_string(between(0, HEIGHT)) + " " +
               std::to_string(between(0, WIDTH)) + " " + std::to_string(between(0, HEIGHT)) + " " +
               seconds(between(3, 40));
    if (roll < 97) return "wait " + seconds(roll < 94 ? between(1, 120) : between(180, 420));
    _away = 0;
    return "background";
}

bool Monkey::play(const std::string& text, std::ostream* replay) {
    // endl flushes the stream, so the line has left the program's buffer before its command runs.
    if (replay) *replay << text << std::endl;
    const Script line = Script::parse(text);
    Call call;
    std::string error;
    if (const Command* command = CommandTable::match(line.lines().front(), call, error)) command->run(_session, call);
    const std::vector<engine::Node*> layers = _session.searchLayers();
    if (!layers.empty()) {
        const std::string top = layers.front()->getTypeName();
        if (std::find(_screens.begin(), _screens.end(), top) == _screens.end()) _screens.push_back(top);
    }
    return _session.violation().empty();
}

bool Monkey::run(long events, std::ostream* replay) {
    _session.watchInvariants();
    engine::Application* application = engine::Application::getInstance();
    _away = application && application->isInBackground() ? 0 : -1;
    for (long i = 0; i < events; ++i) {
        const bool held = play(nextEvent(), replay);
        ++_events;
        // Returns without the closing "foreground", so the replay ends with the line that broke
        // the invariant.
        if (!held) return false;
    }
    if (_away < 0) return true;
    _away = -1;
    return play("foreground", replay);
}

}  // namespace play
