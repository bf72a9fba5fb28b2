/*
 * Builds a row of buttons from a list of titles, lays them out left to right in a content view and
 * keeps one of them selected. The scroll view holds the content view, which holds the mark, the
 * buttons and the optional divider. A new title list rebuilds the row and restores a selection
 * silently; taps and the index setters meet in the three-argument setSelectedIndex, which updates
 * the buttons, tells the owner, scrolls and moves the mark. A button's tag is its index, and this
 * links a tap back to the list.
 */
#include "ui/widgets/scrolling/VXMulItemsScrollView.h"

#include <algorithm>

#include "app/Base/NSString+utils.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/detail/SelectableItem.h"

VXMulItemsScrollView::VXMulItemsScrollView(CGRect frame) : UIScrollView(frame) {}

void VXMulItemsScrollView::didInit() {
    UIScrollView::didInit();
    font = UIFont::systemFontOfSize(14);
    normalTitleColor = UIColor_VXCommon::vx_grey_400();
    selectedTitleColor = UIColor_VXCommon::vx_grey_600();
    // Comes after the default font and colours, which an owner may replace before it sets the
    // titles.
    setUpView();
}

Ref<UIImageView> VXMulItemsScrollView::markView() {
    if (!markView_) {
        markView_ = make<UIImageView>(CGRectZero);
        markView_->setBackgroundColor(UIColor::clearColor());
    }
    return markView_;
}

Ref<UIView> VXMulItemsScrollView::contentView() {
    if (!contentView_) {
        contentView_ = make<UIView>(bounds());
        contentView_->setBackgroundColor(UIColor::clearColor());
    }
    return contentView_;
}

void VXMulItemsScrollView::setUpView() {
    addSubview(contentView());
    // The mark goes in before any button, so buttons added later lie above it and a centred mark
    // shows behind the title.
    contentView()->addSubview(markView());
    setContentSize(frame().size);
    scrollsToTop = false;
}

void VXMulItemsScrollView::setDataArray(const std::optional<std::vector<std::string>>& titles) {
    // A missing list keeps the present items, while an empty list goes on and removes them. The
    // later dereference of dataArray_ relies on this check.
    if (!titles) return;
    dataArray_ = titles;
    loadViewData();
}

Ref<UIButton> VXMulItemsScrollView::generateItemWithTitle(const std::string& title, long index) {
    auto item = UIButton::buttonWithType(UIButtonTypeCustom);
    // updateSelected and itemlBtnAction both read the tag, so it must stay equal to the position
    // in items.
    item->tag = index;
    item->setTitle(title, UIControlStateNormal);
    bool highlighted = std::find(highLightIndexArray.begin(), highLightIndexArray.end(), index) != highLightIndexArray.end();
    widgets_detail::styleSelectableItem(item, font, highlighted ? highLightNormalTitleColor : normalTitleColor,
                                        selectedTitleColor, normalImage, selectedImage);
    item->addTarget(self<VXMulItemsScrollView>(), &VXMulItemsScrollView::itemlBtnAction, UIControlEventTouchUpInside,
                    "itemlBtnAction:");
    return item;
}

void VXMulItemsScrollView::loadViewData() {
    // On the first build items is empty, so an index stored before the titles arrived is kept and
    // becomes the starting selection.
    if (!items.empty()) selectedIndex_ = 0;  // a rebuild starts on the first item
    for (const auto& item : items) item->removeFromSuperview();
    items.clear();

    const CGSize size = frame().size;
    auto content = contentView();
    content->setFrame(CGRect{edgeInsets.left, edgeInsets.top, size.width - edgeInsets.left - edgeInsets.right,
                             size.height - edgeInsets.top - edgeInsets.bottom});
    const CGFloat h = content->frame().size.height;
    const std::vector<std::string>& titles = *dataArray_;
    const size_t n = titles.size();
    CGFloat x = 0;
    for (size_t i = 0; i < n; ++i) {
        const bool last = i + 1 == n;
        auto item = generateItemWithTitle(titles[i], static_cast<long>(i));
        items.push_back(item);
        if (divideLineView && static_cast<long>(i) == divideLineIndex) {
            CGRect d = divideLineView->frame();
            divideLineView->setFrame(CGRect{x, (h - d.size.height) / 2, d.size.width, d.size.height});
            content->addSubview(divideLineView);
            x = CGRectGetMaxX(divideLineView->frame()) + (last ? 0 : spaceOffset);
        }
        // With equalAssign, a content width of 320, three items and a gap of 10, each item is (320
        // - 20) / 3 = 100 wide and they start at 0, 110 and 220. Otherwise the width is the
        // measured title plus itemInOffset.
        CGFloat width = equalAssign
                            ? (content->frame().size.width - spaceOffset * static_cast<CGFloat>(n - 1)) / static_cast<CGFloat>(n)
                            : NSString_utils::stringLengthWithFont(titles[i], item->titleLabel()->font()) + itemInOffset;
        item->setFrame(CGRect{x, 0, width, h});
        content->addSubview(item);
        x = CGRectGetMaxX(item->frame()) + (last ? 0 : spaceOffset);
    }
    if (!equalAssign) {
        CGRect f = content->frame();
        // Here x is the right edge of the last item, since no gap is added after it; with no items
        // the content becomes 0 wide.
        content->setFrame(CGRect{f.origin.x, f.origin.y, x, f.size.height});
    }
    // Never narrower than the strip itself, even when the items take less room.
    setContentSize(CGSize{std::max(content->frame().size.width + edgeInsets.left + edgeInsets.right, size.width), size.height});
    // Shows the selection without calling the closure, so a rebuild does not look like a choice by
    // the user.
    setDefaultSelectedIndex(selectedIndex_);
}

