#pragma once
// The conditions tests of many views set or read, by their numbers in the saved
// table; a test that meets one of them elsewhere uses these names.

inline constexpr int TUTORIAL_SEEN = 2001;
// The game was cleared once: the second playthrough.
inline constexpr int CLEARED = 2002;
// The phone's two mini-games, each cleared.
inline constexpr int FIRST_GAME_CLEARED = 2003;
inline constexpr int SECOND_GAME_CLEARED = 2004;
