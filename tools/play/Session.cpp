/*
 * Drives one process life of the game: it prepares the save folder and engine settings, launches
 * the application, then advances it frame by frame with injected touches. prepare() comes first,
 * since it creates the log and fixes the save folder that copySave() and restart() use; a save is
 * copied in before launch(). Time passes for the game through stepFrames(), which waits, taps and
 * drags all go through, so profiling and invariant checks see each of those frames. Node lookups,
 * messages and screen keys share one list of search layers. A restart replaces the process image
 * and carries its state over as command line arguments.
 */
#include "Session.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "Game.h"
#include "Host.h"
#include "Script.h"
#include "engine/Application.h"
#include "engine/SceneRenderer.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Texture.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Scene.h"

#ifndef ESCAPE_RESOURCE_ROOT
#error "ESCAPE_RESOURCE_ROOT must name the Resources folder"
#endif

namespace fs = std::filesystem;

namespace play {

namespace {

engine::Director* director() { return engine::Director::getInstance(); }

// Depth first, a parent before its children, two spaces of indent for each level.
void dumpTree(const engine::Node* node, int depth, std::ostream& out) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << node->describe() << "\n";
    for (const engine::Node* child : node->getChildren()) dumpTree(child, depth + 1, out);
}

}  // namespace

Session::Session(const Options& options, const std::string& scriptDir) : _options(options), _scriptDir(scriptDir) {}

Session::~Session() {
    // The application object is a member and is destroyed after this body, so the engine must let
    // go of its pointer first.
    if (_application) engine::Application::getInstance()->setDelegate(nullptr);
    // Joins the picture loader, so no thread is left posting while the process exits.
    engine::TextureCache::destroyInstance();
    // The game's singletons outlive this object; only the folder is ours to clean.
    if (_ownsSave && !_saveDir.empty()) {
        std::error_code ec;
        fs::remove_all(_saveDir, ec);
    }
}

bool Session::prepare(std::string& error) {
    engine::setLogEcho(_options.verbose);
    // Created before the engine is touched, because it collects from construction on; lines
    // written by the set-up below are kept too.
    _log = std::make_unique<PlayLog>(LOG_TAIL);
    if (_options.profile) _profile = std::make_unique<Profile>();

    if (_options.saveDir.empty()) {
        std::string pattern = (fs::temp_directory_path() / "escape-play-XXXXXX").string();
        // mkdtemp replaces the X's in place, so afterwards `pattern` holds the name of the folder
        // made.
        if (!mkdtemp(pattern.data())) {
            error = "cannot make a temporary save folder in " + fs::temp_directory_path().string();
            return false;
        }
        _saveDir = pattern;
        _ownsSave = true;
    } else {
        std::error_code ec;
        fs::create_directories(_options.saveDir, ec);
        // The check, not `ec`, decides: a folder that existed before is as good as a new one.
        if (!fs::is_directory(_options.saveDir)) {
            error = "cannot use save folder " + _options.saveDir;
            return false;
        }
        // Made absolute so that the path does not depend on the current directory, also when
        // restart() hands it to the next life.
        _saveDir = fs::absolute(_options.saveDir).string();
        // A folder named by the user is kept. The flag is set when an earlier life made the folder
        // as a temporary one and passed on the duty to remove it.
        _ownsSave = _options.discardSave;
    }

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(ESCAPE_RESOURCE_ROOT);
    files->setWritablePath(_saveDir);
    engine::Application::getInstance()->setCurrentLanguage(engine::Application::languageFromCode(_options.language));
    if (_options.seeded) engine::Random::seed(static_cast<uint32_t>(_options.seed));
    // A disk that fills up: every Nth write fails as a full one would.
    if (_options.failWrites > 0)
        files->setFaultInjector([this](engine::FileUtils::Operation operation, const std::string&) {
            // Other operations pass and are not counted. With failWrites at 3, writes 3, 6, 9 and
            // so on fail; the count starts anew in each process life.
            if (operation != engine::FileUtils::Operation::WRITE) return 0;
            return ++_writes % _options.failWrites == 0 ? ENOSPC : 0;
        });
    return true;
}

bool Session::copySave(const std::string& dir, std::string& error) {
    const fs::path from = scriptRelative(dir);
    if (!fs::is_directory(from)) {
        error = "no save folder " + from.string();
        return false;
    }
    std::error_code ec;
    // Files of the same name are replaced, and others already in the save folder stay. Needs
    // prepare() to have set the target.
    fs::copy(from, _saveDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        error = "cannot copy " + from.string() + " into " + _saveDir + ": " + ec.message();
        return false;
    }
    return true;
}

