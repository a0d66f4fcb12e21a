/*
 * Supplies the shared part logic with its item numbers; initAsPart receives changeItem as the
 * action, and changeItem passes them to combine.
 */
#include "Scene/Match.h"

namespace {
constexpr int MATCH_STICK = 1002;
constexpr int MATCH_BOX = 1003;
constexpr int MATCH = 1004;
}  // namespace

Match* Match::createWithItemType(int type) { return make<Match>(type); }

bool Match::initWithItemType(int type) { return initAsPart(type, MATCH_STICK, MATCH_BOX, [this] { changeItem(); }); }

void Match::changeItem() { combine(MATCH_STICK, MATCH_BOX, MATCH); }
