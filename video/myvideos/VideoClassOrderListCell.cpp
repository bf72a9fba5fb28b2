/*
 * Draws a course order as a card: a white upper part with expiry, cover, title, teacher and
 * progress, and a grey strip below with a tip and at most one button. setUpView builds the views
 * without frames, setVideoClassModel stores the course and requests layout, and layoutSubviews
 * sizes the containers before loadViewData fills and places their contents. Positions are chained,
 * each taken from the frame set just before, so the order of statements there matters. Button taps
 * go to the delegate together with the course.
 */
#include "video/myvideos/VideoClassOrderListCell.h"

#include "foundation/kit/categories/UIColor+VXCKUtil.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"

namespace {
constexpr CGFloat kCoverWidth = 112, kCoverHeight = 81, kTwoLineTitleHeight = 38;

Ref<UILabel> cardLabel(CGFloat size, const std::string& hex, const Ref<UIColor>& background) {
    auto label = make<UILabel>(CGRectZero);
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = UIColor_VXCKUtil::vxck_colorWithHexString(hex);
    if (background) label->setBackgroundColor(background);
    return label;
}

// Starts hidden; showButton reveals the one that fits the course.
Ref<UIButton> stripButton(const std::string& title, const std::string& titleHex, const Ref<UIColor>& background) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(UIColor_VXCKUtil::vxck_colorWithHexString(titleHex), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    button->setBackgroundColor(background);
    button->setHidden(true);
    return button;
}
}  // namespace

void VideoClassOrderListCell::setUpView() {
    auto white = UIColor::whiteColor();
    bgView = make<UIView>(CGRectZero);
    bgView->setBackgroundColor(UIColor::clearColor());
    topView = make<UIView>(CGRectZero);
    topView->setBackgroundColor(white);
    bottomView = make<UIView>(CGRectZero);
    bottomView->setBackgroundColor(UIColor_VXCKUtil::vxck_colorWithHexString("F7F7F7"));
    contentView()->addSubview(bgView);
    bgView->addSubview(topView);
    bgView->addSubview(bottomView);

    timeLabel = cardLabel(12, "9C9C9C", white);
    timeLabel->textAlignment = NSTextAlignmentLeft;
    usableTimeLabel = cardLabel(12, "FA5E00", white);
    usableTimeLabel->textAlignment = NSTextAlignmentRight;
    iconImageView = make<AsynImageView>(CGRectZero);
    iconImageView->setImageWithURL(nullptr, UIImage::imageNamed("pic_empty"));
    videoNameLabel = cardLabel(15, "333333", white);
    // Zero means no line limit, so the title is bounded by the height loadViewData gives it.
    videoNameLabel->setNumberOfLines(0);
    teacherNotiLabel = cardLabel(12, "666666", nullptr);
    teacherNotiLabel->setText("老师:");
    teacherNameLabel = cardLabel(12, "333333", nullptr);
    progressNoticeLabel = cardLabel(12, "9C9C9C", nullptr);
    progressNoticeLabel->setText("学习进度：");
    progressView = make<CustomProgressView>(CGRectZero);
    progressView->setProgressTintColor(UIColor_VXCKUtil::vxck_colorWithHexString("6CB329"));
    progressView->setTrackTintColor(UIColor_VXCKUtil::vxck_colorWithHexString("EBEBEB"));
    // Half of the bar's 8 point height, which makes the ends round; masksToBounds is needed to
    // clip the fill to that shape.
    progressView->layer()->cornerRadius = 4;
    progressView->layer()->masksToBounds = true;
    for (auto& v : std::initializer_list<Ref<UIView>>{timeLabel, usableTimeLabel, iconImageView, videoNameLabel, teacherNotiLabel,
                                                      teacherNameLabel, progressNoticeLabel, progressView})
        topView->addSubview(v);

    progressInfoLabel = cardLabel(12, "9C9C9C", UIColor::clearColor());
    seeButton = stripButton("立即观看", "333333", white);
    seeButton->layer()->borderWidth = 0.5;
    seeButton->layer()->borderColor = UIColor_VXCKUtil::vxck_colorWithHexString("D2D2D2", 0.8);
    seeButton->layer()->cornerRadius = 2;
    buyAgainButton = stripButton("再次购买", "FFFFFF", UIColor_VXCKUtil::vxck_colorWithHexString("FF7F00"));
    buyAgainButton->layer()->cornerRadius = 2;
    soldOutButton = stripButton("已下架", "333333", UIColor::clearColor());
    soldOutButton->titleLabel()->textAlignment = NSTextAlignmentCenter;
    auto me = self<VideoClassOrderListCell>();
    // Both buttons share one action, and the delegate call doesn't say which was tapped, so the
    // receiver has to tell from the course's button data. soldOutButton gets no target and serves
    // as a label.
    seeButton->addTarget(me, &VideoClassOrderListCell::btnAction, UIControlEventTouchUpInside);
    buyAgainButton->addTarget(me, &VideoClassOrderListCell::btnAction, UIControlEventTouchUpInside);
    for (auto& v : std::initializer_list<Ref<UIView>>{progressInfoLabel, seeButton, buyAgainButton, soldOutButton})
        bottomView->addSubview(v);
}

