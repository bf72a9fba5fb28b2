/*
 * Sizes a content area and a 44-point bar from bounds and yoffset, so set both first.
 */
#include "schedule/cards/ReserveLessonsPopView.h"

void ReserveLessonsPopView::setUpView() {
    const CGSize s = bounds().size;
    contentView_ = make<UIView>(CGRectMake(0, yoffset, s.width, s.height - yoffset));
    navgationBar_ = make<UINavigationBar>(CGRectMake(0, 0, s.width, 44));
}
