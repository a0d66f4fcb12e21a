/*
 * Works the store password entry as a child of an unlocked phone, mainly by tapping its seven
 * dials. Each tap writes a letter into the static StoreInput::currentPassword, which outlives the
 * entry and is reset by newGame(), so a word set by hand has to be in place before open(). When
 * the accepted word has stood long enough, ACCEPTED is completed, a message shows, and the entry
 * then leaves the phone, which begins the installation. The tests follow this path, the ways it
 * can be broken off, and the texts shown on the way.
 */
#include "Phone/StoreInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhoneFixture.h"
#include "engine/Button.h"

namespace {

class StoreInputTest : public PhoneViewTest {
protected:
    void SetUp() override {
        PhoneViewTest::SetUp();
        complete(LOCK_SOLVED);
        pushPhone();
        stepFor(0.3f);
    }
    // The phone holds the entry as its child and the fixture keeps a plain pointer, so a test that
    // reads the entry after its removal must retain it first. The check is an EXPECT because an
    // ASSERT cannot be used in a function that returns a value.
    StoreInput* open() {
        entry = StoreInput::create();
        EXPECT_NE(entry, nullptr);
        phone->addChild(entry);
        return entry;
    }
    // Dials are numbered from 1 in these tests, while getDials(), PATTERN and the password arrays
    // count from 0.
    engine::Button* dial(int n) const { return entry->getDials().at(static_cast<size_t>(n - 1)); }
    std::string letter(int n) const { return dial(n)->getTitleText(); }
    void tapDial(int n, int times = 1) {
        for (int i = 0; i < times; ++i) tapOn(dial(n));
    }
    // Every dial but `except` set to the accepted word by hand.
    static void setWordBut(int except) {
        // setWordBut(1) fills indices 1 to 6 and leaves index 0, so a test can finish the word
        // with real taps on dial 1.
        for (int i = 0; i < StoreInput::DIAL_COUNT; ++i)
            if (i != except - 1) StoreInput::currentPassword[static_cast<size_t>(i)] = StoreInput::CORRECT_PASSWORDS[static_cast<size_t>(i)];
    }
    // Taps the dial until it shows the accepted letter (one tap at least for dial 1).
    void turnToWord(int n) {
        // The bound ends the loop after one full round, even if the accepted letter never appears.
        for (int i = 0; i < StoreInput::LETTERS_PER_DIAL && letter(n) != StoreInput::CORRECT_PASSWORDS[static_cast<size_t>(n - 1)]; ++i)
            tapDial(n);
    }
    bool backTouchable() const { return backButton()->isTouchEnabled(); }
    // Passes the whole time in a single engine step, which keeps checks close to the 0.3 s limit
    // exact.
    static void stepExactly(float seconds) { engine::Director::getInstance()->step(seconds); }

