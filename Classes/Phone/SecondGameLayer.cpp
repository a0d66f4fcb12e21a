/*
 * Runs a tap-to-walk game: taps move the player to the right, and passing the edge darkens the
 * screen and shows the next stage. The shared opening comes first, and its last page starts the
 * play. From then on update drives the timed falls, the step, the car and the finish, while
 * physics contacts report hits. Taps count only when the game has started, no pause is running and
 * the player is not in a scripted move. The visible stage node is the sole record of the current
 * stage, and the clear is saved before its applause.
 */
#include "Phone/SecondGameLayer.h"

#include "Common/ChildLookup.h"
#include "Common/Common.h"
#include "Common/DeviceLanguage.h"
#include "Common/Records.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Common/Condition.h"
#include "Common/PlayScreen.h"
#include "engine/Actions.h"
#include "engine/ImageView.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Widget.h"

namespace {

constexpr float START_DELAY = 1.0f;
constexpr float SIMULATION_SPEED = 0.35f;
constexpr float FALL_INTERVAL = 8.0f;
constexpr float STAGE_END_X = 640.0f;
// Going right past this x on the second stage makes the player hop up; sliding back below it makes
// the player hop down.
constexpr float STEP_X = 220.0f;
constexpr float STEP_SLIDE_FROM = 200.0f;
constexpr float STEP_SLIDE_SPEED = 10.0f;
constexpr float HOP = 0.5f;
// Applied once per update call, not scaled by the elapsed time.
constexpr float CAR_GROWTH = 1.005f;
constexpr float CAR_SPEED = 1.5f;
constexpr float CAR_ARRIVES_Y = 100.0f;
constexpr float ROAD_LEFT = 100.0f;
constexpr float ROAD_RIGHT = 540.0f;
constexpr float CLEAR_X = 100.0f;
constexpr float FALL_HEIGHT = 800.0f;
constexpr float FALL_AHEAD = 100.0f;
constexpr float STARS_HEIGHT = 80.0f;
constexpr float HIT_BLOCK = 2.0f;
constexpr float STAGE_BLOCK = 2.5f;
constexpr float CLEAR_BLOCK = 9.5f;
constexpr int BLACK_Z = 100;
constexpr int OBJECTS_TAKEN_AT_A_STAGE = 10;
constexpr int RANDOM_FALL_CHANCE = 2;  // in 100 taps

}  // namespace

SecondGameLayer* SecondGameLayer::create() { return engine::createAutoreleased<SecondGameLayer>(); }

// The timer has been counting since init, all through the opening. Zeroing it as the last page
// goes makes the first timed fall due about 8 s after that, not at once.
SecondGameLayer::SecondGameLayer() : opening(this, 2, START_DELAY, [this] {
    finishTutorial();
    fallTimer = 0.0f;
}) {
    // The music changes with the game's construction, before its set-up.
    SoundManager::getInstance()->changeBackGroundMusic(SoundManager::fileName::BGM_MINI_GAME_2,
                                                       SoundManager::BGM_MINI_GAME_VOLUME);
}

bool SecondGameLayer::init() {
    if (!BaseLayer::init(engine::Color4B(255, 255, 255, 255))) return false;
    engine::Node* root = loadMiniGameScene(this, LAYER_NAME);
    SceneManager::getInstance()->setGravity(engine::Vec2(0, -980), SIMULATION_SPEED);

    using namespace ObjectConstants::ObjectName;
    opening.lookUp(root);
    clear = findChild(root, CLEAR);
    me = findChild(root, ME);
    run = findChild(root, RUN);
    car = findChild(root, CAR);
    floor = findChild(root, FLOOR);
    back = findChild(root, BACK);
    obj = findChild(root, OBJ);
    armLeft = findChild(me, std::string(ARM) + LEFT);
    armRight = findChild(me, std::string(ARM) + RIGHT);
    footLeft = findChild(me, std::string(FOOT) + LEFT);
    footRight = findChild(me, std::string(FOOT) + RIGHT);
    if (!Vantor::isJapaneseDevice()) localize();
    // Stages are named from "1" but indexed from 0, so the node "2" is stage 1 in currentStage and
    // update. The order of this list is the order of play.
    for (int n = 1; n <= STAGE_COUNT; ++n)
        if (auto* stage = findChild(root, Vantor::Common::to_string(n)))
            stages.pushBack(stage);

    runPlayer();
    scheduleUpdate();
    setupButtons();
    setupObejct(me, Category::ME, Collision::ME, Contact::ME);
    setupObejct(floor, Category::FLOOR, Collision::FLOOR, Contact::FLOOR);
    return true;
}

