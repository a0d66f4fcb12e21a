/*
 * Checks the hint card: its scene file, the text and font chosen by device language, its fades,
 * and the state around it. Most cases ask the progress manager for an incentive, which opens the
 * chosen hint, saves it and adds a card to the scene, while others create a card directly from a
 * hint id. A shared flag, backed by a count of open cards, says whether a card is up, and it has
 * to survive until the last card has gone. The hint must be opened even when its card cannot be
 * shown.
 */
#include "Scene/HintViewLayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Common/CsvData.h"
#include "Common/Hint.h"
#include "OverlayTestFixture.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace {

class HintViewLayerTest : public OverlayTest {
protected:
    // The card that provideIncentive adds, the newest when there are several.
    HintViewLayer* provideIncentive() {
        ProgressManager::getInstance()->provideIncentive();
        const auto cards = overlays<HintViewLayer>();
        return cards.empty() ? nullptr : cards.back();
    }
    static std::string tableText(const std::string& id) {
        return CsvManager::getInstance()->getCsvData("Hint.csv")->getValue(id, "text");
    }
    // The row of `id` in the saved copy of a table, "" when there is none.
    std::string savedRow(const std::string& table, const std::string& id) const {
        std::ifstream in(writablePath() + table, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            // Matches at the start of the line only, and the comma keeps a shorter id from
            // matching a longer one: "300," does not fit a row that begins with "3001,".
            if (line.rfind(id + ",", 0) == 0) return line;
        }
        return "";
    }
    static bool endsWith(const std::string& text, const std::string& end) {
        // The size is compared first because the subtraction is unsigned and would wrap for a text
        // shorter than the ending.
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
};

TEST_F(HintViewLayerTest, ItsSceneFileHoldsTheCardItsTextAndItsCloseButton) {
    // Has to be in place before the card is created, since a missing file or child is logged while
    // it is built.
    engine::LogCapture log;
    HintViewLayer* card = HintViewLayer::create(Hint::createWithId("3001"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(log.count("is missing"), 0u);
    EXPECT_EQ(log.count("SceneFile"), 0u);
    ASSERT_TRUE(card->getCard() && card->getText() && card->getCloseButton());
    EXPECT_TRUE(card->getCloseButton()->isTouchEnabled());
}

TEST_F(HintViewLayerTest, ShowsTheChosenHintCountsEachCardAndSavesTheHintOpen) {
    setLanguage(engine::LanguageType::JAPANESE);
    const std::string chosen = std::to_string(ProgressManager::getInstance()->getHint()->getHintId());
    ASSERT_EQ(chosen, "3001");

    HintViewLayer* first = provideIncentive();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLocalZOrder(), 120);
    EXPECT_EQ(first->getText()->getString(), tableText(chosen));
    EXPECT_EQ(first->getText()->getFontName(), "mgenplus-1c-regular.ttf");
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), 1);
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Hint.csv")->getValue(chosen, "isOpen"), "1");
    // The open mark is looked for in memory above and on disk here, where the saved row is
    // expected to end with it.
    EXPECT_TRUE(endsWith(savedRow("Hint.csv", chosen), ",1")) << savedRow("Hint.csv", chosen);
    EXPECT_TRUE(GameManager::getInstance()->isHintViewLayer());

    // Its ids are still unmet: the same hint again, on a second card, counted again.
    HintViewLayer* second = provideIncentive();
    // An earlier card still on screen is not reused: the second request adds its own card and
    // raises the hint count to 2.
    ASSERT_NE(second, first);
    EXPECT_EQ(second->getText()->getString(), tableText(chosen));
    EXPECT_EQ(overlays<HintViewLayer>().size(), 2u);
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), 2);
}

TEST_F(HintViewLayerTest, ThreeHintsShowFixedEnglishTextsOnDevicesThatAreNotJapanese) {
    const std::string en3005 =
        "There is the hamburger on the tricycle.\n\nRemember the order of pate colors,\n\nand enter it to the device\n\n"
        "under the rotating rocket!";
    const std::string en3030 =
        "There is the country flag\n\nin the sheep’s bed.\n\nThere is circular colored marks\n\nunder the country "
        "flag.\n\nIt is the color of the Moon, hamburger,\n\nand carry and rice!";
    const std::string en3044 =
        "There is the R and L device\n\nwhich is fallen down the sign board.\n\nR is right, L is left!\n\nCompare with "
        "the color of\n\nice cream who has the angel!";
    struct Case {
        engine::LanguageType language;
        const char* id;
        std::string fixed;  // empty: the table's text
        const char* font;
    };
    // The fixed texts belong to the three ids on devices that are not Japanese, so Korean gets the
    // English one too. Hint 3001 shows that other ids keep the table's text, and the Japanese rows
    // that the same ids do so there. The font follows the language alone.
    const Case cases[] = {
        {engine::LanguageType::ENGLISH, "3005", en3005, "NanumBarunGothic.ttf"},
        {engine::LanguageType::ENGLISH, "3030", en3030, "NanumBarunGothic.ttf"},
        {engine::LanguageType::KOREAN, "3044", en3044, "NanumBarunGothic.ttf"},
        {engine::LanguageType::ENGLISH, "3001", "", "NanumBarunGothic.ttf"},
        {engine::LanguageType::JAPANESE, "3030", "", "mgenplus-1c-regular.ttf"},
        {engine::LanguageType::JAPANESE, "3005", "", "mgenplus-1c-regular.ttf"},
    };
    for (const Case& c : cases) {
        setLanguage(c.language);
        HintViewLayer* card = HintViewLayer::create(Hint::createWithId(c.id));
        ASSERT_NE(card, nullptr) << c.id;
        const std::string expected = c.fixed.empty() ? tableText(c.id) : c.fixed;
        // An empty expectation would let a card without text pass.
        EXPECT_FALSE(expected.empty()) << c.id;
        EXPECT_EQ(card->getText()->getString(), expected) << c.id << " " << static_cast<int>(c.language);
        if (!c.fixed.empty()) {
            // If the table held the same words, the comparison above could not tell which source
            // the card had used.
            EXPECT_NE(tableText(c.id), c.fixed) << c.id;
        }
        EXPECT_EQ(card->getText()->getFontName(), c.font) << c.id;
        EXPECT_FLOAT_EQ(card->getText()->getScale(), 0.98f);
    }
}