    StoreInput* entry = nullptr;
};

TEST_F(StoreInputTest, TheAcceptedWordTakesOneLetterOfEachRowAndIsNotTheStartWord) {
    // The start word must differ, or a new game would begin with the password already dialled.
    // Each letter must also be in its dial's row, or no number of taps could reach it.
    EXPECT_NE(StoreInput::CORRECT_PASSWORDS, StoreInput::DEFAULT_PASSWORDS);
    for (size_t i = 0; i < StoreInput::CORRECT_PASSWORDS.size(); ++i) {
        bool inRow = false;
        for (const char* letter : StoreInput::PATTERN[i]) inRow = inRow || StoreInput::CORRECT_PASSWORDS[i] == letter;
        EXPECT_TRUE(inRow) << i;
    }
}

TEST_F(StoreInputTest, OpensWithTheLettersLeftAndTheDefaultMessageInBlack) {
    // Written before open(), since the dials take their letters from the static word when the
    // entry is built. Index 2 is the third dial.
    StoreInput::currentPassword[2] = "L";
    open();
    ASSERT_EQ(entry->getDials().size(), 7u);
    EXPECT_EQ(letter(1), "U");
    EXPECT_EQ(letter(3), "L");
    // A dial's tag is the position of its letter in the row, here 2 for the third letter.
    EXPECT_EQ(dial(3)->getTag(), 2);
    EXPECT_TRUE(dial(1)->isTouchEnabled());
    EXPECT_EQ(shown(entry->getAlartLabel()), "You need the password\n\nto get this app.");
    EXPECT_EQ(entry->getAlartLabel()->getTextColor(), engine::Color4B(0, 0, 0, 255));
}

TEST_F(StoreInputTest, FiveTapsBringADialBackAndSevenFromTheFirstEndOnTheThird) {
    open();
    for (int n = 1; n <= StoreInput::DIAL_COUNT; ++n) {
        SCOPED_TRACE(n);
        const auto& row = StoreInput::PATTERN[static_cast<size_t>(n - 1)];
        tapDial(n);
        EXPECT_EQ(letter(n), row[1]);
        EXPECT_EQ(StoreInput::currentPassword[static_cast<size_t>(n - 1)], row[1]);
        // One tap and four more make a full round of five, back to row[0]. Seven taps from there
        // are one round and two steps, so they end on row[2].
        tapDial(n, 4);
        EXPECT_EQ(letter(n), row[0]);
        tapDial(n, 7);
        EXPECT_EQ(letter(n), row[2]);
        EXPECT_EQ(dial(n)->getTag(), 2);
    }
    EXPECT_EQ(takeEffects().back(), "vanity_btn.mp3");
}

TEST_F(StoreInputTest, TheWordIsTakenOnlyOnceTheLastTapIsMoreThanThreeTenthsOld) {
    setWordBut(1);
    open();
    turnToWord(1);
    // The word is complete but 0.29 s is below the limit, so nothing is accepted yet, and the back
    // button is held meanwhile. The next step brings the total to 0.31 s.
    stepExactly(0.29f);
    EXPECT_FALSE(done(ACCEPTED));
    EXPECT_FALSE(backTouchable());
    stepExactly(0.02f);
    EXPECT_TRUE(done(ACCEPTED));
    EXPECT_TRUE(savedComplete(ACCEPTED));
    EXPECT_TRUE(backTouchable());
    EXPECT_TRUE(ignoringInput());
    EXPECT_EQ(shown(entry->getAlartLabel()), "Start installation.");
    EXPECT_EQ(entry->getAlartLabel()->getTextColor(), engine::Color4B(255, 0, 0, 255));
    // Further taps do nothing.
    stepFor(1.1f);
    tapDial(2);
    EXPECT_EQ(letter(2), StoreInput::CORRECT_PASSWORDS[1]);
}

TEST_F(StoreInputTest, ATapAwayFromTheWordWithinThatMomentCancelsIt) {
    setWordBut(1);
    open();
    turnToWord(1);
    stepExactly(0.2f);
    // Turns the second dial off its letter 0.2 s after the word was completed, before the limit,
    // so the waiting acceptance is dropped and the back button is released.
    tapDial(2);
    stepFor(1.0f);
    EXPECT_FALSE(done(ACCEPTED));
    EXPECT_TRUE(backTouchable());
}

TEST_F(StoreInputTest, AcceptanceRefreshesTheViewsAndThePhoneInstallsAfterTheMessage) {
    setWordBut(1);
    open();
    turnToWord(1);
    stepExactly(0.31f);
    // The phone lets go of the entry during the steps below; this reference keeps it readable for
    // the getParent() check and is given back at the end.
    entry->retain();
    stepFor(2.4f);
    EXPECT_EQ(entry->getParent(), phone);
    EXPECT_FALSE(done(INSTALLED));
    // The entry is still there 2.4 s after acceptance and gone by 2.55 s. INSTALLED is completed
    // only then, so the installation waits for the message to finish.
    stepFor(0.15f);
    EXPECT_EQ(entry->getParent(), nullptr);
    EXPECT_TRUE(done(INSTALLED));
    // The installation has begun on the phone: the icon's title is out.
    EXPECT_EQ(phone->getIcon3()->getChildByName("label")->getOpacity(), 0);
    EXPECT_TRUE(backTouchable());
    entry->release();
}

TEST_F(StoreInputTest, LeavingByTheFrontWhileTheWordStandsGivesTheBackButtonBack) {
    setWordBut(1);
    open();
    turnToWord(1);
    stepExactly(0.1f);
    EXPECT_FALSE(backTouchable());
    // Closes the entry 0.1 s after the word was completed. Removal must both cancel the pending
    // acceptance and release the back button, which would otherwise stay dead on the phone.
    tap(onScreen(engine::Vec2(320, 80)));
    EXPECT_EQ(childrenOfType<StoreInput>(phone), 0u);
    stepFor(0.5f);
    EXPECT_FALSE(done(ACCEPTED));
    EXPECT_TRUE(backTouchable());
    // The letters stay for the next opening.
    open();
    EXPECT_EQ(letter(1), StoreInput::CORRECT_PASSWORDS[0]);
}

TEST_F(StoreInputTest, ANewGameSetsTheStartWordAgain) {
    open();
    tapDial(4, 2);
    newGame();
    EXPECT_EQ(StoreInput::currentPassword, StoreInput::DEFAULT_PASSWORDS);
    complete(LOCK_SOLVED);
    // The reset reaches the static word, so a fresh entry is opened to show that its dials start
    // from it.
    entry->removeFromParent();
    open();
    EXPECT_EQ(letter(4), "C");
}

TEST_F(StoreInputTest, OnceAcceptedTheDialsShowTheWordAndTakeNoTouch) {
    // Only the condition is completed and currentPassword is left alone, so the letters shown
    // follow from ACCEPTED.
    complete(ACCEPTED);
    open();
    for (int n = 1; n <= StoreInput::DIAL_COUNT; ++n) {
        EXPECT_EQ(letter(n), StoreInput::CORRECT_PASSWORDS[static_cast<size_t>(n - 1)]);
        EXPECT_FALSE(dial(n)->isTouchEnabled());
    }
    EXPECT_EQ(shown(entry->getAlartLabel()), "You need the password\n\nto get this app.");
}

TEST_F(StoreInputTest, TheErrorMessageBlinksRedThenTheDefaultComesBack) {
    open();
    entry->showErrorMessage();
    EXPECT_TRUE(ignoringInput());
    // Brackets the change of text: still the default at 0.19 s, "Incorrect." and partly faded at
    // 0.25 s, and by 1.55 s the default again, black, opaque and with input free.
    stepFinely(0.19f);
    EXPECT_EQ(shown(entry->getAlartLabel()), "You need the password\n\nto get this app.");
    stepFinely(0.06f);
    EXPECT_EQ(shown(entry->getAlartLabel()), "Incorrect.");
    EXPECT_EQ(entry->getAlartLabel()->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_LT(entry->getAlartLabel()->getOpacity(), 255);
    stepFinely(1.3f);
    EXPECT_EQ(shown(entry->getAlartLabel()), "You need the password\n\nto get this app.");
    EXPECT_EQ(entry->getAlartLabel()->getTextColor(), engine::Color4B(0, 0, 0, 255));
    EXPECT_EQ(entry->getAlartLabel()->getOpacity(), 255);
    EXPECT_FALSE(ignoringInput());
}

TEST_F(StoreInputTest, TheJapaneseDeviceReadsTheJapaneseTexts) {
    setLanguage(engine::LanguageType::JAPANESE);
    open();
    EXPECT_EQ(shown(entry->getAlartLabel()), "このアプリを入手するには\n\nパスワードが必要です");
}

}  // namespace
