/*
 * Builds and fills one order card. setUpView must come first: it creates the labels and stacks all
 * the buttons, hidden, in the same place. setData then stores an order and runs upDateView, which
 * writes the texts, measures some of them to place their neighbours, and ends in upDataBtn, where
 * at most one button is revealed. Rows get reused, so each fill has to overwrite whatever the
 * previous order left. Taps go to the weakly held delegate together with the stored order.
 */
#include "order/lists/NewOrderTableViewCell.h"

#include <cmath>
#include <cstdio>

#include "order/OrderColors.h"
#include "order/OrderText.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/AsynImageView.h"

namespace {

enum class ButtonLook { orange, deepBlue, stroke };

struct ButtonRow {
    NewOrderTableViewCell::Button button;
    const char* title;
    ButtonLook look;
};
// Keep these rows in the order of the Button enum. setUpView appends the buttons in table order
// and upDataBtn indexes them by enum value, so kReorder, which is 3, must find the fourth row.
const ButtonRow kButtons[] = {
    {NewOrderTableViewCell::kPay, "立即支付", ButtonLook::orange},
    {NewOrderTableViewCell::kReserve, "发起约课", ButtonLook::deepBlue},
    {NewOrderTableViewCell::kTimetable, "请老师排课", ButtonLook::deepBlue},
    {NewOrderTableViewCell::kReorder, "再次购买", ButtonLook::stroke},
    {NewOrderTableViewCell::kComment, "评价课程", ButtonLook::orange},
    {NewOrderTableViewCell::kShowAppeal, "查看结果", ButtonLook::stroke},
    {NewOrderTableViewCell::kShowAccount, "查看钱包", ButtonLook::stroke},
};

// Which button a `button` "type" shows and whether "disabled" applies to it.
struct TypeRow {
    const char* type;
    NewOrderTableViewCell::Button button;
    bool honoursDisabled;
};
// A type that isn't listed here shows no button. With "disabled" set, "reserve" and "timetable"
// appear greyed out to taps, while "pay" still works.
const TypeRow kTypes[] = {
    {"pay", NewOrderTableViewCell::kPay, false},
    {"reserve", NewOrderTableViewCell::kReserve, true},
    {"timetable", NewOrderTableViewCell::kTimetable, true},
    {"reorder", NewOrderTableViewCell::kReorder, false},
    {"comment", NewOrderTableViewCell::kComment, false},
    {"show_appeal", NewOrderTableViewCell::kShowAppeal, false},
    {"show_account", NewOrderTableViewCell::kShowAccount, false},
};

// What the price, count and total show by course type.
struct PriceRule {
    bool fromTotal;  // price after "￥" is total_prices, else price
    bool showCount;
    bool showPrice;
    bool totalIsPaid;  // the total is pay_money, else total_prices
};
// Types 2 and 4 show total_prices both beside the course and in the strip, without a count; 3 adds
// the count, and 5 leaves the amount to the strip. Other types show the single price: price 100,
// hours 3 and pay_money 280 read "￥100", "x3" and "￥280".
PriceRule priceRule(long courseType) {
    switch (courseType) {
        case 2:
        case 4: return {true, false, true, false};
        case 5: return {true, false, false, false};
        case 3: return {true, true, true, false};
        default: return {false, true, true, true};
    }
}

// Pass the size of the font the text is drawn in, or allow some slack in the frame, else the label
// cuts the text short.
CGFloat widthOf(const std::string& text, CGFloat size) {
    return NSString_Drawing::sizeWithFont(text, UIFont::systemFontOfSize(size)).width;
}

}  // namespace

