/*
 * Builds a sideways-scrolling row of equal-width text buttons, each with a thin line beneath it.
 * New titles are only stored and a layout requested; layoutSubviews then rebuilds the whole row
 * from the titles, the bounds and the public spacing and count fields. Buttons and lines are
 * paired by tag, a base plus the item index, so the selection can be repainted by walking the
 * scroll view's children. A tap repaints, records the index, sends the event and scrolls, while
 * the arrow handlers only page the scroll offset.
 */
#include "evaluation/View/SelectItemControl.h"

#include <algorithm>

#include "platform/uikit/drawing/CAGradientLayer.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

SelectItemControl::SelectItemControl(CGRect frame) : UIControl(frame) {}

// setUpView reaches rightBtn(), which hands out self() as a target, so it is run from here and not
// from the constructor.
void SelectItemControl::didInit() {
    UIControl::didInit();
    setUpView();
}

Ref<UIScrollView> SelectItemControl::scrollView() {
    if (!scrollView_) {
        scrollView_ = make<UIScrollView>(bounds());
        scrollView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        // In UIKit a status-bar tap works only while a single scroll view on screen accepts it, so
        // this row opts out.
        scrollView_->scrollsToTop = false;
        scrollView_->showsHorizontalScrollIndicator = false;
        scrollView_->showsVerticalScrollIndicator = false;
    }
    return scrollView_;
}

Ref<UIButton> SelectItemControl::leftBtn() {
    if (!leftBtn_) {
        leftBtn_ = UIButton::buttonWithType(UIButtonTypeCustom);
        leftBtn_->setFrame({0, 0, 30, bounds().size.height});
        leftBtn_->setTitle("", UIControlStateNormal);
        leftBtn_->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        leftBtn_->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        leftBtn_->setImage(UIImage::imageNamed("ic_arrow_headerline_back_orange_n"), UIControlStateNormal);
        leftBtn_->addTarget(self<SelectItemControl>(), &SelectItemControl::leftBtnAction, UIControlEventTouchUpInside);
        // The flexible right margin pins the button to the left edge; the height follows the
        // control.
        leftBtn_->autoresizingMask = UIViewAutoresizingFlexibleRightMargin | UIViewAutoresizingFlexibleHeight;
        leftBtn_->setHidden(true);
    }
    return leftBtn_;
}

Ref<UIButton> SelectItemControl::rightBtn() {
    if (!rightBtn_) {
        const CGFloat w = bounds().size.width, h = bounds().size.height;
        rightBtn_ = UIButton::buttonWithType(UIButtonTypeCustom);
        // The frame uses the bounds at the first call; the flexible left margin below keeps the
        // button on the right edge after a resize.
        rightBtn_->setFrame({w - 20, 0, 20, h});
        rightBtn_->setTitle("", UIControlStateNormal);
        rightBtn_->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        rightBtn_->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        rightBtn_->setImage(UIImage::imageNamed("ic_arrow_next_gray_n.png"), UIControlStateNormal);
        rightBtn_->addTarget(self<SelectItemControl>(), &SelectItemControl::rightBtnAction, UIControlEventTouchUpInside);
        rightBtn_->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleHeight;
        rightBtn_->setBackgroundColor(UIColor::clearColor());
    }
    return rightBtn_;
}

// Order of adding is the stacking order: the row at the bottom, the fade over its last 30 points,
// the arrow on top where it stays visible and tappable. loadViewData uses fadeBtn_ unchecked, so
// this must run before the first layout.
void SelectItemControl::setUpView() {
    const CGFloat w = bounds().size.width, h = bounds().size.height;
    addSubview(scrollView());
    fadeBtn_ = UIButton::buttonWithType(UIButtonTypeCustom);
    fadeBtn_->setFrame({w - 30, 0, 30, h});
    fadeBtn_->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleHeight;
    addSubview(fadeBtn_);
    shadowRightBth(fadeBtn_);
    addSubview(rightBtn());
}

// Runs left to right from 20% to solid white, so titles fade out towards the arrow. The button's
// frame must be set beforehand, because its bounds are copied into the gradient here.
void SelectItemControl::shadowRightBth(const Ref<UIButton>& fade) {
    auto gradient = make<CAGradientLayer>();
    gradient->setFrame(fade->bounds());
    gradient->colors = {UIColor::whiteColor()->colorWithAlphaComponent(0.2), UIColor::whiteColor()};
    gradient->startPoint = {0, 0.5};
    gradient->endPoint = {1, 0.5};
    fade->layer()->insertSublayer(gradient, 0);
}

// No value leaves the current titles and selection alone, while an empty list is accepted and
// clears the row at the next layout. The selection is reset through the field, so no value-changed
// event is sent.
void SelectItemControl::setTitleArray(const std::optional<std::vector<std::string>>& titles) {
    if (!titles) return;
    titleArray_ = titles;
    selectedIndex = 0;
    setNeedsLayout();
}

void SelectItemControl::layoutSubviews() {
    UIControl::layoutSubviews();
    loadViewData();
}

