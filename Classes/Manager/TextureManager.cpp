#include "Manager/TextureManager.h"

#include <chrono>
#include <cstdio>

#include "Common/CsvData.h"
#include "Common/SharedInstance.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace {

std::string diagnosticPicture(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "%d.png", i);
    return name;
}

}  // namespace

TextureManager* TextureManager::getInstance() { return SharedInstance<TextureManager>::get(); }

void TextureManager::destroyInstanceForTests() { SharedInstance<TextureManager>::drop(); }

TextureManager* TextureManager::create() { return engine::createAutoreleased<TextureManager>(); }

bool TextureManager::init() {
    if (!engine::Node::init()) return false;
    // A table of its own, not the progress tables' cache.
    CsvData* table = CsvData::create(FILE_NAME);
    if (!table) {
        engine::log("TextureManager: %s could not be read; nothing preloaded", FILE_NAME);
        return true;
    }
    for (const std::string& name : table->getValues(COLUMN)) loadResource(name);
    table->release();
    // Then, while the game starts, the sizes of the other pictures, so the screens
    // to come find them read.
    engine::TextureCache::getInstance()->readPictureSizesAhead();
    return true;
}

// The manager lives for the whole process, so the completion may keep a plain pointer.
void TextureManager::loadResource(const std::string& name) {
    engine::TextureCache::getInstance()->addImageAsync(
        name, [this](engine::Texture2D* texture) { didLoadResource(texture); });
}

// Every completion counts, a picture that failed too (the cache has logged it).
void TextureManager::didLoadResource(engine::Texture2D*) {
    ++_count;
    engine::log("%d", _count);
}

double TextureManager::getSec() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now - seconds);
    return static_cast<double>(seconds.count()) + static_cast<double>(micros.count()) * 0.000001;
}

void TextureManager::drawSprite() {
    engine::log("START drawSprite --------");
    const double start = getSec();
    for (int i = 0; i < DIAGNOSTIC_PICTURES; ++i) addChild(engine::Sprite::create(diagnosticPicture(i)));
    engine::log(" END  drawSprite -------- %f", getSec() - start);
}

void TextureManager::removeResourceCache() {
    for (int i = 0; i < DIAGNOSTIC_PICTURES; ++i)
        engine::TextureCache::getInstance()->removeTextureForKey(diagnosticPicture(i));
}
