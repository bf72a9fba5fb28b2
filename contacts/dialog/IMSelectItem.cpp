/*
 * Draws an option as a ring with a dot inside and a text beside it. A tap on the ring does not
 * change the item: it is passed to the delegate, which decides and calls setItemSelectState back.
 * That keeps the choice among several items in one place.
 */
#include "contacts/dialog/IMSelectItem.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

void IMSelectItem::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::clearColor());
    const CGFloat w = bounds().size.width;
    bCView = make<UIView>(CGRect{w / 6, 0, 20, 20});
    bCView->setBackgroundColor(UIColor::clearColor());
    bCView->layer()->borderColor = UIColor::grayColor();
    bCView->layer()->borderWidth = 0.5;
    bCView->layer()->cornerRadius = 10;
    bCView->layer()->masksToBounds = true;
    bCView->addGestureRecognizer(make<UITapGestureRecognizer>(self<IMSelectItem>(), &IMSelectItem::bCViewPressed));
    addSubview(bCView);
    // The 10-point dot is centred in the 20-point ring, with 5 on each side.
    sCView = make<UIView>(CGRect{5, 5, 10, 10});
    sCView->setBackgroundColor(UIColor::orangeColor());
    sCView->layer()->cornerRadius = 5;
    sCView->layer()->masksToBounds = true;
    // The hidden dot and grey ring must match selectState_ starting as false, because
    // setItemSelectState(false) on a new item returns early and would not correct them.
    sCView->setHidden(true);
    bCView->addSubview(sCView);
    // For a width of 300 the ring spans 50 to 70 and the text 80 to 250, leaving a sixth of the
    // width free on both sides.
    contenrtLabel = make<UILabel>(CGRect{w / 6 + 30, 0, 2 * w / 3 - 30, 20});
    contenrtLabel->setFont(UIFont::systemFontOfSize(14));
    contenrtLabel->textColor = UIColor::blackColor();
    contenrtLabel->setText(content_);
    addSubview(contenrtLabel);
}

void IMSelectItem::bCViewPressed() {
    if (auto d = delegate.lock()) d->userHitItem(self<IMSelectItem>());
}

// Needs the views from didInit; a call with the state unchanged touches nothing.
void IMSelectItem::setItemSelectState(bool selected) {
    if (selected == selectState_) return;
    selectState_ = selected;
    bCView->layer()->borderColor = selected ? UIColor::orangeColor() : UIColor::grayColor();
    sCView->setHidden(!selected);
}
