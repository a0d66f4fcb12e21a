/*
 * Checks how GameManager keeps touches from the game, which font it names and how it passes
 * emitter calls to the play screen. There are two kinds of blocker: a held one, shared by
 * overlapping begin calls and lifted by a single end, and own ones that live for their given time.
 * Whether a blocker works is judged by tapping and looking at what the probe and the forwarding
 * layer received. Removal and scene changes take effect over frames, so the tests step time before
 * they look.
 */
#include "Manager/GameManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "../Common/FrameTestFixture.h"
#include "Common/BaseLayer.h"
#include "Common/Interface.h"
#include "Common/PlayScreen.h"
#include "Room/ObjectLayer.h"
#include "engine/Log.h"

namespace {

using engine::Vec2;

class GameManagerTest : public ProbedContentTest {
protected:
    void SetUp() override {
        ProbedContentTest::SetUp();
        // The play screen's forwarding layer, which blockers must beat too.
        Interface* forwarder = Interface::create();
        // Above ordinary content but below the blockers' 1000, so a blocker has to win against
        // this layer as well.
        forwarder->setGlobalZOrder(255);
        forwarder->setScene(content);
        content->addChild(forwarder);
    }
    GameManager* manager() { return GameManager::getInstance(); }
    // Whether a tap (at the centre unless told) gets through to the probe and the forwarding layer.
    bool tapGetsThrough(const Vec2& at = Vec2(320, 568)) {
        // Both receivers are compared before and after the tap. They must agree: a tap that
        // reaches one and not the other fails here, whichever answer the caller expects.
        const int before = probe->began;
        const size_t touches = content->touches.size();
        tap(at);
        const bool probeSaw = probe->began > before;
        EXPECT_EQ(probeSaw, content->touches.size() > touches);
        return probeSaw;
    }
    // Counts held and own blockers alike, since both are BaseLayer children of the content.
    size_t blockers() const { return childrenOfType<BaseLayer>(content); }

};

TEST_F(GameManagerTest, TheHeldBlockerCoversTheScreenAboveEverythingAndIsLaidOnce) {
    manager()->beginIgnoringInteractionEvents();
    manager()->beginIgnoringInteractionEvents();
    BaseLayer* blocker = manager()->getInteractionBlocker();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blockers(), 1u);
    EXPECT_EQ(blocker->getParent(), content);
    EXPECT_EQ(blocker->getColor4B(), engine::Color4B(100, 0, 0, 0));
    // The box spans x from -500 to 1500 and y from 0 to 2000. It is not the limit of what is
    // swallowed: the next test taps outside it and expects those touches to be stopped too.
    EXPECT_TRUE(blocker->getBoundingBox() == engine::Rect(-500, 0, 2000, 2000));
    EXPECT_EQ(blocker->getGlobalZOrder(), 1000.0f);
    EXPECT_EQ(blocker->getLocalZOrder(), 1000);
    EXPECT_FALSE(tapGetsThrough());

    // One end undoes both begins: they are not counted.
    manager()->endIgnoringInteractionEvents();
    stepFor(0.1f);
    EXPECT_EQ(manager()->getInteractionBlocker(), nullptr);
    EXPECT_EQ(blockers(), 0u);
    EXPECT_TRUE(tapGetsThrough());
    manager()->endIgnoringInteractionEvents();  // none held: nothing happens
}

// The band below the picture (a tall phone, the desktop's letterbox) and beyond its sides.
TEST_F(GameManagerTest, EveryBlockerSwallowsTouchesOutsideThePictureToo) {
    // All five points also lie outside the blocker's own box, for instance x = 1700 against its
    // right edge at 1500, so a blocker that only tested its bounds would let them through.
    const Vec2 outside[] = {Vec2(20, -50), Vec2(320, -1000), Vec2(-700, 568), Vec2(1700, 568), Vec2(320, 2500)};
    const struct {
        const char* what;
        std::function<void()> lay;
    } blockers[] = {
        {"the held blocker", [this] { manager()->beginIgnoringInteractionEvents(); }},
        {"an own blocker", [this] { manager()->createTouchBlockLayer(1.0f); }},
        {"a blocker laid for a view", [] { GameManager::layBlocker(engine::Color4B(0, 0, 0, 0), "test"); }},
    };
    // Without a blocker these taps must arrive; otherwise the refusals below would prove nothing.
    for (const Vec2& at : outside) EXPECT_TRUE(tapGetsThrough(at)) << "unblocked at " << at.x << "," << at.y;
    for (const auto& blocker : blockers) {
        blocker.lay();
        for (const Vec2& at : outside) EXPECT_FALSE(tapGetsThrough(at)) << blocker.what << " at " << at.x << "," << at.y;
        // Lifts the held blocker only. The other two kinds are not known to this call and are
        // removed by hand below.
        manager()->endIgnoringInteractionEvents();
        // A copy, because removeFromParent changes the content's own list during the loop.
        const engine::Vector<engine::Node*> children = content->getChildren();
        for (engine::Node* child : children)
            if (dynamic_cast<BaseLayer*>(child)) child->removeFromParent();
        ASSERT_TRUE(tapGetsThrough(Vec2(20, -50))) << blocker.what << " gone";
    }
}

