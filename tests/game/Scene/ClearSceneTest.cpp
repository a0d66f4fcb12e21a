/*
 * Plays the clear scene through in stepped time: what its build records and resets, which ending
 * it picks, and how taps lead from the text through the review prompt back to the title. The build
 * reads the save and changes it, so animals, settings and language have to be prepared before
 * runClear(). Later stages come after fixed delays, and the tests step to just before and just
 * after such a moment, then look at touch flags, opacities and the number of titles built. In the
 * normal ending the prompt and the panel are separate and a closing message follows; in the
 * perfect ending the panel is itself the prompt.
 */
#include "Scene/ClearScene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "ClearSceneFixture.h"
#include "Conditions.h"
#include "Constants/MessageConstants.h"
#include "Platform/GameApplication.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace {

using engine::Vec2;

// Asks the manager anew on each call, so after destroyInstanceForTests() the answer comes from
// freshly loaded tables.
bool isComplete(int condition) { return ProgressManager::getInstance()->getCondition(condition)->isComplate(); }
// Either flag counts, so a reset that cleared just one of them would still be noticed.
bool isGotOrUsed(int item) {
    Item* record = ItemManager::getInstance()->getItem(item);
    return record->isGet() || record->isUse();
}
// Follows the IS_REVIEW setting, which outlives a single clear scene. Tests also use it to tell
// whether the text accepted a tap.
bool reviewShown() { return DataManager::getInstance()->isReview(); }

// ---- the build: the clear recorded, the hunt reset, the ending chosen ----

struct Ending {
    // Found before the build, counted up from id 1101.
    int animals;
    bool perfect;
    const char* panel;
    const char* text;
    // Compared in the perfect ending alone. The normal ending must leave the picture where it
    // started, so its rows hold an empty Vec2.
    Vec2 backgroundAt;
    float backgroundScale;
};

class ClearSceneEndingTest : public ClearSceneTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(ClearSceneEndingTest, TheClearIsSavedTheHuntStartsOverAndTheEndingFollowsTheAnimalsFound) {
    const Ending& ending = GetParam();
    findAnimals(ending.animals);
    // Items 1027 to 1034 and conditions 2101 to 2106 belong to the hunt and must be cleared by the
    // build; item 1015 and condition 2005 are set as well and must survive it.
    for (int item = 1027; item <= 1034; ++item) ItemManager::getInstance()->getItem(item)->obtainItem();
    for (int condition = 2101; condition <= 2106; ++condition) ProgressManager::getInstance()->complateCondition(condition);
    ItemManager::getInstance()->getItem(1015)->use();
    ProgressManager::getInstance()->complateCondition(2005);

    ClearScene* scene = runClear();
    ASSERT_TRUE(whole(scene));
    // The build resets the animals too, so the ending has to be decided before that reset and
    // remembered; asking the item table now would give 0.
    EXPECT_EQ(scene->isPerfect(), ending.perfect);
    EXPECT_EQ(scene->getPanel()->getName(), ending.panel);
    EXPECT_EQ(scene->getText()->getName(), ending.text);
    // The other ending's panel has buttons of its own, so the parent shows that the right pair was
    // taken.
    EXPECT_EQ(scene->getReviewButton()->getParent(), scene->getPanel());
    EXPECT_EQ(scene->getTitleButton()->getParent(), scene->getPanel());

    // Read back from the saved tables, as the next process life would.
    ProgressManager::destroyInstanceForTests();
    // Records and tables all have to go: if one of the managers stayed alive, the checks below
    // could read its memory instead of the saved files.
    ItemManager::destroyInstanceForTests();
    CsvManager::destroyInstanceForTests();
    EXPECT_TRUE(isComplete(CLEARED));
    for (int item = 1027; item <= 1034; ++item) EXPECT_FALSE(isGotOrUsed(item)) << item;
    for (int item = 1101; item <= 1108; ++item) EXPECT_FALSE(isGotOrUsed(item)) << item;
    for (int condition = 2101; condition <= 2106; ++condition) EXPECT_FALSE(isComplete(condition)) << condition;
    EXPECT_TRUE(ItemManager::getInstance()->getItem(1015)->isUse());  // the solved room stays
    EXPECT_TRUE(isComplete(2005));

