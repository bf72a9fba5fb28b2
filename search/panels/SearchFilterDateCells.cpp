// The two date rows of the filter panels: the advanced panel's date range and the class
// start-date list's row.
#include "search/panels/SearchFilterSelectDateCell.h"
#include "search/panels/StartClassTimeTableViewCell.h"

#include "foundation/common/UIColor+Util.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

Ref<UIColor> hex(const char* text) { return UIColor_Util::colorWithHexString(text); }

CGFloat screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// --- date range

constexpr CGRect kStartField{15, 30, 100, 30}, kEndField{145, 30, 100, 30};
// The end field's tap area starts 2 points left of the field itself.
constexpr CGRect kEndTapArea{143, 30, 100, 30};

Ref<UITextField> dateField(CGRect frame) {
    auto field = make<UITextField>(frame);
    field->textAlignment = NSTextAlignmentCenter;
    field->placeholder = SearchFilterSelectDateCell::kPlaceholder;
    // The field only displays text. With interaction off it never opens the keyboard; taps are
    // handled by the view laid over it.
    field->userInteractionEnabled = false;
    field->layer()->cornerRadius = 3;
    field->setClipsToBounds(true);
    field->layer()->borderWidth = 0.5;
    field->layer()->borderColor = vx_grey_200();
    field->textColor = vx_grey_600();
    field->font = UIFont::boldSystemFontOfSize(14);
    return field;
}

}  // namespace

void SearchFilterSelectDateCell::setUpView() {
    contentView()->setBackgroundColor(UIColor::whiteColor());
    titleLabel = make<UILabel>(CGRectMake(15, 5, 100, 15));
    titleLabel->textColor = vx_grey_600();
    titleLabel->setFont(UIFont::systemFontOfSize(14));
    contentView()->addSubview(titleLabel);

    auto me = self<SearchFilterSelectDateCell>();
    // Each field under a transparent tap area of its own.
    auto addField = [&](CGRect field, CGRect area, void (SearchFilterSelectDateCell::*click)()) {
        auto view = dateField(field);
        // The field goes in first and the tap view after it, since the later subview lies on top
        // and receives the touch.
        contentView()->addSubview(view);
        auto tap = make<UIView>(area);
        tap->setBackgroundColor(UIColor::clearColor());
        tap->addGestureRecognizer(make<UITapGestureRecognizer>(me, click));
        contentView()->addSubview(tap);
        // Only the field is returned, because its text is set later; the content view keeps the
        // tap view.
        return view;
    };
    startTime = addField(kStartField, kStartField, &SearchFilterSelectDateCell::startTimeClick);
    // The dash: 5 points right of the start field, on its middle line.
    auto dash = make<UIView>(CGRectMake(120, 44, 20, 2));
    dash->setBackgroundColor(vx_grey_500());
    contentView()->addSubview(dash);
    endTime = addField(kEndField, kEndTapArea, &SearchFilterSelectDateCell::endTimeClick);

    // The line fills the last half point of the 70-point height that heightWith gives, so the two
    // numbers belong together.
    auto line = make<UIView>(CGRectMake(0, 69.5, screenWidth(), 0.5));
    line->setBackgroundColor(vx_grey_200());
    contentView()->addSubview(line);
    setClipsToBounds(true);
}

void SearchFilterSelectDateCell::setFilterItem(const Ref<FilterItemGroup>& group) {
    if (group != filterItem) {
        filterItem = group;
        titleLabel->setText(group ? group->displayName.value_or("") : "");
    }
    // The dates are read from the sub-items in layoutSubviews, so a layout is requested even for
    // the same group. That is how a newly chosen date gets onto the row.
    setNeedsLayout();
}

void SearchFilterSelectDateCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    titleLabel->setText(filterItem ? filterItem->displayName.value_or("") : "");
    // Both texts start empty, so a missing group, sub-item or display value clears what a reused
    // cell showed before.
    std::string start, end;
    if (filterItem) {
        for (auto& sub : filterItem->items) {
            if (!sub) continue;
            // If several sub-items share a key, the last one in the list decides the text. A
            // sub-item without a key matches neither field.
            if (sub->key == kStartKey) start = sub->displayValue.value_or("");
            else if (sub->key == kEndKey) end = sub->displayValue.value_or("");
        }
    }
    // An empty field shows the placeholder.
    startTime->setText(start);
    endTime->setText(end);
}

