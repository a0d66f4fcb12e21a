#pragma once
// Points to Box2D metres and back, and the few angle conversions physics needs.
#include <box2d/box2d.h>

#include "engine/PhysicsWorld.h"
#include "engine/Types.h"

namespace engine {
namespace physics {

constexpr float kMetresPerPoint = 1.0f / PhysicsWorld::PTM_RATIO;
constexpr float kPi = 3.14159265358979323846f;
constexpr float kRadiansPerDegree = kPi / 180.0f;
constexpr float kDegreesPerRadian = 180.0f / kPi;

inline b2Vec2 toMetres(const Vec2& p) { return b2Vec2(p.x * kMetresPerPoint, p.y * kMetresPerPoint); }
inline Vec2 toPoints(const b2Vec2& p) { return Vec2(p.x * PhysicsWorld::PTM_RATIO, p.y * PhysicsWorld::PTM_RATIO); }
inline float cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

}  // namespace physics
}  // namespace engine
