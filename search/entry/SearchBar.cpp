/*
 * Runs a search box with a category or city switch, a text field and a slot on the right shared by
 * a chat and a cancel button. Starting to edit widens the bar to its original rectangle if it has
 * insets and brings in the cancel button; ending reverses both. The bar keeps the chosen category
 * itself and passes taps, text changes and editing questions on to its delegate, which is held
 * weakly and may be absent. Layout follows the width of the switch, so changes to the switch are
 * followed by a layout request.
 */
#include "search/entry/SearchBar.h"

#include "app/Base/UserDefaultTool.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIWindow.h"
#include "search/bar/CustomSearchBar.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

constexpr CGFloat kBoxX = 10;
constexpr CGFloat kBoxHeight = 30;
constexpr CGFloat kSwitchWidth = 80;
constexpr CGFloat kListWidth = 120;
constexpr CGFloat kListHeight = 144;
constexpr double kListArrowAt = 0.25;

struct CategoryRow {
    const char* name;
    const char* icon;
};
// The order matters: the index of the picked row becomes the category value in searchStyle and is
// what the delegate receives.
constexpr CategoryRow kCategories[] = {
    {"老师", "ic_search_teacher_gray_n"},
    {"课程", "ic_search_lesson_gray_n"},
    {"机构", "ic_company_n"},
};

Ref<UIColor> editingPlaceholderColor() { return UIColor::lightGrayColor()->colorWithAlphaComponent(0.7); }

}  // namespace

// Builds the subviews from the current bounds, so the bar needs its frame beforehand. The other
// methods use these subviews without checking that they exist.
void SearchBar::didInit() {
    UIView::didInit();
    setClipsToBounds(true);
    const CGFloat W = bounds().size.width, H = bounds().size.height;

    // The box starts at 10 and gives up 16 plus the button's width, so the button placed right
    // after it ends 6 before the bar's right edge.
    contentView = make<UIView>(CGRect{kBoxX, (H - kBoxHeight) / 2, W - clearBtnWidth - 16, kBoxHeight});
    contentView->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->borderWidth = 0.5;
    contentView->layer()->borderColor = vx_grey_300();
    contentView->layer()->cornerRadius = 2;
    contentView->setClipsToBounds(true);
    addSubview(contentView);

    locateView = make<HomeLocateView>(CGRect{0, 0, kSwitchWidth, kBoxHeight}, 1UL);
    locateView->addTarget(self<SearchBar>(), &SearchBar::selectSearchCategory, UIControlEventTouchUpInside);
    contentView->addSubview(locateView);

    const CGFloat switchRight = locateView->frame().origin.x + locateView->frame().size.width;
    verticalLine = make<UIView>(CGRect{switchRight, 0, 0.5, kBoxHeight});
    verticalLine->setBackgroundColor(vx_grey_300());
    contentView->addSubview(verticalLine);

    textField = make<UITextField>(CGRect{switchRight, 0, contentView->bounds().size.width - switchRight, kBoxHeight});
    textField->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight |
                                  UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin;
    textField->contentVerticalAlignment = UIControlContentVerticalAlignmentCenter;
    textField->font = UIFont::systemFontOfSize(14);
    textField->autocapitalizationType = UITextAutocapitalizationTypeNone;
    textField->clearButtonMode = UITextFieldViewModeWhileEditing;
    searchIconView = make<UIImageView>(CGRect{0, 0, 31, 16});
    searchIconView->setImage(UIImage::imageNamed("ic_search_gray_n"));
    searchIconView->contentMode = UIViewContentModeCenter;
    textField->leftView = searchIconView;
    textField->leftViewMode = UITextFieldViewModeAlways;
    textField->returnKeyType = UIReturnKeySearch;
    textField->enablesReturnKeyAutomatically = true;
    textField->layer()->cornerRadius = 2;
    textField->setBackgroundColor(UIColor::clearColor());
    textField->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<SearchBar>());
    textField->addTarget(self<SearchBar>(), &SearchBar::textEdited, UIControlEventEditingChanged);
    contentView->addSubview(textField);
    // Has to come after the text field is created, because setPlaceholder writes straight to it.
    setPlaceholder(placeholderText_, editingPlaceholderColor());

    const CGRect box = contentView->frame();
    chatBtn = make<VXChatButton>();
    chatBtn->setFrame({box.origin.x + box.size.width, box.origin.y, clearBtnWidth, box.size.height});
    chatBtn->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin;
    chatBtn->addTarget(self<SearchBar>(), &SearchBar::chatBtnAction, UIControlEventTouchUpInside);
    addSubview(chatBtn);

    // Takes the same frame as the chat button; setShowsCancelButton swaps the two by their alpha.
    clearButton = CustomSearchBar::makeCancelButton(chatBtn->frame());
    clearButton->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin;
    clearButton->addTarget(self<SearchBar>(), &SearchBar::clearBtnAction, UIControlEventTouchUpInside);
    addSubview(clearButton);

    // Comes last because applyFrame can trigger a layout pass, which needs the switch, the line
    // and the field.
    if (hasInsets()) applyFrame(UIEdgeInsetsInsetRect(originRect, edgeInsets));
}

