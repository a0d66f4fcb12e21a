#pragma once
// SDL2 and SDL2_ttf, bound on first use. The engine links neither: a headless
// run that draws no text and opens no window never loads them, nor the window
// system's and sound system's libraries beneath them (some sixty files).
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace engine::draw {

// Every function of theirs the engine calls.
#define ENGINE_SDL_FUNCTIONS(F)                                                                                   \
    F(SDL_GetError)                                                                                               \
    F(SDL_InitSubSystem)                                                                                          \
    F(SDL_QuitSubSystem)                                                                                          \
    F(SDL_GetCurrentVideoDriver)                                                                                  \
    F(SDL_GetDisplayUsableBounds)                                                                                 \
    F(SDL_CreateWindow)                                                                                           \
    F(SDL_DestroyWindow)                                                                                          \
    F(SDL_GetWindowSize)                                                                                          \
    F(SDL_CreateRenderer)                                                                                         \
    F(SDL_DestroyRenderer)                                                                                        \
    F(SDL_SetRenderDrawColor)                                                                                     \
    F(SDL_RenderClear)                                                                                            \
    F(SDL_RenderCopy)                                                                                             \
    F(SDL_RenderPresent)                                                                                          \
    F(SDL_CreateTexture)                                                                                          \
    F(SDL_DestroyTexture)                                                                                         \
    F(SDL_SetTextureScaleMode)                                                                                    \
    F(SDL_UpdateTexture)                                                                                          \
    F(SDL_ConvertSurfaceFormat)                                                                                   \
    F(SDL_LockSurface)                                                                                            \
    F(SDL_UnlockSurface)                                                                                          \
    F(SDL_FreeSurface)                                                                                            \
    F(SDL_PollEvent)                                                                                              \
    F(SDL_StartTextInput)                                                                                         \
    F(SDL_StopTextInput)                                                                                          \
    F(SDL_GetPerformanceCounter)                                                                                  \
    F(SDL_GetPerformanceFrequency)                                                                                \
    F(SDL_Delay)
#define ENGINE_TTF_FUNCTIONS(F) F(TTF_Init) F(TTF_Quit) F(TTF_OpenFont) F(TTF_CloseFont) F(TTF_RenderUTF8_Blended)

struct Sdl {
#define ENGINE_SDL_SLOT(name) decltype(&::name) name = nullptr;
    ENGINE_SDL_FUNCTIONS(ENGINE_SDL_SLOT)
    ENGINE_TTF_FUNCTIONS(ENGINE_SDL_SLOT)
#undef ENGINE_SDL_SLOT
};

// The two libraries by their stable sonames (every SDL2 release keeps them).
constexpr const char* SDL_LIBRARY = "libSDL2-2.0.so.0";
constexpr const char* TTF_LIBRARY = "libSDL2_ttf-2.0.so.0";

// Binds every function from the two libraries, or none: false, with the reason,
// when a library cannot be loaded or lacks a function.
bool bind(Sdl& into, const char* sdlLibrary, const char* ttfLibrary, std::string& why);

// The process's binding, made on the first call. Null when it cannot be made:
// logged once, and `why` (when given) says why.
const Sdl* sdl(std::string* why = nullptr);

}  // namespace engine::draw
