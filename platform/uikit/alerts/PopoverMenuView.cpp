/*
 * Builds its rows once from items_ at init, then only shows, lays out and removes them. A button's
 * tag carries its item's index from construction to the selection callback. backdrop_ is set while
 * the menu is shown through showInView, and taps on it and on the rows both close through
 * dismissMenu.
 */
#include "platform/uikit/alerts/PopoverMenuView.h"

#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

void PopoverMenuView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    layer()->cornerRadius = 4;
    layer()->borderWidth = 1.0 / 2;
    layer()->borderColor = UIColor::lightGrayColor();
    setClipsToBounds(true);
    auto me = self<PopoverMenuView>();
    for (size_t i = 0; i < items_.size(); ++i) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->tag = static_cast<long>(i);
        button->setTitle(items_[i], UIControlStateNormal);
        button->setTitleColor(UIColor::darkGrayColor(), UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
        button->addTarget(me, &PopoverMenuView::itemTapped, UIControlEventTouchUpInside);
        addSubview(button);
        buttons_.push_back(button);
        // The first row has no line above it, so three items give two lines, and lines_[i] lies
        // between rows i and i + 1.
        if (i == 0) continue;
        auto line = make<UIView>(CGRectZero);
        line->setBackgroundColor(UIColor::lightGrayColor());
        addSubview(line);
        lines_.push_back(line);
    }
}

void PopoverMenuView::layoutSubviews() {
    UIView::layoutSubviews();
    if (buttons_.empty()) return;
    const double w = bounds().size.width;
    // The rows share the height equally: 120 over three buttons gives rows of 40, with lines at y
    // 40 and 80. The check above keeps the count from being zero here.
    const double row = bounds().size.height / static_cast<double>(buttons_.size());
    for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setFrame({0, row * static_cast<double>(i), w, row});
    for (size_t i = 0; i < lines_.size(); ++i) lines_[i]->setFrame({8, row * static_cast<double>(i + 1), w - 16, 0.5});
}

void PopoverMenuView::showInView(const Ref<UIView>& view) {
    if (!view) return;
    // Removes the backdrop of an earlier showing, which would otherwise stay in its view once
    // backdrop_ is overwritten.
    dismissMenu();
    backdrop_ = make<UIView>(view->bounds());
    backdrop_->setBackgroundColor(UIColor::clearColor());
    backdrop_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    backdrop_->addGestureRecognizer(make<UITapGestureRecognizer>(self<PopoverMenuView>(), &PopoverMenuView::dismissMenu));
    // Added before the menu so that the menu lies on top and its rows get their touches.
    view->addSubview(backdrop_);
    view->addSubview(self<PopoverMenuView>());
    setNeedsLayout();
}

void PopoverMenuView::dismissMenu() {
    if (backdrop_) backdrop_->removeFromSuperview();
    backdrop_ = nullptr;
    removeFromSuperview();
}

void PopoverMenuView::itemTapped(const Ref<UIButton>& button) {
    // Keeps the menu alive after its removal, until the callback returns.
    auto me = self<PopoverMenuView>();
    dismissMenu();
    if (button && didSelectItem) didSelectItem(me, button->tag);
}
