#pragma once
// The system keyboard's keys as the phone draws them in the keyboard's panel: the letter layout
// (ten, nine and seven letter keys, shift and delete, the keyboard switches, space and return)
// or the three-column pads of the number, phone and decimal keyboards. It only shows; typing
// goes through the text inputs themselves.

#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/editing/UIKeyboard.h"

typedef struct _cairo cairo_t;

namespace KeyboardDrawing {
// The panel's system keys in `panel` (screen points), in the input mode's language.
void drawKeys(cairo_t* cr, CGRect panel, UIKeyboard::Layout layout, UIReturnKeyType returnKey);
}  // namespace KeyboardDrawing