TEST_F(GameManagerTest, OverlappingTimedBlocksShareOneBlockerAndTheFirstExpiryLiftsIt) {
    // The first block would end at 2.0 s. The second, begun at 1.0 s for 0.5 s, ends at 1.5 s and
    // takes the shared blocker with it: still blocked at 1.45 s, free at 1.55 s.
    manager()->beginIgnoringInteractionEvents(2.0f);
    stepFor(1.0f);
    manager()->beginIgnoringInteractionEvents(0.5f);
    EXPECT_EQ(blockers(), 1u);
    stepFor(0.45f);
    EXPECT_FALSE(tapGetsThrough());
    stepFor(0.1f);  // 1.55 s
    EXPECT_EQ(manager()->getInteractionBlocker(), nullptr);
    EXPECT_TRUE(tapGetsThrough());
    stepFor(0.5f);  // past the first block's own end, which finds nothing
    EXPECT_EQ(blockers(), 0u);
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(GameManagerTest, AnUntimedBlockIsLiftedByTheFirstTimedEnd) {
    manager()->beginIgnoringInteractionEvents();
    manager()->beginIgnoringInteractionEvents(0.5f);
    stepFor(0.6f);
    EXPECT_EQ(manager()->getInteractionBlocker(), nullptr);
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(GameManagerTest, AnOwnBlockerStaysForItsTimeWhateverHappensToTheHeldOne) {
    manager()->createTouchBlockLayer(3.0f);
    manager()->beginIgnoringInteractionEvents();
    EXPECT_EQ(blockers(), 2u);
    manager()->endIgnoringInteractionEvents();
    EXPECT_EQ(manager()->getInteractionBlocker(), nullptr);
    // The own blocker is due at 3.0 s, so it is looked at just before, at 2.9 s, and just after,
    // at 3.1 s.
    stepFor(2.9f);
    EXPECT_EQ(blockers(), 1u);
    EXPECT_FALSE(tapGetsThrough());
    stepFor(0.2f);
    EXPECT_EQ(blockers(), 0u);
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(GameManagerTest, OwnBlockersAreTransparentBlueAndRemovedEvenIfTakenAwayFirst) {
    manager()->createTouchBlockLayer(1.0f);
    ASSERT_EQ(blockers(), 1u);
    BaseLayer* blocker = nullptr;
    // getInteractionBlocker() reports the held blocker only, so an own one has to be looked up
    // among the children.
    for (engine::Node* child : content->getChildren())
        if (auto* layer = dynamic_cast<BaseLayer*>(child)) blocker = layer;
    EXPECT_EQ(blocker->getColor4B(), engine::Color4B(0, 0, 100, 0));
    EXPECT_EQ(blocker->getGlobalZOrder(), 1000.0f);
    blocker->removeFromParent();
    stepFor(1.5f);  // its timed removal finds it gone
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(GameManagerTest, AHeldBlockerDiesWithItsSceneAndTheNextBeginLaysANewOne) {
    manager()->beginIgnoringInteractionEvents(5.0f);
    // `content` belongs to the scene being replaced, so from here on the test works with the
    // current scene, looked up again below.
    director()->replaceScene(buildContent(SceneManager::CLEAR));
    stepFor(0.1f);
    EXPECT_EQ(manager()->getInteractionBlocker(), nullptr);
    manager()->endIgnoringInteractionEvents();

    auto* next = dynamic_cast<RecordingContent*>(SceneManager::getInstance()->getCurrentScene());
    ASSERT_NE(next, nullptr);
    manager()->beginIgnoringInteractionEvents();
    ASSERT_NE(manager()->getInteractionBlocker(), nullptr);
    EXPECT_EQ(manager()->getInteractionBlocker()->getParent(), next);
    // The first block's end was due 5 s after its begin. By now more than 6 s have passed, and an
    // end that had outlived its scene would have lifted the new blocker.
    stepFor(6.0f);  // the old scene's pending end died with it
    EXPECT_NE(manager()->getInteractionBlocker(), nullptr);
}

TEST_F(GameManagerTest, WithoutACurrentSceneBlocksAreLoggedAndNothingIsLaid) {
    director()->replaceScene(SceneManager::getInstance()->scene(99));
    stepFor(0.1f);
    // Starts after the scene change, so the two expected lines come from the two calls below, one
    // each.
    engine::LogCapture capture;
    manager()->beginIgnoringInteractionEvents(1.0f);
    manager()->createTouchBlockLayer(1.0f);
    EXPECT_EQ(manager()->getInteractionBlocker(), nullptr);
    EXPECT_EQ(capture.count("no current scene"), 2u);
    EXPECT_EQ(director()->getRunningScene()->getChildrenCount(), 0u);
}

TEST_F(GameManagerTest, LabelsSetByCodeUseTheJapaneseFontOnlyOnJapaneseDevices) {
    const struct {
        engine::LanguageType language;
        const char* font;
    } cases[] = {{engine::LanguageType::JAPANESE, "mgenplus-1c-regular.ttf"},
                 {engine::LanguageType::ENGLISH, "NanumBarunGothic.ttf"},
                 {engine::LanguageType::KOREAN, "NanumBarunGothic.ttf"}};
    for (const auto& c : cases) {
        setLanguage(c.language);
        EXPECT_STREQ(GameManager::getFontName(), c.font);
    }
}

}  // namespace

namespace {

// A play screen that notes what is asked of its emitters.
class RecordingPlayScreen : public RecordingContent, public PlayScreen {
public:
    // Returns the base scene type so that its address can be registered as the factory for a
    // scene's content.
    static Vantor::Scene* make() { return engine::createAutoreleased<RecordingPlayScreen>(); }
    void addObjectLayer(ObjectLayer*) override {}
    void removeObjectLayer() override {}
    void removeObjectLayer(int) override {}
    void loadObjectLayers() override {}
    // The screen's other members do nothing or return null or empty, so a test that goes beyond
    // the emitters must first give them something to return.
    engine::Vector<ObjectLayer*> getObjectLayers() const override { return {}; }
    engine::Widget* getLayer() const override { return nullptr; }
    void setBtnVisble(bool, bool, bool) override {}
    void setTouchBlockEnabled(bool) override {}
    void setVisibleAds() override {}
    void setVisibleAds(bool, bool) override {}
    ItemListLayer* getItemListLayer() const override { return nullptr; }
    ItemBar* getItemBar() const override { return nullptr; }
    BonusListLayer* getBonusListLayer() const override { return nullptr; }
    void addBonusAnimal(int, const char*) override {}
    engine::ParticleSystem* getParticle(int) const override { return nullptr; }
    void showParticle() override { calls.push_back("show"); }
    void hiddenParticle() override { calls.push_back("hide"); }
    void save() override {}
    void onContactBegin(engine::PhysicsContact&) override {}
    void onContactSolve(engine::PhysicsContact&) override {}
    std::vector<std::string> calls;
};

TEST_F(GameManagerTest, TheEmittersAreShownAndHiddenOnThePlayScreenOnly) {
    // The recording content is no play screen: nothing to do, nothing breaks.
    manager()->showParticle();
    manager()->hiddenParticle();

    // The factory must be registered before the scene is asked for, or the scene would not be
    // built with the recording screen.
    SceneManager::setContentLayerForTests(SceneManager::GAME, &RecordingPlayScreen::make);
    director()->replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    stepFor(0.1f);
    auto* screen = dynamic_cast<RecordingPlayScreen*>(SceneManager::getInstance()->getCurrentScene());
    ASSERT_NE(screen, nullptr);
    manager()->showParticle();
    manager()->hiddenParticle();
    manager()->showParticle();
    // The exact list also rules out calls made while the scene was being entered. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"show", "hide", "show"}));
}

}  // namespace
