// The rows of the filter panels: a switch, a disclosure and a row of check boxes. All three are
// 40 high with the separator at y 39 from x 15 and grey captions.
#include "search/panels/SearchFilterDetailDisclosureCell.h"
#include "search/panels/SearchFilterMulptleCheckboxCell.h"
#include "search/panels/SearchFilterSwitchCell.h"
#include "foundation/kit/categories/UIView+Basic.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/controls/SingleButton.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

// The setup and layout code below shares this height, and centring offsets are derived from it, so
// a change here moves separators, titles, the switch and the arrow together.
constexpr CGFloat kFilterRowHeight = 40;

// In a row 375 wide the line runs from x 15 to x 375, half a point high, at the top of the row's
// last point.
CGRect separatorFrame(CGFloat width) { return CGRectMake(15, kFilterRowHeight - 1, width - 15, 0.5); }

}  // namespace

// --- switch row

void SearchFilterSwitchCell::setUpView() {
    const CGFloat w = screenWidth();
    // These frames are provisional: they use the screen's width because the cell may not have its
    // final size yet, and layoutSubviews sets the line and the title again.
    buildParts(CGRectZero, separatorFrame(w), CGRectMake(15, 0, w - 30, 44));
    titleLabel->textColor = vx_grey_500();
    control = make<UIControl>(contentView()->bounds());
    control->setBackgroundColor(UIColor::whiteColor());
    control->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    control->addTarget(self<SearchFilterSwitchCell>(), &SearchFilterSwitchCell::clickAction, UIControlEventTouchUpInside);
    // Index 0 puts the full-size control beneath the title and the switch. The switch keeps its
    // own taps, and a tap elsewhere on the row reaches clickAction; added on top, the control
    // would cover the switch.
    contentView()->insertSubview(control, 0);
    filterSwitch = make<UISwitch>(CGRectMake(contentView()->bounds().size.width - 60, 7, 50, 30));
    filterSwitch->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin;
    filterSwitch->onTintColor = UIColor::colorWithRed(253 / 255.0, 140 / 255.0, 0, 1);
    filterSwitch->addTarget(self<SearchFilterSwitchCell>(), &SearchFilterSwitchCell::valueChanged, UIControlEventValueChanged);
    contentView()->addSubview(filterSwitch);
}

void SearchFilterSwitchCell::setFilterItem(const Ref<FilterItem>& item) {
    // The title is rewritten only for a different item, but the switch is read on every call,
    // since the same item may hold a new value. A null item gives an empty title and a switch that
    // is off.
    if (item != filterItem) {
        filterItem = item;
        titleLabel->setText(item ? item->displayName.value_or("") : "");
    }
    filterSwitch->setOn(item && item->value().boolValue(), false);
}

void SearchFilterSwitchCell::store() {
    if (!filterItem) return;
    // The value is stored before the action runs, so the action finds the new state in the item it
    // is handed.
    filterItem->setValue(filterSwitch->isOn());
    if (filterItem->action) filterItem->action(filterItem);
}

void SearchFilterSwitchCell::valueChanged(const Ref<NSObject>&) { store(); }

void SearchFilterSwitchCell::clickAction(const Ref<NSObject>&) {
    // In UIKit, setOn called from code sends no value-changed event, so valueChanged does not
    // follow from this flip and store has to be called here.
    filterSwitch->setOn(!filterSwitch->isOn(), true);
    store();
}

void SearchFilterSwitchCell::layoutSubviews() {
    FilterOptionCell::layoutSubviews();
    const CGRect content = contentView()->bounds();
    const CGFloat w = bounds().size.width;
    lineImageView->setFrame(CGRectMake(15, content.size.height - 1, content.size.width - 15, 0.5));
    titleLabel->setFrame(CGRectMake(15, 0, w - 30, kFilterRowHeight));
    const CGSize s = filterSwitch->frame().size;
    // The switch keeps its own size, ends 20 points from the right edge and is centred vertically.
    // A 50 by 30 switch in a row 375 wide lands at x 305, y 5.
    filterSwitch->setFrame(CGRectMake(w - 20 - s.width, (kFilterRowHeight - s.height) / 2, s.width, s.height));
}

// --- disclosure row

void SearchFilterDetailDisclosureCell::setUpView() {
    const CGFloat w = screenWidth();
    // The width left after a 15-point margin and 30 points for the arrow is split in three, one
    // part for the name and two for the value. At 375 a part is 110: name 15 to 125, value 125 to
    // 345, arrow from 345.
    const CGFloat column = (w - 15 - 30) / 3;
    buildParts(CGRectMake(0, 0, w, kFilterRowHeight), separatorFrame(w), CGRectMake(15, 0, column, kFilterRowHeight));
    titleLabel->textColor = vx_grey_500();
    backGroundImageView->setBackgroundColor(UIColor::whiteColor());
    backGroundImageView->layer()->cornerRadius = 4;
    backGroundImageView->setClipsToBounds(true);
    detailTitleLabel = make<UILabel>(CGRectMake(column + 15, 0, 2 * column, kFilterRowHeight));
    detailTitleLabel->setBackgroundColor(UIColor::clearColor());
    detailTitleLabel->setFont(UIFont::systemFontOfSize(14));
    detailTitleLabel->textColor = vx_grey_500();
    detailTitleLabel->textAlignment = NSTextAlignmentRight;
    contentView()->addSubview(detailTitleLabel);
    arrawImageView = addAccessory(CGRectMake(w - 30, 0, 20, kFilterRowHeight), "ic_compile_normal");
    arrawImageView->setBackgroundColor(UIColor::clearColor());
    arrawImageView->contentMode = UIViewContentModeCenter;
}

