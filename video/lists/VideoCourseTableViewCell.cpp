/*
 * Draws one course row in two steps. The subviews are made once, when the cell is initialised;
 * setVideoModel() then only stores the model and asks for a layout. layoutSubviews() does the
 * rest, filling in texts, colours, image and frames from the stored model. Because cells are
 * reused, it sets every value again on each pass, including those for a missing model.
 */
#include "video/lists/VideoCourseTableViewCell.h"

#include <cmath>

#include <fmt/format.h>

#include "app/Base/NSString+utils.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {
using namespace UIColor_VXCommon;
constexpr CGFloat kCover = 80, kMaxSubjectWidth = 100;

// Prints at most two decimals and drops trailing zeros: 12.50 becomes "12.5" and 12.00 becomes
// "12". The decimal point stops the loop, so 100.00 ends as "100" and keeps its own zeros.
std::string priceText(double price) {
    std::string text = fmt::format("{:.2f}", price);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}
}  // namespace

void VideoCourseTableViewCell::didInit() {
    UITableViewCell::didInit();
    // Has to run before the first layout pass, which uses all the subviews without checking them.
    setupSubview();
}

Ref<UILabel> VideoCourseTableViewCell::labelWithFontSize(double size, const Ref<UIColor>& textColor) {
    auto label = make<UILabel>(CGRectZero);
    label->setBackgroundColor(UIColor::clearColor());
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = textColor;
    label->textAlignment = NSTextAlignmentLeft;
    return label;
}

void VideoCourseTableViewCell::setupSubview() {
    iconView = make<AsynImageView>(CGRectZero);
    titleLabel = labelWithFontSize(15, vx_grey_600());
    titleLabel->setNumberOfLines(1);
    learnInfo = labelWithFontSize(12, vx_grey_400());
    classType = labelWithFontSize(12, vx_blue());
    price = labelWithFontSize(14, vx_green());
    commentInfo = labelWithFontSize(12, vx_grey_400());
    for (const Ref<UIView>& v :
         std::initializer_list<Ref<UIView>>{iconView, titleLabel, learnInfo, classType, price, commentInfo})
        contentView()->addSubview(v);
    // The half-point line starts at 99.5 and so closes the bottom edge of a 100-point row.
    auto line = make<UILabel>(CGRectMake(0, 99.5, UIScreen::mainScreen()->bounds().size.width, 0.5));
    line->setBackgroundColor(vx_grey_200());
    contentView()->addSubview(line);
}

void VideoCourseTableViewCell::setVideoModel(const Ref<ClassCourseListModel>& model) {
    // Null is allowed: the texts then come out empty, the price reads as free and the cover shows
    // its placeholder.
    videoModel_ = model;
    setNeedsLayout();
}

void VideoCourseTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGFloat width = bounds().size.width;
    const auto& m = videoModel_;
    iconView->setFrame(CGRectMake(10, 10, kCover, kCover));
    Ref<NSURL> url;
    if (m && m->photo_url) {
        const CGFloat scale = UIScreen::mainScreen()->scale();
        // The image is requested in pixels, not points: at a screen scale of 3 the 80-point cover
        // asks for 240 by 240.
        url = NSURL::URLWithString(*m->photo_url +
                                   AsynImageView::aliyunSuffix(1, std::floor(kCover * scale), std::floor(kCover * scale)));
    }
    // Also called with a null address, so a reused cell does not keep the cover of its previous
    // course.
    iconView->setImageWithURL(url, UIImage_utils::imageWithColor(vx_grey_400()));

    titleLabel->setFrame(CGRectMake(95, 12, width - 100, 17));
    const std::string name = m ? m->name.value_or("") : "";
    titleLabel->setText(name);
    // Measured at the label's width with no height limit, so the result is the full height the
    // name needs when wrapped.
    const double needed = std::floor(
        NSString_utils::stringHeightWithFont(name, titleLabel->font(), CGSizeMake(titleLabel->frame().size.width, CGFLOAT_MAX)));
    CGRect title = titleLabel->frame();
    // A measured height below 30 is used as it is, and anything from 30 up becomes 37: 18 stays
    // 18, while 36 or 54 gives 37.
    title.size.height = needed < 30 ? needed : 37;
    titleLabel->setFrame(title);

    classType->setText(m ? m->sub_name.value_or("") : "");
    // The width follows the text but stops at 100 points. The label's right edge stays 10 points
    // from the cell's edge: in a 320-point cell a 40-point text starts at 270.
    const CGFloat subject =
        std::min(kMaxSubjectWidth, CGFloat(NSString_utils::stringLengthWithFont(classType->text(), classType->font())));
    classType->setFrame(CGRectMake(width - subject - 10, 50, subject, 12));

    // The separator is printed even when one or both parts are missing.
    learnInfo->setText(fmt::format("{} | {}", m ? m->first_info.value_or("") : "", m ? m->second_info.value_or("") : ""));
    learnInfo->setFrame(CGRectMake(100, 48, width - subject - 80, 14));

    const double amount = m ? m->price.value_or(0) : 0;
    // A missing, zero or negative price shows as "免费". Both branches set the colour as well,
    // because a reused cell may still carry the other one.
    if (amount > 0) {
        price->setText("￥" + priceText(amount));
        price->textColor = vx_orange_600();
    } else {
        price->setText("免费");
        price->textColor = vx_green();
    }
    price->setFrame(CGRectMake(100, 70, 100, 16));

    commentInfo->setText(kCommentInfo);
    commentInfo->textAlignment = NSTextAlignmentRight;
    // Measured so that the frame fits the text exactly and ends 10 points from the right edge.
    const CGFloat rating = NSString_utils::stringLengthWithFont(kCommentInfo, commentInfo->font());
    commentInfo->setFrame(CGRectMake(width - 10 - rating, 72, rating, 13));
}
