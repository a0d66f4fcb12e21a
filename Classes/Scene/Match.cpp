/*
 * Gives ItemLayer the two parts of the pair and, for a tap that joins them, the item they make.
 */
#include "Scene/Match.h"

#include "Manager/ItemManager.h"

Match* Match::createWithItemType(int type) { return make<Match>(type); }

bool Match::initWithItemType(int type) {
    return initAsPart(type, ItemManager::MATCH_STICK, ItemManager::MATCH_BOX, [this] { changeItem(); });
}

void Match::changeItem() { combine(ItemManager::MATCH_STICK, ItemManager::MATCH_BOX, ItemManager::MATCH); }
