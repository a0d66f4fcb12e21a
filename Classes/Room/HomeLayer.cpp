#include "Room/HomeLayer.h"

#include <string>

#include "Common/Common.h"
#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Room/BoardInput.h"
#include "Room/Closeup/Bed.h"
#include "Room/Closeup/BoardView.h"
#include "Room/Closeup/Door.h"
#include "Room/Closeup/RocketDrawerView.h"
#include "Room/Closeup/SheepView.h"
#include "Room/Closeup/Sofa.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

namespace {

enum Wall : int { FRONT = 0, RIGHT = 1, BACK = 2, LEFT = 3 };
const char* const WALL_NAMES[] = {Name::FRONT, Name::RIGHT, Name::BACK, Name::LEFT};
constexpr int BLINK_FRAMES = 3;

bool got(int item) { return ItemManager::getInstance()->getItem(item)->isGet(); }
bool used(int item) { return ItemManager::getInstance()->getItem(item)->isUse(); }
bool done(int condition) { return ProgressManager::getInstance()->getCondition(condition)->isComplate(); }

// Null-safe: a child missing from the scene file was logged when it was fetched.
void setShown(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
void setOpaque(engine::Node* node, bool opaque) {
    if (node) node->setOpacity(opaque ? 255 : 0);
}

std::string suffixed(const char* name, int n) { return name + Vantor::Common::to_string(n); }

}  // namespace

HomeLayer* HomeLayer::create() { return engine::createAutoreleased<HomeLayer>(); }

bool HomeLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, ROOM_WIDTH, VIEW_HEIGHT))) return false;
    engine::Node* root = loadSceneFile(LAYER_NAME);
    for (const char* name : WALL_NAMES) {
        engine::Widget* wall = root ? findWidget(root, name) : nullptr;
        if (!wall) {
            // An empty stand-in keeps the walls' order, so turning stays sound.
            wall = engine::Widget::create();
            wall->setName(name);
            if (root)
                root->addChild(wall);
            else
                addChild(wall);
        }
        points.pushBack(wall);
    }
    for (size_t i = 0; i < points.size(); ++i) points.at(i)->setVisible(i == 0);

    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
    loadLayer();
    return true;
}

engine::Widget* HomeLayer::fetch(int point, const char* name) const { return findWidget(pointAt(point), name); }

void HomeLayer::bindCloseUp(engine::Widget* target, const char* className, ViewFactory factory) {
    if (!target) return;
    setWidgetEvent(target, [this, className, factory] {
        if (!factory) {
            engine::log("HomeLayer: %s is not in the game yet; nothing opens", className);
            return;
        }
        showNextLayer(factory());
    });
}

void HomeLayer::setupFrontObjects() {
    frontBlack = fetch(FRONT, Name::BLACK);
    frontWhite = fetch(FRONT, Name::WHITE);
    frontGame = fetch(FRONT, Name::GAME);
    frontMatch = fetch(FRONT, Name::MATCH);
    frontObj = fetch(FRONT, Name::OBJ);
    frontClose = fetch(FRONT, Name::CLOSE);
    frontSofa = fetch(FRONT, Name::SOFA);
    frontBed = fetch(FRONT, Name::BED);
    frontPhone = fetch(FRONT, Name::PHONE);
    frontCat1 = fetch(FRONT, suffixed(Name::CAT, 1).c_str());
    frontCat2 = fetch(FRONT, suffixed(Name::CAT, 2).c_str());

    bindCloseUp(frontSofa, "Sofa", [] () -> ObjectLayer* { return Sofa::create(); });
    bindCloseUp(frontBed, "Bed", [] () -> ObjectLayer* { return Bed::create(); });
    bindCloseUp(frontObj, "SpaceShuttle", nullptr);
}