void NewOrderTableViewCell::setUpView() {
    setBackgroundColor(orderRGB(235, 235, 237));
    contentView()->setBackgroundColor(UIColor::clearColor());
    // The card leaves 10 points on either side, so a screen 320 wide gives a card of 300. Frames
    // below are relative to the card or its strip.
    const CGFloat cardWidth = UIScreen::mainScreen()->bounds().size.width - 20;
    card = make<UIView>(CGRectMake(10, 0, cardWidth, 145));
    card->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(card);

    auto tag = UIImage::imageNamed("ic_label_white_cur");
    // Without the image the tag shrinks to zero size, and the avatar, placed from its lower edge,
    // moves up.
    const CGSize tagSize = tag ? tag->size() : CGSizeMake(0, 0);
    tagImageView = make<UIImageView>(CGRectMake(0, 10, tagSize.width, tagSize.height));
    tagImageView->setImage(tag);
    card->addSubview(tagImageView);
    courseTypeLabel = orderLabel(12, orderRGB(102, 102, 102));
    courseTypeLabel->setFrame(CGRectMake(10, 0, tagSize.width, tagSize.height));
    tagImageView->addSubview(courseTypeLabel);

    statusLabel = orderLabel(12, orderRGB(255, 127, 2), NSTextAlignmentRight);
    statusLabel->setFrame(CGRectMake(cardWidth - 80, 10, 70, 20));
    card->addSubview(statusLabel);

    avatarView = make<AsynImageView>(CGRectMake(10, CGRectGetMaxY(tagImageView->frame()) + 10, 60, 60));
    // Half of the 60-point side makes a circle; the clipping below is what cuts the picture to it.
    avatarView->layer()->cornerRadius = 30;
    avatarView->setClipsToBounds(true);
    avatarView->contentMode = UIViewContentModeScaleToFill;
    card->addSubview(avatarView);

    nameLabel = orderLabel(14, orderRGB(102, 102, 102));
    courseNameLabel = orderLabel(14, orderRGB(51, 51, 51));
    priceLabel = orderLabel(12, orderRGB(51, 51, 51), NSTextAlignmentRight);
    tipsLabel = orderLabel(13, orderRGB(102, 102, 102));
    countLabel = orderLabel(13, orderRGB(156, 156, 156), NSTextAlignmentRight);
    for (const auto& l : {nameLabel, courseNameLabel, priceLabel, tipsLabel, countLabel})
        card->addSubview(std::static_pointer_cast<UIView>(l));

    bottomView = make<UIView>(CGRectMake(0, 110, cardWidth, 35));
    bottomView->setBackgroundColor(orderRGB(247, 247, 247));
    card->addSubview(bottomView);
    captionLabel = orderLabel(10, orderRGB(156, 156, 156));
    // The caption's width and the start of the total are measured here from totalCaption.
    // upDateView renews the caption's text but not these frames.
    captionLabel->setFrame(CGRectMake(10, 0, widthOf(totalCaption, 10), 35));
    captionLabel->setText(totalCaption);
    bottomView->addSubview(captionLabel);
    totalLabel = make<UILabel>(CGRectMake(CGRectGetMaxX(captionLabel->frame()) + 3, 0, cardWidth * 2 / 3, 35));
    totalLabel->setFont(UIFont::fontWithName("Helvetica-Bold", 14));
    totalLabel->textColor = orderRGB(253, 140, 0);
    totalLabel->setBackgroundColor(UIColor::clearColor());
    bottomView->addSubview(totalLabel);

    // Emptied first so that the enum values still index the right buttons if the views are set up
    // again.
    buttons.clear();
    for (const auto& row : kButtons) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame(CGRectMake(cardWidth - 80, 5, 70, 25));
        button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
        button->setTitle(std::string(row.title), UIControlStateNormal);
        switch (row.look) {
            case ButtonLook::orange:
                button->setBackgroundColor(orderRGB(255, 127, 2));
                button->layer()->cornerRadius = 3;
                button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
                break;
            case ButtonLook::deepBlue:
                button->setBackgroundImage(orderStretchedImage("btn_deepblue_normal"), UIControlStateNormal);
                button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
                break;
            case ButtonLook::stroke:
                button->setBackgroundColor(UIColor::whiteColor());
                button->layer()->cornerRadius = 3;
                button->layer()->borderWidth = 1;
                button->layer()->borderColor = orderRGB(204, 204, 204);
                button->setTitleColor(orderRGB(102, 102, 102), UIControlStateNormal);
                break;
        }
        button->addTarget(self<NewOrderTableViewCell>(), &NewOrderTableViewCell::btnAction, UIControlEventTouchUpInside);
        button->setHidden(true);
        bottomView->addSubview(button);
        buttons.push_back(button);
    }
}

void NewOrderTableViewCell::setData(const Ref<OrderModel>& data) {
    // upDateView reads data_ without a check, so a null order has to stop here.
    if (!data) return;
    data_ = data;
    upDateView();
}

