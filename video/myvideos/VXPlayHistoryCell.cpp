/*
 * Turns a play record into a table row and keeps the row's check mark in step with edit mode.
 * setModel fills the labels and cover through showCorrectText, while setIsEdit just shifts the
 * layout. A tap on the check button flips the mark and tells the delegate; the select-all
 * notifications change the mark without telling it. Edit mode has to be set before the mark, since
 * setIsSelected drops a mark outside edit mode.
 */
#include "video/myvideos/VXPlayHistoryCell.h"

#include <fmt/format.h>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/cache/VXCacheNotifications.h"
#include "video/cache/VXCacheRows.h"

namespace {
constexpr CGFloat kHistoryEditInset = 40, kHistoryCoverWidth = 100, kHistoryCoverHeight = 64;

// Absent text and text that does not read as a number both give 0.
long historyNumber(const std::optional<std::string>& text) { return text ? jsonAsLong(Json(*text)).value_or(0) : 0; }

// Two digits at least; a longer number keeps its last two.
std::string formatInteger(long value) {
    if (value >= -9 && value <= 9) return fmt::format("0{}", value);
    std::string text = std::to_string(value);
    return text.substr(text.size() - 2);
}

Ref<UILabel> historyLabelOf(CGFloat size, const Ref<UIColor>& color) {
    auto label = make<UILabel>();
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = color;
    return label;
}
}  // namespace

std::string formatRemainderTime(long r) {
    if (r <= 1) return {};
    // 3725 seconds give 1, 2 and 5, so "01:02:05". The guard above keeps r positive and the
    // remainders stay below 60, so formatInteger pads here but does not cut.
    return formatInteger((r / 3600) % 60) + ":" + formatInteger((r / 60) % 60) + ":" + formatInteger(r % 60);
}

std::string playHistoryProgressText(const VideoPlayHistoryModel& record) {
    long played = historyNumber(record.play_time);
    if (played == 0) return "尚未学习";
    // A duration of 600 with 599 played leaves 1 second, which formats as empty text and so reads
    // as played to the end. A played time beyond the duration gives the same result.
    std::string left = formatRemainderTime(historyNumber(record.duration) - played);
    const std::string index = record.index.value_or("");
    if (left.empty()) return fmt::format("学习至第{}节 播放结束", index);
    return fmt::format("上次学习至第{}节 剩余{}", index, left);
}

VXPlayHistoryCell::~VXPlayHistoryCell() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void VXPlayHistoryCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::whiteColor());
    courseImageView = make<AsynImageView>();
    courseImageView->setBackgroundColor(UIColor_VXCommon::vx_grey_400());
    courseImageView->contentMode = UIViewContentModeScaleAspectFill;
    courseImageView->setClipsToBounds(true);
    courseNameLabel = historyLabelOf(14, UIColor_VXCommon::vx_grey_600());
    detailLabel = historyLabelOf(12, UIColor_VXCommon::vx_grey_400());
    historyLabel = historyLabelOf(12, UIColor_VXCommon::vx_grey_400());
    selectButton = UIButton::buttonWithType(UIButtonTypeCustom);
    selectButton->setImage(UIImage::imageNamed("ic_check_nor_n"), UIControlStateNormal);
    selectButton->addTarget(self<VXPlayHistoryCell>(), &VXPlayHistoryCell::selectButtonAction, UIControlEventTouchUpInside);
    lineView = make<UIView>();
    lineView->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    for (auto& v :
         std::initializer_list<Ref<UIView>>{courseImageView, courseNameLabel, detailLabel, historyLabel, selectButton, lineView})
        contentView()->addSubview(v);
    auto me = self<VXPlayHistoryCell>();
    auto center = NSNotificationCenter::defaultCenter();
    // Rows listen for themselves, so those on screen change their mark without a table reload.
    center->addObserver(me, &VXPlayHistoryCell::selectAllNotification, kVXPlayHistoryDeleteViewSelectAllNotification);
    center->addObserver(me, &VXPlayHistoryCell::unSelectAllNotification, kVXPlayHistoryDeleteViewUnSelectAllNotificaiton);
}

void VXPlayHistoryCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    // showCorrectText leaves the picture alone when a record has no cover, so without this the row
    // would keep the cover of the record it showed before.
    courseImageView->setImage(nullptr);
    setIsSelected(false);
}

void VXPlayHistoryCell::setModel(const Ref<VideoPlayHistoryModel>& model) {
    model_ = model;
    showCorrectText();
}

void VXPlayHistoryCell::setIsEdit(bool edit) {
    isEdit_ = edit;
    setNeedsLayout();
}

void VXPlayHistoryCell::setIsSelected(bool selected) {
    // A select-all notification that reaches a row outside edit mode therefore leaves it unmarked.
    isSelected_ = isEdit_ && selected;
    selectButton->setImage(UIImage::imageNamed(isSelected_ ? "ic_check_press_n" : "ic_check_nor_n"), UIControlStateNormal);
}

void VXPlayHistoryCell::selectButtonAction() {
    if (!isEdit_) return;
    setIsSelected(!isSelected_);
    if (auto d = delegate.lock()) d->VXPlayHistoryCell_isSelected(self<VXPlayHistoryCell>(), isSelected_);
}

void VXPlayHistoryCell::showCorrectText() {
    if (!model_) return;
    if (model_->cover && !model_->cover->empty())
        courseImageView->setImageWithURL(
            NSURL::URLWithString(VXCacheSizedImageUrl(*model_->cover, kHistoryCoverWidth, kHistoryCoverHeight)));
    courseNameLabel->setText(model_->course_name.value_or(""));
    detailLabel->setText(playHistoryProgressText(*model_));
    const std::string count = model_->section_count.value_or("");
    // Without a count the label is blanked, so a reused row does not keep the old text.
    historyLabel->setText(count.empty() ? std::string() : fmt::format("共{}节课程", count));
}

void VXPlayHistoryCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGSize size = contentView()->bounds().size;
    CGFloat e = isEdit_ ? kHistoryEditInset : 0;
    CGRect cover = CGRectMake(e + 10, (size.height - kHistoryCoverHeight) / 2, kHistoryCoverWidth, kHistoryCoverHeight);
    courseImageView->setFrame(cover);
    // left already contains e, so the two cancel and the width stays at size.width - 130, for
    // example 245 in a 375-point row. Edit mode slides the text to the right instead of narrowing
    // it.
    CGFloat left = CGRectGetMaxX(cover) + 10, width = std::max<CGFloat>(0, size.width + e - 10 - left);
    courseNameLabel->setFrame(CGRectMake(left, cover.origin.y, width, 17));
    detailLabel->setFrame(CGRectMake(left, CGRectGetMidY(cover) - 7, width, 14));
    historyLabel->setFrame(CGRectMake(left, CGRectGetMaxY(cover) - 14, width, 14));
    // Outside edit mode x is -40, which parks the button just beyond the left edge; in edit mode
    // it is 0.
    selectButton->setFrame(CGRectMake(e - kHistoryEditInset, 0, kHistoryEditInset, size.height));
    // One device pixel in points, for example a third of a point at scale 3.
    CGFloat pixel = 1 / UIScreen::mainScreen()->scale();
    lineView->setFrame(CGRectMake(0, size.height - pixel, size.width, pixel));
}