void HomeLayer::setupRightObjects() {
    rightBoard = fetch(RIGHT, Name::BOARD);
    rightAnimal = fetch(RIGHT, Name::ANIMAL);
    rightCoin = fetch(RIGHT, Name::COIN);
    rightIce = fetch(RIGHT, Name::ICE);
    rightBed = fetch(RIGHT, Name::BED);
    rightDrawer = fetch(RIGHT, Name::DRAWER);
    rightOpen = fetch(RIGHT, Name::OPEN);
    rightCarrot = fetch(RIGHT, Name::CARROT);
    rightNone = fetch(RIGHT, Name::NONE);
    rightAnimal2 = fetch(RIGHT, suffixed(Name::ANIMAL, 2).c_str());
    rightOpen2 = fetch(RIGHT, suffixed(Name::OPEN, 2).c_str());

    bindCloseUp(rightDrawer, "RocketDrawerView", [] () -> ObjectLayer* { return RocketDrawerView::create(); });
    bindCloseUp(rightBed, "SheepView", [] () -> ObjectLayer* { return SheepView::create(); });
    bindCloseUp(rightIce, "BoardView", [] () -> ObjectLayer* { return BoardView::create(); });
}

void HomeLayer::setupBackObjects() {
    back1 = fetch(BACK, "1");
    back2 = fetch(BACK, "2");
    back3 = fetch(BACK, "3");
    backObj = fetch(BACK, Name::OBJ);
    backCar = fetch(BACK, Name::CAR);
    backCarrot = fetch(BACK, Name::CARROT);
    backOpen = fetch(BACK, Name::OPEN);
    backDrawer = fetch(BACK, Name::DRAWER);
    backAngel = fetch(BACK, Name::ANGEL);
    backSweater = fetch(BACK, Name::SWEATER);
    backBox = fetch(BACK, Name::BOX);
    backGreen = fetch(BACK, Name::GREEN);
    backIce = fetch(BACK, Name::ICE);
    backRabbit = fetch(BACK, Name::RABBIT);
    backNone = fetch(BACK, Name::NONE);

    bindCloseUp(backAngel, "AngelView", nullptr);
    bindCloseUp(backSweater, "SweaterDoor", nullptr);
    bindCloseUp(backDrawer, "RainbowDrawerView", nullptr);
    bindCloseUp(backBox, "MerryGoRound", nullptr);
}

void HomeLayer::setupLeftObjects() {
    leftMivo = fetch(LEFT, Name::MIVO);
    leftCar = fetch(LEFT, Name::CAR);
    leftBattery = fetch(LEFT, Name::BATTERY);
    leftStar = fetch(LEFT, Name::STAR);
    leftDrawer = fetch(LEFT, Name::DRAWER);
    leftObj = fetch(LEFT, Name::OBJ);
    leftDoor = fetch(LEFT, Name::DOOR);
    leftTrain = fetch(LEFT, Name::TRAIN);
    leftIce = fetch(LEFT, Name::ICE);
    leftNone = fetch(LEFT, Name::NONE);
    leftOpen = fetch(LEFT, Name::OPEN);
    leftEscape = fetch(LEFT, Name::ESCAPE);

    bindCloseUp(leftDoor, "Door", [] () -> ObjectLayer* { return Door::create(); });
    bindCloseUp(leftObj, "Tricycle", nullptr);
    bindCloseUp(leftDrawer, "CrocodileView", nullptr);
    bindCloseUp(leftStar, "CurryView", nullptr);
}

