/*
 * Assembles the bar from a stretching content area, which holds the city button and the search
 * field, and a chat button fixed at the right. The field starts where the city button ends, so any
 * change of city has to be followed by a layout pass. Every touch ends in a call on the weakly
 * held delegate and is dropped when there is none; the bar itself opens nothing.
 */
#include "home/View/home/HomeSearchBar.h"

#include "app/Base/UserDefaultTool.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void HomeSearchBar::didInit() {
    UIView::didInit();
    setClipsToBounds(true);
    CGFloat W = bounds().size.width, H = bounds().size.height;
    // The content area leaves 55 points free: at a width of 320 it runs from 5 to 270, and the
    // chat button then takes 270 to 314.
    contentView = make<UIView>(CGRect{5, 0, W - 55, H});
    contentView->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    addSubview(contentView);

    // The width of 80 is provisional, as setCityName refits the button to its title, even when no
    // city is stored and the name is empty.
    locateView = make<HomeLocateView>(CGRect{0, 0, 80, H}, 0);
    auto city = UserDefaultTool::shareInstance()->getCity();
    locateView->setCityName(city ? city->name.value_or("") : "");
    locateView->addTarget(self<HomeSearchBar>(), &HomeSearchBar::locateTapped, UIControlEventTouchUpInside);
    locateView->accessibilityIdentifier = "home.city";
    contentView->addSubview(locateView);

    // The field gets no frame here because its position depends on the city button; layoutSubviews
    // supplies it.
    textField = make<UITextField>(CGRect{});
    textField->font = UIFont::systemFontOfSize(14);
    textField->textColor = UIColor::colorWithWhite(0.2, 1);
    textField->autocapitalizationType = UITextAutocapitalizationTypeNone;
    textField->clearButtonMode = UITextFieldViewModeWhileEditing;
    textField->returnKeyType = UIReturnKeySearch;
    textField->contentVerticalAlignment = UIControlContentVerticalAlignmentCenter;
    textField->setBackgroundColor(UIColor::whiteColor());
    textField->layer()->cornerRadius = 2;
    textField->setClipsToBounds(true);
    textField->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin |
                                  UIViewAutoresizingFlexibleBottomMargin | UIViewAutoresizingFlexibleWidth;
    textField->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<HomeSearchBar>());
    searchIconView = make<UIImageView>(CGRect{0, 0, 31, 16});
    searchIconView->setImage(UIImage::imageNamed("ic_index_search_grey_n"));
    searchIconView->contentMode = UIViewContentModeCenter;
    textField->leftView = searchIconView;
    textField->leftViewMode = UITextFieldViewModeAlways;
    scanBtn = make<UIButton>(CGRect{0, 0, 30, H});
    scanBtn->setImage(UIImage::imageNamed("ic_index_scan_grey_n"), UIControlStateNormal);
    scanBtn->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin;
    scanBtn->addTarget(self<HomeSearchBar>(), &HomeSearchBar::scanTapped, UIControlEventTouchUpInside);
    textField->rightView = scanBtn;
    // Editing never starts, so the scan button stays visible and the clear button set above does
    // not appear.
    textField->rightViewMode = UITextFieldViewModeUnlessEditing;
    contentView->addSubview(textField);
    // This needs the text field to exist already, since the placeholder is written straight into
    // it.
    setPlaceHolder(std::string("搜索"));

    CGFloat contentRight = 5 + contentView->bounds().size.width;
    chatBtn = make<VXChatButton>();
    chatBtn->setFrame({contentRight, 8, 44, H - 16});
    chatBtn->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin;
    chatBtn->addTarget(self<HomeSearchBar>(), &HomeSearchBar::chatTapped, UIControlEventTouchUpInside);
    addSubview(chatBtn);
    // Run directly so that the field has a frame as soon as the bar is built.
    layoutSubviews();
}

void HomeSearchBar::setPlaceHolder(const std::optional<std::string>& placeHolder) {
    // A missing placeholder is stored and shown as empty text.
    placeHolder_ = placeHolder.value_or("");
    TextAttributes attributes;
    attributes.foregroundColor = vx_grey_500();
    textField->attributedPlaceholder = make<NSAttributedString>(placeHolder_, attributes);
    textField->placeholder = placeHolder_;
    textField->setNeedsDisplay();
}

void HomeSearchBar::setLocateCity(const std::string& city) {
    locateView->setCityName(city);
    // The city button refits only itself, so the bar must lay out again to move the field to the
    // button's new right edge.
    setNeedsLayout();
}

void HomeSearchBar::layoutSubviews() {
    UIView::layoutSubviews();
    CGFloat ch = contentView->bounds().size.height, cw = contentView->bounds().size.width;
    // Both views sit in contentView, so the button's right edge can be used directly as the
    // field's x. With a button 66 wide in a content area of 265 by 44, the field is placed at 66,
    // 7 and is 199 wide.
    CGFloat x = locateView->frame().origin.x + locateView->frame().size.width;
    textField->setFrame({x, (ch - 30) / 2, cw - x, 30});
}

bool HomeSearchBar::textFieldShouldBeginEditing(const Ref<UITextField>&) {
    if (auto d = delegate.lock()) d->homeSearchBarShouldBeginEditing(self<HomeSearchBar>());
    // Refusing the edit keeps the keyboard away, while the delegate has already been told of the
    // tap.
    return false;
}

void HomeSearchBar::scanTapped() {
    if (auto d = delegate.lock()) d->homeSearchBarScanButtonClicked(self<HomeSearchBar>());
}
void HomeSearchBar::chatTapped() {
    if (auto d = delegate.lock()) d->homeSearchBarChatButtonClicked(self<HomeSearchBar>());
}
void HomeSearchBar::locateTapped() {
    if (auto d = delegate.lock()) d->homeSearchBarLocateButtonClicked(self<HomeSearchBar>());
}
