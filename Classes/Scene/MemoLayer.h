#pragma once
// The memo pad of the play scene: a sheet that slides in from the right edge, on
// which the player draws with a black pen or a white eraser, undoes the last
// stroke, clears the sheet and types one text note. Closing only slides it away,
// so everything on it stays for the next opening while the play scene lives.
//
// A stroke is the one drawing node of one touch, tagged with its stroke number:
// its segments, or one dot when the touch drew no segment.
#include <string>
#include <vector>

#include "Common/BaseLayer.h"
#include "engine/TextField.h"
#include "engine/Types.h"
#include "engine/WeakHandle.h"

namespace engine {
class DrawNode;
class Node;
class Text;
class Widget;
}  // namespace engine

class MemoLayer : public BaseLayer, public engine::TextFieldDelegate {
public:
    // The layer's name on the current scene, by which MemoManager finds it.
    static constexpr const char* NAME = "MemoLayer";
    static constexpr const char* FILE_NAME = "MemoLayer.csb";

    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float EASE_RATE = 2.0f;
    // Out of view to the right while closed.
    static constexpr float HIDDEN_X = 640.0f;
    static constexpr float PANEL_Y = -100.0f;
    static constexpr int STROKE_Z = 20;
    static constexpr float STROKE_LINE_WIDTH = 2.0f;
    static constexpr float PEN_RADIUS = 3.0f;
    static constexpr float ERASER_RADIUS = 15.0f;
    static constexpr float CLEAR_LOCK_SECONDS = 1.0f;
    // Drawing stays off this long after the keyboard goes.
    static constexpr float RESUME_DRAWING_SECONDS = 0.1f;

    static constexpr float TEXT_AREA_WIDTH = 630.0f;
    static constexpr float TEXT_AREA_HEIGHT = 2272.0f;
    // A text taller than this is shrunk to fit it.
    static constexpr float TEXT_FIT_HEIGHT = 936.0f;
    static constexpr float TEXT_FONT_SIZE = 30.0f;
    static constexpr float EDIT_BOX_WIDTH = 640.0f;
    static constexpr float EDIT_BOX_HEIGHT = 250.0f;
    static constexpr float EDIT_BOX_Y = 1126.0f;
    static constexpr float TEXT_LABEL_Y = 1116.0f;
    static constexpr int EDIT_BOX_MAX_LENGTH = 1000;
    static constexpr int EDIT_BOX_TAG = -2;
    // The closing mark lies over the keyboard's text box.
    static constexpr int CLOSING_MARK_Z = 110;

    static constexpr uint8_t TOOL_DIM_OPACITY = 51;

    // What the keyboard notices carry; nothing here reads it.
    struct KeyboardInfo {
        engine::Rect begin;
        engine::Rect end;
        float duration = 0.0f;
    };

    static MemoLayer* create();
    // MemoManager::show on `scene`: its pad, and with `open` slid in, or made and
    // added the first time.
    static engine::WeakHandle<MemoLayer> openOn(engine::Node* scene, bool open);
    MemoLayer() = default;
    ~MemoLayer() override;
    using BaseLayer::init;
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onExit() override;

    virtual void keyboardWillShow(const KeyboardInfo& info);
    virtual void keyboardDidShow(const KeyboardInfo& info);
    virtual void keyboardWillHide(const KeyboardInfo& info);
    virtual void keyboardDidHide(const KeyboardInfo& info);

    void editBoxEditingDidBegin(engine::TextField* box) override;
    void editBoxEditingDidEnd(engine::TextField* box) override;
    void editBoxTextChanged(engine::TextField* box, const std::string& text) override;
    void editBoxReturn(engine::TextField* box) override;

    // Slides in when hidden; nothing on a visible pad.
    void show();
    void close();
    // Undoes the last stroke.
    void remove();
    // Clears the sheet and the text.
    void removeAll();
    void lightupButton(engine::Widget* widget);

    const engine::Color4F& getColor() const { return _color; }
    float getRadius() const { return _radius; }
    int getStrokeNumber() const { return _strokeNumber; }
    bool isDrawingSuspended() const { return _drawingSuspended; }
    engine::Widget* getDrawingArea() const { return _drawingArea; }
    engine::TextField* getEditBox() const { return _editBox; }
    engine::Text* getTextLabel() const { return _textLabel; }

private:
    void createEditBox();
    void usePen();
    void useEraser();
    // The current stroke's drawing node, put on the sheet by its first segment or dot.
    engine::DrawNode* strokeNode();
    // Removes the stroke's node, if it drew one; never a node no stroke drew.
    void removeStroke(int stroke);
    void finishStroke();
    // Widget taps back on, once, when the slide-in ends or can no longer end.
    void endSlideIn();

    engine::Node* _root = nullptr;
    engine::Widget* _panel = nullptr;
    engine::Widget* _closeButton = nullptr;
    engine::Widget* _penButton = nullptr;
    engine::Widget* _eraserButton = nullptr;
    engine::Widget* _clearButton = nullptr;
    engine::Widget* _undoButton = nullptr;
    engine::Widget* _drawingArea = nullptr;
    engine::Widget* _textButton = nullptr;
    engine::Text* _textLabel = nullptr;
    engine::Widget* _closingMark = nullptr;
    engine::Widget* _toolMarker = nullptr;
    std::vector<engine::Widget*> _tools;
    engine::TextField* _editBox = nullptr;

    engine::Color4F _color{0.0f, 0.0f, 0.0f, 1.0f};
    float _radius = PEN_RADIUS;
    bool _drawingSuspended = false;
    engine::Vec2 _startPoint;
    engine::Vec2 _previousPoint;
    int _segmentCount = 0;
    int _strokeNumber = 0;
    // Null between touches; owned by the sheet.
    engine::DrawNode* _strokeNode = nullptr;
    // Between show() and the end of its slide, while GameManager::isTouch is raised.
    bool _slidingIn = false;
};