void SelectItemControl::loadViewData() {
    auto scroll = scrollView();
    // Iterates over a copy because removing a view changes the subview list. Line tags start above
    // the item base, so this one test finds both kinds and spares views with lower tags.
    for (const auto& v : std::vector<Ref<UIView>>(scroll->subviews()))
        if (v->tag >= kItemTagBase) v->removeFromSuperview();
    const CGFloat w = bounds().size.width, h = bounds().size.height;
    // At least one item, so a count of zero cannot divide by zero below.
    const CGFloat items = CGFloat(std::max<unsigned long>(visiableItems, 1));
    // One gap before each item and one after the last: 320 wide with 4 items and gaps of 10 gives
    // (320 - 50) / 4 = 67.5.
    itemWidth = (w - spaceOffset * (items + 1)) / items;
    const auto& titles = titleArray_ ? *titleArray_ : std::vector<std::string>{};
    auto font = UIFont::systemFontOfSize(14);
    for (size_t i = 0; i < titles.size(); ++i) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->tag = kItemTagBase + long(i);
        button->setFrame({spaceOffset + CGFloat(i) * (spaceOffset + itemWidth), 0, itemWidth, h});
        button->setTitle(titles[i], UIControlStateNormal);
        button->titleLabel()->setFont(font);
        button->titleLabel()->lineBreakMode = NSLineBreakByTruncatingTail;
        button->setTitleColor(vx_grey_400(), UIControlStateNormal);
        button->setTitleColor(vx_grey_600(), UIControlStateSelected);
        button->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::clearColor()),
                                   UIControlStateSelected | UIControlStateHighlighted);
        button->addTarget(self<SelectItemControl>(), &SelectItemControl::itemlBtnAction, UIControlEventTouchUpInside);
        scroll->addSubview(button);
        // The line is 10 points wider than the text but no wider than the item, and is centred
        // under it: a 30-point text in a 67.5-point item gets a 40-point line, inset by 13.75.
        const CGFloat u = std::min(NSString_Drawing::sizeWithFont(titles[i], font).width + 10, itemWidth);
        auto line = make<UIView>(CGRect{button->frame().origin.x + (itemWidth - u) / 2, h - 2, u, 2});
        line->tag = kLineTagBase + long(i);
        scroll->addSubview(line);
    }
    // The rebuilt row shows the item that is selected (a re-layout keeps the choice).
    if (selectedIndex >= titles.size()) selectedIndex = 0;
    // Repaints directly instead of through setSelectedIndex, so a layout pass neither sends an
    // event nor scrolls.
    markSelected(long(selectedIndex));
    // With the 67.5-point items above, 4 titles need exactly 320, so arrow and fade hide; 6 titles
    // need 475 and both show.
    const CGFloat content = std::max(w, (itemWidth + spaceOffset) * CGFloat(titles.size()) + spaceOffset);
    scroll->setContentSize({content, h});
    rightBtn()->setHidden(content <= w);
    fadeBtn_->setHidden(content <= w);
}

void SelectItemControl::markSelected(long index) {
    auto scroll = scrollView();
    for (const auto& v : scroll->subviews()) {
        // Lines are tested first because their tags also pass the item test. The two ranges stay
        // apart for up to 1000 titles. Unselected lines are painted white, not hidden.
        if (v->tag >= kLineTagBase) v->setBackgroundColor(v->tag - kLineTagBase == index ? vx_orange() : UIColor::whiteColor());
        else if (v->tag >= kItemTagBase)
            if (auto b = std::dynamic_pointer_cast<UIButton>(v)) b->setSelected(v->tag - kItemTagBase == index);
    }
}

// Stores the index before sending the event, so handlers read the new value; they run before the
// scroll starts. The highlight is not changed here: itemlBtnAction calls markSelected first.
void SelectItemControl::setSelectedIndex(unsigned long index, bool) {
    selectedIndex = index;
    sendActionsForControlEvents(UIControlEventValueChanged);
    const CGFloat x = spaceOffset + CGFloat(index) * (spaceOffset + itemWidth) - spaceOffset;
    auto scroll = scrollView();
    // Scrolls only if a full width of content remains from x on. With content 475 and width 320,
    // index 2 (x = 155) scrolls, while index 3 (x = 232.5) leaves the offset as it is.
    if (scroll->contentSize().width - x >= bounds().size.width) scroll->setContentOffset({x, 0}, true);
}

void SelectItemControl::itemlBtnAction(const Ref<UIButton>& sender) {
    // Tapping the item already selected sends no second event.
    if (!sender || sender->isSelected()) return;
    const long index = sender->tag - kItemTagBase;
    markSelected(index);
    setSelectedIndex((unsigned long)index, true);
}

void SelectItemControl::rightBtnAction() {
    auto scroll = scrollView();
    const CGFloat x = scroll->contentOffset().x, w = bounds().size.width, c = scroll->contentSize().width;
    if (x >= c - w) return;
    // Moves one width forward, but ends flush with the content's end: content 800 and width 320
    // give offsets 0, 320, 480.
    scroll->setContentOffset({x > c - 2 * w ? c - w : x + w, 0}, true);
}

void SelectItemControl::leftBtnAction() {
    auto scroll = scrollView();
    const CGFloat x = scroll->contentOffset().x, w = bounds().size.width;
    if (x <= 0) return;
    // Mirrors the forward step and stops at zero: 480, 160, 0.
    scroll->setContentOffset({x < w ? 0 : x - w, 0}, true);
}
