/*
 * Builds one course row, fills it from a model and turns taps on its button into delegate calls.
 * didInit creates the subviews, setDataModel writes the model's values into them and asks for a
 * new layout, and layoutSubviews places them from the measured texts. The server's button text is
 * looked up in one table, which decides the button's visibility, its colours and the statistics
 * key sent with a tap. The touch handlers tint the card while a finger is down.
 */
#include "live/screens/hall/VXLiveHallCell.h"

#include <cmath>

#include "app/Base/UserDefaultTool.h"
#include "platform/foundation/text/NSString.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

// The button's look by the server's text: background, title and border colours, statistics key.
struct HallButtonStyle {
    // Must equal the server's message exactly; the same string becomes the button's title.
    const char* text;
    // The colours are functions, so the static table holds no colour objects and each colour is
    // fetched when a style is applied.
    Ref<UIColor> (*background)();
    Ref<UIColor> (*title)();
    Ref<UIColor> (*border)();
    // Null means that a tap carries no statistics key; buttonAction must test it, as a std::string
    // can't be built from a null pointer.
    const char* key;
};
Ref<UIColor> hallWhite() { return UIColor::whiteColor(); }
const HallButtonStyle kHallButtonStyles[] = {
    {"立即报名", hallWhite, vx_orange, vx_orange, "LiveZone_Signup"},
    {"进入教室", vx_green, hallWhite, vx_green, "LiveZone_Enterclass"},
    {"已报名", hallWhite, vx_grey_400, vx_grey_300, nullptr},
};

// Absent and unknown texts both give null, which callers take as "no button". The result points
// into the static table, so it stays valid and nobody frees it.
const HallButtonStyle* hallStyleOf(const std::optional<std::string>& message) {
    if (!message) return nullptr;
    for (const auto& style : kHallButtonStyles)
        if (*message == style.text) return &style;
    return nullptr;
}

Ref<UILabel> hallLabel(CGFloat size, const Ref<UIColor>& color) {
    auto label = make<UILabel>();
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = color;
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

}  // namespace

// At scale 2 the suffix asks for 200 by 120, at scale 3 for 300 by 180.
std::string VXLiveHallCell::pictureURL(const std::string& photoUrl, CGFloat scale) {
    return photoUrl + AsynImageView::aliyunSuffix(0, scale * 100, scale * 60);
}

// "ABCD" becomes "ABC...", while "ABC" stays whole. Length and cut go through the NSString helpers
// because a Chinese character takes three bytes in UTF-8, and cutting the std::string by bytes
// could split one.
std::string VXLiveHallCell::subjectText(const std::string& subName) {
    if (NSString_length(subName) <= 3) return subName;
    return NSString_substringToIndex(subName, 3) + "...";
}

void VXLiveHallCell::didInit() {
    UITableViewCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    setBackgroundColor(UIColor::clearColor());
    // One device pixel in points, for example 1/3 at scale 3; the button's border is twice that.
    const CGFloat pixel = 1 / UIScreen::mainScreen()->scale();

    containerView = make<UIView>();
    containerView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(containerView);
    courseImageView = make<AsynImageView>(CGRectMake(0, 0, 100, 60));
    courseImageView->setBackgroundColor(UIColor::clearColor());
    containerView->addSubview(courseImageView);
    animationView = make<VXLiveHallLivingAnimationView>(CGRectMake(0, 0, 100, 24));
    animationView->setBackgroundColor(UIColor::colorWithWhite(0, 0.7));
    // The badge and the button start hidden and are shown once a model calls for them.
    animationView->setHidden(true);
    containerView->addSubview(animationView);

    courseTimeNameView = make<UIView>(CGRectMake(0, 0, 100, 22));
    courseTimeNameView->setBackgroundColor(vx_grey_50());
    courseTimeNameView->layer()->borderWidth = pixel;
    courseTimeNameView->layer()->borderColor = vx_grey_200();
    containerView->addSubview(courseTimeNameView);
    divider = make<UIView>(CGRectMake(56, 5, pixel, 12));
    divider->setBackgroundColor(vx_grey_200());
    courseTimeNameView->addSubview(divider);
    courseTypeNameLabel = hallLabel(11, vx_grey_400());
    courseTypeNameLabel->textAlignment = NSTextAlignmentCenter;
    courseTimeNameView->addSubview(courseTypeNameLabel);
    courseTimeLabel = hallLabel(11, vx_grey_400());
    courseTimeLabel->textAlignment = NSTextAlignmentCenter;
    courseTimeNameView->addSubview(courseTimeLabel);

    courseNameLabel = hallLabel(14, vx_grey_600());
    courseNameLabel->setNumberOfLines(2);
    containerView->addSubview(courseNameLabel);
    courseDetailLabel = hallLabel(12, vx_grey_400());
    courseDetailLabel->setNumberOfLines(1);
    containerView->addSubview(courseDetailLabel);
    priceLabel = hallLabel(12, vx_orange());
    containerView->addSubview(priceLabel);
    infoLabel = hallLabel(12, vx_grey_400());
    containerView->addSubview(infoLabel);

    button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setBackgroundColor(UIColor::whiteColor());
    button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    button->layer()->borderWidth = 2 * pixel;
    button->setHidden(true);
    button->addTarget(self<VXLiveHallCell>(), &VXLiveHallCell::buttonAction, UIControlEventTouchUpInside);
    containerView->addSubview(button);
}