void VXMulItemsScrollView::setDefaultSelectedIndex(unsigned long index) {
    // Also covers an empty row, where no index is valid.
    if (index >= items.size()) return;
    const auto& item = items[index];
    item->setSelected(true);
    CGRect f = item->frame();
    // The mark keeps the height it already has. It starts with an empty frame, so the owner has to
    // give it a height before it can be seen.
    CGFloat m = markView()->frame().size.height;
    markView()->setFrame(CGRect{f.origin.x, f.size.height - m, f.size.width, m});
}

void VXMulItemsScrollView::setSelectedIndex(unsigned long index) { setSelectedIndex(index, false, true); }

void VXMulItemsScrollView::setSelectedIndex(unsigned long index, bool animated) { setSelectedIndex(index, animated, true); }

void VXMulItemsScrollView::setSelectedIndex(unsigned long index, bool animated, bool enableEvent) {
    // Stored before the range check, so an index can be chosen before its item exists;
    // loadViewData picks it up on the first build.
    selectedIndex_ = index;
    if (index >= items.size()) return;
    // A copy of the reference, so the button stays alive through the steps below even if the
    // closure replaces the items.
    auto item = items[index];
    item->setSelected(true);
    updateSelected();
    // Runs after the index and the buttons are up to date, so the owner reads the new state.
    // Choosing the current index again through a setter reports it again.
    if (enableEvent && itemSelectedActionBlock) itemSelectedActionBlock(index);
    scrollItemToVisible(item);
    if (animated) {
        // The animation block holds the strip weakly and does nothing if the strip is gone by
        // then.
        auto weak = weakSelf<VXMulItemsScrollView>();
        UIView::animateWithDuration(
            timeInterval, 0, UIViewAnimationOptionBeginFromCurrentState,
            [weak, item] {
                if (auto me = weak.lock()) me->markViewChangeToView(item);
            },
            nullptr);
    } else {
        markViewChangeToView(item);
    }
}

void VXMulItemsScrollView::updateSelected() {
    for (const auto& item : items) item->setSelected(item->tag == static_cast<long>(selectedIndex_));
}

void VXMulItemsScrollView::scrollItemToVisible(const Ref<UIButton>& item) {
    // Item frames are relative to the content view, which is shifted by edgeInsets, so they are
    // converted to the strip's own coordinates first.
    CGRect r = convertRectFromView(item->frame(), contentView());
    const CGSize size = frame().size;
    if (scrollContentMode == UIViewContentModeCenter) {
        // Asks for a strip-wide rectangle centred on the item: an item at 300 with a width of 60
        // in a strip of 320 gives 300 + 30 - 160 = 170.
        auto x = static_cast<float>(r.origin.x + r.size.width / 2 - size.width / 2);
        scrollRectToVisible(CGRect{x, 0, size.width, size.height}, true);
    } else {
        scrollRectToVisible(r, true);
    }
}

void VXMulItemsScrollView::markViewChangeToView(const Ref<UIButton>& item) {
    if (!item) return;
    auto mark = markView();
    const CGRect f = item->frame();
    const CGFloat m = mark->frame().size.height;
    const CGFloat h = contentView()->frame().size.height;
    CGFloat x = f.origin.x, width = f.size.width;
    if (markViewFitContent) {
        // An item 100 wide with a title of 40 and an itemInOffset of 10 gives t = 50, so the mark
        // moves in by 25 and is 50 wide. When t exceeds the item, the mark covers just the item.
        CGFloat t = NSString_utils::stringLengthWithFont(item->currentTitle(), item->titleLabel()->font()) + itemInOffset;
        x += std::max<CGFloat>((f.size.width - t) / 2, 0);
        width = std::min(t, f.size.width);
    }
    switch (markViewContentMode) {
        case UIViewContentModeBottom: mark->setFrame(CGRect{x, h - m, width, m}); break;
        case UIViewContentModeTop: mark->setFrame(CGRect{x, 0, width, m}); break;
        case UIViewContentModeCenter: mark->setFrame(CGRect{x, CGRectGetMidY(f) - m / 2, width, m}); break;
        default: break;
    }
}

void VXMulItemsScrollView::itemlBtnAction(const Ref<UIButton>& sender) {
    // A tap on the selected item is dropped, so it neither reports nor scrolls again.
    if (!sender || sender->isSelected()) return;
    setSelectedIndex(static_cast<unsigned long>(sender->tag), true);
}