bool Session::launch(std::string& error) {
    _application = Game::createApplication();
    if (!_application) {
        error = "this build has no GameApplication to launch";
        return false;
    }
    // With a JVM the Java host runs from before the launch, so it records every call.
    if (Host::available() && !Host::start(error)) return false;
    _hostSeen = 0;
    engine::Application* app = engine::Application::getInstance();
    app->setDelegate(_application.get());
    // Started after the host is up, so the step covers the game's own launch and not the start of
    // the host. It is recorded on the failing path too.
    StepTimer timer(_profile.get());
    if (!app->launch()) {
        error = "the application's launch handler failed";
        return false;
    }
    _launched = true;
    return true;
}

void Session::stepFrames(long frames) {
    for (long i = 0; i < frames; ++i) {
        // The timer lives for one loop pass, so each frame is a step of its own, the invariant
        // check included.
        StepTimer timer(_profile.get());
        director()->step(engine::Director::DEFAULT_STEP);
        if (_invariants) _invariants->frame();
    }
}

void Session::watchInvariants() {
    // Asking again keeps the existing watcher, and with it a violation already found.
    if (!_invariants) _invariants = std::make_unique<Invariants>();
}

std::string Session::scriptRelative(const std::string& path) const {
    return fs::path(path).is_absolute() ? path : (fs::path(_scriptDir) / path).string();
}

template <typename Deliver>
void Session::deliverTouch(Deliver deliver) {
    if (!_profile) {
        deliver();
        return;
    }
    const double cpu = Profile::threadCpuMicros();
    const Profile::Clock::time_point start = Profile::Clock::now();
    deliver();
    // Carried rather than recorded, so the touch adds to the next frame's step instead of counting
    // as one. A frame has to follow, as it does in touch().
    _profile->carry(Profile::Clock::now() - start, Profile::threadCpuMicros() - cpu);
}

// Rounds to the nearest whole frame: 0.5 s is 30 frames, while 0.005 s is 0.3 of a frame and steps
// none.
void Session::wait(float seconds) { stepFrames(std::lround(seconds * 60.0f)); }

void Session::touch(const engine::Vec2& at) {
    deliverTouch([&] { engine::TouchInjector::began(at); });
    // One frame passes between down and up, so the game gets to run with the finger down.
    stepFrames(1);
    deliverTouch([&] { engine::TouchInjector::ended(at); });
    stepFrames(FRAMES_AFTER_TOUCH);
}

void Session::drag(const engine::Vec2& from, const engine::Vec2& to, float seconds) { dragThrough({from, to}, seconds); }

