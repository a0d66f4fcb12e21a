/*
 * Holds the room's four walls in one layer and opens a close-up when a target on a wall is tapped.
 * init() collects the walls in a fixed order, the set-ups fetch each wall's pictures and bind
 * their taps from one shared table, and loadLayer() then decides from the items and the progress
 * what shows. loadLayer() works its answers out afresh on each run, so it can be called again
 * after the progress changes. For the right wall it also draws the board's bars and keeps the
 * blink running while the light is off.
 */
#include "Room/HomeLayer.h"

#include <string>

#include "Common/ChildLookup.h"
#include "Common/Common.h"
#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Room/Closeup/AngelView.h"
#include "Room/Closeup/Bed.h"
#include "Room/Closeup/BoardView.h"
#include "Room/Closeup/CrocodileView.h"
#include "Room/Closeup/CurryView.h"
#include "Room/Closeup/Door.h"
#include "Room/Closeup/MerryGoRound.h"
#include "Room/Closeup/RainbowDrawerView.h"
#include "Room/Closeup/RocketDrawerView.h"
#include "Room/Closeup/SheepView.h"
#include "Room/Closeup/Sofa.h"
#include "Room/Closeup/SpaceShuttle.h"
#include "Room/Closeup/SweaterDoor.h"
#include "Room/Closeup/Tricycle.h"
#include "Room/Pad/BoardInput.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

namespace {

// These values index both WALL_NAMES and points, which init() fills in the order of WALL_NAMES. A
// wall added or moved here must be changed there too, or fetches would search the wrong wall.
enum Wall : int { FRONT = 0, RIGHT = 1, BACK = 2, LEFT = 3 };
const char* const WALL_NAMES[] = {Name::FRONT, Name::RIGHT, Name::BACK, Name::LEFT};
constexpr int BLINK_FRAMES = 3;
constexpr int BAR_PICTURES = 4;

// The factory of a close-up, for the table of targets.
template <class View>
ObjectLayer* makeView() {
    // The wrapper returns ObjectLayer* whichever View it makes, so all the table's factories share
    // one signature.
    return View::create();
}

std::string suffixed(const char* name, int n) { return name + Vantor::Common::to_string(n); }

}  // namespace

// The table is built on the first call and shared from then on. It names each widget by a pointer
// to the member, not by the widget itself, so it serves any HomeLayer and can exist before the
// pictures are fetched.
const std::vector<HomeLayer::Target>& HomeLayer::getTargets() {
    // A close-up joins the room here: its factory in place of the null one.
    static const std::vector<Target> targets = {
        {FRONT, &HomeLayer::frontSofa, "Sofa", makeView<Sofa>},
        {FRONT, &HomeLayer::frontBed, "Bed", makeView<Bed>},
        {FRONT, &HomeLayer::frontObj, "SpaceShuttle", makeView<SpaceShuttle>},
        {RIGHT, &HomeLayer::rightDrawer, "RocketDrawerView", makeView<RocketDrawerView>},
        {RIGHT, &HomeLayer::rightBed, "SheepView", makeView<SheepView>},
        {RIGHT, &HomeLayer::rightIce, "BoardView", makeView<BoardView>},
        {BACK, &HomeLayer::backAngel, "AngelView", makeView<AngelView>},
        {BACK, &HomeLayer::backSweater, "SweaterDoor", makeView<SweaterDoor>},
        {BACK, &HomeLayer::backDrawer, "RainbowDrawerView", makeView<RainbowDrawerView>},
        {BACK, &HomeLayer::backBox, "MerryGoRound", makeView<MerryGoRound>},
        {LEFT, &HomeLayer::leftDoor, "Door", makeView<Door>},
        {LEFT, &HomeLayer::leftObj, "Tricycle", makeView<Tricycle>},
        {LEFT, &HomeLayer::leftDrawer, "CrocodileView", makeView<CrocodileView>},
        {LEFT, &HomeLayer::leftStar, "CurryView", makeView<CurryView>},
    };
    return targets;
}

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
    // Index 0 is FRONT, so the room starts on the front wall with the other three hidden.
    for (size_t i = 0; i < points.size(); ++i) points.at(i)->setVisible(i == 0);

    // The set-ups look pictures up through points, so they follow the loop that fills it.
    // loadLayer() works on the fields they fetch, so it comes last.
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
    loadLayer();
    return true;
}

engine::Widget* HomeLayer::fetch(int point, const char* name) const { return findWidget(pointAt(point), name); }

