#pragma once
// The phone's app store screen. Today's list holds the two mini-game apps (their
// buttons read "OPEN" or "GET"; a tap opens the game, or the store password for
// the second app before it is installed); the ranking list holds thirteen more
// apps, each opening its store page after a confirmation. Like the phone, the
// screen shows each mini-game's one-time reward picture.
#include <array>
#include <string>

#include "Room/CloseUpLayer.h"

namespace engine {
class Text;
class Widget;
}  // namespace engine

class PineappleStore : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "PineappleStore.csb";
    static constexpr const char* OPEN = "OPEN";
    static constexpr const char* GET = "GET";
    static constexpr int TODAYS_LIST = 1;
    static constexpr int RANKING_LIST = 2;
    static constexpr int GO_BUTTON = 1;
    static constexpr int CANCEL_BUTTON = 2;
    static constexpr int APP_COUNT = 13;
    static constexpr float SCROLL_BAR_WIDTH = 5.0f;
    static constexpr float ALART_BLOCK = 0.5f;
    static constexpr float ALART_FADE = 0.5f;
    static constexpr float INSTALL_BLOCK = 10.0f;
    static constexpr float INSTALL_MESSAGE_SECONDS = 3.0f;

    static constexpr std::array<const char*, 2> GAME_NAMES_EN = {"Falling Blocks", "Mivo's Walk"};
    static constexpr std::array<const char*, APP_COUNT> APP_NAMES_EN = {
        "Snow Globe Escape", "Candy Factory", "Night Train",     "Tiny Aquarium",  "Paper Planes",
        "Rainbow Farm",      "Clock Tower",   "Space Bakery",    "Forest Library", "Lantern Festival",
        "Robot Garden",      "Ice Palace",    "Treasure Island",
    };
    static constexpr const char* GO_STORE_JP = "ストアに移動します。\n\nよろしいですか？";
    static constexpr const char* GO_STORE_EN = "Move to a store.\n\nOK?";
    static constexpr const char* START_INSTALL_JP = "インストールを開始します";
    static constexpr const char* START_INSTALL_EN = "Start installation.";
    static constexpr const char* DEFALUT_MESSAGE_JP = "このアプリを入手するには\n\nパスワードが必要です";
    static constexpr const char* DEFALUT_MESSAGE_EN = "You need the password\n\nto get this app.";
    static constexpr const char* ERROR_MESSAGE_JP = "パスワードが違います";
    static constexpr const char* ERROR_MESSAGE_EN = "Incorrect.";
    static constexpr std::array<const char*, 6> PASSWORD = {"0", "5", "2", "6", "1", "9"};

    // Null when init fails.
    static PineappleStore* create();
    using ObjectLayer::init;
    bool init() override;
    void update(float dt) override;
    // Only the pending reward picture.
    void loadLayer() override;

    void setupTodaysApp();
    void setupRankingApp();
    // The store password over the screen.
    void showAlart();
    // The confirmation before `address` opens.
    void showAlart(const std::string& address);
    void closeAlart(engine::Widget* widget);
    void showInstallMessage();
    void showErrorMessage();
    // The message: "label" in "alart" in "alart" of "front".
    engine::Text* getAlartLabel() const;
    void setAlartMessage(const std::string& text);
    // Pops the screen off the play screen.
    void close();
    using ObjectLayer::close;

    const std::array<std::string, APP_COUNT>& getStoreLinks() const { return storeLinks; }

private:
    void openGame(int game);

    std::array<std::string, APP_COUNT> storeLinks;
};
