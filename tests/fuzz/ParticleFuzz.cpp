// The particle definition reader on any text; a definition it takes is run for
// a second of frames.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp("res/Particle");
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::ParticleDefinition definition;
    if (engine::ParticleDefinition::parse(text, "fuzz.plist", &definition)) {
        // A thousand live particles are enough to reach every path of a frame.
        if (definition.maxParticles > 1000) definition.maxParticles = 1000;
        if (engine::ParticleSystem* system = engine::ParticleSystem::create(definition))
            for (int frame = 0; frame < 60; ++frame) system->update(1.0f / 60.0f);
    }
    engine::AutoreleasePool::getInstance()->drain();
    return 0;
}
