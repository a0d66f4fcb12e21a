/*
 * Checks the bridge to the Java host while no virtual machine is attached: calls are refused and
 * answer false, arguments are matched against the method descriptor, and text is converted between
 * UTF-8 and UTF-16. A call that fits its descriptor ends quietly here, while one that does not fit
 * leaves a log line. The host class name is static, so the test that changes it puts the default
 * back.
 */
#include "engine/HostBridge.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

using engine::HostArg;
using engine::HostBridge;

namespace {

class HostBridgeTest : public ::testing::Test {
protected:
    // The VM pointer is static and outlives a test, so it is cleared before each one.
    void SetUp() override { HostBridge::setJavaVM(nullptr); }
};

TEST_F(HostBridgeTest, WithoutVmEveryCallDoesNothingAndQueriesAnswerFalse) {
    engine::LogCapture log;
    EXPECT_FALSE(HostBridge::callStaticVoid("jumpUrl", "(Ljava/lang/String;)V", {HostArg("https://example.com/")}));
    EXPECT_FALSE(HostBridge::callStaticVoid("push", "(Ljava/lang/String;II)V", {HostArg("abc"), HostArg(8), HostArg(1)}));
    EXPECT_FALSE(HostBridge::callStaticVoid("hideFooterBanner", "()V"));
    EXPECT_FALSE(HostBridge::callStaticBool("isLoadedRewardedVideoAd", "()Z"));
    // No host is the desktop's normal state, not a fault worth a line per call.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(HostBridgeTest, ArgumentsThatDoNotFitTheDescriptorAreRefusedWithALogLine) {
    struct Case {
        const char* descriptor;
        std::vector<HostArg> args;
    };
    // The rows break the match in different ways: wrong type, too few arguments, too many, wrong
    // return type, no descriptor at all, and an object class other than String.
    const Case cases[] = {
        {"(I)V", {HostArg("text")}},
        {"(Ljava/lang/String;)V", {HostArg(1)}},
        {"(Ljava/lang/String;II)V", {HostArg("abc"), HostArg(8)}},
        {"()V", {HostArg(1)}},
        {"()Z", {}},  // a void call of a boolean method
        {"", {}},
        {"(Ljava/lang/Object;)V", {HostArg("x")}},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row keeps the line of one row from satisfying the next.
        engine::LogCapture log;
        EXPECT_FALSE(HostBridge::callStaticVoid("m", c.descriptor, c.args)) << c.descriptor;
        EXPECT_TRUE(log.contains("do not fit")) << c.descriptor;
    }
    engine::LogCapture log;
    EXPECT_FALSE(HostBridge::callStaticBool("q", "()V"));
    EXPECT_TRUE(log.contains("arguments of q do not fit ()V"));
}

TEST_F(HostBridgeTest, HostClassIsSettable) {
    EXPECT_EQ(HostBridge::getHostClass(), HostBridge::DEFAULT_HOST_CLASS);
    HostBridge::setHostClass("com/vantor/escape/BasicHost");
    EXPECT_EQ(HostBridge::getHostClass(), "com/vantor/escape/BasicHost");
    HostBridge::setHostClass(HostBridge::DEFAULT_HOST_CLASS);
}

TEST_F(HostBridgeTest, TextRoundTripsThroughThePlatformEncoding) {
    // The last text is built with an explicit length of 3, as a bare literal would end at its NUL.
    const std::string texts[] = {"", "abc", "動画の取得に失敗しました。", "caf\xC3\xA9", "\xF0\x9F\x90\x91 sheep",
                                 std::string("a\0b", 3)};
    for (const std::string& text : texts) {
        std::u16string wide = HostBridge::utf8ToUtf16(text);
        EXPECT_EQ(HostBridge::utf16ToUtf8(wide.data(), wide.size()), text);
    }
    EXPECT_EQ(HostBridge::utf8ToUtf16("\xF0\x9F\x90\x91"), std::u16string(u"\U0001F411"));
    // U+1F411 lies above U+FFFF and takes a surrogate pair, D83D DC11.
    EXPECT_EQ(HostBridge::utf8ToUtf16("\xF0\x9F\x90\x91").size(), 2u);
}

TEST_F(HostBridgeTest, MalformedTextBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // The number of replacements matters: a valid but unfinished prefix such as E3 81 collapses
    // into one, while in ED A0 80 the A0 may not follow ED, so each byte is replaced separately.
    const Case cases[] = {
        {"a\xFF" "b", u"a\uFFFDb"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},          // overlong slash
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
        {"\xE3\x81", u"\uFFFD"},                // cut short at the end
        {"\xE3\x81" "a", u"\uFFFDa"},           // cut short in the middle
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(HostBridge::utf8ToUtf16(c.utf8), c.utf16);

    // D800 has no low half after it and DC00 no high half before it, so each becomes U+FFFD, which
    // is EF BF BD in UTF-8.
    const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00};
    EXPECT_EQ(HostBridge::utf16ToUtf8(lone, 4), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

TEST_F(HostBridgeTest, TextFromNoHostStringIsEmpty) {
    EXPECT_EQ(HostBridge::textFromHost(nullptr, nullptr), "");
}

}  // namespace
