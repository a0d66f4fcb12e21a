#pragma once
// The puzzle progress: one condition record per row of "Condition.csv", the choice
// of the current hint, the hint reward, the new-game reset and the reset of the
// second playthrough's bonus hunt.
#include <array>
#include <string>

#include "Common/Condition.h"
#include "Common/RecordList.h"
#include "Constants/CsvConstants.h"
#include "engine/Node.h"

class Hint;
namespace engine {
class Node;
}

class ProgressManager : public engine::Node {
public:
    // Condition ids, the "id" column of "Condition.csv" (2001 and up). Named here:
    // the ids more than one class asks about; a corner's own ids stay numbers in
    // its rule table, and a lock pad's own CONDITION stays in the pad. The second
    // playthrough's repeat of a step is its _AGAIN one.
    enum ConditionType : int {
        // The first-play tutorial has been seen.
        TUTORIAL_SEEN = 2001,
        // The game has been cleared once: the second playthrough is on.
        CLEARED = 2002,
        // The falling-block game and the tap-to-walk game cleared.
        FIRST_GAME_CLEARED = 2003,
        SECOND_GAME_CLEARED = 2004,
        // The phone: its pattern lock solved, its second app installed, the store password accepted.
        PHONE_UNLOCKED = 2007,
        SECOND_APP_INSTALLED = 2008,
        STORE_PASSWORD_ACCEPTED = 2009,
        // The mini-games' reward pictures shown on the phone or the store screen.
        FIRST_REWARD_SHOWN = 2016,
        SECOND_REWARD_SHOWN = 2017,
        // The rainbow chest's bottom lock (both halves) and top lock, and the sheep
        // drawer's flag lock (below): once all three are solved the binoculars go.
        RAINBOW_BOTTOM_SOLVED = 2023,
        RAINBOW_TOP_SOLVED = 2025,
        // The bed's screw and the sheep pen's are out: the screwdriver goes with the second.
        BED_SCREW_OUT = 2027,
        SHEEP_SCREW_OUT = 2028,
        // The bed and the sheep pen have been opened.
        BED_OPENED = 2029,
        SHEEP_PEN_OPENED = 2030,
        // The light is on: the room's dark covers are gone.
        LIGHT_ON = 2031,
        // The rocket has launched.
        ROCKET_LAUNCHED = 2032,
        // The board has come down.
        BOARD_DOWN = 2038,
        // The sweater has been taken off the sweater door.
        SWEATER_TAKEN = 2041,
        SHEEP_DRAWER_SOLVED = 2043,
        // The red remote used, and the second playthrough's: the trash box opens.
        RED_REMOTE_USED = 2049,
        // The green box has been opened.
        GREEN_BOX_OPENED = 2051,
        // The merry-go-round's second and third stages, one per coin.
        MERRY_GO_ROUND_STAGE_2 = 2052,
        MERRY_GO_ROUND_STAGE_3 = 2053,
        BED_OPENED_AGAIN = 2101,
        SHEEP_PEN_OPENED_AGAIN = 2102,
        BED_SCREW_OUT_AGAIN = 2103,
        SHEEP_SCREW_OUT_AGAIN = 2104,
        SECOND_RED_REMOTE_USED = 2105,
        MERRY_GO_ROUND_STAGE_3_AGAIN = 2106,
    };
    // The two fusuma slots.
    enum FusumaType : int { FUSUMA_1 = 1, FUSUMA_2 = 2 };

    static ProgressManager* getInstance();
    static ProgressManager* create();
    bool init() override;

    // The record at position type - 2001. An id off the table, or a table whose row
    // there holds another id, is logged and answered by a record looked up by id
    // (complete when the table lacks the row).
    Condition* getCondition(int type);
    // Marks the condition and saves every table.
    void complateCondition(int type);
    // Condition CLEARED, read afresh.
    static bool isCleared();

    // The first hint, in table order, none of whose ids is met yet; the last hint
    // when every one has a met id. Autoreleased.
    Hint* getHint();
    // How a hint's card is made; given at start-up, so the manager knows no view.
    using HintCardFactory = engine::Node* (*)(Hint* hint);
    static void setHintCardFactory(HintCardFactory factory);
    // Opens the current hint, shows it on the hint card and saves.
    void provideIncentive();

    // New game: every flag of the hint, item and condition tables, the play
    // counters, the lock pads and the remote controls back to their start.
    void resetAllData();
    // Counts the new games of this process: a play scene remembers the one it began
    // under and, once a new game has come since, no longer saves its counters.
    static int getNewGameGeneration() { return newGameGeneration; }
    // After a clear: the bonus animals, the second playthrough's items and its
    // conditions start over; the solved room stays.
    void resetGingerBread();

    std::string getFusumaFileName(int type) const;
    void setFusumaValue(int type, int bits);
    bool getFusumaFlg(int type, int bit) const;

    // For tests only: drops the instance, so the next getInstance() builds its
    // records from the tables of that moment.
    static void destroyInstanceForTests();

private:
    void resetFusuma();
    int fusumaValue(int type) const;

    inline static int newGameGeneration = 0;
    RecordList<Condition> _conditions{CsvConstants::FileName::CONDITION, "condition", 2001};
    std::array<int, 2> _fusumaValues = {100, 200};
};
