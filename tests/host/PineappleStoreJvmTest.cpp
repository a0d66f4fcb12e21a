// What the store screen asks of the Java host in a real JVM: a ranking entry's
// store page after the go button, nothing after a cancel (plain build only).
#include "Phone/PineappleStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game/Phone/PhoneFixture.h"
#include "JavaHost.h"
#include "engine/HostBridge.h"

namespace {

using Lines = std::vector<std::string>;

class PineappleStoreNoSanitizer : public PhoneViewTest {
protected:
    void SetUp() override {
        PhoneViewTest::SetUp();
        engine::HostBridge::setHostClass(JavaHost::HOST_CLASS);
        store = push(PineappleStore::create());
        // Past the play screen's start step, which asks the host to hide its banners.
        stepFor(2.1f);
        JavaHost::clearCalls();
    }
    engine::Node* front() const { return store->getPoints().at(0); }
    engine::Node* ranking(int n) const { return front()->getChildByTag(2)->getChildByName(std::to_string(n)); }
    engine::Node* confirmButton(int tag) const {
        return front()->getChildByName("message")->getChildByName("alart")->getChildByTag(tag);
    }
    PineappleStore* store = nullptr;
};

TEST_F(PineappleStoreNoSanitizer, TheGoButtonOpensTheEntrysStorePageAndCancelOpensNothing) {
    tapOn(ranking(5));
    stepFor(0.6f);
    tapOn(confirmButton(2));
    stepFor(0.6f);
    EXPECT_EQ(JavaHost::calls(), Lines{});

    tapOn(ranking(5));
    stepFor(0.6f);
    tapOn(confirmButton(1));
    EXPECT_EQ(JavaHost::calls(), Lines{"jumpUrl " + store->getStoreLinks()[4]});
}

}  // namespace
