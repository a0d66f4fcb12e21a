#pragma once
// Particle emitters from .plist definition files (property-list XML). Headless:
// particles are simulated every director step while the system runs, so tests
// can count and place them; nothing is drawn. Randomness comes only from
// engine::Random, so a seed repeats a run exactly.
//
// A system removes itself from its parent, when asked to, once emission has
// stopped and its last particle has died; it is then usually destroyed. Code
// that keeps a pointer to such a system holds an engine::WeakHandle<ParticleSystem>,
// which reads null once the system is gone, instead of a plain pointer.
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

// The emitter fields of a definition file, under their plist keys. Colours are
// 0..1 per channel; angles in degrees (0 = right, counter-clockwise); sizes in
// points; times in seconds.
struct ParticleDefinition {
    enum class EmitterType { GRAVITY = 0, RADIUS = 1 };

    std::string configName;
    int maxParticles = 0;
    // Seconds of emission; DURATION_INFINITY emits until stopped.
    float duration = -1.0f;
    // Particles per second; negative: maxParticles / particleLifespan, as the files mean it.
    float emissionRate = -1.0f;
    float angle = 0.0f, angleVariance = 0.0f;
    float particleLifespan = 0.0f, particleLifespanVariance = 0.0f;
    Color4F startColor{0, 0, 0, 0}, startColorVariance{0, 0, 0, 0};
    Color4F finishColor{0, 0, 0, 0}, finishColorVariance{0, 0, 0, 0};
    // finishParticleSize START_SIZE_EQUAL_TO_END keeps each particle's start size.
    float startParticleSize = 0.0f, startParticleSizeVariance = 0.0f;
    float finishParticleSize = 0.0f, finishParticleSizeVariance = 0.0f;
    // Where the designer's canvas had the emitter; kept, not used: the node's position places it.
    Vec2 sourcePosition;
    Vec2 sourcePositionVariance;
    float rotationStart = 0.0f, rotationStartVariance = 0.0f;
    float rotationEnd = 0.0f, rotationEndVariance = 0.0f;
    EmitterType emitterType = EmitterType::GRAVITY;
    // Gravity emitters.
    Vec2 gravity;
    float speed = 0.0f, speedVariance = 0.0f;
    float radialAcceleration = 0.0f, radialAccelVariance = 0.0f;
    float tangentialAcceleration = 0.0f, tangentialAccelVariance = 0.0f;
    bool rotationIsDir = false;
    // Radius emitters: from maxRadius towards minRadius, turning at rotatePerSecond.
    float maxRadius = 0.0f, maxRadiusVariance = 0.0f;
    float minRadius = 0.0f, minRadiusVariance = 0.0f;
    float rotatePerSecond = 0.0f, rotatePerSecondVariance = 0.0f;
    // GL blend factors as the files give them (770 = source alpha, 771 = one minus source alpha).
    int blendFuncSource = 770;
    int blendFuncDestination = 771;
    std::string textureFileName;
    // True when the file carries its picture inline (textureImageData); it is not decoded.
    bool hasEmbeddedTexture = false;

    static constexpr float DURATION_INFINITY = -1.0f;
    static constexpr float START_SIZE_EQUAL_TO_END = -1.0f;
    // More is taken for a broken file rather than a request.
    static constexpr int MAX_PARTICLES_LIMIT = 100000;

    // Reads the property-list text of a definition; `name` names it in log lines.
    // False (logged) when the text is not a plist dictionary, a known field has
    // no usable value, or maxParticles is out of range. Unknown keys are ignored.
    static bool parse(const std::string& text, const std::string& name, ParticleDefinition* out);
};

class ParticleSystem : public Node {
public:
    // Where live particles are kept, and so what moves them when the emitter moves.
    enum class PositionType {
        FREE,      // in the world: moving the emitter leaves them where they are
        RELATIVE,  // in the parent's space: they follow the emitter's parent, not the emitter
        GROUPED,   // in the emitter's space: they move with it
    };

    struct Particle {
        // Offset from the emission point, in the system's space at emission.
        Vec2 position;
        // Where the emission point was: world (FREE), parent (RELATIVE) or unused (GROUPED).
        Vec2 origin;
        Vec2 direction;  // gravity emitters: velocity in points per second
        float radialAccel = 0.0f, tangentialAccel = 0.0f;
        float angle = 0.0f, degreesPerSecond = 0.0f;  // radius emitters, degrees
        float radius = 0.0f, deltaRadius = 0.0f;
        Color4F color, deltaColor;
        float size = 0.0f, deltaSize = 0.0f;
        float rotation = 0.0f, deltaRotation = 0.0f;
        float timeToLive = 0.0f;
    };

    // From a definition file found through the search paths; emitting at once.
    // Null (logged with the file's name) when the file is missing or malformed.
    static ParticleSystem* create(const std::string& file);
    static ParticleSystem* create(const ParticleDefinition& definition);

    bool init(const std::string& file);
    bool init(const ParticleDefinition& definition);

    std::string describe() const override;

    // Starts emission over: live particles go, the duration counts from now.
    void resetSystem();
    // No more particles are emitted; the live ones live out their time.
    void stopSystem();
    bool isActive() const { return _active; }
    size_t getParticleCount() const { return _particles.size(); }
    bool isFull() const { return _particles.size() >= static_cast<size_t>(_definition.maxParticles); }
    const std::vector<Particle>& getParticles() const { return _particles; }
    // Where a live particle is in the world now, under the position type.
    Vec2 getParticleWorldPosition(size_t index) const;

    // Removes itself from its parent once stopped and empty.
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }

    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }

    // The file it came from ("" when made from a definition).
    const std::string& getFile() const { return _file; }
    const ParticleDefinition& getDefinition() const { return _definition; }
    // The full path of the picture the definition names, found beside the file or
    // through the search paths; "" when it names none, carries its own, or the
    // picture is missing (logged at creation).
    const std::string& getTexturePath() const { return _texturePath; }

    // Emitter fields that code changes on a running system.
    void setDuration(float seconds) { _definition.duration = seconds; }
    float getDuration() const { return _definition.duration; }
    void setEmissionRate(float perSecond) { _emissionRate = perSecond; }
    float getEmissionRate() const { return _emissionRate; }
    // Above the current count only new emission waits; live particles stay.
    void setTotalParticles(int count);
    int getTotalParticles() const { return _definition.maxParticles; }
    void setGravity(const Vec2& gravity) { _definition.gravity = gravity; }
    const Vec2& getGravity() const { return _definition.gravity; }
    void setPosVar(const Vec2& variance) { _definition.sourcePositionVariance = variance; }
    const Vec2& getPosVar() const { return _definition.sourcePositionVariance; }

    void onEnter() override;
    void update(float dt) override;

private:
    void emitParticle();
    void advance(Particle& particle, float dt) const;

    std::string _file;
    ParticleDefinition _definition;
    std::string _texturePath;
    std::vector<Particle> _particles;
    PositionType _positionType = PositionType::FREE;
    float _emissionRate = 0.0f;
    // Double, so sixty steps of 1/60 make one second's worth exactly enough.
    double _emitCounter = 0.0;
    double _elapsed = 0.0;
    bool _active = true;
    bool _autoRemoveOnFinish = false;
};

}  // namespace engine
