/*
 * Builds, fills and lays out the card of one live course. setCourse stores the course and writes
 * its texts, showLiveState derives from the course and the class-type flag which parts are
 * visible, and layoutSubviews reads that visibility to share out the width. The thumbnail has a
 * fixed frame, while most text widths are measured, so another course needs another layout pass.
 */
#include "live/screens/channel/LiveCourseContentView.h"

#include <cmath>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/channel/cells/QVLVideoCourceImageView.h"

using namespace UIColor_VXCommon;

namespace {

// The thumbnail's right edge, the button's frame and the line under the card.
constexpr double kTextLeft = 110;
// The x here is the distance from the card's right edge to the button's left edge: 74 less the
// width of 64 leaves a margin of 10. On a card 375 wide the button spans 301 to 365.
constexpr CGRect kButtonFrameFromRight{74, 44, 64, 26};
// Half a point thick, the line ends exactly at the card's height of 90.
constexpr double kLineY = 89.5;

Ref<UILabel> cardLabel(double size, const Ref<UIColor>& color) {
    auto label = make<UILabel>();
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = color;
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

// Widths are whole points, the fraction dropped.
double textWidth(const Ref<UILabel>& label) {
    return std::floor(NSString_Drawing::sizeWithFont(label->text(), label->font()).width);
}

}  // namespace

void LiveCourseContentView::didInit() {
    UIView::didInit();
    avatarImageView = make<AsynImageView>(CGRect{10, 11, 100, 64});
    avatarImageView->contentMode = UIViewContentModeScaleAspectFill;
    avatarImageView->setClipsToBounds(true);
    // The strip covers the bottom of the thumbnail: 42 + 22 is its height of 64.
    liveView = make<UIView>(CGRect{0, 42, 100, 22});
    liveView->setBackgroundColor(UIColor::colorWithWhite(0, 0.6));
    livingImageView = make<UIImageView>(CGRect{20, 0, 30, 18});
    livingImageView->contentMode = UIViewContentModeCenter;
    livingImageView->setBackgroundColor(UIColor::clearColor());
    livingImageView->animationImages = QVLVideoCourceImageView::livingFrames();
    livingImageView->animationDuration = 0.5;
    // The image ends at 20 + 30 = 50, which leaves the label the other 50 points of the strip.
    const double labelLeft = CGRectGetMaxX(livingImageView->frame());
    livingLabel = cardLabel(11, UIColor::whiteColor());
    livingLabel->setFrame({labelLeft, 0, 100 - labelLeft, 18});
    livingLabel->setText("直播中");
    liveView->addSubview(livingImageView);
    liveView->addSubview(livingLabel);
    avatarImageView->addSubview(liveView);

    titleLabel = cardLabel(15, vx_grey_600());
    subTitleLabel = cardLabel(12, vx_grey_400());
    priceLabel = cardLabel(14, vx_orange());
    stateLabel = cardLabel(12, vx_grey_400());
    classTypeLabel = cardLabel(12, vx_blue());
    // This x of 200 matters before the first layout: layoutSubviews reads it to limit the second
    // line before it places this label.
    classTypeLabel->setFrame({200, 10, 60, 13});

    toClassroom = UIButton::buttonWithType(UIButtonTypeCustom);
    toClassroom->setTitle(std::string("进入教室"), UIControlStateNormal);
    toClassroom->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    toClassroom->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    toClassroom->setBackgroundColor(vx_green());
    toClassroom->layer()->cornerRadius = 2;
    toClassroom->setClipsToBounds(true);
    toClassroom->addTarget(self<LiveCourseContentView>(), &LiveCourseContentView::gotoClassroom, UIControlEventTouchUpInside);

    auto line = make<UIView>(CGRect{0, kLineY, UIScreen::mainScreen()->bounds().size.width, 0.5});
    line->setBackgroundColor(vx_grey_200());
    for (const auto& v : std::vector<Ref<UIView>>{avatarImageView, titleLabel, subTitleLabel, priceLabel, stateLabel,
                                                  classTypeLabel, toClassroom, line})
        addSubview(v);
    // There is no course yet, so this hides the strip, the button and the class-type label.
    showLiveState();
}

double LiveCourseContentView::heightForCourse(const Ref<ClassCourseListModel>&) { return 90; }

void LiveCourseContentView::gotoClassroom(const Ref<NSObject>&) {}

void LiveCourseContentView::setCourse(const Ref<ClassCourseListModel>& course) {
    // Compares the objects, not their contents: a course edited in place keeps its old title,
    // price and thumbnail on the card.
    if (course != course_) {
        course_ = course;
        // The thumbnail is requested in pixels: at scale 2, 100 by 64 points become 200 by 128.
        const double scale = UIScreen::mainScreen()->scale();
        const auto photo = course ? course->photo_url.value_or("") : "";
        avatarImageView->setImageWithURL(
            photo.empty() ? nullptr
                          : NSURL::URLWithString(photo + AsynImageView::aliyunSuffix(1, scale * kThumbFrame.size.width,
                                                                                     scale * kThumbFrame.size.height)),
            UIImage::imageNamed("ic_back_picture_gary.png"));
        titleLabel->setText(course ? course->name.value_or("") : "");
        subTitleLabel->setText(course ? course->second_info.value_or("") : "");
        stateLabel->setText(course ? course->first_info.value_or("") : "");
        // A course without a price counts as 0 and is therefore shown as free, in green.
        const double price = course ? course->price.value_or(0) : 0;
        priceLabel->textColor = price <= 0 ? vx_green() : vx_orange();
        priceLabel->setText(price <= 0 ? std::string("免费") : "￥" + NSNumberText(price));
        setNeedsLayout();
    }
    // Outside the comparison above, because is_living may have changed on the same object.
    showLiveState();
    classTypeLabel->setText(course_ ? course_->sub_name.value_or("") : "");
}

void LiveCourseContentView::setIsShowClassType(bool show) {
    isShowClassType_ = show;
    // On a live course the flag is just stored; showLiveState applies it at the next setCourse.
    if (!(course_ && course_->is_living)) classTypeLabel->setHidden(!show);
}

void LiveCourseContentView::showLiveState() {
    // Being live outweighs the class-type flag: the button is shown and the label hidden, which
    // layoutSubviews relies on when it gives the second line its width.
    const bool living = course_ && course_->is_living;
    liveView->setHidden(!living);
    if (living) livingImageView->startAnimating();
    else livingImageView->stopAnimating();
    toClassroom->setHidden(!living);
    classTypeLabel->setHidden(living || !isShowClassType_);
}

// The order of the steps matters: the second line takes its top from the title, the class type and
// the price take theirs from the second line, and the state text starts from the price's right
// edge.
void LiveCourseContentView::layoutSubviews() {
    UIView::layoutSubviews();
    const double w = bounds().size.width, a = kTextLeft;
    avatarImageView->setFrame(kThumbFrame);
    titleLabel->setFrame({a + 10, 12, w - a - 20, 16});
    const bool buttonShown = !toClassroom->isHidden();
    // The class-type label's left edge from before this pass bounds the second line.
    double subWidth = w - a - 20;
    // The text starts at 120, so the limit of w - 204 ends it at w - 84, 10 points before the
    // button. At a width of 375 that is at most 171 points, ending at 291.
    if (buttonShown) subWidth = std::min(textWidth(subTitleLabel), w - 204);
    else if (isShowClassType_) subWidth = classTypeLabel->frame().origin.x - a - 20;
    subTitleLabel->setFrame({a + 10, CGRectGetMaxY(titleLabel->frame()) + 8, std::floor(subWidth), 14});
    const double typeWidth = textWidth(classTypeLabel);
    // Aligned to the right, 10 points from the edge, whatever the text's width.
    classTypeLabel->setFrame({w - typeWidth - 10, subTitleLabel->frame().origin.y, typeWidth, 14});
    priceLabel->setFrame({a + 10, CGRectGetMaxY(subTitleLabel->frame()) + 7, textWidth(priceLabel), 16});
    const double priceRight = CGRectGetMaxX(priceLabel->frame());
    // The text starts 8 points after the price. With w 375 and the price ending at 160 it gets at
    // most 123 points beside the button, ending at 291, or 197 without it, ending at 365.
    const double stateWidth = buttonShown ? std::min(textWidth(stateLabel), w - priceRight - 92) : w - priceRight - 18;
    stateLabel->setFrame({priceRight + 8, priceLabel->frame().origin.y, std::floor(stateWidth), 16});
    toClassroom->setFrame({w - kButtonFrameFromRight.origin.x, kButtonFrameFromRight.origin.y, kButtonFrameFromRight.size.width,
                           kButtonFrameFromRight.size.height});
}
