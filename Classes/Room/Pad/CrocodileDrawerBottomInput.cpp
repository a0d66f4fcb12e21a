/*
 * Binds the same advance action to every numbered piece found in a swatch, so tapping any of them
 * changes the whole swatch.
 */
#include "Room/Pad/CrocodileDrawerBottomInput.h"

#include "Common/Common.h"
#include "engine/Widget.h"

void CrocodileDrawerBottomInput::bindSwatch(engine::Widget* swatch, const std::function<void()>& advance) {
    for (int k = 1; k <= MAX_PIECES; ++k)
        if (auto* piece = swatch->getChildByName<engine::Widget*>(Vantor::Common::to_string(k)))
            bindElement(piece, advance);
}
