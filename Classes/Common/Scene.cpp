/*
 * Gives every touch handler an empty body, so a scene overrides just those it needs; the int
 * overloads also receive the touch's id.
 */
#include "Common/Scene.h"

namespace Vantor {

void Scene::touch(const engine::Vec2&) {}
void Scene::touchMoved(const engine::Vec2&) {}
void Scene::touchEnded(const engine::Vec2&) {}
void Scene::touchCancelled(const engine::Vec2&) {}
void Scene::touch(const engine::Vec2&, int) {}
void Scene::touchMoved(const engine::Vec2&, int) {}
void Scene::touchEnded(const engine::Vec2&, int) {}
void Scene::touchCancelled(const engine::Vec2&, int) {}

}  // namespace Vantor
