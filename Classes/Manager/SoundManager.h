/*
 * Offers one shared player for music and effects, together with the volume factors and file names
 * its callers pass in. A caller picks a name and a factor; the player's setting is multiplied in
 * when the sound starts, so the constants here are relative levels and not final volumes. The
 * object itself keeps just the last music factor and a counter of track changes. Delayed calls
 * come back through getInstance(), so the shared instance is the one to use for them.
 */
#pragma once
// Music and sound effects at the player's two volumes ("bgm" and "se", 0 to 100)
// times a factor per sound, and the name of every sound file of the game. Music
// state lives in the audio engine; delayed steps run on the current scene.
#include <string>

#include "engine/Node.h"

class SoundManager : public engine::Node {
public:
    // Factors for play() and changeBackGroundMusic(), from 0 to 1. Each is scaled by the bgm
    // setting: title music at 0.5 with bgm 80 plays at 0.5 x 80 / 100 = 0.4. A factor of 1.0 lets
    // the track reach the full level the player has chosen.
    static constexpr float BGM_TITLE_VOLUME = 0.5f;
    static constexpr float BGM_GAME_VOLUME = 0.4f;
    static constexpr float BGM_GAME_VOLUME2 = 0.5f;
    static constexpr float BGM_MINI_GAME_VOLUME = 0.3f;
    static constexpr float BGM_CLEAR_VOLUME = 1.0f;
    static constexpr float BGM_MINI_GAME_1_VOLUME = 0.1f;
    static constexpr float BGM_MINI_GAME_2_VOLUME = 0.4f;
    // This is a number, while fileName::ROULETTE is a file name. The nested struct keeps the two
    // apart, so the qualifier decides which one a caller gets.
    static constexpr float ROULETTE = 0.1f;

    // Bare file names, found through the search paths; several names share a file.
    struct fileName {
        // One of the tracks init() preloads, along with BGM_TITLE and BGM_STAGE_CLEAR. The other
        // tracks are loaded by play() right before they start.
        static constexpr char BGM_GAME[] = "bgm_game.mp3";
        // Same file as BGM_GINGER below. The names are separate constants, so replacing the file
        // for one leaves the other on the old track.
        static constexpr char BGM_GAME2[] = "bgm_ginger.mp3";
        static constexpr char BGM_GINGER[] = "bgm_ginger.mp3";
        static constexpr char BGM_TITLE[] = "bgm_title.mp3";
        static constexpr char BGM_MAGURO[] = "bgm_maguro.mp3";
        // play() compares the text of the name with this one to decide on looping. Any other name
        // loops, so a second track meant to play once needs a change in play() as well.
        static constexpr char BGM_STAGE_CLEAR[] = "stageclear.mp3";
        // An array like the tracks around it, where the names further down are pointers. Both
        // convert to the std::string the methods take, so callers can mix them freely.
        static constexpr char CLAP[] = "clap.m4a";
        static constexpr char GULL[] = "gull.mp3";
        static constexpr char BGM_MINI_GAME_1[] = "bgm_game1.mp3";
        static constexpr char BGM_MINI_GAME_2[] = "bgm_game2.mp3";
        static constexpr char ROULETTE[] = "roulette.mp3";

