#pragma once
// The device language decides the game's texts: Japanese devices read the
// Japanese ones, every other language the English ones.
#include "engine/Application.h"

namespace Vantor {

inline bool isJapaneseDevice() {
    return engine::Application::getInstance()->getCurrentLanguage() == engine::LanguageType::JAPANESE;
}

}  // namespace Vantor
