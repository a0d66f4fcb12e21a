/*
 * Simulates a particle emitter on the CPU: it gives birth to particles at a steady rate, ages and
 * moves them, and reports where they are. Settings come from a definition, either handed in or
 * parsed from a file and shared through a cache, and each system works on its own copy. Entering
 * the scene schedules the update, which emits, checks the duration and then advances the
 * particles. A particle stores its offset from the emission point and, depending on the position
 * type, where that point was at birth; the two are joined only when a world position is asked for.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ParsedFileCache.h"
#include "engine/Random.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.0f;
// Lets sums of steps land on a whole period or duration despite rounding.
constexpr double kTimeSlack = 1e-6;
constexpr float kLifeSlack = 1e-5f;

// -1 to 1.
float spread() { return Random::unit() * 2.0f - 1.0f; }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Each channel varies on its own and is clamped: base 0.9 with variance 0.2 ranges from 0.7 to 1,
// not 1.1.
Color4F varied(const Color4F& base, const Color4F& variance) {
    // Channels drawn in a fixed order, so a seed repeats the colours.
    const float r = clamp01(base.r + variance.r * spread());
    const float g = clamp01(base.g + variance.g * spread());
    const float b = clamp01(base.b + variance.b * spread());
    const float a = clamp01(base.a + variance.a * spread());
    return {r, g, b, a};
}

// Counter-clockwise from the positive x axis: 90 degrees at radius 2 gives about (0, 2).
Vec2 polar(float degrees, float radius) {
    const float radians = degrees * kRadiansPerDegree;
    return {std::cos(radians) * radius, std::sin(radians) * radius};
}

// Keeps the slash, so a file name can be appended directly: "fx/fire.plist" gives "fx/". A path
// without a slash gives "".
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) { return createAutoreleased<ParticleSystem>(file); }

ParticleSystem* ParticleSystem::create(const ParticleDefinition& definition) {
    return createAutoreleased<ParticleSystem>(definition);
}

bool ParticleSystem::init(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = file.empty() ? std::string() : files->fullPathForFilename(file);
    if (path.empty()) {
        log("ParticleSystem: definition \"%s\" not found", file.c_str());
        return false;
    }
    // A definition that parsed is kept (a failed parse logs, and does again next time).
    static ParsedFileCache<ParticleDefinition> definitions;
    // Every system made from the same path shares this definition, hence the pointer to const.
    std::shared_ptr<const ParticleDefinition> kept = definitions.get(path, [&] {
        auto made = std::make_shared<ParticleDefinition>();
        return ParticleDefinition::parse(files->getStringFromFile(path), file, made.get())
                   ? std::shared_ptr<const ParticleDefinition>(std::move(made))
                   : nullptr;
    });
    if (!kept) return false;
    const ParticleDefinition& definition = *kept;
    // Copies the definition, so a later setTotalParticles changes this system and not the shared
    // one.
    if (!init(definition)) return false;
    _file = file;

    const std::string& picture = definition.textureFileName;
    if (!picture.empty() && !definition.hasEmbeddedTexture) {
        // Pictures usually sit beside their definition.
        const std::string beside = folderOf(path) + picture;
        _texturePath = files->isFileExist(beside) ? beside : files->fullPathForFilename(picture);
        // A missing picture is logged but does not fail init; the particles are simulated all the
        // same.
        if (_texturePath.empty())
            log("ParticleSystem: \"%s\" names the picture \"%s\", which is missing", file.c_str(), picture.c_str());
    }
    return true;
}

bool ParticleSystem::init(const ParticleDefinition& definition) {
    if (!Node::init()) return false;
    _definition = definition;
    // Clamped here too, since a definition built in code has not been through the range checks of
    // parse.
    _definition.maxParticles = std::clamp(definition.maxParticles, 0, ParticleDefinition::MAX_PARTICLES_LIMIT);
    // A rate of zero or more is used as given. A negative one means it is derived so that the
    // system just stays full: 100 particles living 2 seconds give 50 per second. Without a
    // lifespan the rate is 0 and nothing is emitted.
    if (definition.emissionRate >= 0.0f)
        _emissionRate = definition.emissionRate;
    else
        _emissionRate = definition.particleLifespan > 0.0f
                            ? static_cast<float>(_definition.maxParticles) / definition.particleLifespan
                            : 0.0f;
    // Emission comes from the anchor, so a system given a size still emits at its position.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

std::string ParticleSystem::describe() const {
    char extra[64];
    std::snprintf(extra, sizeof extra, " active=%d particles=%zu", _active ? 1 : 0, _particles.size());
    return Node::describe() + " file=\"" + _file + "\"" + extra;
}

// Starts over from nothing: living particles vanish at once, unlike in stopSystem.
void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0.0;
    _emitCounter = 0.0;
    _particles.clear();
}

// Ends emission only; particles already out keep moving until update ages them out.
void ParticleSystem::stopSystem() {
    _active = false;
    _emitCounter = 0.0;
}

// Neither removes living particles nor recalculates the emission rate that init settled.
void ParticleSystem::setTotalParticles(int count) {
    _definition.maxParticles = std::clamp(count, 0, ParticleDefinition::MAX_PARTICLES_LIMIT);
}

// `index` holds until the next update, which closes the gaps left by dead particles. An index out
// of range is logged and gives a default Vec2.
Vec2 ParticleSystem::getParticleWorldPosition(size_t index) const {
    if (index >= _particles.size()) {
        log("ParticleSystem::getParticleWorldPosition: no particle %zu of %zu", index, _particles.size());
        return Vec2();
    }
    const Particle& p = _particles[index];
    Vec2 emissionPoint;  // in this node's space, now
    switch (_positionType) {
        // The stored world point is brought back into this node's space, so the emission point
        // stays put in the world while the node moves. RELATIVE does the same with the parent's
        // space, and GROUPED uses the present anchor, so its particles travel with the node.
        case PositionType::FREE: emissionPoint = convertToNodeSpace(p.origin); break;
        case PositionType::RELATIVE: emissionPoint = getParentToNodeTransform().apply(p.origin); break;
        case PositionType::GROUPED: emissionPoint = getAnchorPointInPoints(); break;
    }
    return convertToWorldSpace(emissionPoint + p.position);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Here rather than at creation: leaving the tree with cleanup drops the update.
    if (!isUpdateScheduled()) scheduleUpdate();
}

// The order of the random draws is part of the result: adding, removing or moving one changes
// everything a given seed produces after it.
void ParticleSystem::emitParticle() {
    const ParticleDefinition& d = _definition;
    Particle p;
    p.timeToLive = std::max(0.0f, d.particleLifespan + d.particleLifespanVariance * spread());
    const float x = d.sourcePositionVariance.x * spread();
    const float y = d.sourcePositionVariance.y * spread();
    p.position = Vec2(x, y);
    const Vec2 anchor = getAnchorPointInPoints();
    switch (_positionType) {
        // Taken once at birth, in the space that getParticleWorldPosition converts back from.
        // GROUPED stores nothing because it reads the anchor anew each time.
        case PositionType::FREE: p.origin = convertToWorldSpace(anchor); break;
        case PositionType::RELATIVE: p.origin = getNodeToParentTransform().apply(anchor); break;
        case PositionType::GROUPED: break;
    }
    // Changes per second that land each quantity on its end value as the particle dies.
    const float perSecond = p.timeToLive > 0.0f ? 1.0f / p.timeToLive : 0.0f;

    p.color = varied(d.startColor, d.startColorVariance);
    const Color4F end = varied(d.finishColor, d.finishColorVariance);
    p.deltaColor = Color4F((end.r - p.color.r) * perSecond, (end.g - p.color.g) * perSecond,
                           (end.b - p.color.b) * perSecond, (end.a - p.color.a) * perSecond);

    p.size = std::max(0.0f, d.startParticleSize + d.startParticleSizeVariance * spread());
    // With the special "equal" value the end size stays the drawn start size, so deltaSize is 0
    // and no random number is used for it.
    float endSize = p.size;
    if (d.finishParticleSize != ParticleDefinition::START_SIZE_EQUAL_TO_END)
        endSize = std::max(0.0f, d.finishParticleSize + d.finishParticleSizeVariance * spread());
    p.deltaSize = (endSize - p.size) * perSecond;

    p.rotation = d.rotationStart + d.rotationStartVariance * spread();
    const float endRotation = d.rotationEnd + d.rotationEndVariance * spread();
    p.deltaRotation = (endRotation - p.rotation) * perSecond;

    const float angle = d.angle + d.angleVariance * spread();
    if (d.emitterType == ParticleDefinition::EmitterType::GRAVITY) {
        const float speed = d.speed + d.speedVariance * spread();
        p.direction = polar(angle, speed);
        p.radialAccel = d.radialAcceleration + d.radialAccelVariance * spread();
        p.tangentialAccel = d.tangentialAcceleration + d.tangentialAccelVariance * spread();
        // Node rotation turns clockwise; the angle counter-clockwise.
        if (d.rotationIsDir) p.rotation = -angle;
    } else {
        // The orbit starts at maxRadius and reaches minRadius at the end of the life, each with
        // its own variance.
        p.radius = d.maxRadius + d.maxRadiusVariance * spread();
        const float endRadius = d.minRadius + d.minRadiusVariance * spread();
        p.deltaRadius = (endRadius - p.radius) * perSecond;
        p.angle = angle;
        p.degreesPerSecond = d.rotatePerSecond + d.rotatePerSecondVariance * spread();
        // Replaces the offset drawn from the source position variance, which therefore matters in
        // gravity mode alone.
        p.position = polar(p.angle, p.radius);
    }
    _particles.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (_definition.emitterType == ParticleDefinition::EmitterType::GRAVITY) {
        Vec2 radial;
        const float distance = p.position.length();
        // At the emission point itself there is no outward direction; `radial` stays zero, and
        // with it the tangential part, leaving only gravity.
        if (distance > 0.0f) radial = p.position / distance;
        // The outward direction turned 90 degrees counter-clockwise.
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 acceleration = radial * p.radialAccel + tangential * p.tangentialAccel + _definition.gravity;
        // Velocity changes before position, so the new velocity already counts in this step: from
        // rest with an acceleration of -100 and dt 0.1, the speed becomes -10 and the particle
        // moves by -1.
        p.direction += acceleration * dt;
        p.position += p.direction * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // Recomputed from angle and radius instead of accumulated, so the position cannot drift
        // off the orbit.
        p.position = polar(p.angle, p.radius);
    }
    p.color = Color4F(clamp01(p.color.r + p.deltaColor.r * dt), clamp01(p.color.g + p.deltaColor.g * dt),
                      clamp01(p.color.b + p.deltaColor.b * dt), clamp01(p.color.a + p.deltaColor.a * dt));
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
    if (_active && _emissionRate > 0.0f) {
        const double interval = 1.0 / _emissionRate;
        // Time does not add up while the system is full; otherwise a backlog would burst out as
        // soon as particles die.
        if (!isFull()) _emitCounter += dt;
        // At 10 per second and dt 0.25 the counter allows two particles at 0.1 each and carries
        // 0.05 over to the next step.
        while (!isFull() && _emitCounter + kTimeSlack >= interval) {
            emitParticle();
            _emitCounter -= interval;
        }
    }
    if (_active) {
        _elapsed += dt;
        // A negative duration means no end. The check follows emission, so the final step still
        // emits, and a duration of 0 gives exactly one emitting step.
        if (_definition.duration >= 0.0f && _elapsed + kTimeSlack >= _definition.duration) stopSystem();
    }

    // Age, move, and drop the dead, keeping the order of the living.
    size_t kept = 0;
    for (Particle& p : _particles) {
        // Particles born in this step are aged by the full dt as well.
        p.timeToLive -= dt;
        // With slack, so a life of whole steps ends on its step whatever the rounding.
        if (p.timeToLive <= kLifeSlack) continue;
        advance(p, dt);
        // Survivors move forward over the dead; `kept` never passes the particle being read, so
        // nothing unread is overwritten. The resize then cuts off the leftover tail.
        _particles[kept++] = p;
    }
    _particles.resize(kept);

    // Waits for the last particle to die, so stopping a system does not make its remaining
    // particles disappear.
    if (!_active && _particles.empty() && _autoRemoveOnFinish && getParent()) {
        // The scheduler holds us through this call, so going now is safe.
        removeFromParent();
    }
}

}  // namespace engine