void SearchFilterDetailDisclosureCell::setFilterItem(const Ref<FilterItem>& item) {
    filterItem = item;
    titleLabel->setText(item ? item->displayName.value_or("") : "");
    std::string shown = item ? item->displayValue.value_or("") : "";
    // A missing value and an empty one are treated alike: both fall back to the item's default
    // text, and to an empty label if there is none.
    if (shown.empty() && item) shown = item->defaultDisplayValue.value_or("");
    detailTitleLabel->setText(shown);
}

void SearchFilterDetailDisclosureCell::layoutSubviews() {
    FilterOptionCell::layoutSubviews();
    const CGFloat w = bounds().size.width;
    lineImageView->setFrame(separatorFrame(w));
    titleLabel->setFrame(CGRectMake(15, 0, w - 30, kFilterRowHeight));
    arrawImageView->setFrame(CGRectMake(w - 30, 0, 20, kFilterRowHeight));
}

// --- check-box row

void SearchFilterMulptleCheckboxCell::setUpView() {
    const CGFloat w = screenWidth();
    buildParts(CGRectMake(0, 0, w, kFilterRowHeight), separatorFrame(w), CGRectZero);
    // Each box carries its own item's name, so the row's title stays hidden.
    titleLabel->setHidden(true);
    backGroundImageView->setBackgroundColor(UIColor::whiteColor());
    // An image view ignores touches by default in UIKit, and that would also block the boxes
    // placed inside it.
    backGroundImageView->userInteractionEnabled = true;
}

void SearchFilterMulptleCheckboxCell::setFilterItems(const std::vector<Ref<FilterItem>>& items) {
    filterItems_.assign(items.begin(), items.end());
    // Cells are reused, so the boxes of the previous list must go before new ones are added. This
    // also comes before the empty check, which leaves an empty list with a blank row and avoids
    // dividing by zero below.
    UIView_Basic::vxck_removeAllSubviews(backGroundImageView);
    if (items.empty()) return;
    const CGRect b = backGroundImageView->bounds();
    // The boxes share the width between two 15-point margins. With 375 and three items each is 115
    // wide, starting at 15, 130 and 245.
    const CGFloat column = (b.size.width - 30) / static_cast<CGFloat>(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        auto box = make<SingleButton>(CGRectMake(15 + column * static_cast<CGFloat>(i), 0, column, b.size.height));
        // The tag carries the item's position to selectAction: boxes 0, 1 and 2 get tags 11, 12
        // and 13.
        box->tag = kFirstTag + static_cast<long>(i);
        box->setImage(UIImage::imageNamed("ic_check_nor_n"), UIControlStateNormal);
        box->setImage(UIImage::imageNamed("ic_check_press_n"), UIControlStateSelected);
        box->setAlignment(items.size() == 1 ? SingleButton::kAlignmentFill : SingleButton::kAlignmentLeft);
        box->setTitle(items[i] ? items[i]->displayName.value_or("") : "");
        box->setSingleButtonSelected(items[i] && items[i]->value().boolValue());
        box->addTarget(self<SearchFilterMulptleCheckboxCell>(), &SearchFilterMulptleCheckboxCell::selectAction,
                       UIControlEventTouchUpInside);
        backGroundImageView->addSubview(box);
    }
}

void SearchFilterMulptleCheckboxCell::selectAction(const Ref<NSObject>& sender) {
    auto box = cast<SingleButton>(sender);
    if (!box) return;
    const long index = box->tag - kFirstTag;
    if (index < 0 || index >= static_cast<long>(filterItems_.size())) return;
    // The callbacks below may make the table drop this cell, so a strong reference holds it until
    // the method ends.
    auto keep = self<SearchFilterMulptleCheckboxCell>();
    // The items are held weakly. If one is gone, nothing is stored, but the delegate and the block
    // are still told of the tap.
    if (auto item = filterItems_[static_cast<size_t>(index)].lock()) {
        item->setValue(box->isSelected());
        if (item->action) item->action(item);
    }
    if (auto d = delegate.lock()) d->searchFilterMulptleCheckboxCellDidChanged(keep);
    if (valueChangedBlock) valueChangedBlock();
}

void SearchFilterMulptleCheckboxCell::layoutSubviews() {
    FilterOptionCell::layoutSubviews();
    const CGFloat w = bounds().size.width;
    backGroundImageView->setFrame(CGRectMake(0, 0, w, kFilterRowHeight));
    lineImageView->setFrame(separatorFrame(w));
}
