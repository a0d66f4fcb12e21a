/*
 * Looks pictures up in the texture cache to learn their size and whether they load. Nodes keep
 * just the file name, not the texture.
 */
#include "Picture.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine::detail {

bool loadPictureSize(const std::string& file, const Node& owner, Size* size) {
    // Returns before the log, so a node that has no picture is not reported. On both failures
    // *size is left untouched.
    if (file.empty()) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        log("%s \"%s\": picture '%s' could not be loaded; shown empty", owner.getTypeName().c_str(),
            owner.getName().c_str(), file.c_str());
        return false;
    }
    *size = texture->getContentSize();
    return true;
}

void showPicture(Node& node, const std::string& file, std::string& shown) {
    Size size;
    if (!loadPictureSize(file, node, &size)) {
        shown.clear();
        return;
    }
    shown = file;
    node.setContentSize(size);
}

std::string checkedPicture(const std::string& file, const Node& owner) {
    // The size is thrown away; the load serves as the test.
    Size ignored;
    return loadPictureSize(file, owner, &ignored) ? file : "";
}

}  // namespace engine::detail