void SearchFilterSelectDateCell::runActions(const char* key) {
    if (!filterItem) return;
    // An action may lead to the row being released, so the cell holds itself until the loop is
    // done.
    auto keep = self<SearchFilterSelectDateCell>();
    // A copy: an action may change the group's list.
    auto subs = filterItem->items;
    for (auto& sub : subs)
        if (sub && sub->key == key && sub->action) sub->action(sub);
}

// Both taps take the same path and differ only in the key, so the action of one date is not run by
// a tap on the other.
void SearchFilterSelectDateCell::startTimeClick() { runActions(kStartKey); }
void SearchFilterSelectDateCell::endTimeClick() { runActions(kEndKey); }

// --- class start-date row

void StartClassTimeTableViewCell::setUpView() {
    descriptionLabel = make<UILabel>(CGRectMake(10, 12.5, 120, 20));
    descriptionLabel->setFont(UIFont::systemFontOfSize(15));
    descriptionLabel->textColor = hex("333333");
    contentView()->addSubview(descriptionLabel);
    checkImageView = make<UIImageView>(UIImage::imageNamed("ic_arrow_blue_checkmark.png"));
    checkImageView->setHidden(true);
    contentView()->addSubview(checkImageView);
    // The field and the line start with empty frames, since their places depend on the cell's size
    // and are set in layoutSubviews.
    dateField = make<UITextField>(CGRectZero);
    dateField->placeholder = "yyyy.mm.dd";
    dateField->font = UIFont::systemFontOfSize(12);
    dateField->textColor = hex("333333");
    dateField->userInteractionEnabled = false;
    contentView()->addSubview(dateField);
    lineView = make<UIView>(CGRectZero);
    lineView->setBackgroundColor(hex("E5E5E5"));
    contentView()->addSubview(lineView);
}

void StartClassTimeTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGSize s = bounds().size;
    // The tick and the date share the right end of the row: at a width of 375 the tick covers 356
    // to 369 and the date 285 to 365. They do not collide, because showState shows the tick only
    // in row 0 and hides the date there.
    checkImageView->setFrame(CGRectMake(s.width - 19, 16, 13, 9));
    dateField->setFrame(CGRectMake(s.width - 90, 15, 80, 15));
    lineView->setFrame(CGRectMake(10, s.height - 0.5, s.width - 20, 0.5));
}

void StartClassTimeTableViewCell::setData(long row, const std::string& text) {
    row_ = row;
    // The tag is the row number shifted by kTagBase, so the row can be found again from the view's
    // tag.
    tag = row + kTagBase;
    // Row 0 is the no-limit choice and row 1 the start date; any other number is labelled as the
    // end date.
    descriptionLabel->setText(row == 0 ? "不限" : row == 1 ? "开始日期：" : "结束时间：");
    dateField->setText(text);
    // The row number decides which views are visible, so a reused cell has to be brought up to
    // date here even if its selection has not changed.
    showState();
}

void StartClassTimeTableViewCell::setSelected(bool selected, bool animated) {
    // The base stores the new state first, because showState reads it back through isSelected; in
    // reverse order the row would show the previous state.
    BaseTableViewCell::setSelected(selected, animated);
    showState();
}

void StartClassTimeTableViewCell::setHighlighted(bool highlighted, bool animated) {
    BaseTableViewCell::setHighlighted(highlighted, animated);
    // Highlighting counts like selection, so the colour changes while the finger is still down and
    // goes back if the row does not end up selected.
    showState();
}

void StartClassTimeTableViewCell::showState() {
    // Called by the base's initialiser too, before the views exist.
    if (!descriptionLabel) return;
    const bool on = isSelected() || isHighlighted();
    descriptionLabel->textColor = on ? hex("437CBE") : hex("333333");
    // A selected row 0 shows blue text and the tick. A selected row 1 turns blue too, but keeps
    // its date and has no tick.
    checkImageView->setHidden(!(row_ == 0 && on));
    dateField->setHidden(row_ == 0);
}
