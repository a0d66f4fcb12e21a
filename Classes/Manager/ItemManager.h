#pragma once
// The item records, one per row of "Item.csv", and the picture of every item; and
// the one way from the room views, item images and cut-scenes to the play screen's
// item bar. The bar is found anew on every call, on whichever play scene is
// current; with no play scene the calls do nothing and the queries answer 0.
#include <string>

#include "Common/Item.h"
#include "Common/RecordList.h"
#include "Constants/CsvConstants.h"
#include "engine/Node.h"
#include "engine/Types.h"

class ItemListLayer;

class ItemManager : public engine::Node {
public:
    // Item ids, the "id" column of "Item.csv"; 0 is no item. Named here: the items
    // more than one class asks about; an item only one corner knows stays a number
    // in its rule table. A second playthrough's twin of an item is its SECOND_ one.
    enum ItemType : int {
        NONE = 0,
        // The key: several locks take their answer only once it was used.
        KEY = 1001,
        // The match stick and the match box, and the match they make: it lights the
        // shuttle's fuse.
        MATCH_STICK = 1002,
        MATCH_BOX = 1003,
        MATCH = 1004,
        // The carrot: at the horse, and on the ride once fed.
        CARROT = 1005,
        // The cable, the phone, and the phone joined to its cable: plugged in or placed at the shuttle.
        CABLE = 1006,
        PHONE = 1007,
        PHONE_CABLE = 1008,
        // The two coins and the second playthrough's: the green box takes them, the
        // merry-go-round moves on with each.
        FIRST_COIN = 1009,
        SECOND_COIN = 1010,
        // The branch: in the rainbow chest, then in the crocodile's mouth.
        BRANCH = 1011,
        // The ice catcher fills with ice at the exchange; the cone and the ice make
        // the ice-cream cone, given at the exit door.
        ICE_CATCHER = 1012,
        CONE = 1013,
        ICE = 1014,
        ICE_CONE = 1015,
        // The screwdriver takes out both screws; it is in the crocodile chest.
        SCREWDRIVER = 1016,
        // The piggy bank: the hammer breaks it for the second coin.
        BANK = 1017,
        // The binoculars: several locks want them held.
        BINOCULARS = 1018,
        // The rail: in the curry drawer, then under the tricycle's train.
        RAIL = 1019,
        // The hair clipper: the trash box's, for the sheep.
        HAIR_CLIPPER = 1020,
        HAMMER = 1021,
        // The red remote: its zoom view starts the door scene.
        RED_REMOTE = 1022,
        // The blue remote: its zoom view starts the sweater scene, which takes it.
        BLUE_REMOTE = 1023,
        // The blue remote's two batteries, by where they lie.
        CROCODILE_BATTERY = 1024,
        ROCKET_BATTERY = 1025,
        // The red remote's batteries: the sweater scene gives them.
        RED_BATTERY = 1026,
        // The second binoculars: the animals outside the windows; they go once the
        // three window animals are found.
        SECOND_BINOCULARS = 1027,
        SECOND_HAIR_CLIPPER = 1028,
        // The second playthrough's remote: drawn blue and picked up where the blue one
        // lay, but it works as the red remote does (RedRemocon2 starts the door scene).
        SECOND_BLUE_REMOTE = 1029,
        // Its battery, in the rocket drawer.
        SECOND_BATTERY = 1030,
        // The toothbrush: the angel's, for the crocodile's teeth.
        TOOTHBRUSH = 1031,
        AGAIN_COIN = 1032,
        SECOND_CONE = 1033,
        SECOND_SCREWDRIVER = 1034,
    };
    // The bonus animals of the second playthrough, 1101 to 1108: found through the
    // bonus counter, not the item bar.
    enum BonusAnimal : int {
        SHEEP = 1101,
        HORSE = 1102,
        SQUIRREL = 1103,
        WHALE = 1104,
        GIRAFFE = 1105,
        RABBIT = 1106,
        CAT = 1107,
        CROCODILE = 1108,
    };
    // The rows above this id are the bonus animals; the bar shows only those below.
    static constexpr int BONUS_ANIMALS_ABOVE = 1100;

    static ItemManager* getInstance();
    static ItemManager* create();
    bool init() override;

    // The record at position type - 1001. An id off the table, or a table whose row
    // there holds another id, is logged and answered by a record looked up by id
    // (got and used when the table lacks the row).
    Item* getItem(int type);
    // The enlarged picture; the item bar's icon is this name with ".png" appended.
    static std::string getItemFileName(int type);

    // The current play scene's item bar, or null.
    static ItemListLayer* getItemListLayer();

    // Got and saved at once; into the first free slot unless one holds it already;
    // its zoom view opens (with the pick-up sound) unless one is open. With six other
    // items held it stays recorded as got and takes no slot.
    static void addItem(int type);
    // Its slot emptied, recorded as used and saved; the selection cleared if it was it.
    static void removeItem(int type);
    // Its slot emptied and the selection cleared; nothing recorded or saved.
    static void removeForItemListLayer(int type);
    static void setVisible(int type, bool visible);
    // The selected item, 0 when none.
    static int getCurrentItemType();
    // Occupied slots.
    static int getCurrentItemCount();
    static void showItemViewLayer(int type);
    // Closes the zoom view the bar opened last.
    static void closeItemViewLayer();
    // Reloads every slot's picture.
    static void loadTexture();
    // The slot holding the item, inside the bar's "itemList"; (0, 0) when none.
    static engine::Vec2 getItemPosition(int type);

    // For tests only: drops the instance, so the next getInstance() builds its
    // records from the tables of that moment.
    static void destroyInstanceForTests();

private:
    RecordList<Item> _items{CsvConstants::FileName::ITEM, "item", 1001};
};
