#pragma once
// The phone store's letter-dial password: seven dials of five letters each, laid
// over the phone (not pushed on the view stack). Once the dials show the accepted
// word and the player has let them be for a moment, condition 2009 is completed,
// the installation is announced and the entry goes, refreshing the views below.
// The letters set live here for the whole run (kept across openings, not saved)
// and a new game sets them back to the first letter of every row.
#include <array>
#include <string>

#include "Common/EnteredValues.h"
#include "Room/CloseUpLayer.h"
#include "engine/Vector.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class StoreInput : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "StoreInput.csb";
    static constexpr int DIAL_COUNT = 7;
    static constexpr int LETTERS_PER_DIAL = 5;
    // Dial i shows row i; a tap moves on to the next letter, after the fifth back to the first.
    static constexpr std::array<std::array<const char*, LETTERS_PER_DIAL>, DIAL_COUNT> PATTERN = {{
        {"U", "M", "I", "X", "B"},
        {"N", "P", "C", "Y", "I"},
        {"I", "A", "L", "S", "Q"},
        {"C", "B", "A", "P", "S"},
        {"O", "T", "U", "I", "H"},
        {"R", "E", "N", "L", "K"},
        {"N", "Y", "G", "M", "Z"},
    }};
    // Defined in this order so the copy below always sees its source.
    inline static const std::array<std::string, DIAL_COUNT> DEFAULT_PASSWORDS = {"U", "N", "I", "C", "O", "R", "N"};
    inline static EnteredValues<std::array<std::string, DIAL_COUNT>> currentPassword{DEFAULT_PASSWORDS};
    inline static const std::array<std::string, DIAL_COUNT> CORRECT_PASSWORDS = {"M", "I", "S", "C", "H", "E", "N"};

    static constexpr const char* DEFALUT_MESSAGE_JP = "このアプリを入手するには\n\nパスワードが必要です";
    static constexpr const char* DEFALUT_MESSAGE_EN = "You need the password\n\nto get this app.";
    static constexpr const char* START_INSTALL_JP = "インストールを開始します";
    static constexpr const char* START_INSTALL_EN = "Start installation.";
    static constexpr const char* ERROR_MESSAGE_JP = "パスワードが違います";
    static constexpr const char* ERROR_MESSAGE_EN = "Incorrect.";

    // The word is taken once the last dial tap is more than this old, so a player
    // turning a dial past the right letter is not stopped on it.
    static constexpr float SETTLE_SECONDS = 0.3f;
    static constexpr float ACCEPT_BLOCK = 1.0f;
    static constexpr float INSTALL_BLOCK = 9.5f;
    static constexpr float INSTALL_MESSAGE_SECONDS = 2.5f;

    // Null when init fails.
    static StoreInput* create();
    using ObjectLayer::init;
    bool init() override;
    void update(float dt) override;
    void loadLayer() override;
    void onExit() override;

    // The entry refreshes the play screen's visible views and goes.
    void close();
    using ObjectLayer::close;
    void showInstallMessage();
    void showErrorMessage();
    // The message: "label" in "alart" of "front".
    engine::Text* getAlartLabel() const;
    void setAlartMessage(const std::string& text);

    const engine::Vector<engine::Button*>& getDials() const { return dials; }

private:
    void setupButton(engine::Button* dial);
    void setNextString(engine::Button* dial, int index);
    static bool matches();

    engine::Vector<engine::Button*> dials;
    // The play screen's back button is off because of this entry.
    bool holdsBackButton = false;
};
