/*
 * Gives the scene node names one spelling in C++, so that a mistyped identifier stops the build
 * while a mistyped literal would only fail at run time. Each constant is a pointer to a literal,
 * and the array at the end gathers the same pointers for code that has to walk through them. Two
 * such pointers compared with == compare addresses, not letters, so turn one side into a
 * std::string or use strcmp. A value is a contract with the scene files: the identifier can be
 * renamed in code alone, the value only together with the nodes.
 */
#pragma once
// Node names that the room views look up in their scene files, shared by all of them.
// Names ending in "_" are prefixes: the views append a number to them.
#include <array>

namespace ObjectConstants {
namespace ObjectName {

// The four directions come first and in the order of turning right: front, right, back, left. In
// ALL they are therefore the entries 0 to 3, and a name inserted before or between them would
// shift these positions.
inline constexpr const char* FRONT = "front";
inline constexpr const char* RIGHT = "right";
inline constexpr const char* BACK = "back";
inline constexpr const char* LEFT = "left";
// Make a std::string before appending the number. Adding an int directly to the pointer compiles
// but moves it along the letters: ACTION_ + 2 points at "tion_", while std::string(ACTION_) +
// std::to_string(2) gives "action_2".
inline constexpr const char* ACTION_ = "action_";
// MessageConstants::SaveAlert has a TITLE as well, which is a sentence for the player. A source
// that opens both namespaces with using directives cannot use the bare name, because the compiler
// finds it ambiguous; write the namespace in front.
inline constexpr const char* TITLE = "title";
// A complete name, used as it stands. FIELD_ below is a separate constant for the numbered nodes,
// and the single underscore is all that tells the two apart in code.
inline constexpr const char* FIELD = "field";
inline constexpr const char* FIELD_ = "field_";
// "game" is also a name of its own further down and is the beginning of this one, so a test that
// only looks at how a node name starts would take a "gameover" node for a "game" node.
inline constexpr const char* GAMEOVER = "gameover";
inline constexpr const char* CLEAR = "clear";
inline constexpr const char* BLACK = "black";
inline constexpr const char* DUMMY = "dummy";
inline constexpr const char* GIRL = "girl";
inline constexpr const char* ME = "me";
// The number has to be written just as in the scene file. "enemy_1" and "enemy_01" are different
// strings, and std::to_string(1) gives the first, without a leading zero.
inline constexpr const char* ENEMY_ = "enemy_";
inline constexpr const char* TUTORIAL_ = "tutorial_";
inline constexpr const char* START = "start";
inline constexpr const char* LABEL = "label";
inline constexpr const char* HEART = "heart";
// MessageConstants::SaveAlert::RETRY has the same type but holds a text for the player. The
// compiler accepts either where a const char* is wanted, so a mix-up shows only when the game
// runs: a lookup would search for a node named after the whole sentence.
inline constexpr const char* RETRY = "retry";
inline constexpr const char* COIN = "coin";
inline constexpr const char* WALL = "wall";
inline constexpr const char* FLOOR = "floor";
inline constexpr const char* BALL = "ball";
inline constexpr const char* KEEPER = "keeper";
inline constexpr const char* MESSAGE = "message";
inline constexpr const char* GOAL = "goal";
inline constexpr const char* SCORE = "score";
inline constexpr const char* TEACHER = "teacher";
inline constexpr const char* FUKIDASHI = "fukidashi";
inline constexpr const char* ANGRY = "angry";
inline constexpr const char* FACE = "face";
inline constexpr const char* GOOD = "good";
inline constexpr const char* DIRT = "dirt";
inline constexpr const char* STOVE = "stove";
inline constexpr const char* DESK = "desk";
// An identifier of several words usually becomes camel case in the value: LEFT_SIDE is "leftSide",
// not "left_side" or "leftside". The value cannot always be derived this way, as RED_MAX and
// ERASER_INC show, so read it here before naming a node.
inline constexpr const char* LEFT_SIDE = "leftSide";
inline constexpr const char* BLACK_BOARD = "blackBoard";
inline constexpr const char* DOOR = "door";
inline constexpr const char* METRONOME = "metronome";
inline constexpr const char* WHITE_BOARD = "whiteBoard";
inline constexpr const char* LOCKER = "locker";
inline constexpr const char* AQUARIUM = "aquarium";
inline constexpr const char* TRASH = "trash";
inline constexpr const char* GAME = "game";
inline constexpr const char* PRINT = "print";
inline constexpr const char* MEMO = "memo";
inline constexpr const char* INC = "inc";
inline constexpr const char* AMIDA = "amida";
// OPEN and CLOSE are names to search for and change nothing in a node. What happens to the node
// found is decided by the view that asked for it.
inline constexpr const char* OPEN = "open";
inline constexpr const char* CHALK = "chalk";
inline constexpr const char* DECORATION = "decoration";
// A prefix like ACTION_, though it stands among complete names. There is no plain "str" constant
// beside it, so a lookup with the value alone, before a number is added, asks for a node called
// "str_".
inline constexpr const char* STR_ = "str_";
inline constexpr const char* CAP = "cap";
// BTN and BUTTON are two different node names, "btn" and "button". One cannot replace the other as
// a shorter spelling, since each finds only nodes that carry exactly its own value.
inline constexpr const char* BTN = "btn";
inline constexpr const char* CHEESE = "cheese";
inline constexpr const char* LUNCH_BOX = "lunchBox";
inline constexpr const char* TV_SHELF = "tvShelf";
inline constexpr const char* CLOCK = "clock";
inline constexpr const char* CASSETTE = "cassette";
inline constexpr const char* WINDOW = "window";
// The upper case matters for this and LONG: short and long are C++ keywords and could not be
// identifiers, while inside a string they are ordinary letters. Windows headers also declare
// global types called SHORT and LONG, so it is best to keep the ObjectName:: in front when using
// these two.
inline constexpr const char* SHORT = "short";
inline constexpr const char* LONG = "long";
inline constexpr const char* RIGHT_SIDE = "rightSide";
inline constexpr const char* CLOSE = "close";
inline constexpr const char* CHAIR = "chair";
inline constexpr const char* NEEDLE = "needle";
inline constexpr const char* ITEM = "item";
inline constexpr const char* DOWN = "down";
inline constexpr const char* ERASER = "eraser";
inline constexpr const char* MOUSE_NEST = "mouseNest";
inline constexpr const char* SPEAKER = "speaker";
inline constexpr const char* INPUT = "input";
inline constexpr const char* BRUSH = "brush";
inline constexpr const char* KERESONE = "keresone";
inline constexpr const char* SEATING_CHART = "seatingChart";
inline constexpr const char* MAGNET = "magnet";
inline constexpr const char* SHELF = "shelf";
inline constexpr const char* PAPER = "paper";
inline constexpr const char* TIME_TABLE = "timeTable";
inline constexpr const char* BUTTON = "button";
inline constexpr const char* BANANA = "banana";
inline constexpr const char* LOOKUP = "lookup";
// The underscore is kept in the value here, unlike in the camel-case names around it. As it stands
// in the middle and not at the end, this is a complete name and takes no number.
inline constexpr const char* RED_MAX = "red_max";
inline constexpr const char* PUSH_PONG = "pushPong";
inline constexpr const char* SORT = "sort";
inline constexpr const char* CLEANER = "cleaner";
inline constexpr const char* REMOTE = "remote";
inline constexpr const char* FIRE = "fire";
// MOUSE_ERASER and MOUSE_CHEESE have camel-case values, while ERASER_INC and ERASER_PRINT right
// after them keep the underscore. Copying the pattern from a neighbouring line would give a string
// that matches no constant here, for example "eraserInc".
inline constexpr const char* MOUSE_ERASER = "mouseEraser";
inline constexpr const char* MOUSE_CHEESE = "mouseCheese";
// The value equals ERASER, an underscore and INC put together: "eraser" + "_" + "inc". It is
// nevertheless a literal of its own, so changing ERASER or INC does not change it, and the next
// constant relates to PRINT in the same way.
inline constexpr const char* ERASER_INC = "eraser_inc";
inline constexpr const char* ERASER_PRINT = "eraser_print";
inline constexpr const char* STAMP = "stamp";
inline constexpr const char* IMAGE = "image";
inline constexpr const char* UFO = "ufo";
inline constexpr const char* BEAM = "beam";
inline constexpr const char* ODOROKI = "odoroki";
inline constexpr const char* GROUND = "ground";
inline constexpr const char* GAUGE = "gauge";
inline constexpr const char* CLOUD = "cloud";
inline constexpr const char* SHURIKEN = "shuriken";
inline constexpr const char* BLOCK = "block";
inline constexpr const char* OBJ = "obj";
inline constexpr const char* TRAP = "trap";
inline constexpr const char* SWEAT = "sweat";
inline constexpr const char* BONUS = "bonus";
inline constexpr const char* HANGING_SCROLL = "hangingScroll";
inline constexpr const char* BRIDGE = "bridge";
inline constexpr const char* HOLDING_SCREEN = "holdingScreen";
inline constexpr const char* DANGO = "dango";
inline constexpr const char* KAMIDANA = "kamidana";
inline constexpr const char* SLIDING_DOOR = "slidingDoor";
// Separate from SAFE, whose value is "safe". The longer string begins with the shorter one, so
// only a comparison of the whole name keeps "safeBox" and "safe" apart.
inline constexpr const char* SAFE_BOX = "safeBox";
inline constexpr const char* SHOGI = "shogi";
inline constexpr const char* IRORI = "irori";
inline constexpr const char* BAMBOO = "bamboo";
inline constexpr const char* KATANA = "katana";
inline constexpr const char* TV = "tv";
inline constexpr const char* YUNOMI = "yunomi";
inline constexpr const char* PARTICLE = "particle";
inline constexpr const char* BOOK = "book";
// Has no plain counterpart without the underscore, unlike FIELD_ and TOUCH_. A scene node called
// just "tsuru" would need a constant of its own, added to ALL as well.
inline constexpr const char* TSURU_ = "tsuru_";
inline constexpr const char* MATCH = "match";
inline constexpr const char* TOUCH = "touch";
// Compare the complete name once the number is appended. With 1 the result is "touch_1", which is
// also how "touch_10" to "touch_19" begin, so a search by beginning would return the wrong node as
// soon as a scene has ten or more.
inline constexpr const char* TOUCH_ = "touch_";
inline constexpr const char* SHISHIODOSHI = "shishiodoshi";
inline constexpr const char* KETTLE = "kettle";
inline constexpr const char* DOG = "dog";
inline constexpr const char* STEAM = "steam";
inline constexpr const char* SHINE = "shine";
inline constexpr const char* LIQUOR = "liquor";
inline constexpr const char* PIPE = "pipe";
// Identifier and value differ by one letter: code writes MOKEY and the string is "monkey". Only
// the value reaches the scene lookup, so a change to the identifier concerns this line, ALL and
// the callers, and leaves the scene files as they are.
inline constexpr const char* MOKEY = "monkey";
inline constexpr const char* LEVER = "lever";
inline constexpr const char* OK = "ok";
inline constexpr const char* HAMMER = "hammer";
inline constexpr const char* ICON = "icon";
inline constexpr const char* DISPLAY = "display";
inline constexpr const char* CHERRY_BLOSSOM = "cherryBlossom";
inline constexpr const char* DARUMA = "daruma";
inline constexpr const char* WHITE = "white";
inline constexpr const char* GOD = "god";
inline constexpr const char* CAT = "cat";
inline constexpr const char* CHICKEN = "chicken";
inline constexpr const char* MUSIC = "music";
inline constexpr const char* FRUIT = "fruit";
inline constexpr const char* ANIMAL = "animal";
inline constexpr const char* NAMIDA = "namida";
inline constexpr const char* FRAME = "frame";
inline constexpr const char* HAMMOCK = "hammock";
inline constexpr const char* DEER = "deer";
inline constexpr const char* FIREWOOD = "firewood";
inline constexpr const char* TREE = "tree";
inline constexpr const char* FIREPLACE = "fireplace";
inline constexpr const char* CORN = "corn";
inline constexpr const char* LOG = "log";
inline constexpr const char* LOG_SHELF = "logShelf";
inline constexpr const char* ENTRANCE = "entrance";
inline constexpr const char* POND = "pond";
inline constexpr const char* SOFA = "sofa";
inline constexpr const char* CANDLE = "candle";
inline constexpr const char* HANDRAIL = "handrail";
// The colour words are plain node names and set no colour. They are not kept in one block either:
// BLACK comes near the top, WHITE, GREEN and ORANGE stand elsewhere, so look through the list
// before adding another one.
inline constexpr const char* RED = "red";
inline constexpr const char* BLUE = "blue";
inline constexpr const char* YELLOW = "yellow";
inline constexpr const char* EGG = "egg";
inline constexpr const char* MUSHROOM = "mushroom";
inline constexpr const char* LADDER = "ladder";
inline constexpr const char* ACORN = "acorn";
inline constexpr const char* SCISSORS = "scissors";
inline constexpr const char* BOX = "box";
inline constexpr const char* DRIVER = "driver";
inline constexpr const char* AX = "ax";
inline constexpr const char* TOP = "top";
inline constexpr const char* BOTTOM = "bottom";
inline constexpr const char* FISH = "fish";
// Also the beginning of "chicken", just as "car" is of "carrot", "ball" of "balloon" and "post" of
// "poster". These pairs stay distinct only while the whole string is compared.
inline constexpr const char* CHICK = "chick";
inline constexpr const char* MARK = "mark";
inline constexpr const char* CAKE = "cake";
inline constexpr const char* RABBIT = "rabbit";
inline constexpr const char* TABLE = "table";
inline constexpr const char* CARROT = "carrot";
// break is a keyword, as is case further down, so the identifiers must stay in upper case. The
// values are not affected by that and are spelled in lower case like nearly all the others.
inline constexpr const char* BREAK = "break";
inline constexpr const char* BOTTLE = "bottle";
inline constexpr const char* CUP = "cup";
inline constexpr const char* TRUMP = "trump";
inline constexpr const char* KEY = "key";
inline constexpr const char* SWORD = "sword";
inline constexpr const char* DRAWER = "drawer";
inline constexpr const char* BOARD = "board";
inline constexpr const char* HAT = "hat";
inline constexpr const char* MOUSE = "mouse";
inline constexpr const char* TEA_CUP = "teaCup";
inline constexpr const char* TEAPOT = "teapot";
inline constexpr const char* GREEN = "green";
inline constexpr const char* LID = "lid";
// The value is the five-letter word "empty", not a string of length zero. A check such as
// std::string::empty() returns false for it, so it cannot stand for a missing name.
inline constexpr const char* EMPTY = "empty";
inline constexpr const char* SUN = "sun";
inline constexpr const char* SHARK = "shark";
inline constexpr const char* BOAT = "boat";
inline constexpr const char* GULL = "gull";
inline constexpr const char* PASSWORD = "password";
inline constexpr const char* RING = "ring";
inline constexpr const char* BAR = "bar";
inline constexpr const char* ARROW = "arrow";
// A node name and no limit of any kind. RED_MAX is written out as its own literal and does not
// contain this constant, so the two can change independently.
inline constexpr const char* MAX = "max";
inline constexpr const char* SKY = "sky";
inline constexpr const char* OCEAN = "ocean";
// Identifier and value share this spelling. The string has to equal the one stored in the scene
// file letter by letter, so any change to it must be made in both places at once; the same goes
// for CALENDER and SHOSE.
inline constexpr const char* ALART = "alart";
inline constexpr const char* SHELL = "shell";
inline constexpr const char* FLOATING_RINGS = "floatingRings";
inline constexpr const char* WATERMELON = "watermelon";
inline constexpr const char* COCONUT = "coconut";
// Not related to CLOSE, although "closet" begins with "close" and the two identifiers differ by
// one letter. Code completion offers both, and both compile at any place where a name is expected.
inline constexpr const char* CLOSET = "closet";
inline constexpr const char* RANGE = "range";
inline constexpr const char* SAND = "sand";
inline constexpr const char* CANNON = "cannon";
inline constexpr const char* FUSE = "fuse";
inline constexpr const char* POOL = "pool";
inline constexpr const char* PAINT = "paint";
inline constexpr const char* MAGURO = "maguro";
inline constexpr const char* HANDLE = "handle";
inline constexpr const char* PC = "pc";
inline constexpr const char* UKULELE = "ukulele";
inline constexpr const char* WATER = "water";
inline constexpr const char* PHONE = "phone";
inline constexpr const char* SCREW = "screw";
inline constexpr const char* STAR = "star";
inline constexpr const char* BANDAID = "bandaid";
inline constexpr const char* ARM = "arm";
inline constexpr const char* DRUM = "drum";
inline constexpr const char* CALENDER = "calender";
inline constexpr const char* FUSUMA = "fusuma";
inline constexpr const char* KOKESHI = "kokeshi";
inline constexpr const char* ALTAR = "altar";
inline constexpr const char* FAN = "fan";
inline constexpr const char* CAR = "car";
inline constexpr const char* HOBBY = "hobby";
inline constexpr const char* PEN = "pen";
inline constexpr const char* TISSUE = "tissue";
inline constexpr const char* CONCENT = "concent";
inline constexpr const char* MISER = "miser";
inline constexpr const char* KNIFE = "knife";
inline constexpr const char* MOON = "moon";
inline constexpr const char* USU = "usu";
inline constexpr const char* KINE = "kine";
inline constexpr const char* SANPOU = "sanpou";
// The plural is a name in its own right, not a way to reach several nodes called "rabbit". Looking
// up "rabbits" asks for a node with exactly that name.
inline constexpr const char* RABBITS = "rabbits";
inline constexpr const char* BALLOON = "balloon";
inline constexpr const char* KAGUYA = "kaguya";
inline constexpr const char* TRACK = "track";
inline constexpr const char* BOWL = "bowl";
inline constexpr const char* TOWEL = "towel";
inline constexpr const char* RICE = "rice";
inline constexpr const char* HAND = "hand";
inline constexpr const char* SOBA = "soba";
inline constexpr const char* SHUJI = "shuji";
inline constexpr const char* INK = "ink";
inline constexpr const char* NET = "net";
inline constexpr const char* BAT = "bat";
inline constexpr const char* WITCH = "witch";
inline constexpr const char* GHOST = "ghost";
inline constexpr const char* CRACKER = "cracker";
inline constexpr const char* CANDY = "candy";
inline constexpr const char* TOILET = "toilet";
inline constexpr const char* SAFE = "safe";
inline constexpr const char* ORANGE = "orange";
inline constexpr const char* POT = "pot";
inline constexpr const char* WOOD = "wood";
inline constexpr const char* FLAG = "flag";
inline constexpr const char* FORK = "fork";
inline constexpr const char* SPOON = "spoon";
inline constexpr const char* PUMPKIN = "pumpkin";
inline constexpr const char* MOUTH = "mouth";
inline constexpr const char* SLEEP = "sleep";
inline constexpr const char* PLANE = "plane";
inline constexpr const char* CASE = "case";
inline constexpr const char* BED = "bed";
inline constexpr const char* BIRD = "bird";
inline constexpr const char* ART = "art";
inline constexpr const char* SQUIRREL = "squirrel";
inline constexpr const char* EYE = "eye";
inline constexpr const char* LEAF = "leaf";
// Like RABBITS, a second name and not a collection. The plural cannot be built from LEAF by adding
// an s, so code that needs both has to use both constants.
inline constexpr const char* LEAVES = "leaves";
inline constexpr const char* SHOSE = "shose";
inline constexpr const char* POSTER = "poster";
inline constexpr const char* ESCAPE = "escape";
inline constexpr const char* AD = "ad";
inline constexpr const char* SANTA = "santa";
inline constexpr const char* DOLL = "doll";
inline constexpr const char* POST = "post";
inline constexpr const char* SLOT = "slot";
inline constexpr const char* SNOW = "snow";
inline constexpr const char* LAMP = "lamp";
inline constexpr const char* CUTTER = "cutter";
inline constexpr const char* BELL = "bell";
inline constexpr const char* SNOWMAN = "snowman";
inline constexpr const char* BATTERY = "battery";
inline constexpr const char* CENTER = "center";
inline constexpr const char* SMOKE = "smoke";
inline constexpr const char* BULLET = "bullet";
inline constexpr const char* BAG = "bag";
// The only value in the list that begins with a capital letter. Code that puts names into lower
// case before comparing them would turn it into "sprite" and no longer match this string.
inline constexpr const char* SPRITE = "Sprite";
inline constexpr const char* ICE = "ice";
inline constexpr const char* CUT = "cut";
inline constexpr const char* WHALE = "whale";
inline constexpr const char* BEAR = "bear";
inline constexpr const char* YARN = "yarn";
inline constexpr const char* ROPE = "rope";
inline constexpr const char* BINOCULARS = "binoculars";
inline constexpr const char* SWEATER = "sweater";
inline constexpr const char* SPRING = "spring";
inline constexpr const char* BOMB = "bomb";
inline constexpr const char* BREAD = "bread";
inline constexpr const char* TOAST = "toast";
inline constexpr const char* CHOCOLATE = "chocolate";
inline constexpr const char* FOOT = "foot";
inline constexpr const char* CABLE = "cable";
inline constexpr const char* GACHA = "gacha";
inline constexpr const char* FLOWER = "flower";
inline constexpr const char* RUN = "run";
inline constexpr const char* ANGEL = "angel";
// The word also occurs in the text MessageConstants::FrameLayer::EN_GAME_2_1, but the two strings
// are independent: rewording the text leaves the node name alone, and renaming the node leaves the
// text alone.
inline constexpr const char* MIVO = "mivo";
inline constexpr const char* ROCKET = "rocket";
inline constexpr const char* TRAIN = "train";
inline constexpr const char* ROBOT = "robot";
// The four letters "none", not a null pointer, so a null check does not catch it. It is also the
// last of the 328 entries of ALL. A new name needs its own line, an entry at the same place in ALL
// and the count raised to 329: with the old count the extra entry does not compile, and with a
// count that is too high the array ends in null pointers.
inline constexpr const char* NONE = "none";

// Every name above, in the order above.
inline constexpr std::array<const char*, 328> ALL = {
    FRONT, RIGHT, BACK, LEFT, ACTION_, TITLE, FIELD, FIELD_, GAMEOVER, CLEAR, BLACK, DUMMY, GIRL, ME, ENEMY_,
    TUTORIAL_, START, LABEL, HEART, RETRY, COIN, WALL, FLOOR, BALL, KEEPER, MESSAGE, GOAL, SCORE, TEACHER,
    FUKIDASHI, ANGRY, FACE, GOOD, DIRT, STOVE, DESK, LEFT_SIDE, BLACK_BOARD, DOOR, METRONOME, WHITE_BOARD,
    LOCKER, AQUARIUM, TRASH, GAME, PRINT, MEMO, INC, AMIDA, OPEN, CHALK, DECORATION, STR_, CAP, BTN, CHEESE,
    LUNCH_BOX, TV_SHELF, CLOCK, CASSETTE, WINDOW, SHORT, LONG, RIGHT_SIDE, CLOSE, CHAIR, NEEDLE, ITEM, DOWN,
    ERASER, MOUSE_NEST, SPEAKER, INPUT, BRUSH, KERESONE, SEATING_CHART, MAGNET, SHELF, PAPER, TIME_TABLE,
    BUTTON, BANANA, LOOKUP, RED_MAX, PUSH_PONG, SORT, CLEANER, REMOTE, FIRE, MOUSE_ERASER, MOUSE_CHEESE,
    ERASER_INC, ERASER_PRINT, STAMP, IMAGE, UFO, BEAM, ODOROKI, GROUND, GAUGE, CLOUD, SHURIKEN, BLOCK, OBJ,
    TRAP, SWEAT, BONUS, HANGING_SCROLL, BRIDGE, HOLDING_SCREEN, DANGO, KAMIDANA, SLIDING_DOOR, SAFE_BOX,
    SHOGI, IRORI, BAMBOO, KATANA, TV, YUNOMI, PARTICLE, BOOK, TSURU_, MATCH, TOUCH, TOUCH_, SHISHIODOSHI,
    KETTLE, DOG, STEAM, SHINE, LIQUOR, PIPE, MOKEY, LEVER, OK, HAMMER, ICON, DISPLAY, CHERRY_BLOSSOM, DARUMA,
    WHITE, GOD, CAT, CHICKEN, MUSIC, FRUIT, ANIMAL, NAMIDA, FRAME, HAMMOCK, DEER, FIREWOOD, TREE, FIREPLACE,
    CORN, LOG, LOG_SHELF, ENTRANCE, POND, SOFA, CANDLE, HANDRAIL, RED, BLUE, YELLOW, EGG, MUSHROOM, LADDER,
    ACORN, SCISSORS, BOX, DRIVER, AX, TOP, BOTTOM, FISH, CHICK, MARK, CAKE, RABBIT, TABLE, CARROT, BREAK,
    BOTTLE, CUP, TRUMP, KEY, SWORD, DRAWER, BOARD, HAT, MOUSE, TEA_CUP, TEAPOT, GREEN, LID, EMPTY, SUN, SHARK,
    BOAT, GULL, PASSWORD, RING, BAR, ARROW, MAX, SKY, OCEAN, ALART, SHELL, FLOATING_RINGS, WATERMELON,
    COCONUT, CLOSET, RANGE, SAND, CANNON, FUSE, POOL, PAINT, MAGURO, HANDLE, PC, UKULELE, WATER, PHONE, SCREW,
    STAR, BANDAID, ARM, DRUM, CALENDER, FUSUMA, KOKESHI, ALTAR, FAN, CAR, HOBBY, PEN, TISSUE, CONCENT, MISER,
    KNIFE, MOON, USU, KINE, SANPOU, RABBITS, BALLOON, KAGUYA, TRACK, BOWL, TOWEL, RICE, HAND, SOBA, SHUJI,
    INK, NET, BAT, WITCH, GHOST, CRACKER, CANDY, TOILET, SAFE, ORANGE, POT, WOOD, FLAG, FORK, SPOON, PUMPKIN,
    MOUTH, SLEEP, PLANE, CASE, BED, BIRD, ART, SQUIRREL, EYE, LEAF, LEAVES, SHOSE, POSTER, ESCAPE, AD, SANTA,
    DOLL, POST, SLOT, SNOW, LAMP, CUTTER, BELL, SNOWMAN, BATTERY, CENTER, SMOKE, BULLET, BAG, SPRITE, ICE,
    CUT, WHALE, BEAR, YARN, ROPE, BINOCULARS, SWEATER, SPRING, BOMB, BREAD, TOAST, CHOCOLATE, FOOT, CABLE,
    GACHA, FLOWER, RUN, ANGEL, MIVO, ROCKET, TRAIN, ROBOT, NONE,
};

}  // namespace ObjectName
}  // namespace ObjectConstants
