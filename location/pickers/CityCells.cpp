// The three cells of the city picker.
#include <cmath>

#include "location/pickers/CityTableViewCell.h"
#include "location/pickers/CurrentCityTableViewCell.h"
#include "location/pickers/HotCityTableViewCell.h"
#include "location/service/LBSScreenClass.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {
Ref<UIColor> textColour() { return UIColor::colorWithWhite(0.2, 1); }
Ref<UIColor> pressedGrey() { return UIColor::colorWithRed(156 / 255.0, 156 / 255.0, 156 / 255.0, 1); }

// A white city button of the picker's grids.
Ref<UIButton> cityButton(CGRect frame, const std::string& title) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(frame);
    button->setBackgroundColor(UIColor::whiteColor());
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(textColour(), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    // The pressed look is an image drawn at the frame's size, so code that resizes the button
    // later has to set a new one, as CurrentCityTableViewCell::layoutSubviews does.
    button->setBackgroundImage(UIImage_utils::imageWithColor(pressedGrey(), frame.size), UIControlStateHighlighted);
    return button;
}
}  // namespace

// --- located city

void CurrentCityTableViewCell::setUpView() {
    container_ = make<UIView>();
    contentView()->addSubview(container_);
    // Provisional frame and title: layoutSubviews scales the button to the screen class and
    // setData puts in the text. setData uses button without a check, so setUpView has to run
    // first.
    button = cityButton(CGRectMake(15, 8, 85, 35), data_);
    button->addTarget(self<CurrentCityTableViewCell>(), &CurrentCityTableViewCell::buttonTapped, UIControlEventTouchUpInside);
    container_->addSubview(button);
}

void CurrentCityTableViewCell::setData(const std::optional<std::string>& text) {
    if (!text) return;
    data_ = *text;
    button->setTitle(data_, UIControlStateNormal);
    // Compared by content: while the text is the locating text the button is disabled, so
    // buttonTapped is not reached until a real city arrives.
    button->setEnabled(data_ != kCityLocatingText);
    // The button's width depends on the title, so new text needs a new layout.
    setNeedsLayout();
}

void CurrentCityTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    CGRect b = bounds();
    container_->setFrame(CGRectMake(0, 0, b.size.width - 35, b.size.height));
    CGFloat s = LBSScreenClass::factor();
    CGFloat width = 85 * s;
    // The title's width plus 20 points of padding, with the scaled 85 as the minimum. At factor 1
    // a title 50 wide keeps the button at 85, and one 100 wide makes it 120.
    CGFloat titleWidth = NSString_Drawing::sizeWithFont(data_, UIFont::systemFontOfSize(14)).width + 20;
    if (titleWidth > width) width = titleWidth;
    CGRect frame = CGRectMake(15, 8, width, 35 * s);
    button->setFrame(frame);
    button->setBackgroundImage(UIImage_utils::imageWithColor(pressedGrey(), frame.size), UIControlStateHighlighted);
}

void CurrentCityTableViewCell::buttonTapped() {
    if (auto d = currentDelegate.lock()) d->clickedBtn(self<CurrentCityTableViewCell>());
}

// --- grid

CGSize HotCityTableViewCell::buttonSize() {
    CGFloat s = LBSScreenClass::factor();
    return CGSizeMake(85 * s, 35 * s);
}

CGFloat HotCityTableViewCell::cellHeight(size_t count) {
    // Rounds up to whole lines of three: 7 cities give (7 + 2) / 3 = 3 lines, so 43 * 3 + 8 = 137
    // at factor 1. No cities leave just the 8.
    auto lines = static_cast<CGFloat>((count + 2) / 3);
    return LBSScreenClass::factor() * (43 * lines + 8);
}

CGRect HotCityTableViewCell::buttonFrame(size_t index, CGFloat cellWidth) {
    CGSize size = buttonSize();
    CGFloat gap = (cellWidth - 3 * size.width) / 4 - 9;
    auto column = static_cast<CGFloat>(index % 3), line = static_cast<CGFloat>(index / 3);
    return CGRectMake(15 + column * (size.width + gap), 8 + line * (size.height + gap), size.width, size.height);
}

void HotCityTableViewCell::setUpView() {
    container_ = make<UIView>();
    contentView()->addSubview(container_);
    setClipsToBounds(true);
}

void HotCityTableViewCell::setData(const std::vector<Ref<CityModel>>* cities) {
    if (!cities) return;
    // The vector is copied, so the caller's pointer need only be valid during this call; the
    // CityModel objects stay shared.
    data_ = *cities;
    setNeedsLayout();
}

void HotCityTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    CGRect b = bounds();
    container_->setFrame(CGRectMake(0, 0, b.size.width - 35, b.size.height));
    // Each layout pass builds the grid anew from data_. The old buttons have to leave the
    // container first, or they would pile up under the new ones.
    for (auto& old : buttons_) old->removeFromSuperview();
    buttons_.clear();
    for (size_t i = 0; i < data_.size(); ++i) {
        // A null city still gets a button, with an empty title, so that tags and positions in
        // data_ stay in step.
        auto button = cityButton(buttonFrame(i, b.size.width), data_[i] ? data_[i]->name.value_or("") : "");
        button->tag = static_cast<long>(i);
        button->addTarget(self<HotCityTableViewCell>(), &HotCityTableViewCell::buttonTapped, UIControlEventTouchUpInside);
        container_->addSubview(button);
        buttons_.push_back(button);
    }
}

void HotCityTableViewCell::buttonTapped(const Ref<UIButton>& sender) {
    auto index = static_cast<size_t>(sender->tag);
    // The buttons follow data_ only at the next layout, so an old button's tag can lie beyond a
    // shorter new list. A negative tag turns into a huge index and is dropped too.
    if (index >= data_.size()) return;
    if (auto d = delegate.lock()) d->hotCityTableViewCell_didSelectData(self<HotCityTableViewCell>(), data_[index]);
}

// --- one city

void CityTableViewCell::setUpView() {
    // The subviews are sized once from the screen's width, not the cell's; this class has no
    // layout pass that adjusts them later.
    CGFloat width = UIScreen::mainScreen()->bounds().size.width;
    background_ = make<UIView>(CGRectMake(0, 0, width, 44));
    background_->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(background_);
    auto line = make<UIView>(CGRectMake(20, 43, width - 40, 0.5));
    line->setBackgroundColor(UIColor::colorWithWhite(0.8, 0.3));
    contentView()->addSubview(line);
    nameLabel = make<UILabel>(CGRectMake(10, 0, width - 20, 44));
    // A clear label lets the highlight colour of background_ show behind the name.
    nameLabel->setBackgroundColor(UIColor::clearColor());
    nameLabel->textColor = textColour();
    nameLabel->setFont(UIFont::systemFontOfSize(14));
    contentView()->addSubview(nameLabel);
    setClipsToBounds(true);
}

void CityTableViewCell::setData(const Ref<CityModel>& city) {
    data_ = city;
    // A null or nameless city blanks the label, so a reused cell does not keep the previous name.
    nameLabel->setText(city ? city->name.value_or("") : "");
}

void CityTableViewCell::setHighlighted(bool highlighted, bool animated) {
    BaseTableViewCell::setHighlighted(highlighted, animated);
    // The check covers a call that comes before setUpView has made background_.
    if (background_) background_->setBackgroundColor(highlighted ? UIColor::colorWithWhite(0.5, 0.1) : UIColor::whiteColor());
}