void HomeLayer::bindTargets(int wall) {
    for (const Target& target : getTargets()) {
        // The member is read now, not at the tap, so a set-up must fetch its pictures before it
        // calls this. A field that is still null is skipped and gets no tap.
        engine::Widget* widget = this->*target.child;
        if (target.wall != wall || !widget) continue;
        const char* className = target.className;
        const ViewFactory factory = target.factory;
        setWidgetEvent(widget, [this, className, factory] {
            if (!factory) {
                engine::log("HomeLayer: %s is not in the game yet; nothing opens", className);
                return;
            }
            // The factory runs at the tap, not at the binding, so no close-up is built before it
            // is wanted.
            showNextLayer(factory());
        });
    }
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
    // The temporary string lives until the end of this statement, which is enough for the lookup;
    // its c_str() must not be kept for later.
    frontCat1 = fetch(FRONT, suffixed(Name::CAT, 1).c_str());
    frontCat2 = fetch(FRONT, suffixed(Name::CAT, 2).c_str());

    bindTargets(FRONT);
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

    bindTargets(RIGHT);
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

    bindTargets(BACK);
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

    bindTargets(LEFT);
}

void HomeLayer::loadLayer() {
    const bool cleared = isSecondPlaythrough();
    // Counts the stage records: neither done gives 0, only STAGE_2 gives 1, both give 2. In the
    // first playthrough this picks back1, back2 or back3.
    const int stage = (done(ProgressManager::MERRY_GO_ROUND_STAGE_2) ? 1 : 0) +
                      (done(ProgressManager::MERRY_GO_ROUND_STAGE_3) ? 1 : 0);

    // front
    setShown(frontBlack, !done(ProgressManager::LIGHT_ON));
    // Shows once CABLE is used, goes away while PHONE_CABLE has been taken but not yet used, and
    // comes back when it is used. frontPhone below follows the same pattern, starting from PHONE.
    setShown(frontWhite,
             (used(ItemManager::CABLE) && !got(ItemManager::PHONE_CABLE)) || used(ItemManager::PHONE_CABLE));
    setShown(frontGame, !got(ItemManager::BLUE_REMOTE) || (cleared && !got(ItemManager::SECOND_BLUE_REMOTE)));
    setShown(frontMatch, done(ProgressManager::BED_OPENED) && !got(ItemManager::MATCH_STICK));
    // Made transparent, not hidden: this picture is also the tap target of the SpaceShuttle
    // close-up, which must still open after the launch.
    setOpaque(frontObj, !done(ProgressManager::ROCKET_LAUNCHED));
    // The bed is shut twice: until BED_OPENED, and again in the second playthrough until
    // BED_OPENED_AGAIN. That second opening also swaps frontCat1 for frontCat2, which stays until
    // CAT is taken.
    setShown(frontClose, !done(ProgressManager::BED_OPENED) || (cleared && !done(ProgressManager::BED_OPENED_AGAIN)));
    setShown(frontPhone,
             used(ItemManager::PHONE_CABLE) || (used(ItemManager::PHONE) && !got(ItemManager::PHONE_CABLE)));
    setShown(frontCat1, cleared && !done(ProgressManager::BED_OPENED_AGAIN));
    setShown(frontCat2, done(ProgressManager::BED_OPENED_AGAIN) && !got(ItemManager::CAT));

    // right
    setShown(rightCoin, (used(ItemManager::HAIR_CLIPPER) && !got(ItemManager::FIRST_COIN)) ||
                            (used(ItemManager::SECOND_HAIR_CLIPPER) && !got(ItemManager::AGAIN_COIN)));
    setOpaque(rightBoard, done(ProgressManager::BOARD_DOWN));
    setShown(rightOpen, done(ProgressManager::SHEEP_PEN_OPENED) && !cleared);
    setShown(rightAnimal, (used(ItemManager::HAIR_CLIPPER) && !cleared) || used(ItemManager::SECOND_HAIR_CLIPPER));
    setShown(rightNone, got(ItemManager::SHEEP));
    // In the second playthrough this and rightAnimal are exact opposites: rightAnimal2 shows until
    // the second clipper is used, rightAnimal from then on.
    setShown(rightAnimal2, cleared && !used(ItemManager::SECOND_HAIR_CLIPPER));
    setShown(rightOpen2, done(ProgressManager::SHEEP_PEN_OPENED_AGAIN) && !used(ItemManager::SECOND_HAIR_CLIPPER));

    // back: the merry-go-round's stage
    setShown(back1, stage == 0);
    // In the second playthrough with stage at 2, back2 shows until STAGE_3_AGAIN is done, then
    // back3 until HORSE is taken; after that none of the three shows and backNone does.
    setShown(back2, stage == 1 || (cleared && !done(ProgressManager::MERRY_GO_ROUND_STAGE_3_AGAIN)));
    setShown(back3, (stage == 2 && !cleared) ||
                        (done(ProgressManager::MERRY_GO_ROUND_STAGE_3_AGAIN) && !got(ItemManager::HORSE)));
    setShown(backObj, used(ItemManager::ICE_CONE) && !cleared);
    // The car, the open lid and the rabbit below use the same conditions as TrashBox::loadLayer(),
    // so the wall and the close-up agree; change them together.
    setShown(backCar,
             done(ProgressManager::SECOND_RED_REMOTE_USED) || (done(ProgressManager::RED_REMOTE_USED) && !cleared));
    setShown(backCarrot, used(ItemManager::CARROT) && stage == 2 && !cleared);
    setShown(backOpen,
             (done(ProgressManager::RED_REMOTE_USED) && !cleared) || done(ProgressManager::SECOND_RED_REMOTE_USED));
    // Transparent instead of hidden, as with frontObj: the SweaterDoor close-up is opened through
    // this picture even when the sweater is gone.
    setOpaque(backSweater, !done(ProgressManager::SWEATER_TAKEN));
    setShown(backGreen, done(ProgressManager::GREEN_BOX_OPENED));
    setShown(backIce, used(ItemManager::ICE_CONE) && !cleared);
    setShown(backNone, got(ItemManager::HORSE));
    setShown(backRabbit, done(ProgressManager::SECOND_RED_REMOTE_USED) && !got(ItemManager::RABBIT));

    // left
    setShown(leftMivo, !used(ItemManager::ICE_CONE) || cleared);
    setShown(leftCar, !done(ProgressManager::RED_REMOTE_USED));
    setShown(leftBattery, !got(ItemManager::CROCODILE_BATTERY));
    // The train and its cone follow the same records as in Tricycle::loadLayer(), so both views
    // show the same state.
    setShown(leftTrain, used(ItemManager::RAIL));
    setShown(leftIce, used(ItemManager::RAIL) && !got(ItemManager::CONE));
    setShown(leftNone, got(ItemManager::CROCODILE));
    setShown(leftOpen, cleared);
    setShown(leftEscape, cleared);

    loadBoardBars();
    loadBlink();
}