// The text is remembered so that the start of editing can apply it again in another colour.
void SearchBar::setPlaceholder(const std::string& text, const Ref<UIColor>& color) {
    placeholderText_ = text;
    TextAttributes attributes;
    attributes.foregroundColor = color;
    attributes.font = UIFont::systemFontOfSize(14);
    textField->placeholder = text;
    textField->attributedPlaceholder = make<NSAttributedString>(text, attributes);
    textField->setNeedsDisplay();
}

// A stored, non-empty placeholder wins over the built-in text. Clipping is turned off here, so
// subviews may draw outside the bar.
void SearchBar::setUpForSearchScreen(const Ref<UIColor>& placeholderColor) {
    auto stored = UserDefaultTool::shareInstance()->getPlacehold();
    setPlaceholder(stored && !stored->empty() ? *stored : "搜索学科或老师名字", placeholderColor);
    textField->font = UIFont::systemFontOfSize(14);
    textField->textColor = UIColor::colorWithRed(0.2, 0.2, 0.2, 1);
    setClipsToBounds(false);
}

// Sets both the current category and the one that cancelling returns to. After setSearchStyle(1),
// picking row 2 in the list makes searchStyle 2 but leaves categoryStyle at 1, and clearBtnAction
// brings back 1.
void SearchBar::setSearchStyle(unsigned long style) {
    searchStyle = style;
    categoryStyle = style;
    locateView->setSearchCategory(style);
    setNeedsLayout();
}

// Lays out at once, so that the line and the field already match the switch when this returns.
void SearchBar::setLocateCity(const std::string& city) {
    locateView->setCityName(city);
    setNeedsLayout();
    layoutIfNeeded();
}

bool SearchBar::becomeFirstResponder() { return textField->becomeFirstResponder(); }

bool SearchBar::resignFirstResponder() {
    UIView::resignFirstResponder();
    return textField->resignFirstResponder();
}

// When showing, the chat button vanishes at once and only the cancel button fades in; when hiding,
// both change in the same animation. The blocks hold the two buttons, not the bar.
void SearchBar::setShowsCancelButton(bool show, bool animated) {
    Ref<VXChatButton> chat = chatBtn;
    Ref<UIButton> cancel = clearButton;
    if (show) {
        chat->setAlpha(0);
        if (animated) UIView::animateWithDuration(animationTime, [cancel] { cancel->setAlpha(1); });
        else cancel->setAlpha(1);
        return;
    }
    auto hide = [chat, cancel] {
        chat->setAlpha(1);
        cancel->setAlpha(0);
    };
    if (animated) UIView::animateWithDuration(animationTime, hide);
    else hide();
}

// The field takes what the switch leaves of the box: with a switch 80 wide in a box of 300 it
// starts at 80 and is 220 wide.
void SearchBar::layoutSubviews() {
    UIView::layoutSubviews();
    const CGFloat switchRight = locateView->frame().origin.x + locateView->frame().size.width;
    textField->setFrame({switchRight, 0, contentView->bounds().size.width - switchRight, kBoxHeight});
    verticalLine->setFrame({switchRight, 0, 0.5, kBoxHeight});
}

// The layout runs inside the animated block, so the subviews move together with the frame.
// Beginning from the current state lets a quick change between editing and resting continue from
// where the bar is on screen.
void SearchBar::applyFrame(CGRect frame) {
    auto change = [me = self<SearchBar>(), frame] {
        me->setFrame(frame);
        me->layoutIfNeeded();
    };
    if (frameAnimated) UIView::animateWithDuration(animationTime, 0, UIViewAnimationOptionBeginFromCurrentState, change, nullptr);
    else change();
}

