/*
 * Passes the two part types and a combining callback to the base class, so either enlarged part
 * can produce the joined item.
 */
#include "Scene/PhoneCable.h"

namespace {
constexpr int CABLE = 1006;
constexpr int PHONE = 1007;
constexpr int PHONE_WITH_CABLE = 1008;
}  // namespace

PhoneCable* PhoneCable::createWithItemType(int type) { return make<PhoneCable>(type); }

bool PhoneCable::initWithItemType(int type) { return initAsPart(type, CABLE, PHONE, [this] { changeItem(); }); }

void PhoneCable::changeItem() { combine(PHONE, CABLE, PHONE_WITH_CABLE); }
