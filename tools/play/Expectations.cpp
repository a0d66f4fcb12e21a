/*
 * Turns each scripted check into an Outcome, a verdict together with a description of what was
 * found. A check takes its wanted values from the Call, reads the running game through Session,
 * Game, Host or the engine's singletons, and compares the two. Outcome::check reports a comparison
 * that could be made, while Outcome::cannotCheck is for cases with nothing to compare, such as a
 * missing node or no item bar. The sound check also empties the audio engine's list of played
 * effects, so the order of sound checks in a script matters.
 */
#include "Expectations.h"

#include <cmath>
#include <filesystem>
#include <sstream>

#include "Game.h"
#include "Host.h"
#include "PathResolver.h"
#include "Script.h"
#include "Session.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/TextField.h"

namespace play {

namespace {

using Visibility = PathResolver::Visibility;

// Position in the table is the scene type, so 0 gives "title" and 2 gives "clear". The two range
// tests keep the index inside the five names: -1 becomes "no scene" and 7 becomes "type 7". A name
// added to the table needs the bound raised with it.
std::string sceneName(int type) {
    static const char* const names[] = {"title", "game", "clear", "credit", "splash"};
    if (type < 0) return "no scene";
    if (type < 5) return names[type];
    return "type " + std::to_string(type);
}

// Found: the node, hidden or not; how the search came out otherwise.
Outcome visibility(Session& session, const std::string& path, bool wantVisible) {
    // The visible search runs first, so the second search is reached only when the path has no
    // visible match, and whyHidden is asked only about such a node.
    if (engine::Node* node = session.find(path, Visibility::VISIBLE))
        return Outcome::check(wantVisible, PathResolver::label(node) + " is visible");
    if (engine::Node* node = session.find(path, Visibility::ANY))
        return Outcome::check(!wantVisible, PathResolver::whyHidden(node));
    // A path that matches nothing fails expectHidden as well as expectVisible, so a misspelt path
    // is not taken for a hidden node.
    return Outcome::check(false, "no node at " + path + " (searched " + session.describeSearch() + ")");
}

// Writes the bar in slot order with "-" for an empty slot: items 3, 0, 7 read "slots 3 - 7".
std::string describeSlots() {
    std::string text;
    for (int item : Game::slots()) text += (text.empty() ? "" : " ") + (item ? std::to_string(item) : std::string("-"));
    return "slots " + text;
}

}  // namespace

namespace Expectations {

Outcome expectScene(Session& session, const Call& call) {
    const std::string name = sceneName(session.sceneType());
    // A type whose content layer is not built yet is not that scene.
    const bool built = session.hasContentLayer();
    // The name is reported even when the layer is what fails, so a check for "game" made too early
    // reads "game (without its content layer)".
    return Outcome::check(name == call.args[0] && built, name + (built ? "" : " (without its content layer)"));
}

Outcome expectVisible(Session& session, const Call& call) { return visibility(session, call.args[0], true); }

Outcome expectHidden(Session& session, const Call& call) { return visibility(session, call.args[0], false); }

// What a label, a text box or a button's title shows.
Outcome expectText(Session& session, const Call& call) {
    // Hidden nodes count here, so a text can be checked before its node is shown. Whether the node
    // can be seen is a matter for expectVisible.
    engine::Node* node = session.find(call.args[0], Visibility::ANY);
    if (!node) return Outcome::cannotCheck("no node at " + call.args[0] + " (searched " + session.describeSearch() + ")");
    std::string shown;
    if (auto* text = dynamic_cast<engine::Text*>(node)) {
        shown = text->getString();
    } else if (auto* box = dynamic_cast<engine::TextField*>(node)) {
        shown = box->getString();
    } else if (auto* button = dynamic_cast<engine::Button*>(node)) {
        shown = button->getTitleText();
    } else {
        return Outcome::cannotCheck(PathResolver::label(node) + " shows no text");
    }
    // Escaped before the comparison, so an argument written on one script line can match a label
    // of several lines. The message then stays on one line too.
    shown = Script::escapeLineBreaks(shown);
    return Outcome::check(shown == call.args[1], "\"" + shown + "\"");
}

Outcome expectCondition(Session&, const Call& call) {
    const bool complete = Game::conditionComplete(call.integer(0));
    return Outcome::check(complete, complete ? "complete" : "not complete");
}

// Handles four states: got and used come straight from the records, selected from the current
// selection, and whatever remains is treated as held. The records text is built up front because
// most of the outcomes quote it.
Outcome expectItem(Session&, const Call& call) {
    const int id = call.integer(0);
    bool got = false, used = false;
    Game::itemRecords(id, got, used);
    const std::string records = std::string(got ? "got" : "not got") + ", " + (used ? "used" : "not used");
    const std::string& state = call.args[1];
    if (state == "got") return Outcome::check(got, records);
    if (state == "used") return Outcome::check(used, records);
    if (state == "selected") {
        const int selected = Game::selectedItem();
        // Item 0 means no selection, so it is worded as "nothing selected" instead of as a number.
        return Outcome::check(selected == id, selected ? std::to_string(selected) + " selected" : "nothing selected");
    }
    // Held: in a slot of the item bar; off the play screen, what the bar would show.
    if (!Game::hasItemBar()) return Outcome::check(got && !used, records + " (no item bar)");
    return Outcome::check(Game::slotShows(id), describeSlots() + "; " + records);
}

Outcome expectSlot(Session&, const Call& call) {
    // Game::slots is also empty without a bar, so this test has to come first to give the real
    // reason instead of a range of "1 to 0".
    if (!Game::hasItemBar()) return Outcome::cannotCheck("no item bar (not on the play screen)");
    const std::vector<int> slots = Game::slots();
    const int n = call.integer(0);
    // Scripts count slots from 1 and the vector from 0. With 8 slots, 0 and 9 are refused and 8
    // reads index 7. The test must stay ahead of the indexing, which does no range check of its
    // own.
    if (n < 1 || n > static_cast<int>(slots.size()))
        return Outcome::cannotCheck("the bar has slots 1 to " + std::to_string(slots.size()));
    // An expected item of 0 asks for the slot to be empty.
    return Outcome::check(slots[static_cast<size_t>(n - 1)] == call.integer(1), describeSlots());
}

Outcome expectWall(Session&, const Call& call) {
    static const char* const walls[] = {"front", "right", "back", "left"};
    std::string instead;
    const int wall = Game::wall(instead);
    if (wall < 0) return Outcome::cannotCheck(instead);
    // Only points 0 to 3 have a wall name. Point 5 is compared and reported as "point 5", which
    // also keeps the index inside the array.
    const std::string name = wall < 4 ? walls[wall] : "point " + std::to_string(wall);
    return Outcome::check(name == call.args[0], name);
}

// The counter shows the number, and the records agree with it.
Outcome expectCounter(Session&, const Call& call) {
    if (!Game::hasCounter()) return Outcome::cannotCheck("no bonus counter (not on the play screen)");
    const int count = call.integer(0);
    const std::string picture = Game::counterPicture();
    const int found = Game::animalsFound();
    // Both sides must match: for 3, the label has to show the picture for 3 and animalsFound has
    // to return 3. The message gives both values, so a failure shows which of them differs.
    return Outcome::check(picture == Game::counterPicture(count) && found == count,
                          "shows " + (picture.empty() ? std::string("no picture") : picture) + ", " +
                              std::to_string(found) + " animals found");
}

Outcome expectHint(Session&, const Call& call) {
    const std::vector<std::string> cards = Game::hintCards();
    const std::string wanted = Game::hintText(call.integer(0));
    // The whole text has to be equal, and any open card may supply it, not just the last.
    for (const std::string& text : cards)
        if (text == wanted) return Outcome::check(true, "a card shows it");
    if (cards.empty()) return Outcome::check(false, "no hint card open");
    // The return above ensures that there is a last card. Its text is cut to 60 bytes before
    // escaping, so the cut cannot split an escape sequence.
    const std::string shown = Script::escapeLineBreaks(cards.back().substr(0, 60));
    return Outcome::check(false, std::to_string(cards.size()) + " card(s), the last showing \"" + shown + "...\"");
}

Outcome expectVolume(Session&, const Call& call) {
    // Volumes are products of factors and whole percentages: a little slack for the float steps.
    constexpr float TOLERANCE = 0.005f;
    engine::Audio* audio = engine::Audio::getInstance();
    const float volume = call.args[0] == "music" ? audio->getMusicVolume() : audio->getEffectsVolume();
    std::ostringstream found;
    found << volume;
    // For an expected 0.5, a volume of 0.503 passes and 0.51 fails.
    return Outcome::check(std::fabs(volume - call.number(1)) <= TOLERANCE, found.str());
}

Outcome expectMusic(Session&, const Call& call) {
    engine::Audio* audio = engine::Audio::getInstance();
    const std::string& name = call.args[0];
    std::string found = "no music";
    if (audio->isMusicPlaying()) found = audio->getMusicName() + " playing";
    // Tested after playing so that "paused" is the wording kept if the engine reports both.
    if (audio->isMusicPaused()) found = audio->getMusicName() + " paused";
    // Only isMusicPlaying decides "none". Music that is paused and not reported as playing passes,
    // and the message still names it.
    if (name == "none") return Outcome::check(!audio->isMusicPlaying(), found);
    return Outcome::check(audio->isMusicPlaying() && audio->getMusicName() == name, found);
}

Outcome expectSound(Session&, const Call& call) {
    engine::Audio* audio = engine::Audio::getInstance();
    bool played = false;
    std::string found;
    // The loop goes on after a match so that the message can list every effect since the last
    // clearing. The list is then emptied whether the check holds or not, so another sound check
    // straight afterwards sees only newer effects.
    for (const engine::Audio::Effect& effect : audio->getPlayedEffects()) {
        played = played || effect.name == call.args[0];
        found += (found.empty() ? "" : " ") + effect.name;
    }
    // Each check looks at what came after the one before.
    audio->clearPlayedEffects();
    return Outcome::check(played, found.empty() ? "no sound" : found);
}

Outcome expectLog(Session& session, const Call& call) {
    const PlayLog& log = session.log();
    std::string line;
    if (log.find(call.args[0], line)) return Outcome::check(true, "\"" + line + "\"");
    std::string found = "no such line among " + std::to_string(log.written()) + " logged";
    // A line that was dropped can no longer be found, so a miss says less once this count is above
    // zero.
    if (log.letGo() > 0) found += " (the earliest " + std::to_string(log.letGo()) + " distinct lines no longer kept)";
    return Outcome::check(false, found);
}

Outcome expectSetting(Session&, const Call& call) {
    // Used as the default value to tell a key that was never stored from one stored as an empty
    // string. The leading control character keeps it apart from ordinary values.
    static const std::string unset = "\x01unset";
    const std::string value = engine::Settings::getInstance()->getStringForKey(call.args[0], unset);
    if (value == unset) return Outcome::check(false, "not set");
    return Outcome::check(value == call.args[1], value);
}

Outcome expectFile(Session& session, const Call& call) {
    // The two parts are joined with no separator, so writablePath has to end with one.
    const std::string path = session.writablePath() + call.args[0];
    std::error_code ec;
    // The error_code form gives false on a failed lookup instead of throwing. A folder at this
    // path does not count as present.
    const bool present = std::filesystem::is_regular_file(path, ec);
    return Outcome::check(present, present ? "present" : "no " + path);
}

// A recorded call is TEXT, or TEXT followed by its further arguments.
Outcome expectHost(Session& session, const Call& call) {
    if (!Host::isRunning()) return Outcome::cannotCheck(Host::NONE);
    const std::string& text = call.args[0];
    const std::vector<std::string> calls = session.hostCalls();
    // The added space makes the match end at a whole argument: "push abc" matches "push abc 8 1"
    // but not "push abcd 8 1". rfind with position 0 looks only at the start of the record.
    for (const std::string& recorded : calls)
        if (recorded == text || recorded.rfind(text + " ", 0) == 0) return Outcome::check(true, "\"" + recorded + "\"");
    std::string found = "no such call among " + std::to_string(calls.size());
    if (!calls.empty()) found += ", the last \"" + calls.back() + "\"";
    return Outcome::check(false, found);
}

}  // namespace Expectations

}  // namespace play
