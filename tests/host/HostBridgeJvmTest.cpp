// The bridge itself against a real JVM (plain build only: a JVM and the address
// sanitizer do not mix).
#include "engine/HostBridge.h"

#include <gtest/gtest.h>

#include <thread>

#include "JavaHost.h"
#include "engine/Log.h"

namespace {

using engine::HostArg;
using engine::HostBridge;
using Lines = std::vector<std::string>;

class HostBridgeNoSanitizer : public ::testing::Test {
protected:
    void SetUp() override {
        HostBridge::setHostClass(JavaHost::HOST_CLASS);
        JavaHost::clearCalls();
    }
    void TearDown() override { HostBridge::setHostClass(JavaHost::HOST_CLASS); }
};

TEST_F(HostBridgeNoSanitizer, TextReachesTheHostWhole) {
    // Beyond the basic plane and with an embedded zero, where modified UTF-8 would differ.
    const std::string text = std::string("\xF0\x9F\x90\x91 ひつじ a\0b", 17);
    EXPECT_TRUE(HostBridge::callStaticVoid("jumpUrl", "(Ljava/lang/String;)V", {HostArg(text)}));
    EXPECT_EQ(JavaHost::calls(), Lines{"jumpUrl " + text});
}

TEST_F(HostBridgeNoSanitizer, ThreadNotAttachedToTheVmIsAttachedForTheCallOnly) {
    jint afterCall = JNI_OK;
    bool called = false;
    std::thread worker([&] {
        called = HostBridge::callStaticVoid("deletePush", "(I)V", {HostArg(1)});
        JNIEnv* env = nullptr;
        afterCall = JavaHost::vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    });
    worker.join();
    EXPECT_TRUE(called);
    EXPECT_EQ(afterCall, JNI_EDETACHED);
    EXPECT_EQ(JavaHost::calls(), Lines{"deletePush 1"});
}

TEST_F(HostBridgeNoSanitizer, MissingClassOrMethodIsLoggedAndTheVmStaysUsable) {
    engine::LogCapture log;
    HostBridge::setHostClass("com/vantor/escape/NoSuchHost");
    EXPECT_FALSE(HostBridge::callStaticVoid("jumpUrl", "(Ljava/lang/String;)V", {HostArg("x")}));
    EXPECT_FALSE(HostBridge::callStaticBool("isFinishRewardedVideoAd", "()Z"));
    HostBridge::setHostClass(JavaHost::HOST_CLASS);
    // Same name, other descriptor: not the host's method.
    EXPECT_FALSE(HostBridge::callStaticVoid("deletePush", "(Ljava/lang/String;)V", {HostArg("1")}));
    EXPECT_EQ(log.lines(), (Lines{"HostBridge: no host class com/vantor/escape/NoSuchHost",
                                  "HostBridge: no host class com/vantor/escape/NoSuchHost",
                                  "HostBridge: the host has no method deletePush(Ljava/lang/String;)V"}));
    // No exception was left pending: the next call goes through.
    EXPECT_TRUE(HostBridge::callStaticVoid("deletePush", "(I)V", {HostArg(1)}));
    EXPECT_FALSE(JavaHost::env()->ExceptionCheck());
    EXPECT_EQ(JavaHost::calls(), Lines{"deletePush 1"});
}

}  // namespace
