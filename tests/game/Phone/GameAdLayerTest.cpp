/*
 * Opens a GameAdLayer on the running scene and looks at its "display" widget. One test follows the
 * fade-in and the four pictures, the other compares the question's text and font in two languages.
 */
#include "Phone/GameAdLayer.h"

#include <gtest/gtest.h>

#include "../Common/FrameTestFixture.h"
#include "engine/Text.h"
#include "engine/Widget.h"

namespace {

class GameAdLayerTest : public FrameTest {
protected:
    GameAdLayer* open() {
        // Comes first because the layer is added to the current scene.
        runContent();
        auto* layer = GameAdLayer::create();
        // ASSERT_NE needs a function that returns void, so a failed create is only recorded here.
        EXPECT_NE(layer, nullptr);
        SceneManager::getInstance()->getCurrentScene()->addChild(layer);
        return layer;
    }
    static engine::Widget* display(GameAdLayer* layer) {
        return layer->getChildren().front()->getChildByName<engine::Widget*>("display");
    }
};

TEST_F(GameAdLayerTest, ThePicturesFadeInUnderTheQuestion) {
    GameAdLayer* layer = open();
    engine::Widget* shown = display(layer);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getOpacity(), 0);
    // Completely transparent at the start, fully opaque by 0.55 s.
    stepFor(0.55f);
    EXPECT_EQ(shown->getOpacity(), 255);
    for (int tag = 0; tag < 4; ++tag) EXPECT_NE(shown->getChildByTag(tag), nullptr) << tag;
}

TEST_F(GameAdLayerTest, TheQuestionIsEnglishInTheGamesFontOffJapaneseDevices) {
    for (auto language : {engine::LanguageType::JAPANESE, engine::LanguageType::ENGLISH}) {
        // Set before open, since the label is read right after the layer is built, with no frame
        // in between.
        setLanguage(language);
        auto* label = display(open())->getChildByName<engine::Text*>("label");
        ASSERT_NE(label, nullptr);
        const bool japanese = language == engine::LanguageType::JAPANESE;
        EXPECT_EQ(label->getString(), japanese ? "また遊ぶ？" : "Do you play again?");
        if (!japanese) {
            EXPECT_EQ(label->getFontName(), "NanumBarunGothic.ttf");
        }
    }
}

}  // namespace
