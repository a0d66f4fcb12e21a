#pragma once
// The node types scene files can hold from the start. One line each in the
// table of SceneFileTypes.cpp; more come through SceneFile::registerNodeType.
#include <map>
#include <string>

#include "engine/SceneFile.h"

namespace engine::detail {

void registerBuiltinNodeTypes(std::map<std::string, SceneNodeFactory>& table);

}  // namespace engine::detail
