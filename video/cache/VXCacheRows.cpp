/*
 * Draws the two kinds of row on the offline cache page and holds the small rules they share:
 * lesson order, picture address and course expiry. A row only stores its model and edit flag;
 * texts, pictures and frames are worked out in its layout pass, so a change to the model shows
 * after the next one. Selection lives in the model, not in the row, which lets a reused row show
 * the right check. A tap on the check goes to the delegate, which flips the flag, while the
 * select-all notifications make each row flag its own model directly.
 */
#include "video/cache/VXCacheRows.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/drawing/CALayer.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/cache/VXCacheBars.h"

namespace {
constexpr CGFloat kEditInset = 52;
constexpr CGFloat kPictureWidth = 100, kPictureHeight = 64, kPictureLeft = 10;

Ref<UIImage> checkImage(bool selected) {
    if (selected) return UIImage::imageNamed("ic_check_press_n");
    return UIImage::imageNamed("ic_check_nor_n");
}

Ref<UILabel> rowLabel(CGFloat size, const Ref<UIColor>& color) {
    auto label = make<UILabel>();
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = color;
    return label;
}

// A 3x screen gets 12 points, a 2x screen 667 points high gets 11, and any other gets 10, such as
// a 2x screen 568 points high.
CGFloat detailFontSize() {
    auto screen = UIScreen::mainScreen();
    if (screen->scale() == 3) return 12;
    if (screen->scale() == 2 && screen->bounds().size.height == 667) return 11;
    return 10;
}

// Both row classes register the same pair of handlers here, and their destructors take them off
// the center again.
template <class Row>
void observeSelectAll(const Ref<Row>& row, void (Row::*on)(const NSNotification&), void (Row::*off)(const NSNotification&)) {
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(row, on, kVXCacheVideoDeleteViewSelectAllNotification);
    center->addObserver(row, off, kVXCacheVideoDeleteViewUnSelectAllNotificaiton);
}
}  // namespace

// Only leading digits count, so "12" and "12a" both give 12. Missing lesson info, a missing index
// and a number too large for 64 bits all give 0, so several lessons can share that place.
int64_t VXCachingModel::sortIndex() const {
    if (!task || !task->lessonInfo() || !task->lessonInfo()->index) return 0;
    try {
        return std::stoll(*task->lessonInfo()->index);
    } catch (...) {
        return 0;  // as an integer value of a text that is no number
    }
}

// Points become pixels and fractions are cut off: 100 by 64 points at scale 2 ends the address
// with "@0e_200w_128h_1c_0i_1o_90Q_1x.png".
std::string VXCacheSizedImageUrl(const std::string& url, double widthPoints, double heightPoints) {
    double scale = UIScreen::mainScreen()->scale();
    return fmt::format("{}@0e_{}w_{}h_1c_0i_1o_90Q_1x.png", url, int(widthPoints * scale), int(heightPoints * scale));
}

// The expiry second itself still counts as valid: with expiry 1000, a time of 1000.0 passes and
// 1000.5 does not. An expiry of 0 passes at any time.
bool VXCacheCourseIsValid(int64_t expiredTimeInterval, double now) {
    return expiredTimeInterval == 0 || !(now > double(expiredTimeInterval));
}

// --- a downloaded course

VXCacheFinishTableViewCell::~VXCacheFinishTableViewCell() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

// The views must exist before setIsNeedLine is called, since it uses the line view without a null
// check.
void VXCacheFinishTableViewCell::didInit() {
    UITableViewCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    setBackgroundColor(UIColor::whiteColor());
    courseImageView = make<AsynImageView>();
    courseImageView->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    courseImageView->contentMode = UIViewContentModeScaleAspectFill;
    courseImageView->setClipsToBounds(true);
    courseNameLabel = rowLabel(14, UIColor_VXCommon::vx_grey_600());
    detailLabel = rowLabel(detailFontSize(), UIColor_VXCommon::vx_grey_400());
    noticeLabel = rowLabel(detailFontSize(), UIColor::colorWithRed(0xfe / 255.0, 0x5a / 255.0, 0x55 / 255.0, 1));
    noticeLabel->setText("已过期，请重新购买");
    selectButton = UIButton::buttonWithType(UIButtonTypeCustom);
    selectButton->addTarget(self<VXCacheFinishTableViewCell>(), &VXCacheFinishTableViewCell::selectButtonAction,
                            UIControlEventTouchUpInside);
    lineView = make<UIView>();
    lineView->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    lineView->setHidden(true);
    for (auto& v :
         std::initializer_list<Ref<UIView>>{courseImageView, courseNameLabel, detailLabel, noticeLabel, selectButton, lineView})
        contentView()->addSubview(v);
    observeSelectAll(self<VXCacheFinishTableViewCell>(), &VXCacheFinishTableViewCell::selectAllNotification,
                     &VXCacheFinishTableViewCell::unSelectAllNotification);
}

