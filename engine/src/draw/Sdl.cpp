/*
 * Loads the SDL and text libraries at run time and fills a table of their functions, so the
 * program starts without them and can report why they are absent. sdl() does this once through
 * bind() and then hands out the same table, or null.
 */
#include "Sdl.h"

#include <dlfcn.h>

#include "engine/Log.h"

namespace engine::draw {

namespace {

std::string loadError() {
    // dlerror() clears its message when read, so it is called once and the result kept.
    const char* error = dlerror();
    return std::string("the drawing libraries cannot be loaded: ") + (error ? error : "no reason given");
}

}  // namespace

bool bind(Sdl& into, const char* sdlLibrary, const char* ttfLibrary, std::string& why) {
    // Kept for the process: their functions are called up to its exit (fonts close then).
    void* sdlHandle = dlopen(sdlLibrary, RTLD_NOW | RTLD_LOCAL);
    // Tried only once the first library is open, so the reason reported is that of the first
    // failure.
    void* ttfHandle = sdlHandle ? dlopen(ttfLibrary, RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!ttfHandle) {
        why = loadError();
        return false;
    }
    // Filled apart from the caller's table, which stays untouched unless every function is found.
    Sdl bound;
    bool complete = true;
#define ENGINE_SDL_BIND(handle, name)                                                 \
    if (complete) {                                                                   \
        bound.name = reinterpret_cast<decltype(bound.name)>(dlsym(handle, #name));   \
        if (!bound.name) {                                                            \
            why = loadError();                                                        \
            complete = false;                                                         \
        }                                                                             \
    }
#define ENGINE_SDL_BIND_SDL(name) ENGINE_SDL_BIND(sdlHandle, name)
#define ENGINE_SDL_BIND_TTF(name) ENGINE_SDL_BIND(ttfHandle, name)
    ENGINE_SDL_FUNCTIONS(ENGINE_SDL_BIND_SDL)
    ENGINE_TTF_FUNCTIONS(ENGINE_SDL_BIND_TTF)
#undef ENGINE_SDL_BIND_TTF
#undef ENGINE_SDL_BIND_SDL
#undef ENGINE_SDL_BIND
    if (complete) into = bound;
    return complete;
}

const Sdl* sdl(std::string* why) {
    // Trivially destructible, so it stays valid for the fonts closed at exit.
    static Sdl bound;
    static std::string failure;
    // The outcome is settled on the first call; a failure is logged once and never retried, and
    // later callers get the stored reason.
    static const bool loaded = [] {
        if (bind(bound, SDL_LIBRARY, TTF_LIBRARY, failure)) return true;
        log("draw: %s", failure.c_str());
        return false;
    }();
    if (!loaded && why) *why = failure;
    return loaded ? &bound : nullptr;
}

}  // namespace engine::draw
