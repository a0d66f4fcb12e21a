/*
 * Runs a memo pad that is built once from its scene file and then slid in and out of view. Touches
 * become numbered strokes: moves add segments to one node on the sheet, the end of the touch adds
 * a dot if there were none, and finishStroke() moves on to the next number, by which undo and
 * clear find the nodes. While the text box is being edited drawing is suspended, and the finished
 * text is copied to a label. show() turns widget taps off for the slide, and endSlideIn() turns
 * them on again.
 */
#include "Scene/MemoLayer.h"

#include "Common/ChildLookup.h"
#include "Common/RunAfter.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"
#include "Platform/NativeLauncher.h"
#include "engine/Actions.h"
#include "engine/DrawNode.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Touch.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

constexpr engine::Color4F PEN_COLOR{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color4F ERASER_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float MARK_FADE_SECONDS = 0.2f;
constexpr float PAPER_FACTOR = 0.7f;

engine::ActionInterval* eased(engine::ActionInterval* action) {
    return engine::EaseInOut::create(action, MemoLayer::EASE_RATE);
}

}  // namespace

MemoLayer* MemoLayer::create() { return engine::createAutoreleased<MemoLayer>(); }

// A new pad needs no show() here, as init() has already started its slide. With `open` false a
// missing pad comes back as null and none is made.
engine::WeakHandle<MemoLayer> MemoLayer::openOn(engine::Node* scene, bool open) {
    MemoLayer* pad = scene->getChildByName<MemoLayer*>(NAME);
    if (!open) return pad;
    if (pad) {
        pad->show();
        return pad;
    }
    pad = create();
    if (!pad) {
        engine::log("MemoManager::show: the memo pad could not be made");
        return nullptr;
    }
    scene->addChild(pad, MemoManager::MEMO_Z);
    return pad;
}

MemoLayer::~MemoLayer() {
    // The box outlives this layer by a moment while the children go.
    if (_editBox) _editBox->setDelegate(nullptr);
    endSlideIn();
}

bool MemoLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    _root = SceneFiles::load(this, FILE_NAME);
    if (!_root) return false;

    _panel = findChild(_root, Name::OBJ);
    _closeButton = findChild(_panel, Name::CLOSE);
    _penButton = findChild(_panel, Name::BLACK);
    _eraserButton = findChild(_panel, Name::WHITE);
    _clearButton = findChild(_panel, Name::TRASH);
    _undoButton = findChild(_panel, Name::BACK);
    // The same names serve twice: under the panel BACK, LABEL and CLOSE are the undo, text and
    // close buttons, under the root they are the sheet, the note's label and the closing mark. The
    // parent passed decides which one is found.
    _drawingArea = findChild(_root, Name::BACK);
    _textButton = findChild(_panel, Name::LABEL);
    _textLabel = findChild<engine::Text>(_root, Name::LABEL);
    _closingMark = findChild(_root, Name::CLOSE);
    _toolMarker = findChild(_panel, Name::IMAGE);

    if (_textLabel) _textLabel->setFontName(GameManager::getFontName());
    _tools = {_textButton, _clearButton, _penButton, _eraserButton, _undoButton};
    if (_panel) _panel->setPositionY(PANEL_Y);
    if (_textLabel) _textLabel->setTextAreaSize(engine::Size(TEXT_AREA_WIDTH, TEXT_AREA_HEIGHT));
    setName(NAME);
    createEditBox();

    auto bind = [this](engine::Widget* widget, const std::function<void()>& action) {
        if (widget) setWidgetEvent(widget, action);
    };
    bind(_closeButton, [this] { close(); });
    bind(_penButton, [this] { usePen(); });
    bind(_eraserButton, [this] { useEraser(); });
    bind(_undoButton, [this] { remove(); });
    bind(_clearButton, [this] { removeAll(); });
    bind(_textButton, [this] {
        // The box is hidden between edits and cannot be tapped itself, so the button hands it the
        // end of a tap.
        if (_editBox) _editBox->touchDownAction(_editBox, engine::Widget::TouchEventType::ENDED);
    });

    // The pad must be hidden before show(), which does nothing on a visible one.
    setPositionX(HIDDEN_X);
    setVisible(false);
    addChild(_root);
    show();
    return true;
}