// The left column holds the picture with the time strip under it (x from 10 to 110), the right
// column the texts from x = 120. The card stops 10 points above the cell's bottom, which leaves
// the gap between rows: a cell of 115 gives a card of 105.
void VXLiveHallCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGRect content = contentView()->bounds();
    containerView->setFrame(CGRectMake(0, 0, content.size.width, std::max<CGFloat>(0, content.size.height - 10)));
    const CGFloat width = containerView->bounds().size.width;
    courseImageView->setFrame(CGRectMake(10, 10, 100, 60));
    // The badge covers the lowest 24 points of the picture, which ends at y = 70, so it starts at
    // 46.
    animationView->setFrame(CGRectMake(10, 70 - 24, 100, 24));
    courseTimeNameView->setFrame(CGRectMake(10, 70, 100, 22));
    courseTypeNameLabel->setFrame(CGRectMake(0, 0, 56, 22));
    courseTimeLabel->setFrame(CGRectMake(56, 0, 44, 22));

    // A card 375 wide leaves 375 - 10 - 120 = 245 for the texts; the clamp keeps the width from
    // going negative before the cell has a real size.
    const CGFloat textLeft = 120, textWidth = std::max<CGFloat>(0, width - 10 - textLeft);
    const CGSize title = courseNameLabel->sizeThatFits(CGSizeMake(textWidth, 1000));
    courseNameLabel->setFrame(CGRectMake(textLeft, 10, textWidth, std::min(title.height, CGFloat(40))));
    const CGFloat detailHeight = courseDetailLabel->font()->lineHeight();
    // Centred on y = 55 whatever the font: a line height of 14 spans 48 to 62.
    courseDetailLabel->setFrame(CGRectMake(textLeft, 40 + 15 - detailHeight / 2, textWidth, detailHeight));

    const CGSize price = priceLabel->sizeThatFits(CGSizeMake(textWidth, 100));
    // Price and info end at y = 92, level with the bottom of the time strip (70 + 22).
    priceLabel->setFrame(CGRectMake(textLeft, 92 - price.height, price.width, price.height));
    const CGSize info = infoLabel->sizeThatFits(CGSizeMake(textWidth, 100));
    const CGFloat infoLeft = textLeft + price.width + 8;
    // 84 keeps room for the button: 10 of margin, 64 of width and 10 of gap. With a card of 375
    // and a price 40 wide, the info starts at 168 and gets at most 123.
    infoLabel->setFrame(
        CGRectMake(infoLeft, 92 - info.height, std::min(info.width, std::max<CGFloat>(0, width - infoLeft - 84)), info.height));
    // Centred on the info line: with an info height of 14 the centre is 85, so the 26 point button
    // starts at 72.
    button->setFrame(CGRectMake(width - 10 - 64, 92 - info.height / 2 - 13, 64, 26));
}

