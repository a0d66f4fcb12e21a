/*
 * Supplies the literal names used to load scene files, find their children and open pictures,
 * particles and fonts, grouped by screen or kind of resource. In the screen groups NAME is the
 * .csb file, and the other entries are mostly names used once it is loaded. File names carry no
 * folder, so finding them depends on SearchPath::LIST. That array states its own size: a 38th
 * entry without a raised number does not compile, while a number set too high compiles and leaves
 * null pointers at the end.
 */
#pragma once
// Scene-file, child, picture, particle and font names of the screens and shared files.
// Plain constant text, so nothing depends on the order of global initialisation.
#include <array>
#include <string>

namespace Constants {

namespace Common {
// The compiler checks none of these texts against the resources: a name that no longer matches its
// file or child still builds, and the mismatch appears only when the lookup runs.
inline constexpr const char* DIALOG_BOX = "DialogBox.csb";
inline constexpr const char* DIALOG_MESSAGE = "message";
}  // namespace Common

namespace Font {
inline constexpr const char* OSAKA_MONO = "OsakaMono.ttf";
}  // namespace Font

namespace ImageFileName {
inline constexpr const char* VLOUME_ON_LABEL = "name_on.png";
inline constexpr const char* VLOUME_OFF_LABEL = "name_off.png";
inline constexpr const char* VLOUME_ON_BTN = "icon_volume_on.png";
inline constexpr const char* VLOUME_OFF_BTN = "icon_volume_off.png";
inline constexpr const char* CLOSE_BTN = "icon_volume_off.png";
inline constexpr const char* AGAIN = "icon_restart.png";
// The ending is part of the text, and this group mixes .jpg and .png, so converting a picture to
// the other format means changing its entry too.
inline constexpr const char* BLACK = "black.jpg";
inline constexpr const char* WHITE = "white.jpg";
inline constexpr const char* CLEAR = "clear.png";
inline constexpr const char* TITLE_BACK = "titleBack.jpg";
inline constexpr const char* TITLE_ZOOM = "title_zoom.jpg";
inline constexpr const char* TITLE_CREDIT = "title_credit.jpg";
inline constexpr const char* TITLE_LIGHTUP = "title_lightup.png";
inline constexpr const char* ARROW = "yajirushi03_tobidashi.png";
inline constexpr const char* BALL = "ball.png";
// PowerGauge::init loads this picture and createBlackLayer measures it, taking 5 off each side. A
// picture of 60 by 500 would get a cover of 50 by 490, so replacing the picture also resizes the
// cover.
inline constexpr const char* GAUGE = "powerGauge.png";
inline constexpr const char* MARU = "maru.png";
inline constexpr const char* BATSU = "batsu.png";
inline constexpr const char* GAME_TITLE_EN_1 = "title_en_1.png";
inline constexpr const char* GAME_TITLE_EN_2 = "title_en_2.png";
}  // namespace ImageFileName

namespace Expansions {
// Letter case counts on Android, where packaged files are matched exactly: "Cookie.jpg" and
// "cookie.jpg" are two different names there.
inline constexpr const char* COOKIE = "Cookie.jpg";
inline constexpr const char* RECEIPT = "Receipt_ex.jpg";
inline constexpr const char* RECEIPT2 = "Receipt_ex2.jpg";
inline constexpr const char* SNOW_GLOBE = "Snowglobe.jpg";
}  // namespace Expansions

namespace TitleScene {
inline constexpr const char* NAME = "TitleScene.csb";
inline constexpr const char* NEW_GAME = "new";
inline constexpr const char* LOAD_GAME = "load";
inline constexpr const char* TITLE = "title";
inline constexpr const char* CREDIT = "credit";
// The child is called "name", but NAME already stands for the scene file in this group, hence the
// longer identifier.
inline constexpr const char* TITLE_NAME = "name";
inline constexpr const char* LIGHTUP = "lightup";
inline constexpr const char* GINGER = "ginger";
inline constexpr const char* TITLE_CHANGE = "titleChange";
inline constexpr const char* FADE = "fade";
inline constexpr const char* CHALLENGE = "challenge";
}  // namespace TitleScene

namespace GameScene {
inline constexpr const char* NAME = "GameScene.csb";
inline constexpr const char* BACK = "back";
inline constexpr const char* LEFT = "left";
inline constexpr const char* RIGHT = "right";
inline constexpr const char* FOOTER = "footer";
inline constexpr const char* HEADER = "header";
// BonusListLayer::LAYER has the same text. Such a name only identifies a child within one loaded
// tree, so the search has to start from the root of the right screen.
inline constexpr const char* LAYER = "layer";
}  // namespace GameScene

namespace ClearScene {
inline constexpr const char* NAME = "ClearScene.csb";
inline constexpr const char* TITLE = "title";
inline constexpr const char* FRAME = "frame";
inline constexpr const char* CLOSE = "close";
inline constexpr const char* APP_STORE = "app_store";
inline constexpr const char* GOOGLE_PLAY = "google_play";
inline constexpr const char* REVIEW = "review";
inline constexpr const char* GINGER = "ginger";
inline constexpr const char* BACKGROUND = "clear_back";
inline constexpr const char* SENTENCE = "sentence";
inline constexpr const char* LABEL = "label";
}  // namespace ClearScene

namespace CreditScene {
inline constexpr const char* NAME = "CreditScene.csb";
// Equal in text to ClearScene::SENTENCE but tied to another scene file, so renaming the child in
// one file must change only that group's entry.
inline constexpr const char* SENTENCE = "sentence";
inline constexpr const char* BACK = "back";
}  // namespace CreditScene

namespace SplashScene {
inline constexpr const char* NAME = "SplashScene.csb";
inline constexpr const char* SPLASH = "splash";
}  // namespace SplashScene

namespace MenuLayer {
inline constexpr const char* NAME = "MenuLayer.csb";
inline constexpr const char* CLOSE = "close";
inline constexpr const char* BACK = "back";
inline constexpr const char* HINT = "hint";
inline constexpr const char* ABOUT_AS = "aboutAs";
inline constexpr const char* OTHER_APP = "otherApp";
inline constexpr const char* SHARE = "share";
inline constexpr const char* REVIEW = "review";
inline constexpr const char* RETRY = "retry";
inline constexpr const char* VOLUME = "volume";
inline constexpr const char* VOLUME_LABEL = "volumeLabel";
// Here VOLUME_ON is the word "ON", while SettingLayer::VOLUME_ON is a picture file. Both are plain
// const char*, so using the wrong group compiles without a warning.
inline constexpr const char* VOLUME_ON = "ON";
inline constexpr const char* VOLUME_OFF = "OFF";
inline constexpr const char* HELP = "help";
inline constexpr const char* SETTING = "setting";
inline constexpr const char* ART = "art";
inline constexpr const char* MEMO = "memo";
}  // namespace MenuLayer

namespace ItemListLayer {
// ITEM, at the end of this group, appends the number without padding: ITEM(3) is "item3" and
// ITEM(12) is "item12". It returns a temporary std::string, so a pointer taken from it with
// c_str() must not be kept beyond the statement unless the string itself is stored.
inline constexpr const char* NAME = "ItemListLayer.csb";
inline constexpr const char* ITEMLIST = "itemList";
inline constexpr const char* MENU = "menu";
inline constexpr const char* IMAGE = "itemImage";
inline constexpr const char* BORDER = "border";
// The item bar's slot n: "item" followed by n.
inline std::string ITEM(int n) { return "item" + std::to_string(n); }
}  // namespace ItemListLayer

namespace HintViewLayer {
inline constexpr const char* NAME = "HintViewLayer.csb";
inline constexpr const char* TEXT = "hintText";
inline constexpr const char* TEXTURE = "hintTexture";
inline constexpr const char* CLOSE = "close";
inline constexpr const char* BACK_GROUND = "backGround";
}  // namespace HintViewLayer

namespace ItemViewLayer {
inline constexpr const char* NAME = "ItemViewLayer.csb";
inline constexpr const char* LAYER = "itemViewLayer";
inline constexpr const char* CLOSE = "close";
}  // namespace ItemViewLayer

namespace FrameLayer {
// A class named FrameLayer exists beside this namespace, and LineAt.cpp uses both. Write
// Constants::FrameLayer in full: with a using-directive for Constants, the bare name could mean
// either one.
inline constexpr const char* NAME = "FrameLayer.csb";
// LineAt::init looks up its own frame with this constant too, in LineAt.csb. Changing the text for
// FrameLayer.csb alone would make that lookup fail, and LineAt's pop-up would then not open.
inline constexpr const char* FRAME = "frame";
inline constexpr const char* YES = "Yes";
inline constexpr const char* NO = "No";
inline constexpr const char* TEXT = "text";
inline constexpr const char* IMAGE = "image";
}  // namespace FrameLayer

namespace TutorialLayer {
inline constexpr const char* NAME = "TutorialLayer.csb";
inline constexpr const char* TAP = "tap";
inline constexpr const char* PRESS_HOLD = "press_hold";
inline constexpr const char* SWIPE = "swipe";
inline constexpr const char* MUSIC = "music";
inline constexpr const char* HINT = "hint";
inline constexpr const char* MEMO = "memo";
}  // namespace TutorialLayer

namespace Particle {
// The res/Particle folder stands second to last in the search list, so a file of the same name in
// nearly any other listed folder would be found first.
inline constexpr const char* SNOW = "snow.plist";
inline constexpr const char* SNOW_WINDOW = "snow_window.plist";
inline constexpr const char* SNOW_CURTAIN = "snow_curtain.plist";
inline constexpr const char* FIRE = "fire.plist";
inline constexpr const char* FIRE_STONE = "fire_stone.plist";
inline constexpr const char* MATCH = "match.plist";
inline constexpr const char* FIREFLOWER = "fireflower.plist";
inline constexpr const char* STAR = "star.plist";
inline constexpr const char* STEAM = "steam.plist";
inline constexpr const char* STEAM_KETTLE = "steam_kettle.plist";
inline constexpr const char* STOVE = "stove.plist";
inline constexpr const char* NINJA_SMOKE = "ninja_smoke.plist";
inline constexpr const char* BURST = "burst.plist";
// Not to be confused with ImageFileName::GAUGE, the picture "powerGauge.png"; the two share an
// identifier and a type, so only the namespace tells them apart.
inline constexpr const char* GAUGE = "gauge.plist";
inline constexpr const char* FUSE = "spark.plist";
inline constexpr const char* SMOKE = "smoke.plist";
}  // namespace Particle

namespace BonusListLayer {
// NUMBER, at the end of this group, inserts n as it stands: 7 gives "number_7.png", and 12 gives
// the single name "number_12.png", not two digit pictures.
inline constexpr const char* NAME = "BonusListLayer.csb";
inline constexpr const char* LAYER = "layer";
// Identifier and text differ here, and the lookup goes by the text, so search the scene file for
// "bear".
inline constexpr const char* GULL = "bear";
inline constexpr const char* LABEL = "label";
// The bonus counter's digit picture for n.
inline std::string NUMBER(int n) { return "number_" + std::to_string(n) + ".png"; }
}  // namespace BonusListLayer

namespace GameAdLayer {
inline constexpr const char* NAME = "GameAdLayer.csb";
inline constexpr const char* VOSTEL = "vostel";
inline constexpr const char* DISPLYA = "display";
inline constexpr const char* LABEL = "label";
// The button of the maker's other game.
inline constexpr const char* OTHER_GAME = "otherGame";
}  // namespace GameAdLayer

namespace SettingLayer {
inline constexpr const char* NAME = "SettingLayer.csb";
inline constexpr const char* CLOSE = "close";
inline constexpr const char* SE = "se";
inline constexpr const char* BGM = "bgm";
// The same two files are named by VLOUME_ON_BTN and VLOUME_OFF_BTN in ImageFileName. Renaming
// either picture means changing both groups.
inline constexpr const char* VOLUME_ON = "icon_volume_on.png";
inline constexpr const char* VOLUME_OFF = "icon_volume_off.png";
inline constexpr const char* LABEL = "label";
inline constexpr const char* BLACK = "black";
}  // namespace SettingLayer

namespace ChocoEggLayer {
inline constexpr const char* NAME = "ChocoEggLayer.csb";
inline constexpr const char* BOX = "box";
inline constexpr const char* OPEN = "open";
inline constexpr const char* CHOCO_EGG = "chocoEgg";
inline constexpr const char* CHOCOLATE = "chocolate";
inline constexpr const char* EGG = "egg";
}  // namespace ChocoEggLayer

namespace PresentsLayer {
inline constexpr const char* NAME = "PresentsLayer.csb";
// "box" and "open" also appear in ChocoEggLayer, but each group goes with its own scene file and
// can change separately.
inline constexpr const char* BOX = "box";
inline constexpr const char* OPEN = "open";
inline constexpr const char* CAKE = "cake";
inline constexpr const char* LETTER = "letter";
inline constexpr const char* MESSAGE = "message";
inline constexpr const char* TAG = "tag";
inline constexpr const char* TAG_EN = "tag_en";
}  // namespace PresentsLayer

namespace SearchPath {
// Added to the engine's search paths in this order at launch; the two Bathroom
// folders appear twice, and the first folder holding a file wins.
inline constexpr std::array<const char*, 37> LIST = {
    "res",
    "res/TitleScene",
    "res/TitleScene/Images",
    "res/GameScene",
    "res/GameScene/SettingLayer",
    "res/ClearScene",
    "res/ClearScene/Images",
    "res/GameScene/Images",
    "res/GameScene/Images/menu_icon/Buttons",
    "res/GameScene/Images/menu_icon/Labels",
    "res/GameScene/Images/number",
    "res/ObjectLayers",
    "res/ObjectLayers/Game",
    "res/ObjectLayers/Game/Images",
    "res/ObjectLayers/Bathroom",
    "res/ObjectLayers/Bathroom/Images",
    "res/ObjectLayers/Bonus",
    "res/ObjectLayers/Images",
    "res/ObjectLayers/View1",
    "res/ObjectLayers/View1/Images",
    "res/ObjectLayers/View2",
    "res/ObjectLayers/View2/Images",
    "res/ObjectLayers/View3",
    "res/ObjectLayers/View3/Images",
    "res/ObjectLayers/View4",
    "res/ObjectLayers/View4/Images",
    "res/ObjectLayers/Expansions",
    "res/ObjectLayers/Images/fusuma",
    "res/ObjectLayers/Bathroom",
    "res/ObjectLayers/Bathroom/Images",
    "res/ObjectLayers/Bonus/Button",
    "res/Items",
    "res/Items/Images",
    "res/Images",
    "res/Sound",
    "res/Particle",
    "res/CsvData",
};
}  // namespace SearchPath

}  // namespace Constants