void MemoLayer::createEditBox() {
    _editBox = engine::TextField::create(engine::Size(EDIT_BOX_WIDTH, EDIT_BOX_HEIGHT),
                                         Constants::ImageFileName::WHITE);
    // Anchored by its top left corner, the box spans y 1126 down to 876.
    _editBox->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    _editBox->setMaxLength(EDIT_BOX_MAX_LENGTH);
    _editBox->setPosition(0.0f, EDIT_BOX_Y);
    _editBox->setFontSize(TEXT_FONT_SIZE);
    _editBox->setTextColor(engine::Color4B(0, 0, 0, 255));
    _editBox->setPlaceHolderColor(engine::Color4B(0, 0, 0, 255));
    _editBox->setDelegate(this);
    _editBox->setTag(EDIT_BOX_TAG);
    _editBox->setVisible(false);
    if (_drawingArea) {
        _drawingArea->addChild(_editBox);
    } else {
        engine::log("MemoLayer: no sheet to hold the text box; typing is off");
        _editBox->setDelegate(nullptr);
        // With no parent to hold the box the pointer is cleared; the other methods test it before
        // use.
        _editBox = nullptr;
    }
    if (_textLabel) _textLabel->setPositionY(TEXT_LABEL_Y);
    if (_closingMark) {
        _closingMark->setGlobalZOrder(CLOSING_MARK_Z);
        _closingMark->setLocalZOrder(CLOSING_MARK_Z);
    }
}

void MemoLayer::usePen() {
    _color = PEN_COLOR;
    _radius = PEN_RADIUS;
    if (_toolMarker && _penButton) _toolMarker->setPosition(_penButton->getPosition());
}

// Erasing draws in white over what is there, so it makes a numbered stroke like the pen's and can
// be undone the same way.
void MemoLayer::useEraser() {
    _color = ERASER_COLOR;
    _radius = ERASER_RADIUS;
    if (_toolMarker && _eraserButton) _toolMarker->setPosition(_eraserButton->getPosition());
}

// Dims the tools to 51 of 255, a fifth, before lighting the given one; null leaves the whole row
// dim.
void MemoLayer::lightupButton(engine::Widget* widget) {
    for (engine::Widget* tool : _tools)
        if (tool) tool->setOpacity(TOOL_DIM_OPACITY);
    if (widget) widget->setOpacity(255);
}

// A hidden pad declines the touch. The start point lets onTouchMoved() skip moves that have not
// left it.
bool MemoLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    _startPoint = touch->getLocation();
    return isVisible();
}

// Made on first use, so a touch that draws nothing adds no node. The tag is the number
// removeStroke() will search for.
engine::DrawNode* MemoLayer::strokeNode() {
    if (_strokeNode) return _strokeNode;
    if (!_drawingArea) return nullptr;
    _strokeNode = engine::DrawNode::create(STROKE_LINE_WIDTH);
    _strokeNode->setTag(_strokeNumber);
    _drawingArea->addChild(_strokeNode, STROKE_Z);
    return _strokeNode;
}

void MemoLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = touch->getLocation();
    // Zero stands for "no previous point", so the first move of a touch only records where it is;
    // the second can draw the first segment.
    if (!(_previousPoint == engine::Vec2()) && !(at == _startPoint) && !_drawingSuspended) {
        if (engine::DrawNode* node = strokeNode()) {
            node->drawSegment(_previousPoint, at, _radius, _color);
            // Grows by the line width, 2, for each segment, so three segments make 6. Besides the
            // log, it serves the test for zero in onTouchEnded().
            _segmentCount += static_cast<int>(node->getLineWidth());
        }
    }
    _previousPoint = at;
}

void MemoLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // A tap, or a touch with a single move, has drawn no segment and leaves a dot. This must come
    // before finishStroke(), which lets go of the node.
    if (_segmentCount == 0 && !_drawingSuspended) {
        if (engine::DrawNode* node = strokeNode()) node->drawDot(touch->getLocation(), _radius, _color);
    }
    finishStroke();
}

void MemoLayer::onTouchCancelled(engine::Touch*, engine::Event*) {
    // What was drawn stays a stroke of its own, and the next touch starts afresh.
    finishStroke();
}

// Moves on to the next number even when nothing was drawn. Clearing the previous point keeps the
// next touch from being joined to this one by a line.
void MemoLayer::finishStroke() {
    ++_strokeNumber;
    engine::log("count %d", _segmentCount);
    engine::log("draw count %d", _strokeNumber);
    _segmentCount = 0;
    _previousPoint = engine::Vec2();
    _strokeNode = nullptr;
}

void MemoLayer::removeStroke(int stroke) {
    if (!_drawingArea) return;
    // A stroke drawn while drawing was off has no node.
    for (engine::Node* node : _drawingArea->getChildren()) {
        if (node->getTag() == stroke && dynamic_cast<engine::DrawNode*>(node)) {
            if (node == _strokeNode) _strokeNode = nullptr;
            // Removing changes the list being walked, so the method returns at once.
            node->removeFromParent();
            return;
        }
    }
}