    // The picture zooms out for 8 s from 2 s on, then in quickly; the text comes at 12 to 13 s.
    engine::Widget* background = scene->getBackground();
    // Taken before time passes, since the normal ending is compared with it after the zoom.
    const Vec2 start = background->getPosition();
    stepFor(9.95f);
    // At 9.95 s the zoom out, due to end at 10 s, is all but done, hence the tolerance. At 10.3 s
    // the quick zoom in has ended and the scale must match exactly.
    EXPECT_NEAR(background->getScale(), ClearScene::ZOOM_OUT_SCALE, 0.01f);
    stepFor(0.35f);
    EXPECT_FLOAT_EQ(background->getScale(), ending.backgroundScale);
    EXPECT_EQ(background->getPosition(), ending.perfect ? ending.backgroundAt : start);

    stepFor(1.6f);  // 11.9 s
    EXPECT_EQ(scene->getText()->getOpacity(), 0);
    // This tap at 11.9 s and the next at 12.9 s must both be ignored; the one check of
    // reviewShown() covers the two.
    tapOn(scene->getText());
    stepFor(1.0f);  // 12.9 s
    EXPECT_FALSE(scene->getText()->isTouchEnabled());
    tapOn(scene->getText());
    EXPECT_FALSE(reviewShown());
    stepFor(0.2f);
    EXPECT_EQ(scene->getText()->getOpacity(), 255);
    EXPECT_TRUE(scene->getText()->isTouchEnabled());
}

// Eight animals give the perfect ending, seven is the nearest miss and zero the plain case.
INSTANTIATE_TEST_SUITE_P(Endings, ClearSceneEndingTest,
                         ::testing::Values(Ending{8, true, "review", "ginger", Vec2(750, 2100), 1.666f},
                                           Ending{7, false, "frame", "sentence", Vec2(), 1.337f},
                                           Ending{0, false, "frame", "sentence", Vec2(), 1.337f}));

TEST_F(ClearSceneTest, ThePlayMusicFadesOutAndTheClearMusicPlaysOnceFromTwoSeconds) {
    // The saved volume is a percentage: 50 becomes the 0.5 expected of the audio below.
    DataManager::getInstance()->saveBgmVolume(50);
    runContent(SceneManager::GAME);
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR);
    ASSERT_NE(current(), nullptr);
    engine::Audio* audio = engine::Audio::getInstance();

    // The looks at 1.0, 1.9 and 2.1 s show the play music gone, then silence, then the clear
    // music, which places its start at about 2 s.
    stepFor(1.0f);
    EXPECT_FALSE(audio->isMusicPlaying());
    stepFor(0.9f);
    EXPECT_FALSE(audio->isMusicPlaying());
    stepFor(0.2f);
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(audio->getMusicName(), SoundManager::fileName::BGM_STAGE_CLEAR);
    EXPECT_FALSE(audio->isMusicLooping());
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 0.5f);
    // Ends the track. As it isn't looped, nothing may play afterwards.
    audio->finishMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
}

// ---- the two endings, tap by tap ----