void SecondGameLayer::localize() {
    using namespace MessageConstants::FrameLayer;
    opening.localize({EN_GAME_2_1, EN_GAME_2_2}, GameManager::getFontName());
    // The cast gives null both for a missing title and for one that is not an image, and the
    // texture is then left alone.
    if (auto* title = dynamic_cast<engine::ImageView*>(opening.title))
        title->loadTexture(Constants::ImageFileName::GAME_TITLE_EN_2);
}

void SecondGameLayer::setupButtons() { opening.setupButtons(); }

void SecondGameLayer::startAnimation() { opening.startAnimation(); }

void SecondGameLayer::tutorial() { opening.tutorial(); }

// The floor gets a box of its full size, anything else a circle of 0.3 times its height: a height
// of 100 gives a radius of 30. For a size of 100 by 200, an anchor at (0, 0) gives a centre of
// (50, 100), and a middle anchor gives (0, 0). The size is read here, so a texture must be loaded
// before this call.
void SecondGameLayer::setupObejct(engine::Node* widget, int category, int collision, int contact) {
    if (!widget) return;  // logged when it was looked up
    const engine::PhysicsMaterial material(10.0f, 0.1f, 10.0f);
    const engine::Size size = widget->getContentSize();
    // Shapes sit relative to the anchor; this puts them on the widget's middle.
    const engine::Vec2 centre((0.5f - widget->getAnchorPoint().x) * size.width,
                              (0.5f - widget->getAnchorPoint().y) * size.height);
    engine::PhysicsBody* body = category == Category::FLOOR
                                    ? engine::PhysicsBody::createBox(size, material, centre)
                                    : engine::PhysicsBody::createCircle(0.3f * size.height, material, centre);
    // Only falling objects are moved by gravity. The player and the floor stay where the code puts
    // them.
    body->setDynamic(category == Category::ENEMY);
    body->setMass(50.0f);
    body->setCategoryBitmask(category);
    body->setCollisionBitmask(collision);
    body->setContactTestBitmask(contact);
    body->setPositionOffset(engine::Vec2(0, 0));
    // Under a gravity of 980 a fall reaches 300 after about 46 points (300 * 300 / 1960), so
    // objects come down at a nearly steady speed for most of the 800-point drop.
    body->setVelocityLimit(300.0f);
    widget->setPhysicsBody(body);
}

void SecondGameLayer::finishTutorial() {
    runAction(engine::FadeOut::create(0.5f));
    if (opening.frame) opening.frame->runAction(engine::FadeOut::create(1.0f));
    // The veil is fully dark from 1.0 s to 1.5 s, so at 1.2 s the title disappears unseen. The 2.5
    // s pause covers the whole darkening: 1 + 0.5 + 1.
    runAfter(1.2f, [this] {
        setup();
        started = true;
    });
    pause(STAGE_BLOCK);
    if (engine::Widget* black = opening.black) {
        // The veil's tap turns tutorial pages; from here on it serves only as a curtain, drawn
        // above the game.
        black->setTouchEnabled(false);
        black->setLocalZOrder(BLACK_Z);
        black->runAction(darkenMiniGame());
    }
}

void SecondGameLayer::setup() {
    // The hand-over's block is still held: this adds nothing, and its 2.5-s end lifts it.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    started = true;
    if (opening.title) opening.title->setVisible(false);
}

// The first visible stage wins; -1 means none is visible, and callers must check that before using
// it as an index.
int SecondGameLayer::currentStage() const {
    for (size_t i = 0; i < stages.size(); ++i)
        if (stages.at(i)->isVisible()) return static_cast<int>(i);
    return -1;
}

// One tap is one step of `stride` points. Taps are dropped before the start, during a pause and
// during a hop.
bool SecondGameLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    if (moving || !started || pauses > 0 || !me) return true;
    me->setPositionX(me->getPositionX() + stride);
    // The limbs go through three poses: the left arm runs 20, 0, -20 and back to 20, the left foot
    // 60, 50, 40 and back to 60, and the right side mirrors them. The exact comparisons need a
    // starting pose that lies on this cycle.
    if (armLeft) armLeft->setRotation(armLeft->getRotation() == -20.0f ? 20.0f : armLeft->getRotation() - 20.0f);
    if (armRight) armRight->setRotation(armRight->getRotation() == 20.0f ? -20.0f : armRight->getRotation() + 20.0f);
    if (footLeft) footLeft->setPositionX(footLeft->getPositionX() == 40.0f ? 60.0f : footLeft->getPositionX() - 10.0f);
    if (footRight)
        footRight->setPositionX(footRight->getPositionX() == 60.0f ? 40.0f : footRight->getPositionX() + 10.0f);
    // changeLayer raises the pause count at once, so the next tap returns early and one crossing
    // starts one stage change.
    if (me->getPositionX() > STAGE_END_X) changeLayer();
    if (engine::Random::range(0, 99) < RANDOM_FALL_CHANCE) fallObj();
    return true;
}

