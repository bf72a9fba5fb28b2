/*
 * Lays out an empty state over a host view and finds it again by type when it has to go. The show
 * functions all end in the longest overload, which creates the view at the host's bounds and adds
 * it; didInit then relies on the stored arguments to place picture, message and optional button
 * from top to bottom. Nothing is registered elsewhere: the host's subview list is the only record,
 * and hiding searches it.
 */
#include "qa/List/NoQuestionRecordView.h"

#include <cmath>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "qa/QaColors.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UILabel+utils.h"

namespace {
// True for scale 2 at a height of exactly 667 points and for any scale 3 screen; 320 by 568 at
// scale 2 is not large.
bool isLargePhone() {
    auto screen = UIScreen::mainScreen();
    return (screen->scale() == 2 && screen->bounds().size.height == 667) || screen->scale() == 3;
}
}  // namespace

// Only stores the arguments. The subviews are built in didInit, which reads these members, so they
// have to be set before it runs.
NoQuestionRecordView::NoQuestionRecordView(CGRect frame, const std::string& tipImage, const std::optional<std::string>& message,
                                           const Ref<NSAttributedString>& attributStr,
                                           const std::optional<std::string>& buttonTitle, const Ref<UIColor>& color,
                                           std::function<void()> action)
    : UIView(frame),
      responseblock(std::move(action)),
      tipImage_(tipImage),
      message_(message),
      buttonTitle_(buttonTitle),
      attributStr_(attributStr),
      color_(color) {}

double NoQuestionRecordView::pictureFactor() {
    if (isLargePhone()) return UIScreen::mainScreen()->bounds().size.width / 320;
    return UIScreen::mainScreen()->bounds().size.height == 568 ? 1.0 : 0.8;
}

double NoQuestionRecordView::buttonFactor() { return isLargePhone() ? UIScreen::mainScreen()->bounds().size.width / 320 : 1.0; }

void NoQuestionRecordView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    CGSize size = bounds().size;
    auto image = UIImage::imageNamed(tipImage_);
    // A picture that isn't found counts as size zero, so the message simply moves up.
    CGSize imageSize = image ? image->size() : CGSize{0, 0};
    auto picture = make<UIImageView>(image);
    picture->setFrame({{(size.width - imageSize.width) / 2, 60 * pictureFactor()}, imageSize});
    addSubview(picture);
    CGFloat top = picture->frame().origin.y + imageSize.height + 20;
    auto label = make<UILabel>(CGRect{{0, top}, {size.width, 20}});
    label->setNumberOfLines(0);
    label->textAlignment = NSTextAlignmentCenter;
    label->textColor = qaColor(0x666666);
    label->setBackgroundColor(UIColor::clearColor());
    label->setFont(UIFont::systemFontOfSize(16));
    if (message_) label->setText(*message_);
    // Comes after the plain text, so an attributed text wins when both are given.
    if (attributStr_) label->setAttributedText(attributStr_);
    // The height can be measured only now that font, line count and text are set; it is cut to
    // whole points.
    label->setFrame({{0, top}, {size.width, CGFloat(long(UILabel_utils::labelHeight(label)))}});
    addSubview(label);
    if (!buttonTitle_) return;
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    // Measured from the bottom: with factor 1 the button starts 160 points above the lower edge,
    // leaving 116 below its 44.
    CGRect frame{{(size.width - 190) / 2, size.height - 160 * buttonFactor()}, {190, 44}};
    button->setFrame(frame);
    button->setTitle(buttonTitle_, UIControlStateNormal);
    button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    if (color_) button->setBackgroundImage(UIImage_utils::buttonImageFromColor(color_, frame), UIControlStateNormal);
    // Without clipping, the background image would cover the rounded corners.
    button->setClipsToBounds(true);
    button->layer()->cornerRadius = 5;
    button->addTarget(self<NoQuestionRecordView>(), &NoQuestionRecordView::turnAskView, UIControlEventTouchUpInside);
    addSubview(button);
}

Ref<NoQuestionRecordView> NoQuestionRecordView::showRecordViewAddedTo(const Ref<UIView>& host, const std::string& message) {
    // Without a title didInit stops before the button, so colour and action can be null.
    return showRecordViewAddedTo(host, "ic_empty.png", message, nullptr, std::nullopt, nullptr, nullptr);
}

Ref<NoQuestionRecordView> NoQuestionRecordView::showRecordViewAddedTo(const Ref<UIView>& host, const std::string& tipImage,
                                                                      const std::optional<std::string>& message,
                                                                      const Ref<NSAttributedString>& attributStr) {
    return showRecordViewAddedTo(host, tipImage, message, attributStr, std::nullopt, nullptr, nullptr);
}

Ref<NoQuestionRecordView> NoQuestionRecordView::showRecordViewAddedTo(const Ref<UIView>& host, const std::string& tipImage,
                                                                      const std::optional<std::string>& message,
                                                                      const Ref<NSAttributedString>& attributStr,
                                                                      const std::optional<std::string>& buttonTitle,
                                                                      const Ref<UIColor>& color, std::function<void()> action) {
    if (!host) return nullptr;
    // The frame is the host's bounds at this moment. Earlier views are not removed, so a caller
    // that shows repeatedly must hide first.
    auto view = make<NoQuestionRecordView>(host->bounds(), tipImage, message, attributStr, buttonTitle, color, std::move(action));
    host->addSubview(view);
    return view;
}

void NoQuestionRecordView::hideRecordViewForView(const Ref<UIView>& host) {
    // Walks a separate vector, so removing views doesn't disturb the loop; a null host gives an
    // empty one.
    for (auto& v : allHUDsForView(host)) v->removeFromSuperview();
}

std::vector<Ref<NoQuestionRecordView>> NoQuestionRecordView::allHUDsForView(const Ref<UIView>& host) {
    std::vector<Ref<NoQuestionRecordView>> found;
    if (!host) return found;
    // Looks at direct subviews only, not deeper.
    for (auto& v : host->subviews())
        if (auto mine = cast<NoQuestionRecordView>(v)) found.push_back(mine);
    return found;
}

void NoQuestionRecordView::turnAskView() {
    // The action may be empty. Running it leaves the view in place; removing it is up to the
    // caller.
    if (responseblock) responseblock();
}