        // A drum roll in two files: this one and DRUM_ROLL_END are separate effects, and nothing
        // in this class chains them. The caller times the second, for instance with the delayed
        // soundEffect().
        static constexpr const char* DRUM_ROLL_START = "drum-roll1.mp3";
        static constexpr const char* DRUM_ROLL_END = "roll-finish1.mp3";
        static constexpr const char* HAIR = "hairClipper.mp3";
        static constexpr const char* TRASH = "paper-round1.mp3";
        static constexpr const char* FALLING = "falling1.mp3";
        static constexpr const char* PAPA = "Phrase02-1.mp3";
        static constexpr const char* DOLPHIN = "dolphin.mp3";
        static constexpr const char* WHALE = "whale.mp3";
        // Not the same sound file as BOAT, which is boat.m4a. The extension is part of the name
        // and has to match the file exactly.
        static constexpr const char* BOAT_WHISTLE = "boat.mp3";
        static constexpr const char* BOMB2 = "bomb2.mp3";
        static constexpr const char* UNDER_WATER1 = "underWater1.mp3";
        static constexpr const char* UNDER_WATER2 = "underWater2.mp3";
        static constexpr const char* TRAIN = "Train.mp3";
        static constexpr const char* KNIFE = "knife.mp3";
        static constexpr const char* SANTA_HOHOHO = "santa_hohoho.mp3";
        static constexpr const char* SANTA_MERRY_XMAS = "santa_merry_christmas.mp3";
        static constexpr const char* WHISTLE = "police-whistle1.mp3";
        // Shares bell.m4a with BELL_SHORT, whereas BELL is bell.mp3, a different file.
        static constexpr const char* BELL_CHRISTMAS = "bell.m4a";
        static constexpr const char* WALK_LEAVES = "walk_leaves.mp3";
        static constexpr const char* SLOT = "slot.mp3";
        static constexpr const char* GHOST = "ghost.mp3";
        static constexpr const char* JAB = "jab-1.mp3";
        static constexpr const char* BBA = "4baa_01.mp3";
        static constexpr const char* PLANE = "propeller-aircraft-pass1.mp3";
        static constexpr const char* TABLE_TENNIS = "table-tennis-racket1.mp3";
        static constexpr const char* CRACKER = "cracker2.mp3";
        static constexpr const char* PUROTAN = "mens-ou1.mp3";
        static constexpr const char* FAN = "electric-fan-middle1.mp3";
        static constexpr const char* TISSUE = "tissue-take1.mp3";
        static constexpr const char* CUTTER = "cutting_a_paper.mp3";
        static constexpr const char* SIREN = "siren.mp3";
        static constexpr const char* FURIN = "furin.mp3";
        static constexpr const char* CLAP2 = "clap2.mp3";
        static constexpr const char* RAMEN = "ramen.mp3";
        static constexpr const char* TAIKO = "drum-japanese1.mp3";
        static constexpr const char* DIVE = "water-bukubuku3.mp3";
        static constexpr const char* CLEAN = "clean.mp3";
        static constexpr const char* BOMB = "bomb.mp3";
        static constexpr const char* FUSE = "fuse.mp3";
        static constexpr const char* CLOSE_RANGE = "microwave-close1.mp3";
        static constexpr const char* OPEN_RANGE = "microwave-open1.mp3";
        static constexpr const char* EARTHQUAKE = "magic_quake1.mp3";
        static constexpr const char* CLOCK_BELL = "clock_bell.mp3";
        static constexpr const char* CLOSE_BOOK = "bookclose.mp3";
        static constexpr const char* POWER_DOWN = "powerdown07.mp3";
        static constexpr const char* JUMP = "jump.mp3";
        static constexpr const char* BELL = "bell.mp3";
        static constexpr const char* DHUKUSHI = "dhukushi.mp3";
        static constexpr const char* CORK = "cork.mp3";
        static constexpr const char* SCISSORS = "scissors.mp3";
        static constexpr const char* CHICKEN = "chicken-cry1.mp3";
        static constexpr const char* CHICK = "chick-cry1.mp3";
        static constexpr const char* BTN_CUTE = "blink1.mp3";
        static constexpr const char* CUT = "cut.mp3";
        static constexpr const char* MONKEY_ANGRY = "monkey_angry.mp3";
        static constexpr const char* MONKEY_HAPPY = "monkey_happy.mp3";
        static constexpr const char* TEA_SHORT = "tea_hot_short.mp3";
        static constexpr const char* TITLE_BTN = "title_btn.mp3";
        static constexpr const char* SHOT = "billiard-ball1.mp3";
        static constexpr const char* TEA = "hot_tea.mp3";
        static constexpr const char* THROW = "knife-throw1.mp3";
        static constexpr const char* SHINE = "eye-shine1.mp3";
        static constexpr const char* PAPER = "paper-take2.mp3";
        static constexpr const char* CHALK = "blackboard-choke1.mp3";
        static constexpr const char* CLOCK = "clock.m4a";
        static constexpr const char* LOCKER = "locker.mp3";
        static constexpr const char* F1 = "F1.m4a";
        static constexpr const char* STUDIUM_PEOPLE_GOAL = "people-stadium-cheer1.mp3";
        // DOG names this same file, so both constants give the same sound.
        static constexpr const char* DOG_2 = "dog_2.mp3";
        static constexpr const char* POT = "pot.mp3";
        static constexpr const char* MIX = "mix.m4a";
        static constexpr const char* INCORRECT = "incorrect.mp3";
        static constexpr const char* CAR = "car.mp3";
        static constexpr const char* RANGE = "range.mp3";
        static constexpr const char* DOG = "dog_2.mp3";
        static constexpr const char* OWL = "owl.mp3";
        static constexpr const char* COLLISION = "collision.mp3";
        static constexpr const char* BIRD = "bird.mp3";
        static constexpr const char* BOAT = "boat.m4a";
        static constexpr const char* CAT = "cat7.mp3";
        static constexpr const char* HAMMER = "hammer.m4a";
        static constexpr const char* MAGURO = "maguro.m4a";
        static constexpr const char* GAME_PUSH = "decision3.mp3";
        static constexpr const char* BIRD_CASE_OPEN = "birdCase_open.m4a";
        static constexpr const char* BREAK_GLASS = "glass-break4.mp3";
        static constexpr const char* WATER_BATHTAB = "addwater_bathTab.m4a";
        static constexpr const char* FISHING_FINISH = "fishing_finish.mp3";
        static constexpr const char* WATER_DROP = "water-drop3.mp3";
        static constexpr const char* KNOCK = "knock.m4a";
        static constexpr const char* DRAWER_OPEN = "drawer-open1.m4a";
        static constexpr const char* DECORATION = "decoration.m4a";
        static constexpr const char* BELL_SHORT = "bell.m4a";
        static constexpr const char* BELL_LONG = "choir-christmas.m4a";
        static constexpr const char* FIREWORKS = "fireworks.m4a";
        static constexpr const char* INSERT_COIN = "insert_coin.mp3";
        // The same text as BGM_STAGE_CLEAR. Because play() compares text and not constants,
        // passing this name as music also plays it once without looping.
        static constexpr const char* STAGE_CLEAR = "stageclear.mp3";
        static constexpr const char* TOUCH = "touch.mp3";
        static constexpr const char* CLICK = "click.mp3";
        static constexpr const char* DOOR_CLOSE = "door_close.mp3";
        static constexpr const char* DOOR_OPEN = "door_open.mp3";
        static constexpr const char* ITEM_GET = "itemGet.mp3";
        static constexpr const char* ITEM_GET2 = "itemGet2.mp3";
        static constexpr const char* PASSWORD_INPUT = "password_input.mp3";
        static constexpr const char* PEN_KNOCK = "pen_knock.mp3";
        // WASHING_SPACE uses this file too; a new recording under the same file name changes both
        // sounds.
        static constexpr const char* POURING_WATER = "water.m4a";
        static constexpr const char* REFRIGERATOR_OPEN = "refrigerator_open.mp3";
        static constexpr const char* SCWREW = "screw.m4a";
        static constexpr const char* CORRECT = "correct.mp3";
        static constexpr const char* WASHING_SPACE = "water.m4a";
        static constexpr const char* BTN_PUSH = "btn_push.mp3";
        static constexpr const char* PC_DOWNLOAD = "pc_download.mp3";
        static constexpr const char* GREATE = "greate.mp3";
        static constexpr const char* TVBOARD_OPEN = "tvBoard_open.mp3";
        static constexpr const char* VANITY_BTN = "vanity_btn.mp3";
        static constexpr const char* WATER_CLOSE = "water_close.mp3";
        static constexpr const char* COOKING = "cooking.m4a";
        static constexpr const char* DIAL = "dial.m4a";
        static constexpr const char* FANFARE = "fanfare.m4a";
        // Differs from BGM_TITLE, which is bgm_title.mp3. That one is preloaded in init(), this
        // one is not.
        static constexpr const char* TITLE_BGM = "title_bgm.m4a";
        static constexpr const char* TOILET = "toilet.m4a";
        static constexpr const char* WASHING_MACHINE = "washingMachine.m4a";
        static constexpr const char* WASHING_MACHINE_BTN = "washingMachine_btn.m4a";
        static constexpr const char* CUSHION = "cushion.mp3";
        static constexpr const char* YES_BTN = "yes.mp3";
        static constexpr const char* NO_BTN = "no.mp3";
        static constexpr const char* SWITCHNG = "switching.mp3";
        // The opening sound is an mp3 and the closing one an m4a, so one name cannot be derived
        // from the other by swapping a word.
        static constexpr const char* DOOR_OPEN_LIGHT = "door_open_light.mp3";
        static constexpr const char* DOOR_CLOSE_LIGHT = "door_close_light.m4a";
        static constexpr const char* REMOCOM_ON = "remocon_powerBtn.m4a";
        static constexpr const char* USB_OPEN = "usb_open.mp3";
        static constexpr const char* DIVING = "diving.mp3";
        static constexpr const char* NIGHT = "night.mp3";
        static constexpr const char* KEY_FALL = "key_fall.mp3";
        static constexpr const char* FALL = "stone-rolls1.mp3";
        static constexpr const char* TRUMP = "trump.mp3";
        static constexpr const char* DOOR_OPEN_OLD = "door_open_old.mp3";
        // The piano notes, low C to high C.
        static constexpr const char* LOW_C = "piano_low_c.mp3";
        static constexpr const char* D = "piano_d.mp3";
        static constexpr const char* E = "piano_e.mp3";
        static constexpr const char* F = "piano_f.mp3";
        static constexpr const char* G = "piano_g.mp3";
        static constexpr const char* A = "piano_a.mp3";
        static constexpr const char* B = "piano_b.mp3";
        static constexpr const char* HIGH_C = "piano_high_c.mp3";
    };