// A null model is stored but leaves the views as they are; buttonAction then returns at once.
void VXLiveHallCell::setDataModel(const Ref<VXLiveHallModel>& model) {
    dataModel_ = model;
    if (!model) return;
    if (model->photoUrl)
        courseImageView->setImageWithURL(NSURL::URLWithString(pictureURL(*model->photoUrl, UIScreen::mainScreen()->scale())));
    else courseImageView->setImageWithURL(nullptr);
    courseNameLabel->setText(model->name.value_or(""));
    courseDetailLabel->setText(model->arrangement.value_or(""));
    // The comparison is on the string, so "0" reads as free while "0.00" would be shown as a
    // price. Both branches set the colour because a reused label keeps the last one.
    if (model->price == "0") {
        priceLabel->setText("免费");
        priceLabel->textColor = vx_green();
    } else {
        priceLabel->setText("¥" + model->price.value_or(""));
        priceLabel->textColor = vx_orange();
    }
    courseTypeNameLabel->setText(subjectText(model->subName.value_or("")));
    courseTimeLabel->setText(model->secondInfo.value_or(""));
    infoLabel->setText(model->firstInfo.value_or(""));
    animationView->setHidden(!model->isLiving);
    // Starting and stopping goes with the visibility, so a reused cell doesn't go on animating a
    // hidden badge.
    if (model->isLiving) animationView->imageView->startAnimating();
    else animationView->imageView->stopAnimating();
    showCorrectButtonState();
    // The price, info and button positions depend on the new texts' sizes, so they must be laid
    // out again.
    setNeedsLayout();
}

// Uses the same lookup as showCorrectButtonState, so it is true exactly when that method would
// show the button.
bool VXLiveHallCell::isButtonStateLegal() const { return dataModel_ && hallStyleOf(dataModel_->buttonMsg); }

void VXLiveHallCell::showCorrectButtonState() {
    const auto* style = dataModel_ ? hallStyleOf(dataModel_->buttonMsg) : nullptr;
    // Set on both paths, so a reused cell drops the previous course's button when the new text is
    // unknown.
    button->setHidden(!style);
    if (!style) return;
    button->setTitle(style->text, UIControlStateNormal);
    button->setBackgroundColor(style->background());
    button->setTitleColor(style->title(), UIControlStateNormal);
    button->layer()->borderColor = style->border();
}

void VXLiveHallCell::buttonAction() {
    if (!dataModel_) return;
    const std::string url = dataModel_->buttonUrl.value_or("");
    auto me = self<VXLiveHallCell>();
    // An anonymous user who taps the sign-up text is sent to the login callback with the URL and
    // no statistics key. Other texts take the ordinary path, even for an anonymous user.
    if (UserDefaultTool::shareInstance()->isAnonymous() && dataModel_->buttonMsg == "立即报名") {
        if (auto d = delegate.lock()) d->VXLiveHallCellShouldLogin_gotoSchemeUrl(me, url);
        return;
    }
    const auto* style = hallStyleOf(dataModel_->buttonMsg);
    if (!style) return;
    if (auto d = delegate.lock())
        d->VXLiveHallCell_gotoSchemeUrl_withKey(me, url, style->key ? std::optional<std::string>(style->key) : std::nullopt);
}

// Clears the last course's picture so that it doesn't show in the next row while a new one loads;
// setDataModel overwrites the texts and the button.
void VXLiveHallCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    courseImageView->setImage(nullptr);
}

void VXLiveHallCell::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) {
    containerView->setBackgroundColor(vx_grey_200());
    UITableViewCell::touchesBegan(touches, event);
}

void VXLiveHallCell::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) {
    containerView->setBackgroundColor(UIColor::whiteColor());
    UITableViewCell::touchesEnded(touches, event);
}

// A touch can end in a cancel, for instance when the table starts to scroll, so the white must be
// restored here too or the card would stay grey.
void VXLiveHallCell::touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) {
    containerView->setBackgroundColor(UIColor::whiteColor());
    UITableViewCell::touchesCancelled(touches, event);
}
