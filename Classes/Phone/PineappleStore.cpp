/*
 * Fills two app lists on a phone screen and decides what a tap on an entry does. Button texts and
 * names are set once in init, while the tap handlers read the progress records and store links at
 * the moment of the tap. A tap leads to a mini-game, to the password entry, or to a confirmation
 * box that is shown and hidden in place. The install and error messages share one nested label,
 * and a finished install closes the screen by a timer.
 */
#include "Phone/PineappleStore.h"

#include "Common/ChildLookup.h"
#include "Common/Common.h"
#include "Common/DeviceLanguage.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Phone/AlartLabel.h"
#include "Phone/GameLayer.h"
#include "Phone/SmartPhoneLayer.h"
#include "Phone/StoreInput.h"
#include "Platform/NativeLauncher.h"
#include "engine/Actions.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Widget.h"

namespace {

constexpr const char* BACK = "back";
constexpr const char* BTN = "btn";
constexpr const char* LABEL = "label";
constexpr const char* ALART = "alart";
constexpr const char* MESSAGE = "message";
// The app's number, counted from 1, is appended in init, so index 0 ends in "1".
constexpr const char* STORE_ADDRESS = "https://apps.example.com/escape/store/";
const engine::Color4B OPEN_COLOR(0, 122, 255, 255);
const engine::Color4B GET_COLOR(0, 192, 23, 255);

const char* text(const char* japanese, const char* english) { return Vantor::isJapaneseDevice() ? japanese : english; }

}  // namespace

PineappleStore* PineappleStore::create() { return engine::createAutoreleased<PineappleStore>(); }

bool PineappleStore::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    bindTap(child(BACK), [this] { close(); });
    setupTodaysApp();
    setupRankingApp();
    loadLayer();
    show();
    scheduleUpdate();
    // Filled after the ranking entries are bound, which works because their handlers look up the
    // link when tapped, not when bound.
    for (int i = 0; i < APP_COUNT; ++i)
        storeLinks[static_cast<size_t>(i)] = STORE_ADDRESS + Vantor::Common::to_string(i + 1);
    return true;
}

void PineappleStore::update(float) {}

void PineappleStore::setupTodaysApp() {
    auto* list = findChildByTag<engine::ListView>(front(), TODAYS_LIST);
    if (!list) return;
    list->setScrollBarWidth(SCROLL_BAR_WIDTH);
    for (int i = 0; i < static_cast<int>(GAME_NAMES_EN.size()); ++i) {
        engine::Widget* entry = child(list, Vantor::Common::to_string(i + 1));
        if (!entry) continue;
        // The first game counts as installed from the start; only the second depends on a record.
        // This value sets the button's text and colour and is not refreshed while the screen is
        // open.
        const bool installed = i == 0 || done(ProgressManager::SECOND_APP_INSTALLED);
        if (engine::Text* title = findChild<engine::Text>(child(entry, BTN), LABEL)) {
            title->setString(installed ? OPEN : GET);
            title->setTextColor(installed ? OPEN_COLOR : GET_COLOR);
        }
        // On a Japanese device the names from the scene file stay as they are.
        if (!Vantor::isJapaneseDevice())
            if (engine::Text* name = findChild<engine::Text>(entry, LABEL)) {
                name->setString(GAME_NAMES_EN[static_cast<size_t>(i)]);
                name->setScale(0.9f);
            }
        // The records are read again on each tap, so the outcome can differ from the button's
        // text. In a second playthrough both games open. Otherwise a game opens until it has been
        // cleared, and after that its entry does nothing. The second game leads to the password
        // while it is not installed.
        bindTap(entry, [this, i] {
            const bool cleared = isSecondPlaythrough();
            const bool installed = done(ProgressManager::SECOND_APP_INSTALLED);
            if (cleared || (i == 0 && !done(ProgressManager::FIRST_GAME_CLEARED)) ||
                (i == 1 && installed && !done(ProgressManager::SECOND_GAME_CLEARED)))
                openGame(i + 1);
            else if (i == 1 && !installed)
                showAlart();
        });
    }
}

// Games are numbered from 1 here, so list index 0 opens game 1.
void PineappleStore::openGame(int game) { showNextLayer(GameLayer::createWithItemType(game)); }

