#pragma once
// One process life of the game under the driver: the writable folder, the
// resource pack, the log since launch, the clock (whole frames of 1/60 s) and the
// finger. Commands act on the game only through here.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Invariants.h"
#include "Options.h"
#include "PathResolver.h"
#include "PlayLog.h"
#include "Profile.h"
#include "engine/Log.h"
#include "engine/Types.h"

namespace engine {
class ApplicationDelegate;
class Node;
}  // namespace engine

namespace play {

class Session {
public:
    // Frames a tap leaves the game to react before the next line.
    static constexpr int FRAMES_AFTER_TOUCH = 6;
    // Log lines shown with a failure.
    static constexpr size_t LOG_TAIL = 15;

    Session(const Options& options, const std::string& scriptDir);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The writable folder, the resource root, the language, the seed and the log.
    bool prepare(std::string& error);
    // Before launch: copies every file of `dir` (relative to the script) into the writable folder.
    bool copySave(const std::string& dir, std::string& error);
    // Starts the game's application object as the engine's application.
    bool launch(std::string& error);
    bool isLaunched() const { return _launched; }

    void stepFrames(long frames);
    void wait(float seconds);
    // Through the engine's touch dispatch, like a finger.
    void touch(const engine::Vec2& at);
    void drag(const engine::Vec2& from, const engine::Vec2& to, float seconds);
    // Down on the first point, through the others in order a frame at a time (the
    // frames shared by the stretches' lengths), the finger never lifted; up on the last.
    void dragThrough(const std::vector<engine::Vec2>& points, float seconds);

    // Where a path is searched, top-most first: the open overlays, the play
    // screen's top room view, then the whole running scene.
    std::vector<engine::Node*> searchLayers() const;
    engine::Node* find(const std::string& path, PathResolver::Visibility visibility) const;
    // "BaseLayer \"\", Scene \"\"": the layers searched, for messages.
    std::string describeSearch() const;

    // 0 title, 1 game, 2 clear, 3 credit, 4 splash (the scene built last); -1 without a game.
    int sceneType() const;
    // The scene built last has its content layer (a type not built yet has none).
    bool hasContentLayer() const;
    void background();
    void foreground();
    // Ends this process life as the system would kill it (nothing more is saved)
    // and starts the next one on the same save, going on after `line`. Returns only
    // when the new life could not be started.
    bool restart(int line, std::string& error);

    // The Java host's record of calls in this process life (empty without a JVM),
    // a line break in a text written "\n"; and the calls not taken yet.
    std::vector<std::string> hostCalls() const;
    std::vector<std::string> takeNewHostCalls();

    // From now on every frame stepped is checked; the first violation stays.
    void watchInvariants();
    // "" while every frame watched held.
    std::string violation() const { return _invariants ? _invariants->violation() : ""; }

    const Options& options() const { return _options; }
    // A folder named relative to the script, as the script means it.
    std::string scriptRelative(const std::string& path) const;
    // The frame as a player would see it now, drawn off-screen into a PNG. The
    // drawing libraries are loaded by the first picture, never by the launch.
    bool snapshot(const std::string& path, std::string& error) const;
    // Which screen shows: the scene and the layers searched, by type. A new key is a new screen.
    std::string screenKey() const;

    const PlayLog& log() const { return *_log; }
    // With --profile: the steps timed so far in this process life; null otherwise.
    Profile* profile() const { return _profile.get(); }
    // The profile's report, when there is one.
    void reportProfile(std::ostream& out) const;
    std::string writablePath() const;
    void dump(std::ostream& out) const;

private:
    // Delivers a touch event, its time carried into the next frame's step.
    template <typename Deliver>
    void deliverTouch(Deliver deliver);

    Options _options;
    std::string _scriptDir;
    std::string _saveDir;
    // Remove the save folder when the run ends here.
    bool _ownsSave = false;
    std::unique_ptr<PlayLog> _log;
    std::unique_ptr<engine::ApplicationDelegate> _application;
    std::unique_ptr<Profile> _profile;
    std::unique_ptr<Invariants> _invariants;
    // Writes seen by the fault injector, for --fail-writes.
    unsigned long _writes = 0;
    bool _launched = false;
    size_t _hostSeen = 0;
};

}  // namespace play
