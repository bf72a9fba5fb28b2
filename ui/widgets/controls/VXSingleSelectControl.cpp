/*
 * Lays out a row of buttons of which at most one stays selected, and reports changes by the
 * value-changed event and actionBlock. setDataArray leads to loadView, which makes the buttons,
 * sets the control's own width and marks the starting item without reporting. Style values are
 * read while the buttons are made, so they belong before setDataArray. selectedIndex_ is -1 when
 * nothing is chosen.
 */
#include "ui/widgets/controls/VXSingleSelectControl.h"

#include "app/Base/NSString+utils.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIView+Basic.h"
#include "ui/widgets/detail/SelectableItem.h"

VXSingleSelectControl::VXSingleSelectControl(CGRect frame) : UIControl(frame) {}

void VXSingleSelectControl::didInit() {
    UIControl::didInit();
    initialize();
}

void VXSingleSelectControl::initialize() {
    selectedIndex_ = -1;
    canNull_ = true;
    font = UIFont::systemFontOfSize(14);
    selectedColor = UIColor_VXCommon::vx_orange();
    normalColor = UIColor_VXCommon::vx_grey_400();
    spaceOffset = 5;
    itemInOffset = 6;
}

void VXSingleSelectControl::setDataArray(const Titles& titles) {
    // Titles are held by shared pointer and the pointers are compared: a new vector with the same
    // texts still rebuilds the row.
    if (titles == dataArray_) return;
    dataArray_ = titles;
    loadView();
}

void VXSingleSelectControl::setCanNull(bool canNull) {
    canNull_ = canNull;
    // Sets the index without touching the buttons, so it belongs before setDataArray, where
    // loadView turns the index into a selected button.
    selectedIndex_ = canNull ? -1 : 0;
}

Ref<UIButton> VXSingleSelectControl::generateItem(const std::string& title, long index) {
    auto item = UIButton::buttonWithType(UIButtonTypeCustom);
    item->tag = index;
    item->setTitle(title, UIControlStateNormal);
    widgets_detail::styleSelectableItem(item, font, normalColor, selectedColor, normalBackgroundImage, selectedBackgroundImage);
    item->addTarget(self<VXSingleSelectControl>(), &VXSingleSelectControl::itemlBtnAction, UIControlEventTouchUpInside,
                    "itemlBtnAction:");
    return item;
}

void VXSingleSelectControl::loadView() {
    // Must run before the old views are removed, since their presence tells a reload from a first
    // load; a first load keeps the index from setCanNull.
    if (!subviews().empty()) selectedIndex_ = 0;  // a reloaded control starts on its first item
    UIView_Basic::removeAllSubviews(self<UIView>());
    items.clear();
    const CGFloat height = bounds().size.height;
    CGFloat x = 0;
    const size_t n = dataArray_ ? dataArray_->size() : 0;
    for (size_t i = 0; i < n; ++i) {
        const std::string& title = (*dataArray_)[i];
        auto item = generateItem(title, static_cast<long>(i));
        items.push_back(item);
        CGFloat width = NSString_utils::stringLengthWithFont(title, font);
        // The bare text width is compared with the minimum: a narrower title gets exactly the
        // minimum, another gets padding on both sides, so 60 becomes 72 with the default of 6.
        width = width < kMinimumItemWidth ? kMinimumItemWidth : width + 2 * itemInOffset;
        item->setFrame(CGRect{x, 0, width, height});
        addSubview(item);
        // No gap follows the last item, so x ends as the exact width of the row.
        x = CGRectGetMaxX(item->frame()) + (i + 1 < n ? spaceOffset : 0);
    }
    UIView_Basic::setCurrent_w(self<UIView>(), x);
    setDefaultSelectedIndex(selectedIndex_);
    setNeedsLayout();
}

void VXSingleSelectControl::setDefaultSelectedIndex(long index) {
    // Marks the button silently; -1 or an index beyond the items marks nothing.
    if (index >= 0 && index < static_cast<long>(items.size())) items[static_cast<size_t>(index)]->setSelected(true);
}

void VXSingleSelectControl::report() {
    sendActionsForControlEvents(UIControlEventValueChanged);
    if (actionBlock) actionBlock(selectedIndex_);
}

void VXSingleSelectControl::setSelectedIndex(long index) { setSelectedIndex(index, true); }

void VXSingleSelectControl::setSelectedIndex(long index, bool enableEvent) {
    // Clearing reports even if nothing was selected, while choosing an item that is already
    // selected does not report.
    if (index == -1) {
        selectedIndex_ = -1;
        for (const auto& item : items) item->setSelected(false);
        if (enableEvent) report();
        return;
    }
    // Other indexes out of range are ignored and the current choice stays.
    if (index < 0 || index >= static_cast<long>(items.size())) return;
    selectedIndex_ = index;
    const auto& item = items[static_cast<size_t>(index)];
    if (!item->isSelected()) {
        item->setSelected(true);
        if (enableEvent) report();
    }
    for (const auto& other : items)
        if (other->tag != index) other->setSelected(false);
}

void VXSingleSelectControl::itemlBtnAction(const Ref<UIButton>& sender) {
    if (!sender) return;
    if (!sender->isSelected()) {
        // An unselected item goes the same way as a call from code, with reporting on. A second
        // tap on the selected item clears it, provided an empty choice is allowed.
        setSelectedIndex(sender->tag);
        return;
    }
    if (!canNull_) return;  // a row without an empty choice keeps its item
    sender->setSelected(false);
    selectedIndex_ = -1;
    report();
}