TEST_F(HintViewLayerTest, FadesInAboveTheBottomAndFadesOutWithInputBlockedWhenClosed) {
    HintViewLayer* card = provideIncentive();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getPositionY(), 100.0f);
    // From y 100 a height of 836 reaches up to 936.
    EXPECT_EQ(card->getContentSize(), engine::Size(640, 836));
    EXPECT_EQ(card->getOpacity(), 0);
    // Halfway through the fade of one second the layer is partly visible and its card not yet
    // opaque.
    stepFor(0.5f);
    EXPECT_GT(card->getOpacity(), 0);
    EXPECT_LT(card->getCard()->getOpacity(), 255);
    stepFor(0.5f);
    EXPECT_EQ(card->getOpacity(), 255);
    EXPECT_EQ(card->getCard()->getOpacity(), 255);

    // Reading the played effects also empties the list, so this call drops earlier sounds and the
    // next one sees just the tap's.
    effectsPlayed();
    tapOn(card->getCloseButton());
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"no.mp3"});
    EXPECT_FLOAT_EQ(engine::Audio::getInstance()->getEffectsVolume(), 0.8f);
    EXPECT_TRUE(inputBlocked());
    // The second tap falls in the middle of the fade-out. Without the input block it would play
    // the sound again.
    stepFor(0.5f);
    tapOn(card->getCloseButton());  // taken by the blocker
    EXPECT_TRUE(effectsPlayed().empty());
    stepFor(0.5f);
    EXPECT_TRUE(overlays<HintViewLayer>().empty());
    EXPECT_FALSE(inputBlocked());
    EXPECT_FALSE(GameManager::getInstance()->isHintViewLayer());
}

TEST_F(HintViewLayerTest, TheFlagStaysUpUntilTheLastOfSeveralCardsCloses) {
    HintViewLayer* first = provideIncentive();
    HintViewLayer* second = provideIncentive();
    ASSERT_TRUE(first && second);
    stepFor(1.0f);
    // Closing one of two cards must not lower the flag, because the other is still open.
    first->close();
    stepFor(1.0f);
    ASSERT_EQ(overlays<HintViewLayer>(), std::vector<HintViewLayer*>{second});
    EXPECT_TRUE(GameManager::getInstance()->isHintViewLayer());
    second->close();
    // If the second call were counted as another closing, the open count would end below the zero
    // expected at the end.
    second->close();  // one fade, one removal
    stepFor(1.0f);
    EXPECT_TRUE(overlays<HintViewLayer>().empty());
    EXPECT_FALSE(GameManager::getInstance()->isHintViewLayer());
    EXPECT_EQ(HintViewLayer::getOpenCount(), 0);
}

TEST_F(HintViewLayerTest, PausedMusicPlaysAgainWhenACardOpens) {
    engine::Audio* audio = engine::Audio::getInstance();
    audio->playMusic("bgm_game.mp3");
    audio->pauseMusic();
    ASSERT_FALSE(audio->isMusicPlaying());
    // The music was paused, not stopped, and opening the card has to set it playing again.
    provideIncentive();
    EXPECT_TRUE(audio->isMusicPlaying());
}

TEST_F(HintViewLayerTest, WithoutItsSceneFileNoCardIsShownButTheHintIsOpened) {
    // Leaves the tables within reach but not the scene file, so the hint can be opened while its
    // card fails to load.
    engine::FileUtils::getInstance()->setSearchPaths({"res/CsvData"});
    engine::LogCapture log;
    EXPECT_EQ(provideIncentive(), nullptr);
    EXPECT_TRUE(log.contains("HintViewLayer: HintViewLayer.csb could not be loaded"));
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Hint.csv")->getValue("3001", "isOpen"), "1");
    // The flag must stay down here, since there is no card whose closing could lower it.
    EXPECT_FALSE(GameManager::getInstance()->isHintViewLayer());
}

TEST_F(HintViewLayerTest, WithoutAScenePresentTheHintIsOpenedAndSaved) {
    // Without a scene manager there is no current scene to add the card to, but opening and saving
    // the hint must not depend on that.
    SceneManager::destroyInstanceForTests();
    engine::LogCapture log;
    ProgressManager::getInstance()->provideIncentive();
    EXPECT_TRUE(log.contains("Hint 3001 is open, but there is no scene to show its card on"));
    // No language is set in this test and the row is found in the English table's file, whereas
    // the Japanese case above finds it in Hint.csv.
    EXPECT_TRUE(endsWith(savedRow("Hint_English.csv", "3001"), ",1"));
}

}  // namespace
