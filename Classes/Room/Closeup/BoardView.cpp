#include "Room/Closeup/BoardView.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Room/Closeup/SoftCreamView.h"
#include "Room/Pad/BoardInput.h"
#include "Room/Pad/SoftCreamInput.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void BoardView::setupObjects() {
    obj = child(Name::OBJ);
    board = child(Name::BOARD);
    bindTap(obj, [this] {
        if (isOpaque(board))
            showNextLayer(SoftCreamView::create());
        else
            showNextLayer(BoardInput::create());
    });
}

void BoardView::loadLayer() {
    setOpaque(board, done(ProgressManager::BOARD_DOWN));
    playOnce(done(BoardInput::CONDITION), ProgressManager::BOARD_DOWN, [this] { open(); });
    if (board) {
        if (done(SoftCreamInput::CONDITION))
            tintSwatches(board, SoftCreamInput::CORRECT_COLOR_TYPES, &SoftCreamInput::getColor);
        else
            tintSwatches(board, SoftCreamInput::currentColorTypes, &SoftCreamInput::getColor);
    }
    // The bars as entered, solved or not.
    showBarHint(front(), BoardInput::currentBarList, BoardInput::LAST_POSITION);
}

void BoardView::open() {
    if (board) board->runAction(engine::FadeIn::create(BOARD_FADE));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::FALL, 1.0f, FALL_SOUND_DELAY);
    loadLayer();
    // The rule has made the board opaque; the fade, which takes hold at the next
    // frame, brings it down from nothing instead.
    setOpaque(board, false);
}