void NewOrderTableViewCell::upDateView() {
    const auto text = [](const std::optional<std::string>& v) { return v.value_or(""); };
    courseTypeLabel->setText(text(data_->course_type_name));
    statusLabel->setText(text(data_->status_name));

    auto placeholder = UIImage::imageNamed("ic_my_defaultavatar_n");
    const auto& user = data_->user;
    if (user && user->avatar_url && !user->avatar_url->empty()) {
        // The picture is requested in pixels, not points: on a 2x screen the 60-point avatar gives
        // 120, and the suffix carries 120 for both w and h.
        const int pixels = static_cast<int>(UIScreen::mainScreen()->scale() * avatarView->frame().size.width);
        char suffix[64];
        std::snprintf(suffix, sizeof suffix, "@1e_%dw_%dh_1c_0i_1o_90Q_1x.png", pixels, pixels);
        avatarView->setImageWithURL(NSURL::URLWithString(*user->avatar_url + suffix), placeholder);
    } else {
        // Called without an address too, because this row may have shown another teacher before.
        avatarView->setImageWithURL(nullptr, placeholder);
    }

    const CGRect avatar = avatarView->frame();
    const CGFloat nameX = CGRectGetMaxX(avatar) + 10;
    const CGFloat rowWidth = card->frame().size.width;
    const std::string name = user ? text(user->name) : "";
    nameLabel->setText(name);
    // The name takes its own width up to a cap. On a 300-point card nameX is 80, so the cap is 300
    // - 80 - 30 = 190.
    nameLabel->setFrame(CGRectMake(nameX, avatar.origin.y, std::min(widthOf(name, 14), rowWidth - nameX - 30), 16));

    const PriceRule rule = priceRule(orderInteger(data_->course_type));
    const std::string price = text(rule.fromTotal ? data_->total_prices : data_->price);
    const std::string total = text(rule.totalIsPaid ? data_->pay_money : data_->total_prices);
    countLabel->setHidden(!rule.showCount);
    priceLabel->setHidden(!rule.showPrice);

    // The content view may not have a width yet when the row is filled; the screen's width stands
    // in for it.
    const CGFloat contentWidth =
        contentView()->frame().size.width > 0 ? contentView()->frame().size.width : UIScreen::mainScreen()->bounds().size.width;
    const std::string priceText = "￥" + price;
    const CGFloat m = widthOf(priceText, 12);
    // The price is measured first because the course name gets what is left. With 320 of content
    // and a price 40 wide, the name has 155 points and ends at 235, before the price at 250.
    courseNameLabel->setFrame(CGRectMake(nameX, CGRectGetMaxY(nameLabel->frame()) + 5, contentWidth - 40 - 80 - m - 5, 20));
    courseNameLabel->setText(text(data_->course_name));
    priceLabel->setFrame(CGRectMake(rowWidth - 10 - m, courseNameLabel->frame().origin.y, m, 20));
    priceLabel->setText(priceText);

    const std::string countText = "x" + text(data_->hours);
    const CGFloat w = widthOf(countText, 12);
    const CGFloat tipsY = CGRectGetMaxY(courseNameLabel->frame()) + 5;
    tipsLabel->setFrame(CGRectMake(nameX, tipsY, contentWidth - 40 - 80 - w - 10, 15));
    tipsLabel->setText(text(data_->course_tips));
    // The frame is 10 wider than the measured text and its right edge is at rowWidth - 10, in line
    // with the price. For w = 20 on a 300-point card it runs from 260 to 290.
    countLabel->setFrame(CGRectMake(rowWidth - w - 20, tipsY, w + 10, 15));
    // An order without hours gets an empty text instead of a bare "x", even where the rule shows
    // the count.
    countLabel->setText(data_->hasHours() ? countText : "");

    captionLabel->setText(totalCaption);
    totalLabel->setText("￥" + total);
    upDataBtn(data_->button);
}

void NewOrderTableViewCell::upDataBtn(const Json& button) {
    // Clears what the last order left. The reorder button needs its title and enabled state
    // restored as well, since the branch for an empty type changes both.
    for (const auto& b : buttons) b->setHidden(true);
    buttons[kReorder]->setEnabled(true);
    buttons[kReorder]->setTitle(std::string("再次购买"), UIControlStateNormal);
    // A temporary model lends its parsing of the button JSON, so the row reads the type and the
    // disabled flag through the same methods as OrderModel.
    OrderModel reader;
    reader.button = button;
    const std::string type = reader.buttonType();
    // A "type" that is present but empty means the course is off sale: the reorder button serves
    // as a dead label. When the key is absent, this is skipped, no row below matches and the strip
    // has no button.
    if (button.is_object() && button.contains("type") && type.empty()) {
        buttons[kReorder]->setTitle(std::string("已下架"), UIControlStateNormal);
        buttons[kReorder]->setEnabled(false);
        buttons[kReorder]->setHidden(false);
        return;
    }
    for (const auto& row : kTypes) {
        if (type != row.type) continue;
        const auto& shown = buttons[row.button];
        shown->setHidden(false);
        // Set on each pass, so a button disabled for one order is enabled again when the next one
        // allows it.
        shown->setEnabled(!(row.honoursDisabled && reader.buttonDisabled()));
        return;
    }
}

Ref<UIButton> NewOrderTableViewCell::shownButton() const {
    // upDataBtn reveals one button at most, so the first visible one is the answer.
    for (const auto& b : buttons)
        if (!b->isHidden()) return b;
    return nullptr;
}

void NewOrderTableViewCell::btnAction(const Ref<UIButton>&) {
    // The sender isn't passed on; the receiver has to work out the action from the order. If the
    // delegate is gone, the tap does nothing.
    if (auto receiver = delegate.lock()) receiver->orderTableViewCell_selectedData(self<NewOrderTableViewCell>(), data_);
}
