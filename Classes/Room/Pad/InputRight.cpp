/*
 * Makes the right half wait for the left half's digits, and answers the left half's question about
 * the right.
 */
#include "Room/Pad/InputRight.h"

#include "Manager/ItemManager.h"
#include "Room/Pad/InputLeft.h"
#include "Room/Pad/InputRightAnswer.h"

bool InputRight::isRequirementMet() const {
    return InputLeft::currentPasswords == InputLeft::CORRECT_PASSWORDS && used(ItemManager::KEY) &&
           got(ItemManager::BINOCULARS);
}

// Reads the static entered list, so it needs no open right pad.
bool InputRightAnswer::isEntered() { return InputRight::currentPasswords == InputRight::CORRECT_PASSWORDS; }
