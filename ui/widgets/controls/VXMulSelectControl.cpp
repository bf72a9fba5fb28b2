/*
 * Builds one VXSingleSelectControl per list of titles and keeps their choices together in
 * selectIndexArray_. setDataArray rebuilds the groups, layoutSubviews places them in a row, and a
 * group's value-changed event comes back through itemValueChanged, which updates its entry and
 * calls actionBlock. Fonts, colours, images and canNull are read while a group is made, so they
 * must be set after didInit and before setDataArray.
 */
#include "ui/widgets/controls/VXMulSelectControl.h"

#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIView+Basic.h"
#include "ui/widgets/categories/UIView+line.h"

VXMulSelectControl::VXMulSelectControl(CGRect frame) : UIControl(frame) {}

void VXMulSelectControl::didInit() {
    UIControl::didInit();
    initialize();
}

void VXMulSelectControl::initialize() {
    canNull = true;
    showDividingline = true;
    font = UIFont::systemFontOfSize(14);
    selectedColor = UIColor_VXCommon::vx_orange();
    normalColor = UIColor_VXCommon::vx_grey_400();
    spaceOffset = 15;
}

void VXMulSelectControl::setDataArray(const std::vector<std::vector<std::string>>& groups) {
    // Equal titles keep the groups and their selections; without built groups the load runs
    // regardless.
    if (groups == dataArray_ && !items.empty()) return;
    dataArray_ = groups;
    loadView();
}

bool VXMulSelectControl::hasLineAfter(size_t group) const {
    return showDividingline && items.size() >= 2 && group + 1 < items.size();
}

Ref<VXSingleSelectControl> VXMulSelectControl::generateItem(const std::vector<std::string>& titles, long index) {
    auto group = make<VXSingleSelectControl>(CGRect{0, 0, 0, bounds().size.height});
    group->tag = index;
    group->font = font;
    group->selectedBackgroundImage = selectedBackgroundImage;
    group->normalBackgroundImage = normalBackgroundImage;
    group->selectedColor = selectedColor;
    group->normalColor = normalColor;
    group->setCanNull(canNull);
    // Comes after the style and setCanNull, because this call builds the buttons and marks the
    // starting choice from them.
    group->setDataArray(std::make_shared<const std::vector<std::string>>(titles));
    group->addTarget(self<VXMulSelectControl>(), &VXMulSelectControl::itemValueChanged, UIControlEventValueChanged,
                     "itemValueChanged:");
    return group;
}

void VXMulSelectControl::loadView() {
    UIView_Basic::removeAllSubviews(self<UIView>());
    items.clear();
    lines.clear();
    selectIndexArray_.clear();
    const CGFloat height = bounds().size.height;
    const size_t n = dataArray_.size();
    for (size_t i = 0; i < n; ++i) {
        auto group = generateItem(dataArray_[i], static_cast<long>(i));
        addSubview(group);
        items.push_back(group);
        // Lines go only between groups, so three groups get two. They are one device pixel wide,
        // 0.5 points at scale 2, and layoutSubviews gives them their position.
        if (showDividingline && n >= 2 && i + 1 < n) {
            auto line = UIView_line::lineWithColor(UIColor_VXCommon::vx_grey_200(),
                                                   CGRect{0, 0, 1 / UIScreen::mainScreen()->scale(), height});
            lines.push_back(line);
            addSubview(line);
        }
        // The starting entry is read from the group: -1 when an empty choice is allowed, otherwise
        // 0.
        selectIndexArray_.push_back(group->selectedIndex());
    }
    setNeedsLayout();
}

void VXMulSelectControl::layoutSubviews() {
    UIControl::layoutSubviews();
    CGFloat x = 0;
    size_t line = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& group = items[i];
        UIView_Basic::setCurrent_x(group, x);
        // With groups 100 and 80 wide and a gap of 15, the second group starts at 115, the line
        // stands at 107.5 in the middle of the gap, and the control ends up 195 wide, without the
        // trailing gap.
        x += UIView_Basic::current_w(group) + spaceOffset;
        if (hasLineAfter(i) && line < lines.size())
            lines[line++]->setFrame(
                CGRect{x - spaceOffset / 2, 2, 1 / UIScreen::mainScreen()->scale(), UIView_Basic::current_h(group) - 4});
    }
    UIView_Basic::setCurrent_w(self<UIView>(), items.empty() ? 0 : x - spaceOffset);
}

void VXMulSelectControl::setSelectIndexArray(const std::vector<long>& indexes) { setSelectIndexArray(indexes, true); }

void VXMulSelectControl::setSelectIndexArray(const std::vector<long>& indexes, bool enableEvent) {
    if (indexes == selectIndexArray_) return;
    // Stored before the groups are changed: with events on, a group that reports calls actionBlock
    // from inside the loop, and the block then already gets the complete new array.
    selectIndexArray_ = indexes;
    for (size_t i = 0; i < items.size() && i < indexes.size(); ++i) items[i]->setSelectedIndex(indexes[i], enableEvent);
}

void VXMulSelectControl::itemValueChanged(const Ref<VXSingleSelectControl>& sender) {
    // The tag is the group's position given by generateItem and indexes the array directly, hence
    // the range check.
    if (!sender || sender->tag < 0 || sender->tag >= static_cast<long>(selectIndexArray_.size())) return;
    selectIndexArray_[static_cast<size_t>(sender->tag)] = sender->selectedIndex();
    if (actionBlock) actionBlock(selectIndexArray_);
}