// The fields are not copied out here. If the model changes later, the row needs setNeedsLayout to
// show it.
void VXCacheFinishTableViewCell::setModel(const Ref<VXPDownloadCourseItem>& model) {
    model_ = model;
    setNeedsLayout();
}

void VXCacheFinishTableViewCell::setIsEdit(bool edit) {
    isEdit_ = edit;
    setNeedsLayout();
}

void VXCacheFinishTableViewCell::setIsNeedLine(bool needLine) {
    isNeedLine_ = needLine;
    lineView->setHidden(!needLine);
}

// Places the views and also fills them from the model. In edit mode everything moves right by 52,
// so the picture goes from x 10 to x 62 and the check button comes in from x -52 to x 0.
void VXCacheFinishTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGSize size = bounds().size;
    CGFloat inset = isEdit_ ? kEditInset : 0;
    CGRect picture = CGRectMake(inset + kPictureLeft, (size.height - kPictureHeight) / 2, kPictureWidth, kPictureHeight);
    courseImageView->setFrame(picture);
    selectButton->setFrame(CGRectMake(inset - kEditInset, picture.origin.y, kEditInset, kPictureHeight));
    // Outside edit mode the name fills the space up to a 10 point right margin: in a row 320 wide
    // it starts at 120 and is 190 wide, ending at 310.
    CGRect name = CGRectMake(CGRectGetMaxX(picture) + 10, picture.origin.y + 5, size.width - kPictureWidth - 30, 17);
    courseNameLabel->setFrame(name);
    lineView->setFrame(CGRectMake(0, size.height - 0.5, size.width, 0.5));
    // Without a model the frames are set but there is nothing to fill in.
    if (!model_) return;
    // The same address is not asked for again on every layout pass.
    std::optional<std::string> url;
    if (model_->courseImageUrl && !model_->courseImageUrl->empty())
        url = VXCacheSizedImageUrl(*model_->courseImageUrl, kPictureWidth, kPictureHeight);
    if (url && url != loadedImageUrl_) courseImageView->setImageWithURL(NSURL::URLWithString(*url));
    // A reused row may still hold another course's picture, so a course without one clears it. The
    // remembered address is then empty too, and the next real address loads again.
    if (!url) courseImageView->setImage(nullptr);
    loadedImageUrl_ = url;
    courseNameLabel->setText(model_->courseName.value_or(""));
    detailLabel->setText(fmt::format("已缓存{}节 共{}节", model_->lessonTasks.size(), model_->lessonCount));
    // The count text is measured because the expiry notice starts 10 points after its end.
    CGFloat detailWidth = detailLabel->sizeThatFits(CGSizeMake(size.width, 14)).width;
    CGRect detail = CGRectMake(name.origin.x, CGRectGetMaxY(picture) - 18, detailWidth, 14);
    detailLabel->setFrame(detail);
    noticeLabel->setFrame(CGRectMake(CGRectGetMaxX(detail) + 10, detail.origin.y, 130, 14));
    // Validity is checked against the clock on each layout pass, so a course that expires while on
    // screen gets its notice only at the next pass.
    noticeLabel->setHidden(VXCacheCourseIsValid(model_->expiredTimeInterval, NSDate::date().timeIntervalSince1970()));
    showCorrectSelectState();
    lineView->setHidden(!isNeedLine_);
}

// Reads the flag from the model each time; with no model the box shows unchecked.
void VXCacheFinishTableViewCell::showCorrectSelectState() {
    selectButton->setImage(checkImage(model_ && model_->isSelect), UIControlStateNormal);
}

// The row does not flip the flag itself. The delegate does, as it must also keep its selection map
// and the delete bar's count in step.
void VXCacheFinishTableViewCell::selectButtonAction() {
    if (!isEdit_) return;
    if (auto d = delegate.lock()) d->VXCacheFinishCell_model(self<VXCacheFinishTableViewCell>(), model_);
}

// Rows on screen change at once this way. The page flags its whole list for the same notification;
// both set the same value, so it does not matter which runs first.
void VXCacheFinishTableViewCell::selectAllNotification(const NSNotification&) {
    if (model_) model_->isSelect = true;
    showCorrectSelectState();
}

void VXCacheFinishTableViewCell::unSelectAllNotification(const NSNotification&) {
    if (model_) model_->isSelect = false;
    showCorrectSelectState();
}

// --- the running downloads' summary

