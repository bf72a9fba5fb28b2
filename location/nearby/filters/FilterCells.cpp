// The filter cells of the nearby-teacher panel and its filter screens.
#include "location/nearby/filters/FilterCrowdTableViewCell.h"
#include "location/nearby/filters/FilterFTableViewCell.h"
#include "location/nearby/filters/FilterMethodTimerTableViewCell.h"
#include "location/nearby/filters/FilterRangeTableViewCell.h"
#include "location/nearby/filters/FilterSTableViewCell.h"
#include "location/nearby/filters/FilterSexTableViewCell.h"
#include "location/nearby/filters/FilterTTableViewCell.h"
#include "location/nearby/filters/LbsFilterStyle.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

namespace {
using LbsFilterStyle::rgb;

constexpr const char* kTick = "btn_deepblue_fine_tick";
constexpr const char* kBoxUnchecked = "btn_checkbox_unchecked";
constexpr const char* kBoxChecked = "btn_checkbox_select";
constexpr const char* kEditArrow = "ic_compile_normal";

// Shared by setUpView() and layoutSubviews() so that both agree. At a width of 320 the tick spans
// 285 to 300 and the arrow 280 to 300, both ending 20 from the right.
CGRect tickFrame(CGFloat w) { return CGRectMake(w - 35, 17, 15, 10); }
CGRect arrowFrame(CGFloat w) { return CGRectMake(w - 40, 0, 20, 44); }

// The card of one style: y, height and whether the line shows.
struct CardStyle {
    CGFloat y, height;
    bool line;
};
// Indexed by style, 0 to 3. Cells clip to their bounds, so in a row 44 high a card hanging over by
// 4 loses its rounded corners on that side: style 0 keeps them all, 1 is square below (0 to 48), 2
// on both sides (-4 to 48) and 3 above (-4 to 44). Stacked rows then read as one card.
constexpr CardStyle kCardStyles[] = {{0, 44, false}, {0, 48, true}, {-4, 52, true}, {-4, 48, false}};

// An option row's datum: a null one keeps the caption; the row lays out again either way.
template <class Cell> void loadOption(Cell& cell, const Json& option) {
    if (!option.is_null()) {
        cell.data = option;
        cell.titleLabel->setText(FilterOptionCell::nameOf(option));
    }
    cell.setNeedsLayout();
}

}  // namespace

// --- the family

Ref<UIColor> FilterOptionCell::captionColor() { return rgb(51, 51, 51); }
Ref<UIColor> FilterOptionCell::selectedCaptionColor() { return LbsFilterStyle::blue(); }
// Stands in for the row's width while the parts are built; layoutSubviews() later works from the
// real bounds.
CGFloat FilterOptionCell::screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

std::string FilterOptionCell::nameOf(const Json& data) { return jsonText(data, "name"); }

// Adds card, line and caption in that order, which puts the caption on top. It has to run first in
// setUpView(), since the layout helpers use these views without a check.
void FilterOptionCell::buildParts(CGRect card, CGRect line, CGRect caption) {
    setBackgroundColor(UIColor::clearColor());
    setBackgroundView(make<UIView>());
    setClipsToBounds(true);
    backGroundImageView = make<UIImageView>(card);
    backGroundImageView->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(backGroundImageView);
    lineImageView = make<UIImageView>(line);
    lineImageView->setBackgroundColor(UIColor::colorWithWhite(0.8, 0.3));
    contentView()->addSubview(lineImageView);
    titleLabel = make<UILabel>(caption);
    titleLabel->setBackgroundColor(UIColor::clearColor());
    titleLabel->textColor = captionColor();
    titleLabel->setFont(UIFont::systemFontOfSize(14));
    contentView()->addSubview(titleLabel);
}

// Panel rows have a white rounded card set in by 10 and a caption set in by 20: at 320 wide, 300
// and 280.
void FilterOptionCell::buildPanelParts() {
    const CGFloat w = screenWidth();
    buildParts(CGRectMake(10, 0, w - 20, 44), CGRectMake(20, 43, w - 40, 0.5), CGRectMake(20, 0, w - 40, 44));
    backGroundImageView->setBackgroundColor(UIColor::whiteColor());
    backGroundImageView->layer()->cornerRadius = 4;
}

void FilterOptionCell::layOutOptionParts(CGFloat w) {
    lineImageView->setFrame(CGRectMake(10, 43, w - 20, 0.5));
    titleLabel->setFrame(CGRectMake(10, 0, w - 20, 44));
}

