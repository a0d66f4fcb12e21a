/*
 * Types into text fields through the on-screen keyboard and compares the result with a log kept by
 * the delegate. The delegate answers the field's questions (may attach, insert, delete, detach)
 * and is told of the changes, all written to one list, so a test can check their order as well as
 * their content. The keyboard serves one field at a time, and that shared state is what the
 * attach, detach and removal tests watch. Lengths and deletions count code points, not bytes.
 */
#include "engine/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/Keyboard.h"
#include "engine/Log.h"

using engine::Keyboard;
using engine::TextField;

namespace {

// Writes down what it is asked and told, and refuses what it is set to refuse.
class Delegate : public engine::TextFieldDelegate {
public:
    bool allowAttach(TextField*) override { return say("may attach", !refuseAttach); }
    bool allowDetach(TextField*) override { return say("may detach", !refuseDetach); }
    // Refuses text that has a question mark anywhere in it, which gives the tests an insertion
    // they can have turned down.
    bool allowInsertText(TextField*, const std::string& text) override {
        return say("may insert " + text, text.find('?') == std::string::npos);
    }
    // Receives the code point about to go and refuses when it is exactly one exclamation mark.
    bool allowDeleteBackward(TextField*, const std::string& deleted) override {
        return say("may delete " + deleted, deleted != "!");
    }
    void editBoxEditingDidBegin(TextField*) override { heard.push_back("begin"); }
    void editBoxEditingDidEnd(TextField* field) override { heard.push_back("end with " + field->getString()); }
    void editBoxTextChanged(TextField*, const std::string& text) override { heard.push_back("now " + text); }
    void editBoxReturn(TextField*) override { heard.push_back("return"); }

    std::vector<std::string> heard;
    bool refuseAttach = false;
    bool refuseDetach = false;

private:
    // Logs the question and hands the answer back, so a refusal shows up in the list as the same
    // line with " (no)" after it.
    bool say(const std::string& what, bool answer) {
        heard.push_back(what + (answer ? "" : " (no)"));
        return answer;
    }
};

class TextFieldTest : public WidgetFixture {
protected:
    TextField* makeField() {
        TextField* field = put(TextField::create(engine::Size(640, 250), "frame.png"));
        field->setPosition(320, 500);
        field->setDelegate(&delegate);
        return field;
    }
    // Members: a box still attached at the end tells its delegate on the way out.
    Delegate delegate;
    Delegate other;
};

using Lines = std::vector<std::string>;

}  // namespace

// Typing six code points into a field limited to five asks the delegate about the five that fit,
// not the six typed. The full field then turns "x" down without a question, so no line for it
// appears in the list.
TEST_F(TextFieldTest, TypedIntoThroughTheKeyboardAndItsDelegate) {
    TextField* field = makeField();
    field->setMaxLength(5);
    ASSERT_TRUE(field->attachWithIME());
    EXPECT_TRUE(Keyboard::isOpen());
    EXPECT_EQ(Keyboard::getAttachedField(), field);

    EXPECT_TRUE(Keyboard::type("ハロー!!!"));   // cut to the five that fit
    EXPECT_FALSE(Keyboard::type("x"));         // full: nobody is asked
    EXPECT_FALSE(Keyboard::deleteBackward());  // refused
    // With the limit lifted the full field accepts questions again, so "?" gets as far as the
    // delegate and is refused there.
    field->setMaxLengthEnabled(false);
    EXPECT_FALSE(Keyboard::type("?"));         // refused
    EXPECT_EQ(field->getString(), "ハロー!!");
    // Return is reported first, then the field asks to detach, and the end of editing comes last
    // with the final text.
    EXPECT_TRUE(Keyboard::pressReturn());
    EXPECT_FALSE(Keyboard::isOpen());

    EXPECT_EQ(delegate.heard, (Lines{"may attach", "begin", "may insert ハロー!!", "now ハロー!!", "may delete ! (no)",
                                     "may insert ? (no)", "return", "may detach", "end with ハロー!!"}));
}