// For (0,0), (30,0), (30,10) in 0.5 s there are 30 frames over a length of 40. The stretches get
// shares 0.75 and 0.25, so 22.5 and 7.5 frames, rounded to 23 and 8. The total of 31 shows that
// rounding can shift the duration slightly. No points means no touch at all.
void Session::dragThrough(const std::vector<engine::Vec2>& points, float seconds) {
    if (points.empty()) return;
    const long frames = std::max(1L, std::lround(seconds * 60.0f));
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += points[i - 1].distance(points[i]);
    engine::TouchInjector::began(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        const engine::Vec2 from = points[i - 1], to = points[i];
        // Each stretch gets its share of the frames, and ends exactly on its point.
        const float share = length > 0 ? from.distance(to) / length : 1.0f / static_cast<float>(points.size() - 1);
        // At least one step, so even a stretch of no length sends a move to its point. When all
        // points coincide the total length is 0 and the frames are shared equally, which avoids
        // dividing by zero.
        const long steps = std::max(1L, std::lround(static_cast<float>(frames) * share));
        for (long k = 1; k <= steps; ++k) {
            stepFrames(1);
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            engine::TouchInjector::moved(engine::Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
        }
    }
    engine::TouchInjector::ended(points.back());
    stepFrames(FRAMES_AFTER_TOUCH);
}

// The order is the search order: PathResolver::find tries the layers in turn, so a name in an
// overlay wins over the same name deeper in the scene. The list is empty when there is no overlay,
// room view or running scene.
std::vector<engine::Node*> Session::searchLayers() const {
    engine::Scene* running = director()->getRunningScene();
    std::vector<engine::Node*> layers = PathResolver::sortDrawnOnTopFirst(running, Game::overlays());
    // The top room view lies beneath every overlay and above the rest of the scene.
    if (engine::Node* view = Game::topRoomView()) layers.push_back(view);
    if (running) layers.push_back(running);
    return layers;
}

engine::Node* Session::find(const std::string& path, PathResolver::Visibility visibility) const {
    return PathResolver::find(searchLayers(), PathResolver::split(path), visibility);
}

std::string Session::describeSearch() const {
    std::string text;
    for (const engine::Node* layer : searchLayers()) text += (text.empty() ? "" : ", ") + PathResolver::label(layer);
    return text.empty() ? "no running scene" : text;
}

int Session::sceneType() const { return Game::sceneType(); }

bool Session::hasContentLayer() const { return Game::currentScene() != nullptr; }

void Session::background() {
    StepTimer timer(_profile.get());
    engine::Application::getInstance()->enterBackground();
}

void Session::foreground() {
    StepTimer timer(_profile.get());
    engine::Application::getInstance()->enterForeground();
}

// The destructor does not run when execv succeeds, so the save folder survives for the next life.
// It is passed with --save even if it was temporary, and --discard-save moves the duty to remove
// it along.
bool Session::restart(int line, std::string& error) {
    std::vector<std::string> args = {"escape-play", "--lang", _options.language, "--save", _saveDir,
                                     "--resume-after", std::to_string(line)};
    if (_ownsSave) args.push_back("--discard-save");
    if (_options.seeded) {
        args.push_back("--seed");
        args.push_back(std::to_string(_options.seed));
    }
    if (_options.verbose) args.push_back("--verbose");
    if (_options.failWrites > 0) {
        args.push_back("--fail-writes");
        args.push_back(std::to_string(_options.failWrites));
    }
    if (!_options.snapshotDir.empty()) {
        args.push_back("--snapshots");
        args.push_back(_options.snapshotDir);
    }
    if (_options.profile) args.push_back("--profile");
    args.push_back(_options.script);
    std::vector<char*> argv;
    // These pointers reach into the strings of `args`, which must not change from here on. execv
    // needs the closing null.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    // The next life times its own steps; this one's are reported now.
    if (_profile) std::cout << "-- this process life:\n";
    reportProfile(std::cout);
    // Buffered output would be lost with the process image, so all of it is flushed before the
    // switch.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    execv("/proc/self/exe", argv.data());
    // Reached only when execv failed, since on success it does not return.
    error = std::string("cannot start the next process life: ") + std::strerror(errno);
    return false;
}

std::vector<std::string> Session::hostCalls() const {
    // One call a line: a line break inside a text reads "\n", as a script writes it.
    std::vector<std::string> calls = Host::calls();
    for (std::string& call : calls) call = Script::escapeLineBreaks(call);
    return calls;
}

std::vector<std::string> Session::takeNewHostCalls() {
    std::vector<std::string> all = hostCalls();
    // A record shorter than what was already taken must have started over, so all of it counts as
    // new. Without this the start of the range would lie past its end.
    if (_hostSeen > all.size()) _hostSeen = 0;
    std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(_hostSeen), all.end());
    _hostSeen = all.size();
    return fresh;
}

bool Session::snapshot(const std::string& path, std::string& error) const {
    // The first picture loads the drawing libraries; a picture without its labels' text is no picture.
    std::string why;
    if (!engine::SceneRenderer::loadTextDrawing(why)) {
        error = "cannot draw " + path + ": " + why;
        return false;
    }
    if (!engine::SceneRenderer::snapshot().write(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// Built from type names alone: a changed text or node name leaves the key as it was, while an
// overlay opening or closing changes it.
std::string Session::screenKey() const {
    std::string key = std::to_string(sceneType());
    for (engine::Node* layer : searchLayers()) key += " " + layer->getTypeName();
    return key;
}

void Session::reportProfile(std::ostream& out) const {
    if (!_profile) return;
    const engine::FileUtils::Counters done = engine::FileUtils::getInstance()->getCounters();
    _profile->report(out, done.lookups, done.probes, done.writes);
}

std::string Session::writablePath() const { return engine::FileUtils::getInstance()->getWritablePath(); }

void Session::dump(std::ostream& out) const {
    engine::Scene* running = director()->getRunningScene();
    if (!running) {
        out << "(no running scene)\n";
        return;
    }
    dumpTree(running, 0, out);
    // During a transition the incoming scene is a tree of its own, so it is printed separately
    // after the running one.
    if (engine::Scene* coming = director()->getTransitionScene()) {
        out << "(fading in:)\n";
        dumpTree(coming, 0, out);
    }
}

}  // namespace play
