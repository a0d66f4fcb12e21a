/*
 * Checks that the kit records initialisations, keeps one delegate per id and kind, and passes a
 * raised callback to the right delegate only. The tests set delegates, raise callbacks by hand and
 * compare what a recording delegate heard. Since the kit's state is process-wide, the fixture
 * resets it around each test.
 */
#include "adkit/RewardedVideo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Implements both delegate interfaces and writes to one list, so a test can check the order of
// rewarded and native callbacks together.
struct RecordingDelegate : adkit::RewardedVideoDelegate, adkit::NativeVideoDelegate {
    std::vector<std::string> heard;
    void prepareSuccess(const std::string& id) override { heard.push_back("prepareSuccess " + id); }
    void startPlaying(const std::string& id, const std::string& name) override {
        heard.push_back("startPlaying " + id + " " + name);
    }
    void finishedPlaying(const std::string& id) override { heard.push_back("finishedPlaying " + id); }
    void failedPlaying(const std::string& id) override { heard.push_back("failedPlaying " + id); }
    void adClose(const std::string& id) override { heard.push_back("adClose " + id); }
    void onNativeMovieAdViewLoadFinish(const std::string& id) override { heard.push_back("loadFinish " + id); }
    void onNativeMovieAdViewLoadError(const std::string& id) override { heard.push_back("loadError " + id); }
};

class RewardedVideoTest : public ::testing::Test {
protected:
    void SetUp() override { adkit::RewardedVideo::reset(); }
    // The delegates are locals of the test bodies and are gone by now; this drops the kit's
    // pointers to them.
    void TearDown() override { adkit::RewardedVideo::reset(); }
};

TEST_F(RewardedVideoTest, RecordsInitialisationsAndTheDelegatePerId) {
    RecordingDelegate delegate;
    adkit::RewardedVideo::initializeWithAppID("a1");
    adkit::RewardedVideo::initializeWithAppID("a1");
    adkit::RewardedVideo::setDelegate("a1", &delegate);
    // The repeated id must appear twice, as initialisations are logged and not merged.
    EXPECT_EQ(adkit::RewardedVideo::initializations(), (std::vector<std::string>{"a1", "a1"}));
    EXPECT_EQ(adkit::RewardedVideo::delegateFor("a1"), &delegate);
    EXPECT_EQ(adkit::RewardedVideo::delegateFor("b2"), nullptr);
    // Setting null is how a delegate is removed; the lookup then answers as it does for an id that
    // was never set.
    adkit::RewardedVideo::setDelegate("a1", nullptr);
    EXPECT_EQ(adkit::RewardedVideo::delegateFor("a1"), nullptr);
}

TEST_F(RewardedVideoTest, EachCallbackReachesOnlyTheDelegateOfItsId) {
    RecordingDelegate delegate;
    RecordingDelegate other;
    adkit::RewardedVideo::setDelegate("a1", &delegate);
    adkit::RewardedVideo::setDelegate("b2", &other);
    // Registered separately from the rewarded delegate, because the two kinds do not share a map.
    // "b2" gets no native one, which the last checks rely on.
    adkit::NativeVideo::setDelegate("a1", &delegate);
    EXPECT_TRUE(adkit::RewardedVideo::raisePrepareSuccess("a1"));
    EXPECT_TRUE(adkit::RewardedVideo::raiseStartPlaying("a1", "reward"));
    EXPECT_TRUE(adkit::RewardedVideo::raiseFinishedPlaying("a1"));
    EXPECT_TRUE(adkit::RewardedVideo::raiseFailedPlaying("a1"));
    EXPECT_TRUE(adkit::RewardedVideo::raiseAdClose("a1"));
    EXPECT_TRUE(adkit::NativeVideo::raiseLoadFinish("a1"));
    EXPECT_TRUE(adkit::NativeVideo::raiseLoadError("a1"));
    // Comparing the whole list catches a missing, repeated or misordered callback as well as a
    // wrong argument.
    EXPECT_EQ(delegate.heard, (std::vector<std::string>{"prepareSuccess a1", "startPlaying a1 reward",
                                                        "finishedPlaying a1", "failedPlaying a1", "adClose a1",
                                                        "loadFinish a1", "loadError a1"}));
    EXPECT_TRUE(other.heard.empty());
    // No native delegate for b2, and no delegate of any kind for c3.
    EXPECT_FALSE(adkit::NativeVideo::raiseLoadFinish("b2"));
    EXPECT_FALSE(adkit::RewardedVideo::raiseAdClose("c3"));
}

}  // namespace