void FilterOptionCell::layOutTickedOption() {
    const CGFloat w = bounds().size.width;
    layOutOptionParts(w);
    tickImageView->setFrame(tickFrame(w));
}

// Does not touch the card: placeCardForStyle() sets its frame, and resetting it on each layout
// pass would undo the overhang.
void FilterOptionCell::layOutPanelParts(CGFloat w) {
    lineImageView->setFrame(CGRectMake(20, 43, w - 40, 0.5));
    titleLabel->setFrame(CGRectMake(20, 0, w - 40, 44));
}

// An empty name gives a view without an image, for rows that put the tick in once selected.
Ref<UIImageView> FilterOptionCell::addAccessory(CGRect frame, const std::string& imageName) {
    auto view = make<UIImageView>(frame);
    if (!imageName.empty()) view->setImage(UIImage::imageNamed(imageName));
    contentView()->addSubview(view);
    return view;
}

void FilterOptionCell::setCellStyle(int style) {
    BaseTableViewCell::setCellStyle(style);
    placeCardForStyle(style);
}

// Returns false and changes nothing before the card exists or for a style outside 0 to 3, which
// would index past the table. At 320 wide, style 2 gives x 10, y -4, 300 by 52, with the line
// shown.
bool FilterOptionCell::placeCardForStyle(int style) {
    if (style < 0 || style > 3 || !backGroundImageView) return false;
    const CardStyle& s = kCardStyles[style];
    backGroundImageView->setFrame(CGRectMake(10, s.y, screenWidth() - 20, s.height));
    lineImageView->setHidden(!s.line);
    return true;
}

void FilterOptionCell::showSelectedCaption(bool selected) {
    titleLabel->textColor = selected ? selectedCaptionColor() : captionColor();
}

// Needs a row that has made tickImageView. The null image wipes the tick when a row is deselected
// or its cell is reused.
void FilterOptionCell::showTicked(bool selected, const Ref<UIColor>& chosenCard, const Ref<UIColor>& plainCard) {
    backGroundImageView->setBackgroundColor(selected ? chosenCard : plainCard);
    tickImageView->setImage(selected ? UIImage::imageNamed(kTick) : nullptr);
    showSelectedCaption(selected);
}

// --- crowd option

void FilterCrowdTableViewCell::setUpView() {
    const CGFloat w = screenWidth();
    buildParts(CGRectMake(0, 0, w, 44), CGRectMake(10, 43, w - 20, 0.5), CGRectMake(10, 0, w - 20, 44));
    backGroundImageView->setBackgroundColor(UIColor::whiteColor());
    tickImageView = addAccessory(tickFrame(w), kTick);
    userInteractionEnabled = true;
}

void FilterCrowdTableViewCell::setData(const Json& option) { loadOption(*this, option); }

// Calls the base cell directly, passing over FilterOptionCell's card placement, because this card
// runs the full width. Style 3 hides the line here, while the card table hides it for style 0 as
// well.
void FilterCrowdTableViewCell::setCellStyle(int style) {
    if (style < 0 || style > 3) return;
    BaseTableViewCell::setCellStyle(style);
    lineImageView->setHidden(style == 3);
}

// The card stays white in both states, so showTicked() is not used. A cell that was chosen has to
// come through here with false before it takes touches again.
void FilterCrowdTableViewCell::setSelected(bool selected, bool animated) {
    FilterOptionCell::setSelected(selected, animated);
    tickImageView->setImage(selected ? UIImage::imageNamed(kTick) : nullptr);
    showSelectedCaption(selected);
    // The chosen option of a section cannot be tapped again.
    userInteractionEnabled = !selected;
}

void FilterCrowdTableViewCell::layoutSubviews() {
    FilterOptionCell::layoutSubviews();
    layOutTickedOption();
}

// --- sex option

void FilterSexTableViewCell::setUpView() {
    const CGFloat w = screenWidth();
    // The card stays clear as buildParts() left it, so what lies behind shows through until the
    // row is selected.
    buildParts(CGRectMake(0, 0, w, 44), CGRectMake(10, 43, w - 20, 0.5), CGRectMake(10, 0, w - 20, 44));
    tickImageView = addAccessory(tickFrame(w), "");
}

void FilterSexTableViewCell::setData(const Json& option) { loadOption(*this, option); }

