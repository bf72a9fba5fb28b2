/*
 * Lays out a picture with a message under it, centred as a block, or at a fixed height with a
 * footnote when an info message is given. The constructor stores the contents and didInit does all
 * the layout in passes, since the message's height is known only after its label has a width, font
 * and text. The showRecordViewAddedTo overloads fill in defaults and end in add, which attaches
 * the panel and returns it. Panels are not counted or replaced, so hideRecordViewForView removes
 * every one directly under the view.
 */
#include "ui/base/hud/NoRecordView.h"

#include <cfloat>
#include <cmath>

#include "platform/uikit/text/UIFont.h"
#include "ui/base/detail/WidgetKit.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"
#include "ui/widgets/VXScreenFactor.h"

NoRecordView::NoRecordView(CGRect frame, std::string tipImage, std::optional<std::string> message,
                           Ref<NSAttributedString> attributStr, std::optional<std::string> infoMessage, bool)
    : UIView(frame),
      tipImage_(std::move(tipImage)),
      message_(std::move(message)),
      attributStr_(std::move(attributStr)),
      infoMessage_(std::move(infoMessage)) {}

void NoRecordView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    CGFloat W = bounds().size.width, H = bounds().size.height;
    // A tip image that cannot be loaded lays out as an empty image view of size zero.
    auto image = tipImage_.empty() ? nullptr : UIImage::imageNamed(tipImage_);
    CGSize s = image ? image->size() : CGSizeZero;

    imageView_ = make<UIImageView>(image);
    // First pass, assuming a text 20 high and a gap of 20; it is corrected once the text is
    // measured.
    imageView_->setFrame({W / 2 - s.width / 2, std::trunc((H - s.height - 20 - 20) / 2), s.width, s.height});
    addSubview(imageView_);
    // Reads the frame at each call, so it stays right after the picture is moved below.
    auto imageBottom = [&] { return imageView_->frame().origin.y + imageView_->frame().size.height; };

    textLabel = make<UILabel>(CGRect{0, imageBottom() + 20, W, 20});
    textLabel->setNumberOfLines(0);
    textLabel->setBackgroundColor(UIColor::clearColor());
    textLabel->textAlignment = NSTextAlignmentCenter;
    textLabel->textColor = UIColor_VXCommon::vx_grey_400();
    textLabel->setFont(UIFont::systemFontOfSize(14));
    addSubview(textLabel);
    // With both given, the attributed text is set last and replaces the plain message.
    if (message_) textLabel->setText(*message_);
    if (attributStr_) textLabel->setAttributedText(attributStr_);

    // Measuring takes nothing but the label, so its width, font and text must be set before this
    // line.
    CGFloat r = std::trunc(UILabel_utils::labelHeight(textLabel));
    CGRect f = imageView_->frame();
    // Second pass with the real text height. With H = 600, a picture 100 high and r = 40, the
    // picture's top is (600 - 100 - 20 - 40) / 2 = 220 and the text spans 340 to 380.
    f.origin.y = std::trunc((H - s.height - 20 - r) / 2);
    imageView_->setFrame(f);
    textLabel->setFrame({0, imageBottom() + 20, W, r});

    // Without an info message the centred layout stands and infoLabel stays null.
    if (!infoMessage_) return;
    double k = VXScreenFactor::widthFactor();
    f = imageView_->frame();
    // The footnote variant drops the centring: the picture's top is fixed whatever H is, and the
    // text follows it with a scaled gap. A picture 100 high ends at 274, so with k = 1 the text
    // starts at 287.
    f.origin.y = 174;
    imageView_->setFrame(f);
    textLabel->setFrame({0, imageBottom() + 13 * k, W, r});
    textLabel->textColor = UIColor_VXCommon::vx_grey_500();

    infoLabel = make<UILabel>(CGRect{20, H - 91, W - 40, 20});
    infoLabel->setFont(UIFont::systemFontOfSize(13));
    infoLabel->setText(*infoMessage_);
    infoLabel->setNumberOfLines(0);
    infoLabel->textColor = UIColor_VXCommon::vx_grey_400();
    // The width is the limit and the height is left open, so a long footnote wraps and is measured
    // in full.
    CGFloat infoHeight = WidgetKit::stringSize(*infoMessage_, infoLabel->font(), {W - 40, FLT_MAX}).height;
    // The footnote's bottom edge stays 91 * k above the panel's bottom and extra lines grow
    // upwards. With H = 600, k = 1 and a height of 32 it spans 477 to 509.
    infoLabel->setFrame({20, H - 91 * k - infoHeight, W - 40, infoHeight});
    addSubview(infoLabel);
}

Ref<NoRecordView> NoRecordView::add(const Ref<UIView>& view, const Ref<NoRecordView>& record, bool followHeight) {
    // Only the panel's own height follows the host; its subviews keep the frames didInit gave
    // them.
    if (followHeight) record->autoresizingMask = UIViewAutoresizingFlexibleHeight;
    if (view) view->addSubview(record);
    return record;
}

Ref<NoRecordView> NoRecordView::showRecordViewAddedTo(const Ref<UIView>& view, const std::string& message) {
    // With a null view the panel is still made, at size zero, and returned without being added
    // anywhere.
    return showRecordViewAddedTo(view, view ? view->bounds() : CGRectZero, message);
}

Ref<NoRecordView> NoRecordView::showRecordViewAddedTo(const Ref<UIView>& view, CGRect frame, const std::string& message) {
    return add(view, make<NoRecordView>(frame, kDefaultTipImage, message, nullptr, std::nullopt, false), false);
}

Ref<NoRecordView> NoRecordView::showRecordViewAddedTo(const Ref<UIView>& view, const std::string& tipImage,
                                                      const std::optional<std::string>& message,
                                                      const Ref<NSAttributedString>& attributStr) {
    return showRecordViewAddedTo(view, view ? view->bounds() : CGRectZero, tipImage, message, attributStr);
}

Ref<NoRecordView> NoRecordView::showRecordViewAddedTo(const Ref<UIView>& view, CGRect frame, const std::string& tipImage,
                                                      const std::optional<std::string>& message,
                                                      const Ref<NSAttributedString>& attributStr) {
    return add(view, make<NoRecordView>(frame, tipImage, message, attributStr, std::nullopt, false), true);
}

Ref<NoRecordView> NoRecordView::showRecordViewAddedTo(const Ref<UIView>& view, const std::string& tipImage,
                                                      const std::optional<std::string>& message,
                                                      const Ref<NSAttributedString>& attributStr,
                                                      const std::optional<std::string>& infoMessage, bool needTransform) {
    return add(view,
               make<NoRecordView>(view ? view->bounds() : CGRectZero, tipImage, message, attributStr, infoMessage, needTransform),
               true);
}

void NoRecordView::hideRecordViewForView(const Ref<UIView>& view) {
    for (auto& record : allHUDsForView(view)) record->removeFromSuperview();
}

std::vector<Ref<NoRecordView>> NoRecordView::allHUDsForView(const Ref<UIView>& view) {
    return WidgetKit::directSubviewsOfClass<NoRecordView>(view);
}
