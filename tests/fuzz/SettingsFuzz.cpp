// The settings store reading a settings file of any bytes, every key read back.
// (Writes are left out: each one syncs the disk, and their text is the store's own.)
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp(nullptr);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::Settings::Parsed parsed = engine::Settings::parse(text);

    fuzz::writeFile(engine::Settings::FILE_NAME, data, size);
    engine::FileUtils::getInstance()->setWritablePath(fuzz::writableFolder());
    engine::Settings::destroyInstance();
    engine::Settings* settings = engine::Settings::getInstance();
    for (const auto& value : parsed.values) {
        (void)settings->getBoolForKey(value.first);
        (void)settings->getIntegerForKey(value.first);
        (void)settings->getFloatForKey(value.first);
        (void)settings->getStringForKey(value.first);
    }
    engine::Settings::destroyInstance();
    fuzz::clearWritable();
    return 0;
}