void FilterSexTableViewCell::setSelected(bool selected, bool animated) {
    FilterOptionCell::setSelected(selected, animated);
    showTicked(selected, UIColor::whiteColor(), UIColor::clearColor());
}

void FilterSexTableViewCell::layoutSubviews() {
    FilterOptionCell::layoutSubviews();
    layOutTickedOption();
}

// --- lesson way / teaching day option

void FilterMethodTimerTableViewCell::setUpView() {
    const CGFloat w = screenWidth();
    buildParts(CGRectMake(0, 0, w, 44), CGRectMake(10, 43, w - 20, 0.5), CGRectMake(10, 0, w - 20, 44));
    tickImageView = addAccessory(CGRectMake(w - 36, 14, 16, 16), kBoxUnchecked);
}

void FilterMethodTimerTableViewCell::setData(const Json& option) {
    if (option.is_null()) return;
    data = option;
    titleLabel->setText(nameOf(option));
    // Decided here and not at layout, so type has to be set before the data. Type 1 shows the box.
    tickImageView->setHidden(type != 1);
    setNeedsLayout();
}

void FilterMethodTimerTableViewCell::setSelected(bool selected, bool animated) {
    FilterOptionCell::setSelected(selected, animated);
    backGroundImageView->setBackgroundColor(selected ? UIColor::whiteColor() : UIColor::clearColor());
    // The box is drawn in both states, so the image is swapped where the tick rows clear theirs.
    tickImageView->setImage(selected ? UIImage::imageNamed(kBoxChecked) : UIImage::imageNamed(kBoxUnchecked));
    showSelectedCaption(selected);
}

void FilterMethodTimerTableViewCell::layoutSubviews() {
    FilterOptionCell::layoutSubviews();
    const CGFloat w = bounds().size.width;
    layOutOptionParts(w);
    tickImageView->setFrame(CGRectMake(w - 36, 14, 16, 16));
}

// --- teaching range

void FilterRangeTableViewCell::setUpView() {
    const CGFloat w = screenWidth();
    buildParts(CGRectMake(0, 0, w, 44), CGRectMake(10, 43, w - 20, 0.5), CGRectMake(10, 0, w - 20, 44));
    tickImageView = addAccessory(tickFrame(w), "");
    arrawImageView = addAccessory(arrowFrame(w), kEditArrow);
    arrawImageView->contentMode = UIViewContentModeCenter;
    arrawImageView->setHidden(true);
}

// Just stores the area. Caption, accessory and indent are worked out at the next layout from data,
// type and level, so a later change to type or level needs another layout pass.
void FilterRangeTableViewCell::setData(const Json& area) {
    if (!area.is_null()) data = area;
    setNeedsLayout();
}

void FilterRangeTableViewCell::setSelected(bool selected, bool animated) {
    FilterOptionCell::setSelected(selected, animated);
    showTicked(selected, UIColor::whiteColor(), UIColor::clearColor());
}

// Level 1 is indented by 20 more but ends where level 0 does: at 320 wide, 30 + 280 and 10 + 300
// both make 310.
void FilterRangeTableViewCell::layoutSubviews() {
    FilterOptionCell::layoutSubviews();
    const CGFloat w = bounds().size.width;
    backGroundImageView->setFrame(CGRectMake(0, 0, w, 44));
    lineImageView->setFrame(CGRectMake(10, 43, w - 20, 0.5));
    tickImageView->setFrame(tickFrame(w));
    arrawImageView->setFrame(arrowFrame(w));
    titleLabel->setText(nameOf(data));
    // Tick and arrow overlap at the right edge, so exactly one shows: the tick for type 1, the
    // arrow otherwise.
    tickImageView->setHidden(type != 1);
    arrawImageView->setHidden(type == 1);
    // Other levels leave the caption where it is.
    if (level == 0) titleLabel->setFrame(CGRectMake(10, 0, w - 20, 44));
    else if (level == 1) titleLabel->setFrame(CGRectMake(30, 0, w - 40, 44));
}

// --- panel: "综合不限"

void FilterFTableViewCell::setUpView() {
    buildPanelParts();
    tickImageView = addAccessory(tickFrame(screenWidth()), kTick);
}

void FilterFTableViewCell::setFilterItem(const Ref<FilterItem>& filterItem) {
    // The same item again is a no-op, so its caption is read once. A null item is stored but
    // leaves the old caption.
    if (filterItem == item) return;
    item = filterItem;
    if (item) titleLabel->setText(item->displayName.value_or(""));
}

