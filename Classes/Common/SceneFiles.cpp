/*
 * Wraps the engine's scene loader with a log line on failure.
 */
#include "Common/SceneFiles.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SceneFile.h"

namespace SceneFiles {

// The owner serves only the log and may be null, shown as "(nobody)".
engine::Node* load(const engine::Node* owner, const std::string& name) {
    engine::Node* root = engine::SceneFile::load(name);
    if (!root)
        engine::log("%s: %s could not be loaded; nothing of it is shown",
                    owner ? owner->getTypeName().c_str() : "(nobody)", name.c_str());
    return root;
}

}  // namespace SceneFiles