TEST_F(ClearSceneTest, NormalEndingThePromptThenTheTextAgainThenTheMessageThenThePanelsButtons) {
    engine::LogCapture log;
    // No animals have been found, so the build takes the normal ending.
    ClearScene* scene = runClear();
    ASSERT_TRUE(whole(scene));
    // In the prompt the button named "title" is the refusal and "review" the consent. The panel's
    // own two buttons are reached through the scene's getters instead.
    engine::Button* boring = promptButton(scene, "title");
    engine::Button* yes = promptButton(scene, "review");
    untilTextTouchable();

    tapOn(scene->getText());
    EXPECT_TRUE(reviewShown());
    ASSERT_NE(lastEffect(), nullptr);
    EXPECT_EQ(lastEffect()->name, SoundManager::fileName::YES_BTN);
    EXPECT_EQ(lastEffect()->volume, 0.0f);  // the text's tap is silent
    EXPECT_TRUE(boring->isTouchEnabled());
    EXPECT_TRUE(yes->isTouchEnabled());
    EXPECT_FALSE(scene->getText()->isTouchEnabled());
    EXPECT_FALSE(scene->getPanel()->isTouchEnabled());

    stepFor(0.5f);  // the prompt's second blocks input
    tapOn(boring);
    // Still touchable means the tap never arrived: an accepted one turns both buttons off, as the
    // next tap does.
    EXPECT_TRUE(boring->isTouchEnabled());
    stepFor(0.6f);
    EXPECT_EQ(prompt(scene)->getOpacity(), 255);

    tapOn(boring);
    EXPECT_FLOAT_EQ(lastEffect()->volume, 0.7f);
    EXPECT_FALSE(boring->isTouchEnabled());
    EXPECT_FALSE(yes->isTouchEnabled());
    // The text gets its touch back, because this ending needs a second tap on it to bring in the
    // panel.
    EXPECT_TRUE(scene->getText()->isTouchEnabled());
    EXPECT_FALSE(scene->getPanel()->isTouchEnabled());
    stepFor(1.1f);
    EXPECT_EQ(prompt(scene)->getOpacity(), 0);

    // Counted from this tap, the panel is opaque at 1.1 s, input is blocked without a message at
    // 2.1 s, and at 4.1 s the message is there and the panel's buttons are on.
    tapOn(scene->getText());
    EXPECT_FALSE(scene->getText()->isTouchEnabled());
    stepFor(1.1f);
    EXPECT_EQ(scene->getPanel()->getOpacity(), 255);
    stepFor(1.0f);
    EXPECT_NE(GameManager::getInstance()->getInteractionBlocker(), nullptr);
    EXPECT_EQ(messageBox(scene), nullptr);
    EXPECT_FALSE(scene->getTitleButton()->isTouchEnabled());

    stepFor(2.0f);
    FrameLayer* box = messageBox(scene);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getFrameType(), FrameLayer::OK_BUTTON);
    EXPECT_EQ(box->getText()->getString(), MessageConstants::FrameLayer::EN_GINGER);
    EXPECT_TRUE(scene->getTitleButton()->isTouchEnabled());
    EXPECT_TRUE(scene->getReviewButton()->isTouchEnabled());
    EXPECT_FALSE(scene->getPanel()->isTouchEnabled());

    // Waits until the box has come in, so that the ignored tap is due to the box covering the
    // button and not to a blocked second.
    stepFor(1.1f);
    tapOn(scene->getTitleButton());  // the box lies over it
    EXPECT_EQ(titlesBuilt, 0);
    tapOn(box->getYesButton());
    stepFor(1.1f);
    EXPECT_EQ(messageBox(scene), nullptr);

    tapOn(scene->getTitleButton());
    EXPECT_EQ(titlesBuilt, 1);
    EXPECT_FLOAT_EQ(lastEffect()->volume, 0.7f);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    EXPECT_EQ(director()->getTransitionColor(), engine::Color3B::white());
    stepFor(2.1f);
    // The title was built at the tap, before the fade. A count that is still 1 after it shows that
    // the end of the fade builds no second one.
    EXPECT_EQ(director()->getRunningScene(), SceneManager::getInstance()->getCurrentScene()->getParent());
    EXPECT_EQ(titlesBuilt, 1);
    EXPECT_EQ(log.count("ClearScene: child"), 0u);  // the pack holds every child
}

TEST_F(ClearSceneTest, PerfectEndingThePromptThenATapAnywhereOnTheFadedPanelReturnsToTheTitle) {
    findAnimals(8);
    engine::LogCapture log;
    ClearScene* scene = runClear();
    ASSERT_TRUE(whole(scene));
    ASSERT_TRUE(scene->isPerfect());
    // One node in both roles, so here the scene's review and title buttons are the prompt's two
    // answers.
    EXPECT_EQ(prompt(scene), scene->getPanel());
    untilTextTouchable();

    tapOn(scene->getText());
    EXPECT_TRUE(reviewShown());
    stepFor(1.1f);
    EXPECT_EQ(scene->getPanel()->getOpacity(), 255);
    tapOn(scene->getReviewButton());  // "Yes": the store page, and no switch yet
    EXPECT_EQ(titlesBuilt, 0);
    EXPECT_FALSE(scene->getText()->isTouchEnabled());
    // The answer swaps the roles: text and buttons go off, and the panel itself takes touches,
    // even once it has faded to opacity 0.
    EXPECT_TRUE(scene->getPanel()->isTouchEnabled());
    EXPECT_FALSE(scene->getReviewButton()->isTouchEnabled());
    EXPECT_FALSE(scene->getTitleButton()->isTouchEnabled());
    stepFor(1.1f);
    EXPECT_EQ(scene->getPanel()->getOpacity(), 0);

    stepFor(3.0f);  // the review's old one-second switch was replaced with the prompt's
    EXPECT_EQ(titlesBuilt, 0);

    tap(Vec2(40, 1100));
    EXPECT_EQ(titlesBuilt, 1);
    EXPECT_TRUE(scene->isLeaving());
    // Turned off at the tap, so that further taps during the fade can't start another switch.
    EXPECT_FALSE(scene->getPanel()->isTouchEnabled());
    stepFor(2.1f);
    EXPECT_EQ(titlesBuilt, 1);
    EXPECT_EQ(log.count("ClearScene: child"), 0u);
}

