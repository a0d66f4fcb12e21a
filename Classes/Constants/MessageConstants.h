/*
 * Holds the wording alone, as constants grouped by the part of the game that shows them; joining
 * texts and picking a language happen in the code that uses them. The Japanese texts and the curly
 * apostrophes are not ASCII, so the file must keep its encoding when edited.
 */
#pragma once
// Texts shown to the player. A Japanese text has a plain name and its English twin
// the same name with EN_; the code that shows one picks by the device language.

namespace MessageConstants {

namespace FrameLayer {
inline constexpr const char* NOT_HINT_MOVIE = "動画の取得に失敗しました。";
inline constexpr const char* EN_NOT_HINT_MOVIE = "Failed to fetch video.";
// The doubled line breaks put an empty line between paragraphs and are part of the layout.
inline constexpr const char* NEW_GAME = "これまでのデータは失われます。\n\nよろしいですか？";
inline constexpr const char* EN_NEW_GAME = "Saved game data will be deleted.\n\nIs it ok?";
inline constexpr const char* SETUP_TWEET = "ツイート準備中・・・。";
inline constexpr const char* EN_SETUP_TWEET = "Getting ready to tweet..";
inline constexpr const char* HINT_MENU = "";
inline constexpr const char* EN_HINT_MENU = "Let's check the hint from the above MENU\n\nwhen it gets stuck in escape!";
inline constexpr const char* TUTORIAL_START = "";
inline constexpr const char* EN_TUTORIAL_START = "";
inline constexpr const char* TUTORIAL_FINISH = "";
inline constexpr const char* EN_TUTORIAL_FINISH = "";
inline constexpr const char* REVIEW = "このゲームは楽しめましたか？\n\nぜひレビューにご協力ください。\n\n今後の開発にとても役立ちます。";
// Lines are broken by hand, even inside a sentence, so a reworded text needs its breaks placed
// anew. The two languages may differ in line count: three text lines in Japanese, four here.
inline constexpr const char* EN_REVIEW = "Did you enjoy the game?\n\nPlease write a review.\n\nWe will make good use of\n\nit for the next game.";
inline constexpr const char* GINGER = "動物たちを探してみよう！\n\n\nタイトル画面に戻ってプレイしよう！";
inline constexpr const char* EN_GINGER = "Let’s find the animals!\n\nGo back to the title, and let’s play!";
inline constexpr const char* ITEM_MAX = "アイテムがいっぱいです。";
inline constexpr const char* EN_ITEM_MAX = "Item is full.";
// From here to the end of this group the texts have English names only, with no Japanese twin to
// pick.
inline constexpr const char* EN_DISC_INSERT = "Please insert coins.";
// The first number groups the texts of one game, falling blocks for 1 and moving past obstacles
// for 2; the second runs from 1 to 3 within it.
inline constexpr const char* EN_GAME_1_1 = "The blocks come down from the above!\n\nDecide the position by sliding the right and left!";
inline constexpr const char* EN_GAME_1_2 = "It will be gone when\n\ncollecting more than three blocks!";
inline constexpr const char* EN_GAME_1_3 = "Clear the all blocks!";
inline constexpr const char* EN_GAME_2_1 = "Tap repeatedly the screen\n\nthen the mivo will be moved!";
inline constexpr const char* EN_GAME_2_2 = "Take care of obstacles and proceed!";
inline constexpr const char* EN_GAME_2_3 = "Let’s get the some parts of the snowman!";
}  // namespace FrameLayer

namespace Common {
// These two are the same in both languages and have no EN_ twin.
inline constexpr const char* UNLOCKED = "UNLOCKED";
inline constexpr const char* ERROR = "ERROR";
}  // namespace Common

namespace GameMachine {
inline constexpr const char* ONE_MORE_PLAY = "また遊ぶ？";
// The twin of ONE_MORE_PLAY, though its name differs by more than the prefix.
inline constexpr const char* EN_PLAY_MORE = "Do you play again?";
inline constexpr const char* INSERT_COIN = "コインを入れてください";
// Same wording as EN_DISC_INSERT above but a separate constant, so a change to one does not reach
// the other.
inline constexpr const char* EN_INSERT_COIN = "Please insert coins.";
inline constexpr const char* POWER = "電源を入れてください";
inline constexpr const char* EN_POWER = "Please turn on the power";
}  // namespace GameMachine

namespace SaveAlert {
// SaveAlert builds its message from NOT_SAVED, one reason and RETRY, and adds the empty lines
// between them itself, so these texts carry no line breaks.
inline constexpr const char* TITLE = "データを保存できません";
inline constexpr const char* EN_TITLE = "Progress cannot be saved";
inline constexpr const char* NOT_SAVED = "ゲームの進み具合を保存できませんでした。";
inline constexpr const char* EN_NOT_SAVED = "Your progress could not be saved.";
inline constexpr const char* NO_SPACE = "端末の空き容量が足りません。";
inline constexpr const char* EN_NO_SPACE = "The device storage is full.";
inline constexpr const char* NOT_WRITABLE = "保存先に書き込むことができません。";
inline constexpr const char* EN_NOT_WRITABLE = "The save folder cannot be written to.";
// The fallback reason: the system's error text is appended in brackets after the full stop.
inline constexpr const char* WRITE_FAILED = "保存先への書き込みに失敗しました。";
inline constexpr const char* EN_WRITE_FAILED = "Writing to the save folder failed.";
// A promise to the player: it holds only while a failed save neither stops the game nor prevents
// later attempts.
inline constexpr const char* RETRY = "このまま遊べます。次に保存するときにもう一度試します。";
inline constexpr const char* EN_RETRY = "You can keep playing; the game tries again at the next save.";
inline constexpr const char* UNREADABLE_TITLE = "保存データを読み込めません";
inline constexpr const char* EN_UNREADABLE_TITLE = "Saved progress cannot be read";
// Opens the second alert's message, followed by one of the three reasons below and then KEPT.
inline constexpr const char* NOT_READ = "保存したゲームの進み具合を読み込めませんでした。";
inline constexpr const char* EN_NOT_READ = "Your saved progress could not be read.";
// Chosen for error 0, a file that was read whole but held nothing readable.
inline constexpr const char* DAMAGED = "保存したファイルが壊れています。";
inline constexpr const char* EN_DAMAGED = "The save file is damaged.";
inline constexpr const char* NOT_READABLE = "保存したファイルを読む許可がありません。";
inline constexpr const char* EN_NOT_READABLE = "The save file may not be read.";
inline constexpr const char* READ_FAILED = "保存先からの読み込みに失敗しました。";
inline constexpr const char* EN_READ_FAILED = "Reading from the save folder failed.";
// Tells the player that the unreadable file stays in place, so code handling such a file must not
// delete or overwrite it.
inline constexpr const char* KEPT = "そのファイルの分は最初からになります。ファイルはそのまま残してあります。";
inline constexpr const char* EN_KEPT = "What it held starts over; the file itself is kept as it was.";
}  // namespace SaveAlert

}  // namespace MessageConstants
