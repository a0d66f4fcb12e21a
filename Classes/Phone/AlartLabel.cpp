/*
 * Writes a phone label's text in red or black and, for a wrong entry, schedules the warning, its
 * blinks and the return to normal.
 */
#include "Phone/AlartLabel.h"

#include "Common/RunAfter.h"
#include "Manager/GameManager.h"
#include "engine/Actions.h"
#include "engine/Text.h"

void AlartLabel::blink(engine::Text* label) {
    if (!label) return;
    label->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::FadeOut::create(BLINK_FADE), engine::FadeIn::create(BLINK_FADE), nullptr),
        BLINK_TIMES));
}

void AlartLabel::showError(engine::Text* label, const std::string& errorText, const std::string& defaultText) {
    // Comes before the null check, so input is held back even without a label.
    GameManager::getInstance()->beginIgnoringInteractionEvents(ERROR_BLOCK);
    if (!label) return;
    RunAfter::on(label, ERROR_DELAY, [label, errorText] {
        setWarning(label, errorText);
        blink(label);
    });
    // Both waits count from the call: the blinks start at 0.2 s and last 3 times 0.2 s, so they
    // end near 0.8 s, before the default text returns at 1.5 s.
    RunAfter::on(label, ERROR_SECONDS, [label, defaultText] { setNormal(label, defaultText); });
}

void AlartLabel::setWarning(engine::Text* label, const std::string& text) {
    if (!label) return;
    label->setTextColor(engine::Color4B(255, 0, 0, 255));
    label->setString(text);
}

void AlartLabel::setNormal(engine::Text* label, const std::string& text) {
    if (!label) return;
    label->setTextColor(engine::Color4B(0, 0, 0, 255));
    label->setString(text);
}