// ---- one switch to the title, however the taps come ----

TEST_F(ClearSceneTest, TheTitleButtonDuringTheReviewButtonsSecondSwitchesOnceAndThePendingStepDoesNothing) {
    ClearScene* scene = runClear();
    ASSERT_TRUE(whole(scene));
    playNormalEndingToItsButtons(scene);
    ASSERT_TRUE(scene->getReviewButton()->isTouchEnabled());

    // Starts the one-second wait after which this button goes to the title by itself.
    tapOn(scene->getReviewButton());
    EXPECT_FALSE(scene->getReviewButton()->isTouchEnabled());
    stepFor(0.5f);
    tapOn(scene->getTitleButton());
    EXPECT_EQ(titlesBuilt, 1);
    engine::Node* title = SceneManager::getInstance()->getCurrentScene();

    // Opened after the title tap, so the message found below must come from the waiting step. That
    // step is due 1 s after the review tap, and these steps run from 0.5 to 1.5 s.
    engine::LogCapture log;
    stepFor(1.0f);  // the review's step comes due mid-fade
    EXPECT_EQ(titlesBuilt, 1);
    // The same node as before; a second switch would have put a new title in its place.
    EXPECT_EQ(SceneManager::getInstance()->getCurrentScene(), title);
    EXPECT_TRUE(log.contains("ClearScene: already on the way to the title"));
    stepFor(1.0f);
    EXPECT_EQ(director()->getRunningScene(), title->getParent());
}

TEST_F(ClearSceneTest, ThePanelsReviewButtonTakesOneTapAndReturnsToTheTitleOneSecondLater) {
    ClearScene* scene = runClear();
    ASSERT_TRUE(whole(scene));
    playNormalEndingToItsButtons(scene);

    // The first tap turns the button off, so the other two must not start waits of their own. One
    // title at 1.1 s and still one 3 s later proves it.
    for (int i = 0; i < 3; ++i) tapOn(scene->getReviewButton());
    stepFor(0.9f);
    EXPECT_EQ(titlesBuilt, 0);
    stepFor(0.2f);
    EXPECT_EQ(titlesBuilt, 1);
    EXPECT_FALSE(scene->getTitleButton()->isTouchEnabled());
    stepFor(3.0f);
    EXPECT_EQ(titlesBuilt, 1);
}

// ---- languages ----

struct Language {
    engine::LanguageType language;
    // The prompt's question and its two answers: boring is the title of the button named "title",
    // yes that of "review".
    const char* label;
    const char* boring;
    const char* yes;
    const char* font;
    float fontSize;
    // The text of the closing message box in the normal ending.
    const char* ending;
    // The normal ending's own panel: its text and its two titles.
    const char* escaped;
    const char* title;
    const char* review;
};

