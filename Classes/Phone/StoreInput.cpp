/*
 * Runs the letter dials and watches for the accepted word. Taps only write letters into the shared
 * currentPassword; the per-frame update compares them, waits for the dials to rest and starts the
 * acceptance. That completes the password condition, shows a message and later calls close, which
 * refreshes the views so that the phone's loadLayer can start the installation from that
 * condition.
 */
#include "Phone/StoreInput.h"

#include "Common/ChildLookup.h"
#include "Common/Common.h"
#include "Common/DeviceLanguage.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Common/PlayScreen.h"
#include "Manager/SoundManager.h"
#include "Phone/AlartLabel.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace {

constexpr const char* ALART = "alart";
constexpr const char* LABEL = "label";

const char* text(const char* japanese, const char* english) { return Vantor::isJapaneseDevice() ? japanese : english; }

}  // namespace

StoreInput* StoreInput::create() { return engine::createAutoreleased<StoreInput>(); }

bool StoreInput::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    const bool accepted = done(ProgressManager::STORE_PASSWORD_ACCEPTED);
    // Dials are found by the names "1" to "7" and a missing one is skipped, so the list can be
    // shorter than seven. setupButton therefore takes the row from the name, not from the list
    // position.
    for (int i = 0; i < DIAL_COUNT; ++i) {
        auto* dial = findChild<engine::Button>(front(), Vantor::Common::to_string(i + 1));
        if (!dial) continue;
        const auto at = static_cast<size_t>(i);
        dial->setTouchEnabled(!accepted);
        dial->setTitleText(accepted ? CORRECT_PASSWORDS[at] : currentPassword[at]);
        setupButton(dial);
        dials.pushBack(dial);
    }
    // Outside the dials: the entry goes at once, letters kept, nothing refreshed.
    bindTap(front(), [this] {
        // The tap handler belongs to a child of this entry, so removal could free both while it
        // still runs. The extra reference, released later by the pool, prevents that.
        retain();
        autorelease();
        removeFromParent();
    });
    AlartLabel::setNormal(getAlartLabel(), text(DEFALUT_MESSAGE_JP, DEFALUT_MESSAGE_EN));
    scheduleUpdate();
    loadLayer();
    show();
    return true;
}

void StoreInput::setupButton(engine::Button* dial) {
    const int index = Vantor::Common::stoi(dial->getName()) - 1;
    if (index < 0 || index >= DIAL_COUNT) {
        engine::log("StoreInput: no dial row for \"%s\"", dial->getName().c_str());
        return;
    }
    const auto& row = PATTERN[static_cast<size_t>(index)];
    int position = 0;
    // The tag is the letter's place in its row: a kept "S" on dial 3 gives 3, and the next tap
    // shows "Q". A letter not in the row counts as place 0.
    for (int k = 0; k < LETTERS_PER_DIAL; ++k)
        if (currentPassword[static_cast<size_t>(index)] == row[static_cast<size_t>(k)]) position = k;
    dial->setTag(position);
    bindTap(dial, [this, dial, index] {
        if (done(ProgressManager::STORE_PASSWORD_ACCEPTED)) return;
        idleTimer = 0;
        setNextString(dial, index);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1.0f);
        currentPassword[static_cast<size_t>(index)] = dial->getTitleText();
    });
}

void StoreInput::setNextString(engine::Button* dial, int index) {
    const int tag = dial->getTag() >= LETTERS_PER_DIAL - 1 ? 0 : dial->getTag() + 1;
    dial->setTag(tag);
    dial->setTitleText(PATTERN[static_cast<size_t>(index)][static_cast<size_t>(tag)]);
}

// False once the condition is completed, so opening the entry again with the word still set cannot
// accept it twice.
bool StoreInput::matches() { return currentPassword == CORRECT_PASSWORDS && !done(ProgressManager::STORE_PASSWORD_ACCEPTED); }

void StoreInput::update(float dt) {
    idleTimer += dt;
    const bool match = matches();
    // While the word stands the back button rests, so the entry cannot be left under it.
    GameManager::getInstance()->setGameSceneTouchEnabled(!match);
    holdsBackButton = match;
    if (idleTimer > SETTLE_SECONDS && match) {
        GameManager::getInstance()->beginIgnoringInteractionEvents(ACCEPT_BLOCK);
        // No update follows this one, so the acceptance starts only once and the back button has
        // to be given back here.
        unscheduleUpdate();
        GameManager::getInstance()->setGameSceneTouchEnabled(true);
        holdsBackButton = false;
        showInstallMessage();
    }
}

void StoreInput::loadLayer() {}

void StoreInput::onExit() {
    // However the entry goes, the back button it switched off comes back.
    if (holdsBackButton) {
        GameManager::getInstance()->setGameSceneTouchEnabled(true);
        holdsBackButton = false;
    }
    CloseUpLayer::onExit();
}

void StoreInput::showInstallMessage() {
    // The 9.5 s block outlasts the 2.5 s message plus the installation the refreshed phone then
    // plays, whose last brightening step comes 5.0 + 1.27 = 6.27 s in: 8.77 s together.
    GameManager::getInstance()->createTouchBlockLayer(INSTALL_BLOCK);
    complete(ProgressManager::STORE_PASSWORD_ACCEPTED);
    AlartLabel::setWarning(getAlartLabel(), text(START_INSTALL_JP, START_INSTALL_EN));
    runAfter(INSTALL_MESSAGE_SECONDS, [this] { close(); });
}

void StoreInput::showErrorMessage() {
    AlartLabel::showError(getAlartLabel(), text(ERROR_MESSAGE_JP, ERROR_MESSAGE_EN),
                          text(DEFALUT_MESSAGE_JP, DEFALUT_MESSAGE_EN));
}

void StoreInput::close() {
    if (PlayScreen* screen = PlayScreen::running())
        screen->loadObjectLayers();
    else
        engine::log("StoreInput: the current scene is not the play screen; no view to refresh");
    // The entry's own delayed callback calls this, so the late release is needed here too.
    retain();
    autorelease();
    removeFromParent();
}

engine::Text* StoreInput::getAlartLabel() const {
    engine::Node* alart = findChild<engine::Node>(front(), ALART);
    return alart ? findChild<engine::Text>(alart, LABEL) : nullptr;
}

void StoreInput::setAlartMessage(const std::string& message) {
    if (engine::Text* label = getAlartLabel()) label->setString(message);
}