void FilterFTableViewCell::setData(const Json& option) {
    if (option.is_null()) return;
    data = option;
    titleLabel->setText(nameOf(option));
}

void FilterFTableViewCell::setSelected(bool selected, bool animated) {
    FilterOptionCell::setSelected(selected, animated);
    // The reverse of the sex and range rows: the card is white at rest and turns light grey when
    // chosen.
    showTicked(selected, rgb(248, 248, 249), UIColor::whiteColor());
}

void FilterFTableViewCell::layoutSubviews() {
    FilterOptionCell::layoutSubviews();
    const CGFloat w = bounds().size.width;
    layOutPanelParts(w);
    tickImageView->setFrame(tickFrame(w));
}

// --- panel: tick-box rows

void FilterTTableViewCell::setUpView() {
    buildPanelParts();
    tickImageView = addAccessory(CGRectMake(screenWidth() - 40, 14, 16, 16), kBoxUnchecked);
    // An image view ignores touches by default, and the recogniser added below would then not be
    // offered any.
    backGroundImageView->userInteractionEnabled = true;
    backGroundImageView->exclusiveTouch = true;
    // Made without an action: its use is to have each touch on the card offered to
    // gestureRecognizer_shouldReceiveTouch().
    cardTap_ = make<UITapGestureRecognizer>();
    cardTap_->delegate = weakSelf<FilterTTableViewCell>();
    backGroundImageView->addGestureRecognizer(cardTap_);
}

// The box follows the item's value, where non-empty text means ticked. A null item is ignored and
// the earlier one stays in use.
void FilterTTableViewCell::setFilterItem(const Ref<FilterItem>& item) {
    if (!item) return;
    filterItem = item;
    titleLabel->setText(item->displayName.value_or(""));
    showBox(!item->value().text().value_or("").empty());
}

void FilterTTableViewCell::showBox(bool ticked) {
    tickImageView->setImage(ticked ? UIImage::imageNamed(kBoxChecked) : UIImage::imageNamed(kBoxUnchecked));
}

bool FilterTTableViewCell::gestureRecognizer_shouldReceiveTouch(const Ref<UIGestureRecognizer>& recognizer, const Ref<UITouch>&) {
    // The flip happens as the finger lands; the recogniser itself never fires, so the touch
    // reaches the list as a row touch.
    if (recognizer == cardTap_ && filterItem) {
        // Read before the change, so the box gets the opposite state: an empty value becomes "1"
        // and ticks, and "1" is replaced by a default value and unticks. The item is shared, so
        // its other holders see the new value at once.
        const bool ticked = !filterItem->value().text().value_or("").empty();
        filterItem->setValue(ticked ? FilterValue() : FilterValue("1"));
        showBox(!ticked);
    }
    return false;
}

void FilterTTableViewCell::layoutSubviews() {
    FilterOptionCell::layoutSubviews();
    const CGFloat w = bounds().size.width;
    layOutPanelParts(w);
    tickImageView->setFrame(CGRectMake(w - 40, 14, 16, 16));
}

// --- panel: rows that open a filter screen

void FilterSTableViewCell::setUpView() {
    buildPanelParts();
    arrawImageView = addAccessory(arrowFrame(screenWidth()), kEditArrow);
    // Keeps the arrow at its own size in the middle of the 20 by 44 frame instead of stretching
    // it.
    arrawImageView->contentMode = UIViewContentModeCenter;
}

void FilterSTableViewCell::setFilterItem(const Ref<FilterItem>& filterItem) {
    // Stored even when null, in which case the previous caption stays.
    item = filterItem;
    if (!item) return;
    std::string shown = item->displayValue.value_or("");
    // Falls back to the default while there is no display value: name "A" with default "B" reads
    // "A:B", and with neither value it reads "A:".
    if (shown.empty()) shown = item->defaultDisplayValue.value_or("");
    titleLabel->setText(item->displayName.value_or("") + ":" + shown);
}

void FilterSTableViewCell::layoutSubviews() {
    FilterOptionCell::layoutSubviews();
    const CGFloat w = bounds().size.width;
    layOutPanelParts(w);
    // Placed again from the real width, which can differ from the screen width used in
    // setUpView().
    arrawImageView->setFrame(arrowFrame(w));
}