    // Ten steps of a fade-out.
    static constexpr int FADE_STEPS = 10;

    // Use this instance for music: a delayed track change compares its number with the counter of
    // the shared object, not with that of the object it was called on.
    static SoundManager* getInstance();
    // Makes a separate, autoreleased object with its own factor and change counter, though it
    // drives the same audio engine.
    static SoundManager* create();
    // Preloads the clear, game and title music.
    bool init() override;

    // Notes the factor; unless music plays, starts the track at factor x bgm / 100,
    // looping (the stage-clear track plays once).
    void play(const std::string& name, float factor);
    // Fades the music out over 1 s and starts `name` 1 s from now, unless another
    // change comes meanwhile.
    void changeBackGroundMusic(const std::string& name, float factor);
    // The one-second fade, which changeBackGroundMusic() relies on to be finished before its new
    // track starts.
    void stopMusic();
    // Lowers the volume in ten equal steps at 0, d/10, ... 9d/10 and stops at the
    // tenth; the volume never goes below 0, even when fades overlap.
    void stopMusic(float seconds);
    // Goes straight to the audio engine. Fade steps and a track change already waiting on the
    // current scene are not held back by it.
    void pauseMusic();
    // Leaves volume and factor as they are, so a bgm setting changed during the pause is not
    // applied here.
    void resumptionMusci();

    // Once, at se x factor / 100 (the effects volume is global).
    void soundEffect(const std::string& name, float factor);
    // The same after `delay` seconds, on the current scene: it dies with that scene.
    void soundEffect(const std::string& name, float factor, float delay);

    // The factor alone, without the player's setting: after play(name, 0.4) with bgm 50 the music
    // runs at 0.2, yet this returns 0.4. Multiply by bgm / 100 to get the engine volume.
    float getDefaultBgmVolume() const { return _defaultBgmVolume; }

    // For tests only: the next getInstance() makes a new instance.
    static void destroyInstanceForTests();

private:
    // Set by play() and at once by changeBackGroundMusic(), so during the silent second it already
    // belongs to the coming track. Stopping the music does not reset it, and it is 0 until the
    // first of those calls.
    float _defaultBgmVolume = 0.0f;
    // Counts the changes of track; only the latest one's track starts.
    unsigned _musicChange = 0;
};
