/*
 * Short forms of the manager calls, plus the choice between the two playthroughs built on them.
 */
#include "Common/Records.h"

#include "Common/Condition.h"
#include "Common/Item.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"

namespace Records {

bool done(int condition) { return ProgressManager::getInstance()->getCondition(condition)->isComplate(); }

bool got(int item) { return ItemManager::getInstance()->getItem(item)->isGet(); }

bool used(int item) { return ItemManager::getInstance()->getItem(item)->isUse(); }

void complete(int condition) { ProgressManager::getInstance()->complateCondition(condition); }

bool isSecondPlaythrough() { return ProgressManager::isCleared(); }

// twin(5, 9) gives 5 before the first clear and 9 after it.
int twin(int first, int second) { return isSecondPlaythrough() ? second : first; }

// After a clear both conditions must be done: with only `first` done this is false before the
// clear and true after it.
bool toDo(int first, int again) { return !done(first) || (isSecondPlaythrough() && !done(again)); }

}  // namespace Records
