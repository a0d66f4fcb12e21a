#pragma once
// Every call from the game to the host activity. Without a host (or when the host
// lacks a method) a call does nothing and a query answers false.
#include <string>
#include <vector>

#include "engine/Types.h"

class NativeLauncher {
public:
    // The share text of openTweetDialog, Japanese and English.
    static constexpr const char* TWEET_MESSAGE =
        "おもちゃ部屋からの脱出に挑戦中！ #VantorEscape https://store.example.com/app/com.vantor.escape";
    static constexpr const char* EN_TWEET_MESSAGE =
        "I'm trying to escape from the toy room! #VantorEscape https://store.example.com/app/com.vantor.escape";

    struct Url {
        // This game's store page.
        static constexpr const char* MIVO = "https://store.example.com/app/com.vantor.escape";
        // The maker's developer page in the store, and its page on a social network.
        static constexpr const char* ABOUT_AS = "https://store.example.com/developer/vantor-games";
        static constexpr const char* TWITTER = "https://social.example.org/vantorgames";
        // The store pages of the maker's other games.
        static constexpr const char* ESCAPE_BAKERY = "https://store.example.com/app/com.vantor.bakery";
        static constexpr const char* ESCAPE_AQUARIUM = "https://store.example.com/app/com.vantor.aquarium";
        static constexpr const char* ESCAPE_LIBRARY = "https://store.example.com/app/com.vantor.library";
        static constexpr const char* ESCAPE_GREENHOUSE = "https://store.example.com/app/com.vantor.greenhouse";
        static constexpr const char* ESCAPE_NIGHT_TRAIN = "https://store.example.com/app/com.vantor.nighttrain";
        static constexpr const char* ESCAPE_LIGHTHOUSE = "https://store.example.com/app/com.vantor.lighthouse";
        static constexpr const char* ESCAPE_CIRCUS = "https://store.example.com/app/com.vantor.circus";
        static constexpr const char* ESCAPE_CASTLE = "https://store.example.com/app/com.vantor.castle";
        static constexpr const char* ESCAPE_SNOW_LODGE = "https://store.example.com/app/com.vantor.snowlodge";
        static constexpr const char* ESCAPE_CLOCK_TOWER = "https://store.example.com/app/com.vantor.clocktower";
        static constexpr const char* ESCAPE_BEACH_HOUSE = "https://store.example.com/app/com.vantor.beachhouse";
        static constexpr const char* ESCAPE_MUSEUM = "https://store.example.com/app/com.vantor.museum";
        static constexpr const char* ESCAPE_SCHOOL = "https://store.example.com/app/com.vantor.school";
        static constexpr const char* ESCAPE_KITCHEN = "https://store.example.com/app/com.vantor.kitchen";
        static constexpr const char* ESCAPE_GARDEN = "https://store.example.com/app/com.vantor.garden";
        static constexpr const char* ESCAPE_OBSERVATORY = "https://store.example.com/app/com.vantor.observatory";
        static constexpr const char* ESCAPE_CANDY_SHOP = "https://store.example.com/app/com.vantor.candyshop";
        static constexpr const char* OTHER_GAMES[] = {
            ESCAPE_BAKERY,     ESCAPE_AQUARIUM,    ESCAPE_LIBRARY,     ESCAPE_GREENHOUSE, ESCAPE_NIGHT_TRAIN,
            ESCAPE_LIGHTHOUSE, ESCAPE_CIRCUS,      ESCAPE_CASTLE,      ESCAPE_SNOW_LODGE, ESCAPE_CLOCK_TOWER,
            ESCAPE_BEACH_HOUSE, ESCAPE_MUSEUM,     ESCAPE_SCHOOL,      ESCAPE_KITCHEN,    ESCAPE_GARDEN,
            ESCAPE_OBSERVATORY, ESCAPE_CANDY_SHOP,
        };
    };

    static void jumpUrl(const std::string& url);
    // The host takes the text with its own fixed numbers; ours are not passed on.
    static void push(int delay, const std::string& text, int id);
    static void cancel();

    // No banner is ever shown: the show calls hide as well.
    static void showFooterBanner();
    static void hideFooterBanner();
    static void showHeaderBanner();
    static void hideHeaderBanner();

    static void showPanelView1();
    static void showPanelView2();
    static void showPanelView3();
    static void showPanelView4();
    static void showPanelView5();
    static void showPanelView6();
    static void hidePanelView1();
    static void hidePanelView2();
    static void hidePanelView3();
    static void hidePanelView4();
    static void hidePanelView5();
    static void hidePanelView6();

    static void createBanner();
    // Calls the host in `percent` of a hundred cases, by the engine's random source.
    static void showIntersAd(int percent);
    static void showAdfurikunPopup();
    static void openTweetDialog();
    // The share text for the device language.
    static const char* tweetMessage();
    static void setupMovie();
    static void showMovie();
    static void otherApp();
    static void showRewardedVideoAd();
    static bool isLoadedRewardedVideoAd();
    static bool isFinishRewardedVideoAd();

    // Nothing to do on this platform.
    static void setupNotification() {}
    static void showReviewAlart() {}
    static void hideNativeAdvance() {}
    static bool isPhoneX() { return false; }
    static engine::Size getScreenSize() { return {0, 0}; }
    static std::vector<float> getCGRectArray(float x, float y, float width, float height);
};