// The Korean row is mixed: the prompt and its answers are Korean, while the closing message and
// the normal ending's panel are English.
const Language LANGUAGES[] = {
    {engine::LanguageType::JAPANESE, MessageConstants::FrameLayer::REVIEW, "つまらない", "はい", "mgenplus-1c-regular.ttf",
     26.0f, MessageConstants::FrameLayer::GINGER, "脱出成功！\n\nおめでとうございます！", "タイトルへ", "レビューする"},
    {engine::LanguageType::ENGLISH, MessageConstants::FrameLayer::EN_REVIEW, "Boring", "Yes", "NanumBarunGothic.ttf",
     30.0f, MessageConstants::FrameLayer::EN_GINGER, "You escaped!\n\nCongratulations!", "Title", "Review"},
    {engine::LanguageType::KOREAN, ClearScene::KO_REVIEW, "시시하기", "네", "NanumBarunGothic.ttf", 30.0f,
     MessageConstants::FrameLayer::EN_GINGER, "You escaped!\n\nCongratulations!", "Title", "Review"},
};

class ClearSceneLanguageTest : public ClearSceneTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        ClearSceneTest::SetUp();
        // Has to come before the test builds its scene, as texts are already chosen during the
        // build.
        setLanguage(GetParam().language);
    }
};

TEST_P(ClearSceneLanguageTest, TheNormalEndingsPromptAndClosingMessageSpeakTheDevicesLanguage) {
    const Language& c = GetParam();
    ClearScene* scene = runClear();
    ASSERT_TRUE(whole(scene));
    // The normal ending's own panel: Japanese on Japanese devices, English on the others.
    auto* escaped = scene->getPanel()->getChildByName<engine::Text*>(Constants::ClearScene::LABEL);
    ASSERT_NE(escaped, nullptr);
    EXPECT_EQ(escaped->getString(), c.escaped);
    EXPECT_EQ(escaped->getFontName(), c.font);
    EXPECT_EQ(scene->getTitleButton()->getTitleText(), c.title);
    EXPECT_EQ(scene->getReviewButton()->getTitleText(), c.review);
    for (engine::Button* button : {scene->getTitleButton(), scene->getReviewButton()})
        EXPECT_EQ(button->getTitleFontName(), c.font) << button->getName();
    untilTextTouchable();
    tapOn(scene->getText());

    // Read right after the tap: the texts are set by then, though the prompt is still fading in.
    EXPECT_EQ(promptLabel(scene)->getString(), c.label);
    EXPECT_EQ(promptLabel(scene)->getFontName(), c.font);
    for (const char* name : {"title", "review"}) {
        EXPECT_EQ(promptButton(scene, name)->getTitleFontName(), c.font) << name;
        EXPECT_EQ(promptButton(scene, name)->getTitleFontSize(), c.fontSize) << name;
    }
    EXPECT_EQ(promptButton(scene, "title")->getTitleText(), c.boring);
    EXPECT_EQ(promptButton(scene, "review")->getTitleText(), c.yes);

    stepFor(1.1f);
    tapOn(promptButton(scene, "title"));
    stepFor(1.1f);
    tapOn(scene->getText());
    // Covers 2 s of fading and 2 s of blocked input. The box exists from then on, and its text can
    // be read before it has fully come in.
    stepFor(4.1f);
    ASSERT_NE(messageBox(scene), nullptr);
    EXPECT_EQ(messageBox(scene)->getText()->getString(), c.ending);
}

TEST_P(ClearSceneLanguageTest, ThePerfectEndingsPanelIsThePromptAndSpeaksTheDevicesLanguageFromTheStart) {
    const Language& c = GetParam();
    findAnimals(8);
    ClearScene* scene = runClear();
    ASSERT_TRUE(whole(scene));
    EXPECT_EQ(promptLabel(scene)->getString(), c.label);
    EXPECT_EQ(promptLabel(scene)->getFontName(), c.font);
    EXPECT_EQ(scene->getTitleButton()->getTitleText(), c.boring);
    EXPECT_EQ(scene->getReviewButton()->getTitleText(), c.yes);
    EXPECT_EQ(scene->getTitleButton()->getTitleFontName(), c.font);
}

INSTANTIATE_TEST_SUITE_P(Languages, ClearSceneLanguageTest, ::testing::ValuesIn(LANGUAGES));

// ---- the review prompt once per title visit ----