void HomeLayer::loadLayer() {
    const bool cleared = done(2002);
    const int stage = (done(2052) ? 1 : 0) + (done(2053) ? 1 : 0);

    // front
    setShown(frontBlack, !done(2031));
    setShown(frontWhite, (used(1006) && !got(1008)) || used(1008));
    setShown(frontGame, !got(1023) || (cleared && !got(1029)));
    setShown(frontMatch, done(2029) && !got(1002));
    setOpaque(frontObj, !done(2032));
    setShown(frontClose, !done(2029) || (cleared && !done(2101)));
    setShown(frontPhone, used(1008) || (used(1007) && !got(1008)));
    setShown(frontCat1, cleared && !done(2101));
    setShown(frontCat2, done(2101) && !got(1107));

    // right
    setShown(rightCoin, (used(1020) && !got(1009)) || (used(1028) && !got(1032)));
    setOpaque(rightBoard, done(2038));
    setShown(rightOpen, done(2030) && !cleared);
    setShown(rightAnimal, (used(1020) && !cleared) || used(1028));
    setShown(rightNone, got(1101));
    setShown(rightAnimal2, cleared && !used(1028));
    setShown(rightOpen2, done(2102) && !used(1028));

    // back: the merry-go-round's stage
    setShown(back1, stage == 0);
    setShown(back2, stage == 1 || (cleared && !done(2106)));
    setShown(back3, (stage == 2 && !cleared) || (done(2106) && !got(1102)));
    setShown(backObj, used(1015) && !cleared);
    setShown(backCar, done(2105) || (done(2049) && !cleared));
    setShown(backCarrot, used(1005) && stage == 2 && !cleared);
    setShown(backOpen, (done(2049) && !cleared) || done(2105));
    setOpaque(backSweater, !done(2041));
    setShown(backGreen, done(2051));
    setShown(backIce, used(1015) && !cleared);
    setShown(backNone, got(1102));
    setShown(backRabbit, done(2105) && !got(1106));

    // left
    setShown(leftMivo, !used(1015) || cleared);
    setShown(leftCar, !done(2049));
    setShown(leftBattery, !got(1024));
    setShown(leftTrain, used(1019));
    setShown(leftIce, used(1019) && !got(1013));
    setShown(leftNone, got(1108));
    setShown(leftOpen, cleared);
    setShown(leftEscape, cleared);

    loadBoardBars();
    loadBlink();
}

void HomeLayer::loadBoardBars() {
    engine::Widget* wall = pointAt(RIGHT);
    const bool boardOpen = done(2038);
    for (size_t b = 1; b <= BoardInput::DEFAULT_BAR_LIST.size(); ++b) {
        engine::Node* holder = wall ? wall->getChildByTag(static_cast<int>(b)) : nullptr;
        if (!holder) {
            engine::log("HomeLayer: no board bar with tag %zu on the right wall", b);
            continue;
        }
        const int position = BoardInput::currentBarList[b - 1];
        for (int k = 1; k <= 4; ++k) {
            engine::Node* bar = holder->getChildByName(Vantor::Common::to_string(k));
            if (!bar) {
                engine::log("HomeLayer: board bar %zu has no picture \"%d\"", b, k);
                continue;
            }
            bar->setVisible(k == position && !boardOpen);
        }
    }
}

void HomeLayer::loadBlink() {
    const bool dark = !done(2031);
    if (dark) {
        if (rightDrawer && rightDrawer->getNumberOfRunningActions() == 0) {
            rightDrawer->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::DelayTime::create(BLINK_INTERVAL), engine::CallFunc::create([this] { advanceBlink(); }),
                nullptr)));
        }
        return;
    }
    stopAction();
    setShown(rightCarrot, !got(1005));
}

void HomeLayer::advanceBlink() {
    idleTimer = idleTimer == BLINK_FRAMES - 1 ? 0.0f : idleTimer + 1.0f;
    engine::Widget* wall = pointAt(RIGHT);
    if (!wall) return;
    for (int frame = 1; frame <= BLINK_FRAMES; ++frame)
        setShown(wall->getChildByName(Vantor::Common::to_string(frame)), frame - 1 == static_cast<int>(idleTimer));
}

void HomeLayer::stopAction() {
    if (rightDrawer) rightDrawer->stopAllActions();
    idleTimer = 0.0f;
    engine::Widget* wall = pointAt(RIGHT);
    if (!wall) return;
    for (int frame = 1; frame <= BLINK_FRAMES; ++frame)
        setShown(wall->getChildByName(Vantor::Common::to_string(frame)), frame == 1);
}
