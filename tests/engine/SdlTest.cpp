/*
 * Checks that the drawing libraries, loaded at run time, are bound completely or not at all, and
 * that a failure is explained. The first test calls bind with library names of its own for each
 * case; the second uses sdl(), which hands out one shared result for the process.
 */
#include "draw/Sdl.h"

#include <gtest/gtest.h>

#include <string>

using engine::draw::Sdl;

namespace {

// A name the loader does not find, which makes either library fail on demand.
constexpr const char* MISSING = "libescape-no-such-library.so.0";

// How many functions are bound, of how many.
std::pair<int, int> boundOf(const Sdl& sdl) {
    int bound = 0, all = 0;
// The lists expand this once per function, so a function added to them is counted here without
// further change.
#define COUNT(name) ++all, bound += sdl.name != nullptr;
    ENGINE_SDL_FUNCTIONS(COUNT)
    ENGINE_TTF_FUNCTIONS(COUNT)
#undef COUNT
    return {bound, all};
}

}  // namespace

TEST(SdlTest, BindsEveryFunctionOrNoneAndSaysWhichLibraryFailed) {
    const struct {
        const char* name;
        const char* sdl;
        const char* ttf;
        bool bound;
        // In the reason, after the loader's folder where it names one.
        const char* says;
    } cases[] = {
        {"both libraries", "libSDL2-2.0.so.0", "libSDL2_ttf-2.0.so.0", true, ""},
        {"no SDL", MISSING, "libSDL2_ttf-2.0.so.0", false,
         "libescape-no-such-library.so.0: cannot open shared object file"},
        {"no SDL_ttf", "libSDL2-2.0.so.0", MISSING, false,
         "libescape-no-such-library.so.0: cannot open shared object file"},
        // Every SDL function is found before the first text one is missed: none is kept.
        {"SDL in the place of SDL_ttf", "libSDL2-2.0.so.0", "libSDL2-2.0.so.0", false,
         "libSDL2-2.0.so.0: undefined symbol: TTF_Init"},
    };
    const std::string cannot = "the drawing libraries cannot be loaded: ";
    for (const auto& c : cases) {
        Sdl sdl;
        std::string why;
        EXPECT_EQ(engine::draw::bind(sdl, c.sdl, c.ttf, why), c.bound) << c.name;
        const auto [bound, all] = boundOf(sdl);
        // After a failure even pointers that had been found must be null again.
        EXPECT_EQ(bound, c.bound ? all : 0) << c.name;
        if (c.bound) {
            EXPECT_EQ(why, "") << c.name;
        } else {
            EXPECT_EQ(why.substr(0, cannot.size()), cannot) << c.name << ": " << why;
            EXPECT_NE(why.find(c.says), std::string::npos) << c.name << ": " << why;
        }
    }
}

TEST(SdlTest, TheProcessBindsTheSystemsLibrariesOnce) {
    std::string why;
    const Sdl* first = engine::draw::sdl(&why);
    ASSERT_NE(first, nullptr) << why;
    EXPECT_EQ(why, "");
    // The reason is optional, and a second call returns the same object.
    EXPECT_EQ(engine::draw::sdl(), first);
    EXPECT_EQ(boundOf(*first).first, boundOf(*first).second);
}