void PineappleStore::setupRankingApp() {
    auto* list = findChildByTag<engine::ListView>(front(), RANKING_LIST);
    if (!list) return;
    list->setScrollBarWidth(SCROLL_BAR_WIDTH);
    for (int i = 0; i < APP_COUNT; ++i) {
        engine::Widget* entry = child(list, Vantor::Common::to_string(i + 1));
        if (!entry) continue;
        if (!Vantor::isJapaneseDevice())
            if (engine::Text* name = findChild<engine::Text>(entry, LABEL))
                name->setString(APP_NAMES_EN[static_cast<size_t>(i)]);
        // The index is captured by value, as the loop variable is gone by the time of the tap.
        bindTap(entry, [this, i] { showAlart(storeLinks[static_cast<size_t>(i)]); });
    }
}

void PineappleStore::showAlart() {
    if (StoreInput* entry = StoreInput::create()) front()->addChild(entry);
}

// The touch block lasts as long as the fade, 0.5 s, so a tap cannot close the box while it is
// still appearing. The go button is bound on each showing because it carries that showing's
// address.
void PineappleStore::showAlart(const std::string& address) {
    GameManager::getInstance()->beginIgnoringInteractionEvents(ALART_BLOCK);
    engine::Widget* message = child(MESSAGE);
    if (!message) return;
    // closeAlart ends by hiding the widget, so a fade in alone would show nothing the second time.
    message->setVisible(true);
    message->runAction(engine::FadeIn::create(ALART_FADE));
    engine::Widget* box = child(message, ALART);
    if (!Vantor::isJapaneseDevice())
        if (engine::Text* label = findChild<engine::Text>(box, LABEL)) label->setString(GO_STORE_EN);
    // Bound before the check on the box, so the message can still be dismissed by a tap when the
    // box is missing.
    bindTap(message, [this, message] { closeAlart(message); });
    if (!box) return;
    if (auto* cancel = findChildByTag(box, CANCEL_BUTTON))
        bindTap(cancel, [this, message] { closeAlart(message); });
    if (auto* go = findChildByTag(box, GO_BUTTON))
        bindTap(go, [this, message, address] {
            NativeLauncher::jumpUrl(address);
            closeAlart(message);
        });
}

// Hide follows the fade because a widget at opacity 0 still counts as visible. A null widget is
// accepted, but the touch block starts all the same.
void PineappleStore::closeAlart(engine::Widget* widget) {
    GameManager::getInstance()->beginIgnoringInteractionEvents(ALART_BLOCK);
    if (widget) widget->runAction(engine::Sequence::create(engine::FadeOut::create(ALART_FADE), engine::Hide::create(), nullptr));
}

void PineappleStore::loadLayer() {
    if (engine::Node* reward = SmartPhoneLayer::takeReward(front(), this)) SmartPhoneLayer::playReward(reward);
}

void PineappleStore::showInstallMessage() {
    // The 10 s block outlasts the 3 s message, which keeps the back button from popping the screen
    // before the timer does.
    GameManager::getInstance()->createTouchBlockLayer(INSTALL_BLOCK);
    AlartLabel::setWarning(getAlartLabel(), text(START_INSTALL_JP, START_INSTALL_EN));
    runAfter(INSTALL_MESSAGE_SECONDS, [this] { close(); });
}

void PineappleStore::showErrorMessage() {
    AlartLabel::showError(getAlartLabel(), text(ERROR_MESSAGE_JP, ERROR_MESSAGE_EN),
                          text(DEFALUT_MESSAGE_JP, DEFALUT_MESSAGE_EN));
}

// Null when any of the three levels is missing. setAlartMessage then does nothing; the install and
// error messages pass the result on unchecked.
engine::Text* PineappleStore::getAlartLabel() const {
    engine::Node* outer = findChild<engine::Node>(front(), ALART);
    engine::Node* inner = outer ? findChild<engine::Node>(outer, ALART) : nullptr;
    return inner ? findChild<engine::Text>(inner, LABEL) : nullptr;
}

void PineappleStore::setAlartMessage(const std::string& message) {
    if (engine::Text* label = getAlartLabel()) label->setString(message);
}

void PineappleStore::close() { popViews(1); }