// Depending on categoryOpensList_, a tap either goes to the delegate or opens the category list
// here. A list that is still open is dismissed first, so two never overlap.
void SearchBar::selectSearchCategory() {
    if (!categoryOpensList_) {
        if (auto d = delegate.lock()) d->searchBarLocateButtonClicked(self<SearchBar>());
        return;
    }
    if (listView) listView->dissmiss();
    auto window = UIApplication::sharedApplication()->keyWindow();
    // The list is placed in window coordinates and overlaps the switch by 2: a switch at y 27 with
    // height 30 puts the top of the list at 55.
    CGRect switchFrame = locateView->convertRectToView(locateView->bounds(), window);
    CGRect listFrame{switchFrame.origin.x, switchFrame.origin.y + switchFrame.size.height - 2, kListWidth, kListHeight};
    listView = make<ShowDataListStyleView>(listFrame, kListArrowAt);
    Json rows = Json::array();
    for (const auto& row : kCategories) rows.push_back(Json{{"name", row.name}, {"url", row.icon}});
    listView->setDataArray(rows);
    listView->setDelegate(self<SearchBar>());
    listView->show();
}

// Updates the bar before calling the delegate, which can therefore read the new searchStyle.
// categoryStyle is left alone, so the pick lasts until the next cancel.
void SearchBar::selected_AtIndexPath(const Ref<ShowDataListStyleView>&, const NSIndexPath& indexPath) {
    const auto row = static_cast<unsigned long>(indexPath.row);
    locateView->setSearchCategory(row);
    searchStyle = row;
    setNeedsLayout();
    listView = nullptr;
    if (auto d = delegate.lock()) d->searchBar_selectedScopeDidChange(self<SearchBar>(), indexPath.row);
}

// Restores the category before the delegate hears of the cancel. The text and the keyboard are not
// touched here; that is left to the delegate.
void SearchBar::clearBtnAction() {
    setSearchStyle(categoryStyle);
    if (auto d = delegate.lock()) d->searchBarCancelButtonClicked(self<SearchBar>());
}

void SearchBar::chatBtnAction() {
    if (auto d = delegate.lock()) d->searchBarChatButtonClicked(self<SearchBar>());
}

void SearchBar::scanBtnPressed() {
    if (auto d = delegate.lock()) d->searchBarScanButtonClicked(self<SearchBar>());
}

void SearchBar::textEdited() {
    if (auto d = delegate.lock()) d->searchBar_textDidChange(self<SearchBar>(), textField->text());
}

// Without a delegate, editing may begin.
bool SearchBar::textFieldShouldBeginEditing(const Ref<UITextField>&) {
    auto d = delegate.lock();
    return d ? d->searchBarShouldBeginEditing(self<SearchBar>()) : true;
}

// Replaces the placeholder colour given to setUpForSearchScreen with the editing grey. The
// delegate is called last, once the frame change and the button swap have been started.
void SearchBar::textFieldDidBeginEditing(const Ref<UITextField>&) {
    setPlaceholder(placeholderText_, editingPlaceholderColor());
    if (hasInsets()) applyFrame(originRect);
    setShowsCancelButton(true, true);
    if (auto d = delegate.lock()) d->searchBarTextDidBeginEditing(self<SearchBar>());
}

bool SearchBar::textFieldShouldEndEditing(const Ref<UITextField>&) {
    auto d = delegate.lock();
    return d ? d->searchBarShouldEndEditing(self<SearchBar>()) : true;
}

// Also closes a category list that is still open, so it does not outlast the editing session.
void SearchBar::textFieldDidEndEditing(const Ref<UITextField>&) {
    if (listView) {
        listView->dissmiss();
        listView = nullptr;
    }
    if (hasInsets()) applyFrame(UIEdgeInsetsInsetRect(originRect, edgeInsets));
    setShowsCancelButton(false, true);
    if (auto d = delegate.lock()) d->searchBarTextDidEndEditing(self<SearchBar>());
}

bool SearchBar::textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>&, NSRange range,
                                                                          const std::string& string) {
    auto d = delegate.lock();
    return d ? d->searchBar_shouldChangeTextInRange_replacementText(self<SearchBar>(), range, string) : true;
}

// Unlike the other questions put to the delegate, this one answers false when there is none.
bool SearchBar::textFieldShouldReturn(const Ref<UITextField>&) {
    auto d = delegate.lock();
    return d ? d->searchBarSearchButtonClicked(self<SearchBar>()) : false;
}