void HomeLayer::loadBoardBars() {
    engine::Widget* wall = pointAt(RIGHT);
    const bool boardOpen = done(ProgressManager::BOARD_DOWN);
    for (size_t b = 1; b <= BoardInput::DEFAULT_BAR_LIST.size(); ++b) {
        // The holders are tagged from 1 while the bar list counts from 0, hence b here and b - 1
        // below.
        auto* holder = findChildByTag<engine::Node>(wall, static_cast<int>(b));
        if (!holder) continue;
        // The position is itself the name of the picture to show: with currentBarList[0] at 3, the
        // holder tagged 1 shows its picture "3" and hides "1", "2" and "4". A value outside 1 to 4
        // shows none, and so does an open board.
        const int position = BoardInput::currentBarList[b - 1];
        for (int k = 1; k <= BAR_PICTURES; ++k)
            setShown(findChild<engine::Node>(holder, Vantor::Common::to_string(k)),
                     k == position && !boardOpen);
    }
}

std::vector<engine::Node*> HomeLayer::blinkFrames() const {
    std::vector<engine::Node*> frames;
    // A picture that is not found goes in as null, so the others keep their index; code that walks
    // this list has to allow for that.
    for (int frame = 1; frame <= BLINK_FRAMES; ++frame)
        frames.push_back(findWidget(pointAt(RIGHT), Vantor::Common::to_string(frame)));
    return frames;
}

void HomeLayer::loadBlink() {
    const bool dark = !done(ProgressManager::LIGHT_ON);
    // The drawer's action count serves as the "already blinking" flag, so any other action run on
    // rightDrawer would keep the blink from starting. The drawer itself is only the carrier; the
    // frames are separate pictures.
    if (dark) {
        // On the drawer, so a refresh sees a blink running and never starts a second.
        if (rightDrawer && rightDrawer->getNumberOfRunningActions() == 0)
            runFrameBlink(blinkFrames(), BLINK_INTERVAL, rightDrawer);
        // Leaving here means the carrot is not set in the dark; it keeps the visibility it had
        // until a refresh with the light on.
        return;
    }
    stopAction();
    setShown(rightCarrot, !got(ItemManager::CARROT));
}

void HomeLayer::stopAction() {
    // The actions stop before the frame is set, since a blink step still to come could change it
    // again. This ends everything running on the drawer, not the blink alone.
    if (rightDrawer) rightDrawer->stopAllActions();
    idleTimer = 0.0f;
    showFrame(blinkFrames(), 0);
}