void VideoClassOrderListCell::setVideoClassModel(const Ref<VideoClassOrderModel>& model) {
    // A null course is ignored and the card keeps the one it had.
    if (!model) return;
    videoClassModel_ = model;
    setNeedsLayout();
}

void VideoClassOrderListCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    CGSize content = contentView()->bounds().size;
    // The gap is left at both sides and at the bottom but not at the top, so stacked cards are
    // separated by one gap, not two.
    bgView->setFrame(CGRectMake(kCardGap, 0, content.width - 2 * kCardGap, content.height - kCardGap));
    CGFloat w = bgView->bounds().size.width;
    topView->setFrame(CGRectMake(0, 0, w, kTopHeight));
    bottomView->setFrame(CGRectMake(0, kTopHeight, w, kBottomHeight));
    // Comes last because it reads the widths of topView and bottomView set above.
    loadViewData();
}

void VideoClassOrderListCell::loadViewData() {
    if (!videoClassModel_) return;
    const auto& m = *videoClassModel_;
    const CGFloat W = topView->bounds().size.width, B = bottomView->bounds().size.width;

    timeLabel->setText(m.expire_time.value_or(""));
    // The expiry text takes its measured width and the hint gets what remains. Without an expiry
    // the width is 100, so the hint starts at 10 + 100 + 5 = 115 and runs to 10 points before the
    // right edge.
    CGFloat timeWidth = m.expire_time ? NSString_Drawing::sizeWithFont(*m.expire_time, timeLabel->font()).width : 100;
    timeLabel->setFrame(CGRectMake(10, 9, timeWidth, 12));
    CGFloat hintX = CGRectGetMaxX(timeLabel->frame()) + 5;
    usableTimeLabel->setFrame(CGRectMake(hintX, 9, W - 10 - hintX, 12));
    usableTimeLabel->setText(m.expire_tips.value_or(""));

    iconImageView->setFrame(CGRectMake(10, CGRectGetMaxY(timeLabel->frame()) + 9, kCoverWidth, kCoverHeight));
    std::optional<std::string> cover;
    if (m.preface) {
        CGFloat scale = UIScreen::mainScreen()->scale();
        // The suffix asks for the picture in pixels: at scale 2 that is 224 by 162. As the size is
        // part of the string, comparing strings also notices a change of size.
        cover = *m.preface + AsynImageView::aliyunSuffix(1, scale * kCoverWidth, scale * kCoverHeight);
    }
    // Each layout pass fills the row again; the cover is asked for only when it changed.
    if (cover != loadedCover_) {
        auto placeholder = UIImage::imageNamed("pic_empty");
        // A course without a cover differs from a loaded one too, so a reused card drops the
        // earlier picture and passes a null URL.
        iconImageView->setImageWithURL(cover ? NSURL::URLWithString(*cover) : nullptr, placeholder);
    }
    loadedCover_ = cover;

    const CGFloat left = CGRectGetMaxX(iconImageView->frame()) + 10;
    const std::string title = m.title.value_or("");
    videoNameLabel->setText(title);
    // The cover ends at 10 + 112 = 122 and the text starts at 132, so a width of W - 142 leaves 10
    // points at the right.
    CGFloat titleWidth = W - CGRectGetMaxX(iconImageView->frame()) - 20;
    CGSize oneLine = NSString_Drawing::sizeWithFont(title, videoNameLabel->font());
    // The title is measured as a single line; if that is wider than the space, it gets the fixed
    // two-line height, however long it is. With two lines the title spans 29 to 67, the teacher
    // line starts at 72, the progress notice at 89, and the bar runs from 106 to 114.
    CGFloat titleHeight = oneLine.width > titleWidth ? kTwoLineTitleHeight : oneLine.height;
    videoNameLabel->setFrame(CGRectMake(left, iconImageView->frame().origin.y - 1, titleWidth, titleHeight));

    CGFloat teacherY = CGRectGetMaxY(videoNameLabel->frame()) + 5;
    teacherNotiLabel->setFrame(CGRectMake(left, teacherY, 30, 12));
    CGFloat nameX = CGRectGetMaxX(teacherNotiLabel->frame());
    teacherNameLabel->setFrame(CGRectMake(nameX, teacherY, W - 10 - nameX, 12));
    teacherNameLabel->setText(jsonAsText(jsonValue(m.teacher, "display_name")).value_or(""));

    progressNoticeLabel->setFrame(CGRectMake(left, CGRectGetMaxY(teacherNotiLabel->frame()) + 5, W - 10 - left, 12));
    progressView->setFrame(CGRectMake(left, CGRectGetMaxY(progressNoticeLabel->frame()) + 5, W - 10 - left, 8));
    // The progress arrives as text; if it is missing or not a number the bar stays empty.
    progressView->setProgress(m.progress ? jsonAsDouble(Json(*m.progress)).value_or(0) : 0);

    // All three share one place, 10 points from the right edge, which works because showButton
    // shows no more than one.
    for (auto& b : {seeButton, buyAgainButton, soldOutButton}) b->setFrame(CGRectMake(B - 90, 3, 80, 28));
    showButton(jsonAsText(jsonValue(m.button, "type")).value_or(""));
    // Reads the button's width, so the buttons must be placed first. The label runs from 10 to B -
    // 90, exactly where the button begins.
    progressInfoLabel->setFrame(CGRectMake(10, 12, B - seeButton->frame().size.width - 20, 11));
    progressInfoLabel->setText(m.course_tips.value_or(""));
}

void VideoClassOrderListCell::showButton(const std::string& type) {
    // Hiding all three first clears the choice of the previous course in a reused card. An empty
    // or unknown type then leaves the strip with no button.
    for (auto& b : {seeButton, buyAgainButton, soldOutButton}) b->setHidden(true);
    if (type == "buy") {
        buyAgainButton->setHidden(false);
    } else if (type == "play") {
        seeButton->setHidden(false);
        seeButton->setBackgroundColor(UIColor::whiteColor());
        // The server may supply its own wording for the play button, which replaces the built-in
        // title.
        if (videoClassModel_)
            if (auto name = jsonAsText(jsonValue(videoClassModel_->button, "name")))
                seeButton->setTitle(*name, UIControlStateNormal);
    } else if (type == "dropdown") {
        soldOutButton->setHidden(false);
    }
}

void VideoClassOrderListCell::btnAction(const Ref<NSObject>&) {
    // The delegate is held weakly, so a tap after it has gone does nothing.
    if (auto d = delegate.lock()) d->videoClassOrderCell_model(self<VideoClassOrderListCell>(), videoClassModel_);
}
