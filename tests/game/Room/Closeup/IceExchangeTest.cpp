/*
 * Runs the same two tests on both soft cream views, which must exchange the ice catcher for ice in
 * the same way.
 */
#include "Room/Closeup/IceExchange.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/SoftCreamLeft.h"
#include "Room/Closeup/SoftCreamRight.h"

namespace {

constexpr int ICE_CATCHER = 1012;
constexpr int ICE = 1014;

template <class View>
class IceExchangeTest : public CornerTest {
protected:
    bool ignoringInput() const { return GameManager::getInstance()->getInteractionBlocker() != nullptr; }
};

using Views = ::testing::Types<SoftCreamLeft, SoftCreamRight>;
TYPED_TEST_SUITE(IceExchangeTest, Views);

// Inherited fixture members need this-> here because the base class depends on TypeParam.
TYPED_TEST(IceExchangeTest, WithoutTheIceCatcherATapDoesNothing) {
    TypeParam* view = this->push(TypeParam::create());
    tapOn(view->getPoints().at(0));
    EXPECT_FALSE(this->ignoringInput());
    this->stepFor(2.5f);
    EXPECT_FALSE(this->got(ICE));
}

TYPED_TEST(IceExchangeTest, TheIceCatcherIsExchangedForIceTwoSecondsAfterTheTapOnce) {
    TypeParam* view = this->push(TypeParam::create());
    this->select(ICE_CATCHER);
    tapOn(view->getPoints().at(0));
    EXPECT_TRUE(this->ignoringInput());
    // At 1.95 s nothing has been exchanged and at 2.05 s both records have changed. Input is held
    // a little longer and is free by 2.25 s, when the action picture has gone as well.
    this->stepFor(1.95f);
    EXPECT_FALSE(this->got(ICE));
    EXPECT_EQ(this->part(view, "action_")->getOpacity(), 255);
    this->stepFor(0.1f);
    EXPECT_TRUE(this->used(ICE_CATCHER));
    EXPECT_TRUE(this->got(ICE));
    EXPECT_TRUE(this->ignoringInput());
    this->stepFor(0.2f);
    EXPECT_FALSE(this->ignoringInput());
    EXPECT_EQ(this->part(view, "action_")->getOpacity(), 0);
    // The item view is closed and given time to go, so the last tap reaches the soft cream view.
    ItemManager::closeItemViewLayer();
    this->stepFor(1.1f);
    // Used up: a tap does nothing now.
    tapOn(view->getPoints().at(0));
    EXPECT_FALSE(this->ignoringInput());
}

}  // namespace