TEST_F(ClearSceneTest, TheReviewPromptComesOncePerVisitOfTheTitle) {
    // Already shown since the title last opened: the first tap goes straight on.
    engine::Settings::getInstance()->setBoolForKey(DataManager::IS_REVIEW, true);
    ClearScene* first = runClear();
    ASSERT_TRUE(whole(first));
    untilTextTouchable();
    tapOn(first->getText());
    stepFor(1.1f);
    // With the flag set, the prompt stays invisible and untouchable, and the first tap does what
    // otherwise takes the second: it brings in the panel.
    EXPECT_EQ(prompt(first)->getOpacity(), 0);
    EXPECT_FALSE(promptButton(first, "title")->isTouchEnabled());
    EXPECT_EQ(first->getPanel()->getOpacity(), 255);
    stepFor(3.1f);
    // 4.2 s after the tap, past the 4 s after which the message appears.
    EXPECT_NE(messageBox(first), nullptr);

    // The title clears the flag when it opens; the next clear offers the prompt again.
    engine::Settings::getInstance()->setBoolForKey(DataManager::IS_REVIEW, false);
    director()->replaceScene(SceneManager::getInstance()->scene(SceneManager::CLEAR));
    ClearScene* second = current();
    ASSERT_TRUE(whole(second));
    // One frame lets the replacement become the running scene before its own 13.1 s are counted.
    stepFor(1.0f / 60);
    untilTextTouchable();
    tapOn(second->getText());
    EXPECT_TRUE(reviewShown());
    stepFor(1.1f);
    EXPECT_EQ(prompt(second)->getOpacity(), 255);
    EXPECT_TRUE(promptButton(second, "title")->isTouchEnabled());
}

// ---- background and foreground ----

TEST_F(ClearSceneTest, GoingToTheBackgroundSavesAndPausesTheClearMusicWhichStaysPausedOnReturn) {
    GameApplication app;
    // Emptied so that the scene file, checked through whole(), has to be found by way of what the
    // launch sets up.
    engine::FileUtils::getInstance()->setSearchPaths({});
    engine::Application::getInstance()->setDelegate(&app);
    ASSERT_TRUE(engine::Application::getInstance()->launch());
    SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR);
    ClearScene* scene = current();
    ASSERT_TRUE(whole(scene));
    // The clear music starts at 2 s, so by now there is something to pause.
    stepFor(2.5f);
    engine::Audio* audio = engine::Audio::getInstance();
    ASSERT_EQ(audio->getMusicName(), SoundManager::fileName::BGM_STAGE_CLEAR);

    const std::string saved = writablePath() + "Condition.csv";
    // Removed first, so that a file found afterwards must have been written by enterBackground().
    std::remove(saved.c_str());
    engine::Application::getInstance()->enterBackground();
    EXPECT_TRUE(audio->isMusicPaused());
    EXPECT_TRUE(std::ifstream(saved).good());
    stepFor(20.0f);  // the frame loop stands still
    // 20 s would be well past the 13 s the text waits for, so a scene whose time still ran would
    // have made it touchable.
    EXPECT_FALSE(scene->getText()->isTouchEnabled());

    engine::Application::getInstance()->enterForeground();
    EXPECT_TRUE(audio->isMusicPaused());
    EXPECT_EQ(audio->getMusicName(), SoundManager::fileName::BGM_STAGE_CLEAR);

    // The scene goes on where it stood.
    stepFor(10.6f);
    // 2.5 s before the break and 10.6 s after it make 13.1 s, just past the moment when the text
    // takes taps; the 20 s in between don't count.
    tapOn(scene->getText());
    EXPECT_TRUE(reviewShown());
    EXPECT_TRUE(audio->isMusicPaused());
}

// ---- a broken pack ----

TEST_F(ClearSceneTest, WithoutItsSceneFileTheClearIsStillRecordedAndNothingBreaks) {
    // The tables stay readable, since recording the clear depends on them, but the clear scene's
    // own file is on none of these paths.
    engine::FileUtils::getInstance()->setSearchPaths({"res/CsvData", "res/GameScene", "res/GameScene/Images"});
    engine::LogCapture log;
    ClearScene* scene = runClear();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(log.contains("ClearScene: ClearScene.csb could not be loaded"));
    EXPECT_TRUE(isComplete(CLEARED));
    // Runs past the 13 s mark, so the delayed steps come due while the scene has no nodes; one
    // that used a null node would crash here.
    stepFor(15.0f);
    EXPECT_EQ(scene->getText(), nullptr);
}

}  // namespace
