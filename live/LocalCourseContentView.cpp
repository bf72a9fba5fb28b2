/*
 * Shows one course as a card of a picture and six labels. The subviews are made once in didInit();
 * setCourse() then fills them from the model and asks for a layout, and layoutSubviews() measures
 * the new texts to place them. Frames depend on text widths, so a change of text needs a new
 * layout pass.
 */
#include "live/LocalCourseContentView.h"

#include <cmath>
#include <cstdlib>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

// Server statuses of a course that can no longer be bought: its price shows in grey.
constexpr long kClosedStatusFirst = 102, kClosedStatusLast = 105;

Ref<UILabel> cardLabel(double size, const Ref<UIColor>& color, NSTextAlignment alignment = NSTextAlignmentLeft) {
    auto label = make<UILabel>();
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = color;
    label->setBackgroundColor(UIColor::clearColor());
    label->textAlignment = alignment;
    return label;
}

// Rounded up, since a label even a fraction narrower than its text would cut it off.
double textWidth(const Ref<UILabel>& label) {
    return std::ceil(NSString_Drawing::sizeWithFont(label->text(), label->font()).width);
}

// Missing or non-numeric text gives 0, which is neither a known course type nor a closed status.
long integerOf(const std::optional<std::string>& text) { return text ? std::strtol(text->c_str(), nullptr, 10) : 0; }

}  // namespace

void LocalCourseContentView::didInit() {
    UIView::didInit();
    avatarImageView = make<AsynImageView>(CGRect{10, 10, kThumbSide, kThumbSide});
    avatarImageView->layer()->cornerRadius = 2;
    // The corner radius alone doesn't cut the picture; clipping does, and it also trims what
    // aspect fill pushes over the edge.
    avatarImageView->setClipsToBounds(true);
    avatarImageView->contentMode = UIViewContentModeScaleAspectFill;
    courseType = cardLabel(12, UIColor::whiteColor(), NSTextAlignmentCenter);
    courseType->setBackgroundColor(vx_blue());
    courseType->layer()->cornerRadius = 2;
    courseType->setClipsToBounds(true);
    titleLabel = cardLabel(15, vx_grey_600());
    titleLabel->setNumberOfLines(2);
    teacherLabel = cardLabel(12, vx_grey_400());
    tagLabel = cardLabel(10, vx_blue(), NSTextAlignmentRight);
    priceLabel = cardLabel(11, vx_orange());
    commentInfoLabel = cardLabel(10, vx_grey_400(), NSTextAlignmentRight);
    for (const auto& v :
         std::vector<Ref<UIView>>{avatarImageView, courseType, titleLabel, teacherLabel, tagLabel, priceLabel, commentInfoLabel})
        addSubview(v);
}

// Fits the fixed rows of layoutSubviews(): the price line ends at 90, which leaves 10 below it.
double LocalCourseContentView::heightForCourse(const Ref<ClassCourseListModel>&) { return 100; }

std::string LocalCourseContentView::stringWithCourseType(long type) {
    switch (type) {
        case 1: return "1对1";
        case 2: return "班课";
        case 3: return "直播";
        case 4: return "视频";
        default: return "";
    }
}

void LocalCourseContentView::setCourse(const Ref<ClassCourseListModel>& course) {
    // Compares references, not contents: a model changed in place and set again is not read anew.
    if (course == course_) return;
    course_ = course;
    if (!course) return setNeedsLayout();
    // The picture is asked for in device pixels, so a 2x screen requests twice kThumbSide each
    // way.
    double pixels = UIScreen::mainScreen()->scale() * kThumbSide;
    auto photo = course->photo_url.value_or("");
    // An empty photo gives a null URL, as the suffix alone would otherwise be taken for an
    // address.
    avatarImageView->setImageWithURL(
        photo.empty() ? nullptr : NSURL::URLWithString(photo + AsynImageView::aliyunSuffix(1, pixels, pixels)),
        UIImage::imageNamed("ic_back_picture_gary.png"));
    courseType->setText(stringWithCourseType(integerOf(course->course_type)));
    titleLabel->setText(course->name.value_or(""));
    teacherLabel->setText(course->arrangement.value_or(""));
    tagLabel->setText(course->sub_name.value_or(""));
    commentInfoLabel->setText(course->bottom_msg.value_or(""));
    double price = course->price.value_or(0);
    long status = integerOf(course->status);
    bool closed = status >= kClosedStatusFirst && status <= kClosedStatusLast;
    // Closed is tested before the price, so status 103 with price 0 shows the word for free in
    // grey, not green. A missing price counts as 0.
    priceLabel->textColor = closed ? vx_grey_400() : price <= 0 ? vx_green() : vx_orange();
    priceLabel->setText(price <= 0 ? std::string("免费") : "￥" + NSNumberText(price));
    setNeedsLayout();
}

void LocalCourseContentView::layoutSubviews() {
    UIView::layoutSubviews();
    double w = bounds().size.width;
    avatarImageView->setFrame({10, 10, kThumbSide, kThumbSide});
    // The order matters from here on: the title starts from the badge, and the lower rows from the
    // frames above them.
    courseType->setFrame({100, 15, textWidth(courseType) + 8, 16});
    double badgeRight = CGRectGetMaxX(courseType->frame());
    // With a badge text 24 wide, the badge ends at 132; in a 320 wide card the title then runs
    // from 137 to 300.
    titleLabel->setFrame({badgeRight + 5, 15, w - badgeRight - 25, 16});
    double lineTop = CGRectGetMaxY(titleLabel->frame()) + 15;
    double tagWidth = textWidth(tagLabel);
    tagLabel->setFrame({w - tagWidth - 10, lineTop, tagWidth, 13});
    // Ends 10 short of the tag, so the tag is placed first: a tag at 270 gives a width of 160,
    // from 100 to 260.
    teacherLabel->setFrame({100, lineTop, tagLabel->frame().origin.x - 110, 13});
    priceLabel->setFrame({100, CGRectGetMaxY(teacherLabel->frame()) + 15, textWidth(priceLabel), 16});
    double priceRight = CGRectGetMaxX(priceLabel->frame());
    // Takes what the price leaves, ending 10 from the right edge: in a 320 wide card with the
    // price ending at 140, it runs from 150 to 310.
    commentInfoLabel->setFrame({priceRight + 10, priceLabel->frame().origin.y, w - priceRight - 20, 16});
}