VXCacheIntroductionContentView::~VXCacheIntroductionContentView() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void VXCacheIntroductionContentView::didInit() {
    UITableViewCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    setBackgroundColor(UIColor::whiteColor());
    cacheImageView = make<UIImageView>(UIImage::imageNamed("img_hc_dowmloadfiles.png"));
    cacheImageView->setBackgroundColor(UIColor::whiteColor());
    cacheNameLabel = rowLabel(14, UIColor_VXCommon::vx_grey_600());
    cacheNameLabel->setText("正在缓存");
    cacheCountLabel = rowLabel(10, UIColor::whiteColor());
    cacheCountLabel->textAlignment = NSTextAlignmentCenter;
    cacheCountLabel->setBackgroundColor(UIColor_VXCommon::vx_orange());
    cacheCountLabel->layer()->cornerRadius = 8;
    // The badge is 16 high with a corner radius of 8, which gives round ends; the mask is needed
    // so that the background is cut to that shape.
    cacheCountLabel->layer()->masksToBounds = true;
    detailLabel = rowLabel(12, UIColor_VXCommon::vx_grey_400());
    progressView = make<UIProgressView>();
    progressView->progressTintColor = UIColor_VXCommon::vx_blue_200();
    progressView->trackTintColor = UIColor_VXCommon::vx_grey_200();
    selectButton = UIButton::buttonWithType(UIButtonTypeCustom);
    selectButton->addTarget(self<VXCacheIntroductionContentView>(), &VXCacheIntroductionContentView::selectButtonAction,
                            UIControlEventTouchUpInside);
    lineView = make<UIView>();
    lineView->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    lineView->setHidden(true);
    for (auto& v : std::initializer_list<Ref<UIView>>{cacheImageView, cacheNameLabel, cacheCountLabel, detailLabel, progressView,
                                                      selectButton, lineView})
        contentView()->addSubview(v);
    observeSelectAll(self<VXCacheIntroductionContentView>(), &VXCacheIntroductionContentView::selectAllNotification,
                     &VXCacheIntroductionContentView::unSelectAllNotification);
}

// The page hands over the same model object again with new values in it, so a shortcut for an
// unchanged reference would freeze the progress shown.
void VXCacheIntroductionContentView::setModel(const Ref<VXCachingModel>& model) {
    model_ = model;
    setNeedsLayout();
}

void VXCacheIntroductionContentView::setIsEdit(bool edit) {
    isEdit_ = edit;
    setNeedsLayout();
}

void VXCacheIntroductionContentView::setIsNeedLine(bool needLine) {
    isNeedLine_ = needLine;
    lineView->setHidden(!needLine);
}

// Like the course row, this fills the views as well as placing them. All parts start from the edit
// offset, so they move together when the mode changes.
void VXCacheIntroductionContentView::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGSize size = bounds().size;
    CGFloat e = isEdit_ ? kEditInset : 0;
    CGRect picture = CGRectMake(e + kPictureLeft, (size.height - kPictureHeight) / 2, kPictureWidth, kPictureHeight);
    cacheImageView->setFrame(picture);
    CGRect heading = CGRectMake(CGRectGetMaxX(picture) + 10, picture.origin.y, 60, 17);
    cacheNameLabel->setFrame(heading);
    // A count of 0, or no model, hides the badge instead of showing a zero.
    int64_t count = model_ ? model_->cachingCount : 0;
    cacheCountLabel->setText(count != 0 ? fmt::format("{}", count) : "");
    cacheCountLabel->setHidden(count == 0);
    // The badge is at least 16 wide, so one digit stays close to a circle: text 6 wide gives 16,
    // text 14 wide gives 19.
    CGFloat badge = std::max<CGFloat>(16, cacheCountLabel->sizeThatFits(CGSizeMake(size.width, 16)).width + 5);
    cacheCountLabel->setFrame(CGRectMake(CGRectGetMaxX(heading), heading.origin.y, badge, 16));
    CGFloat width = size.width - heading.origin.x - 10;
    CGRect name = CGRectMake(heading.origin.x, CGRectGetMaxY(heading) + 10, width, 14);
    detailLabel->setFrame(name);
    detailLabel->setText(model_ ? model_->name.value_or("") : "");
    progressView->setFrame(CGRectMake(heading.origin.x, CGRectGetMaxY(name) + 10, width, 5));
    progressView->setProgress(model_ ? float(model_->progress) : 0);
    selectButton->setFrame(CGRectMake(e - kEditInset, picture.origin.y, kEditInset, kPictureHeight));
    selectButton->setImage(checkImage(model_ && model_->isSelect), UIControlStateNormal);
    lineView->setFrame(CGRectMake(0, size.height - 0.5, size.width, 0.5));
    lineView->setHidden(!isNeedLine_);
}

// Outside edit mode the tap is dropped. In edit mode the delegate flips the flag and asks this row
// for a new layout, which redraws the check.
void VXCacheIntroductionContentView::selectButtonAction() {
    if (!isEdit_) return;
    if (auto d = delegate.lock()) d->selectDelectButtonWithView_model(self<VXCacheIntroductionContentView>(), model_);
}

// The image is set directly, without waiting for a layout pass; the next pass reads the same value
// from the model.
void VXCacheIntroductionContentView::selectAllNotification(const NSNotification&) {
    if (model_) model_->isSelect = true;
    selectButton->setImage(checkImage(true), UIControlStateNormal);
}

void VXCacheIntroductionContentView::unSelectAllNotification(const NSNotification&) {
    if (model_) model_->isSelect = false;
    selectButton->setImage(checkImage(false), UIControlStateNormal);
}
