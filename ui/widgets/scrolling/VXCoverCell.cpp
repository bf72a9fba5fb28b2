/*
 * Clears a cover's background and turns clipping off once base initialisation has run.
 */
#include "ui/widgets/scrolling/VXCoverCell.h"

void VXCoverCell::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::clearColor());
    setClipsToBounds(false);
}