void SecondGameLayer::update(float dt) {
    fallTimer += dt;
    if (started && fallTimer > FALL_INTERVAL) fallObj();
    if (!me) return;
    const int stage = currentStage();
    if (stage == 1) stepUpdate(dt);
    if (stage == 2 && car) {
        // The downward move is multiplied by the scale, so the car speeds up as it grows. At scale
        // 1 one call makes it 1.005 and moves it down by about 1.51 points.
        car->setScale(car->getScale() * CAR_GROWTH);
        car->setPositionY(car->getPositionY() - CAR_SPEED * car->getScale());
    }
    // The car has arrived. A player between 100 and 540 is hit; one at either side is missed and
    // the car starts over.
    if (car && car->getPositionY() < CAR_ARRIVES_Y) {
        const float x = me->getPositionX();
        if (x > ROAD_LEFT && x < ROAD_RIGHT)
            horn();
        else
            resetCar();
    }
    // On the last stretch 100 points are enough to finish. clearAnimation stops the updates, so
    // this does not fire again on the next frame.
    if (stage == 3 && me->getPositionX() > CLEAR_X) clearAnimation();
}

// A player reaching x = 225 hops to (325, 50) in 0.5 s, then slides back at 10 points a second
// unless taps outrun it. Once below 220 the player hops down to the ground, 20 points further
// back. `onStep` changes as the hop starts, so each crossing starts one hop, and `moving` holds
// off taps until it lands.
void SecondGameLayer::stepUpdate(float dt) {
    const float x = me->getPositionX();
    if (x > STEP_X && !onStep) {
        onStep = true;
        moving = true;
        me->runAction(engine::Sequence::create(engine::MoveTo::create(HOP, engine::Vec2(x + 100.0f, 50.0f)),
                                               engine::CallFunc::create([this] { moving = false; }), nullptr));
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, 0.2f, HOP);
    }
    if (x < STEP_X && onStep) {
        onStep = false;
        moving = true;
        me->runAction(engine::Sequence::create(engine::MoveTo::create(HOP, engine::Vec2(x - 20.0f, 0.0f)),
                                               engine::CallFunc::create([this] { moving = false; }), nullptr));
    }
    if (me->getPositionX() > STEP_SLIDE_FROM && onStep) me->setPositionX(me->getPositionX() - dt * STEP_SLIDE_SPEED);
}

void SecondGameLayer::fallObj() {
    // Reset before the early returns, so when nothing falls the next timed try is still 8 s away.
    // A random fall from a tap also restarts the wait.
    fallTimer = 0.0f;
    if (!me || !obj) return;
    engine::ImageView* object = engine::ImageView::create();
    object->setPosition(engine::Vec2(me->getPositionX() + FALL_AHEAD, FALL_HEIGHT));
    object->runAction(engine::RotateTo::create(4.0f, static_cast<float>(80 + engine::Random::range(0, 299))));
    // The tag is how onContactBegin recognises the object and how switchStage finds it for
    // removal.
    object->setTag(FALLING_TAG);
    // The player is out of reach of falls while on the step.
    if (object->getPositionX() <= 0.0f || onStep) return;  // nothing falls
    const int stage = currentStage();
    // The texture gives the object its size, and setupObejct derives the circle from that size, so
    // loading comes first.
    if (stage == 0) object->loadTexture("game_pc.png");
    if (stage == 1) object->loadTexture("game_shoes.png");
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::FALLING, 0.2f);
    setupObejct(object, Category::ENEMY, Collision::ENEMY, Contact::ENEMY);
    obj->addChild(object);
}

void SecondGameLayer::onContactBegin(engine::PhysicsContact& contact) {
    engine::Node* a = contact.getNodeA();
    engine::Node* b = contact.getNodeB();
    if (!a || !b) return;  // a node went during this step
    // Only falling objects ask for contacts; anything else is not this game's.
    if (a->getTag() != FALLING_TAG && b->getTag() != FALLING_TAG) return;
    engine::Node* object = a->getTag() == FALLING_TAG ? a : b;
    object->stopAllActions();
    // With no category left the object matches no contact mask, so it cannot hit again during its
    // 0.5 s fade.
    if (engine::PhysicsBody* body = object->getPhysicsBody()) body->setCategoryBitmask(0);
    object->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::RemoveSelf::create(), nullptr));
    // Touching the floor only makes the object vanish; touching the player also costs a pause.
    if (a->getName() == ObjectConstants::ObjectName::ME || b->getName() == ObjectConstants::ObjectName::ME)
        collision();
}