void MemoLayer::remove() {
    // An empty sheet has no last stroke: a search for the tag below the first
    // stroke's would take a node that no stroke drew.
    if (_strokeNumber <= 0) return;
    // The counter holds the number of the next stroke: after three strokes it is 3, undo takes tag
    // 2 and leaves 2, which the next touch uses again.
    removeStroke(_strokeNumber - 1);
    --_strokeNumber;
}

void MemoLayer::removeAll() {
    if (_textLabel) _textLabel->setString("");
    if (_editBox) _editBox->setString("");
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TRASH, 1.0f);
    if (_clearButton) {
        engine::Widget* button = _clearButton;
        button->setTouchEnabled(false);
        RunAfter::on(button, CLEAR_LOCK_SECONDS, [button] { button->setTouchEnabled(true); });
    }
    for (int stroke = 0; stroke < _strokeNumber; ++stroke) removeStroke(stroke);
    _strokeNumber = 0;
}

void MemoLayer::keyboardWillShow(const KeyboardInfo&) {}
void MemoLayer::keyboardDidShow(const KeyboardInfo&) {}
void MemoLayer::keyboardWillHide(const KeyboardInfo&) {}
void MemoLayer::keyboardDidHide(const KeyboardInfo&) {}

void MemoLayer::editBoxEditingDidBegin(engine::TextField* box) {
    if (_closingMark) {
        _closingMark->setVisible(true);
        _closingMark->setOpacity(0);
        _closingMark->runAction(engine::FadeIn::create(MARK_FADE_SECONDS));
    }
    box->setVisible(true);
    if (_textLabel) _textLabel->setVisible(false);
    _drawingSuspended = true;
}

void MemoLayer::editBoxEditingDidEnd(engine::TextField* box) {
    const float height = engine::Text::measure(box->getString(), TEXT_FONT_SIZE).height;
    box->setVisible(false);
    if (_textLabel) {
        _textLabel->setVisible(true);
        _textLabel->setString(box->getString());
    }
    if (_closingMark) _closingMark->setVisible(false);
    runAfter(RESUME_DRAWING_SECONDS, [this] { _drawingSuspended = false; });
    // A text 1872 high is scaled by 936 / 1872 = 0.5; one of 936 or less, an empty one too, stays
    // at 1, so the division never meets zero.
    if (_textLabel) _textLabel->setScale(height > TEXT_FIT_HEIGHT ? TEXT_FIT_HEIGHT / height : 1.0f);
}

void MemoLayer::editBoxTextChanged(engine::TextField*, const std::string&) {}
void MemoLayer::editBoxReturn(engine::TextField*) {}

void MemoLayer::show() {
    if (isVisible()) return;
    GameManager::getInstance()->createTouchBlockLayer(SLIDE_SECONDS);
    AdManager::getInstance()->hideNativeMovie();
    NativeLauncher::hideHeaderBanner();
    GameManager::isTouch = true;
    _slidingIn = true;
    if (_root) {
        _root->setOpacity(0);
        _root->runAction(eased(engine::FadeIn::create(SLIDE_SECONDS)));
    }
    setVisible(true);
    runAction(engine::Sequence::create(eased(engine::MoveTo::create(SLIDE_SECONDS, engine::Vec2(0.0f, 0.0f))),
                                       engine::CallFunc::create([this] { endSlideIn(); }),
                                       nullptr));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, PAPER_FACTOR);
}

// The pad counts as visible until the slide ends, so a show() in between does nothing.
void MemoLayer::close() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, PAPER_FACTOR);
    GameManager::getInstance()->createTouchBlockLayer(SLIDE_SECONDS);
    if (_root) _root->runAction(eased(engine::FadeOut::create(SLIDE_SECONDS)));
    runAction(engine::Sequence::create(eased(engine::MoveTo::create(SLIDE_SECONDS, engine::Vec2(HIDDEN_X, 0.0f))),
                                       engine::CallFunc::create([this] {
                                           setVisible(false);
                                           AdManager::getInstance()->showPanelView();
                                           // The pad can be opened from the menu too, and while
                                           // that is up the banner stays hidden.
                                           if (!GameManager::getInstance()->isMenuLayer())
                                               NativeLauncher::showHeaderBanner();
                                       }),
                                       nullptr));
}

// Called from the slide's end, onExit() and the destructor. The guard lets only the first of them
// lower isTouch, so a later call cannot overwrite a value set since.
void MemoLayer::endSlideIn() {
    if (!_slidingIn) return;
    _slidingIn = false;
    GameManager::isTouch = false;
}

void MemoLayer::onExit() {
    // The slide's end dies with the scene; widget taps must not stay off for good.
    endSlideIn();
    BaseLayer::onExit();
}