TEST_F(TextFieldTest, DeletesWholeCodePoints) {
    TextField* field = makeField();
    // The second character takes three bytes in UTF-8. One deletion must take all three, leaving
    // "a" and not a broken sequence.
    field->setString("aア");
    field->attachWithIME();
    EXPECT_TRUE(Keyboard::deleteBackward());
    EXPECT_EQ(field->getString(), "a");
    EXPECT_TRUE(Keyboard::deleteBackward());
    EXPECT_FALSE(Keyboard::deleteBackward());
    EXPECT_EQ(field->getString(), "");
}

TEST_F(TextFieldTest, ATapOpensTheKeyboardUnlessTheDelegateRefuses) {
    TextField* field = makeField();
    delegate.refuseAttach = true;
    tap({320, 500});
    EXPECT_FALSE(Keyboard::isOpen());

    delegate.refuseAttach = false;
    tap({320, 500});
    EXPECT_TRUE(field->isAttached());

    // The delegate can also hold the keyboard open: close then returns false and the field stays
    // attached.
    delegate.refuseDetach = true;
    EXPECT_FALSE(Keyboard::close());
    EXPECT_TRUE(field->isAttached());
    delegate.refuseDetach = false;
    EXPECT_TRUE(Keyboard::close());
    EXPECT_FALSE(Keyboard::isOpen());
}

TEST_F(TextFieldTest, AHiddenBoxOpensFromCodeAsTheMemoPadDoes) {
    TextField* field = makeField();
    field->setVisible(false);
    // Calls the touch handler directly, since a hidden widget gets no touches. BEGAN does nothing;
    // the keyboard opens on ENDED.
    field->touchDownAction(field, engine::Widget::TouchEventType::BEGAN);
    EXPECT_FALSE(Keyboard::isOpen());
    field->touchDownAction(field, engine::Widget::TouchEventType::ENDED);
    EXPECT_TRUE(field->isAttached());
}

TEST_F(TextFieldTest, AttachingAnotherBoxTakesTheKeyboardFromTheFirst) {
    TextField* first = makeField();
    TextField* second = put(TextField::create(engine::Size(100, 40)));
    second->setDelegate(&other);
    first->attachWithIME();
    Keyboard::type("a");
    ASSERT_TRUE(second->attachWithIME());
    EXPECT_EQ(Keyboard::getAttachedField(), second);
    EXPECT_EQ(delegate.heard.back(), "end with a");

    delegate.heard.clear();
    // A field that refuses to let go keeps the keyboard, so the attach of the other one fails and
    // nothing changes hands.
    other.refuseDetach = true;
    EXPECT_FALSE(first->attachWithIME());
    EXPECT_EQ(Keyboard::getAttachedField(), second);
}

TEST_F(TextFieldTest, ABoxThatLeavesOrDiesClosesItsKeyboard) {
    TextField* field = makeField();
    field->attachWithIME();
    field->removeFromParent();
    EXPECT_FALSE(Keyboard::isOpen());
    EXPECT_EQ(delegate.heard.back(), "end with ");

    // Never added to a scene, so the autorelease pool holds it until the step drains the pool. Its
    // destruction has to close the keyboard, or the keyboard would keep a pointer to a dead field.
    TextField* unplaced = TextField::create();
    unplaced->attachWithIME();
    director()->step();  // the pool lets it go
    EXPECT_FALSE(Keyboard::isOpen());
    engine::LogCapture log;
    EXPECT_FALSE(Keyboard::type("x"));
}

TEST_F(TextFieldTest, TextSetByCodeIsHeldToTheMaximumLength) {
    TextField* field = makeField();
    field->setString("abcdef");
    // Setting a limit cuts the text already there, and later calls to setString are cut as well.
    // Four three-byte characters become three, so the limit counts code points. The delegate hears
    // nothing of changes made from code.
    field->setMaxLength(3);
    EXPECT_EQ(field->getString(), "abc");
    field->setString("アイウエ");
    EXPECT_EQ(field->getString(), "アイウ");
    EXPECT_TRUE(delegate.heard.empty());
}