void SecondGameLayer::collision() {
    pause(HIT_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::COLLISION, 0.7f);
    if (me) showParticle(engine::Vec2(me->getPositionX() + FALL_AHEAD, STARS_HEIGHT));
}

// A counter rather than a flag, because pauses can overlap. With a 2.0 s pause at 0 s and a 2.5 s
// pause at 1 s, the count goes 1, 2, then 1 at 2.0 s and 0 at 3.5 s, so the shorter one does not
// end the longer one early.
void SecondGameLayer::pause(float seconds) {
    GameManager::getInstance()->beginIgnoringInteractionEvents(seconds);
    ++pauses;
    runAfter(seconds, [this] { --pauses; });
}

void SecondGameLayer::showParticle(const engine::Vec2& point) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::COLLISION, 0.7f);
    runAfter(0.1f, [this, point] { showMiniGameStars(this, point); });
}

void SecondGameLayer::changeLayer() {
    pause(STAGE_BLOCK);
    if (opening.black) opening.black->runAction(darkenMiniGame());
    // At 1.0 s the veil has just become fully dark, which hides the swap. Without a veil the stage
    // still changes at the same moment.
    runAfter(1.0f, [this] { switchStage(); });
}

void SecondGameLayer::switchStage() {
    // The lookup by tag returns one child at a time, so removal repeats until none is left or ten
    // are gone.
    for (int n = 0; n < OBJECTS_TAKEN_AT_A_STAGE && obj; ++n) {
        engine::Node* object = obj->getChildByTag(FALLING_TAG);
        if (!object) break;
        object->removeFromParent();
    }
    const int i = currentStage();
    if (i < 0) return;
    // On the last stage there is no next one to show, and returning here also keeps i + 1 inside
    // STAGE_COLOURS.
    if (i == STAGE_COUNT - 1) {
        clearAnimation();
        return;
    }
    if (back) back->setColor(STAGE_COLOURS[static_cast<size_t>(i + 1)]);
    stages.at(static_cast<size_t>(i))->setVisible(false);
    if (static_cast<size_t>(i + 1) < stages.size()) stages.at(static_cast<size_t>(i + 1))->setVisible(true);
    // `i` is the stage being left: leaving stage 0 shows `run` for stage 1, and leaving stage 1
    // shows the car for stage 2.
    if (car) car->setVisible(i == 1);
    if (run) run->setVisible(i == 0);
    if (me) me->setPosition(engine::Vec2(0, 0));
}

void SecondGameLayer::horn() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CAR, 1.0f);
    pause(HIT_BLOCK);
    // Without this the next frame would find the car still arrived and sound the horn again.
    // Updates resume after 2 s with the player at x = 20, left of the road, so the same test then
    // leads to resetCar. The touch pause lasts the same 2 s.
    unscheduleUpdate();
    me->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                           engine::MoveTo::create(1.0f, engine::Vec2(20.0f, 0.0f)),
                                           engine::CallFunc::create([this] { scheduleUpdate(); }), nullptr));
    // A hit lengthens all later steps by 3 points.
    stride += 3.0f;
}

void SecondGameLayer::resetCar() {
    if (!car) return;
    // Size and height are put back between the fades, so the car is not seen jumping to its start.
    car->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::CallFunc::create([this] {
        car->setScale(CAR_START_SCALE);
        car->setPositionY(CAR_START_Y);
    }), engine::FadeIn::create(0.2f), nullptr));
}

void SecondGameLayer::clearAnimation() {
    moving = true;
    unscheduleUpdate();
    // Saved at once: a trip to the background during the applause may be the last.
    clearedBefore = Records::done(ProgressManager::SECOND_GAME_CLEARED);
    // `clearedBefore` is read ahead of this line because the record is set from here on, and close
    // needs to know whether this was the first clear.
    Records::complete(ProgressManager::SECOND_GAME_CLEARED);
    // The panel takes 1 + 2 + 4 = 7 s before close runs, and the 9.5 s block covers all of it.
    GameManager::getInstance()->createTouchBlockLayer(CLEAR_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLAP, 1.0f);
    showMiniGameClear(this, clear, 2.0f, [this] { close(); });
}

// A first clear closes with a 1.0 s touch block, a repeated one with 0.2 s.
void SecondGameLayer::close() { closeMiniGame(clearedBefore ? 0.2f : 1.0f, "SecondGameLayer::close"); }
