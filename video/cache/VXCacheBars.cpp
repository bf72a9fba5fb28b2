/*
 * Builds and lays out a delete bar and a disk capacity bar. In the delete bar, a tap on select-all
 * flips a flag and posts a notification picked by type, while a tap on delete goes to a weakly
 * held delegate. Its two count setters share one label and one button state, so the last one
 * called decides what shows. The capacity bar reads total and free bytes, turns them into a text
 * and a used share, and sizes its fill from that share whenever update is called.
 */
#include "video/cache/VXCacheBars.h"

#include <fmt/format.h>

#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "video/download/VXPDownloadTask.h"

namespace {
constexpr CGFloat kSelectAllWidth = 40, kDeleteWidth = 107, kInfoGap = 10;
// Sizes are divided by 1024 three times, so the "G" shown by the capacity bar is a binary unit.
constexpr double kGiB = 1024.0 * 1024.0 * 1024.0;
}  // namespace

void VXPlayHistoryDeleteView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    selectAllButton = UIButton::buttonWithType(UIButtonTypeCustom);
    selectAllButton->setImage(UIImage::imageNamed("ic_check_nor_n"), UIControlStateNormal);
    selectAllLabel = make<UILabel>();
    selectAllLabel->setText("全选");
    selectAllLabel->setFont(UIFont::systemFontOfSize(14));
    selectAllLabel->textColor = UIColor_VXCommon::vx_grey_500();
    infoLabel = make<UILabel>();
    infoLabel->setFont(UIFont::systemFontOfSize(14));
    infoLabel->textColor = UIColor_VXCommon::vx_grey_500();
    deleteButton = UIButton::buttonWithType(UIButtonTypeCustom);
    deleteButton->setTitle("删除", UIControlStateNormal);
    deleteButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    deleteButton->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    deleteButton->setBackgroundColor(UIColor_VXCommon::vx_red());
    deleteButton->setBackgroundImage(UIImage_utils::imageWithColor(UIColor_VXCommon::vx_red()), UIControlStateNormal);
    // The grey of a disabled button comes from this per-state image; the plain background colour
    // is the same in both states.
    deleteButton->setBackgroundImage(UIImage_utils::imageWithColor(UIColor_VXCommon::vx_grey_300()), UIControlStateDisabled);
    auto me = self<VXPlayHistoryDeleteView>();
    selectAllButton->addTarget(me, &VXPlayHistoryDeleteView::selectAllAction, UIControlEventTouchUpInside);
    deleteButton->addTarget(me, &VXPlayHistoryDeleteView::deleteAction, UIControlEventTouchUpInside);
    for (auto& v : std::initializer_list<Ref<UIView>>{selectAllButton, selectAllLabel, infoLabel, deleteButton}) addSubview(v);
    // Both setters write the same label, so the second one wins: the bar starts with the lesson
    // wording at 0 and delete disabled.
    setSelectedCount(0);
    setSelectedLessonCount(0);
}

void VXPlayHistoryDeleteView::layoutSubviews() {
    UIView::layoutSubviews();
    CGSize size = bounds().size;
    selectAllButton->setFrame(CGRectMake(0, 0, kSelectAllWidth, size.height));
    CGSize label = selectAllLabel->sizeThatFits(size);
    selectAllLabel->setFrame(CGRectMake(kSelectAllWidth, (size.height - label.height) / 2, label.width, label.height));
    deleteButton->setFrame(CGRectMake(size.width - kDeleteWidth, 0, kDeleteWidth, size.height));
    CGSize info = infoLabel->sizeThatFits(size);
    // The count is anchored to the delete button and grows leftwards. In a bar 375 wide, a text 50
    // wide starts at 375 - 107 - 10 - 50 = 208.
    infoLabel->setFrame(
        CGRectMake(size.width - kDeleteWidth - kInfoGap - info.width, (size.height - info.height) / 2, info.width, info.height));
}

// Changes the flag and the icon but posts nothing, so a list can correct the icon after a single
// row tap without setting off a mark-all.
void VXPlayHistoryDeleteView::setIsSelectAll(bool selectAll) {
    isSelectAll_ = selectAll;
    selectAllButton->setImage(UIImage::imageNamed(selectAll ? "ic_check_press_n" : "ic_check_nor_n"), UIControlStateNormal);
}

void VXPlayHistoryDeleteView::showCount(int64_t count, const std::string& text) {
    deleteButton->setEnabled(count > 0);
    infoLabel->setText(text);
    // The label's frame is computed from its text, so a new text needs a new layout pass.
    setNeedsLayout();
}

void VXPlayHistoryDeleteView::setSelectedCount(int64_t count) {
    selectedCount_ = count;
    showCount(count, fmt::format("已选{}个课程", count));
}

void VXPlayHistoryDeleteView::setSelectedLessonCount(int64_t count) {
    selectedLessonCount_ = count;
    showCount(count, fmt::format("已选{}节", count));
}

void VXPlayHistoryDeleteView::selectAllAction() {
    // The flag flips first; the tests below therefore see the new state, and at most one of them
    // holds.
    setIsSelectAll(!isSelectAll_);
    auto center = NSNotificationCenter::defaultCenter();
    if (type == 0 && isSelectAll_) center->postNotificationName(kVXPlayHistoryDeleteViewSelectAllNotification);
    if (type == 0 && !isSelectAll_) center->postNotificationName(kVXPlayHistoryDeleteViewUnSelectAllNotificaiton);
    if (type == 1 && isSelectAll_) center->postNotificationName(kVXCacheVideoDeleteViewSelectAllNotification);
    if (type == 1 && !isSelectAll_) center->postNotificationName(kVXCacheVideoDeleteViewUnSelectAllNotificaiton);
}

void VXPlayHistoryDeleteView::deleteAction() {
    // The delegate is held weakly; once it is gone a tap does nothing.
    if (auto d = delegate.lock()) d->VXPlayHistoryDeleteViewDelete(self<VXPlayHistoryDeleteView>());
}

void SystemCapacityView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor_VXCommon::vx_grey_300());
    progressView = make<UIView>();
    progressView->setBackgroundColor(UIColor_VXCommon::vx_grey_400());
    textLabel = make<UILabel>();
    textLabel->setBackgroundColor(UIColor::clearColor());
    textLabel->setFont(UIFont::systemFontOfSize(11));
    textLabel->textColor = UIColor::whiteColor();
    addSubview(progressView);
    addSubview(textLabel);
}

std::optional<uint64_t> SystemCapacityView::totalDiskSpace() {
    auto a = NSFileManager::defaultManager()->attributesOfFileSystemForPath(NSHomeDirectory());
    if (!a) return std::nullopt;
    return a->fileSystemSize;
}

std::optional<uint64_t> SystemCapacityView::freeDiskSpace() {
    // The same stand-in the download rules read, so both see one volume.
    if (auto bytes = VXPDiskHelper::freeDiskSpaceOverride()) return bytes;
    auto a = NSFileManager::defaultManager()->attributesOfFileSystemForPath(NSHomeDirectory());
    if (!a) return std::nullopt;
    return a->fileSystemFreeSize;
}

// For 64 GiB in total and 16 GiB free the text shows 64.00G and 16.00G, and the used share is 1 -
// 16/64 = 0.75.
SystemCapacityView::Reading SystemCapacityView::readingFor(std::optional<uint64_t> total, std::optional<uint64_t> free) {
    // Without a total there is nothing to divide by: no text and no used share (never NaN).
    if (!total || *total == 0 || !free) return {};
    double t = double(*total) / kGiB, f = double(*free) / kGiB;
    Reading r;
    // Below 1 GiB the free part switches to megabytes: 0.5 GiB is printed as 512.00MB.
    r.text = f >= 1 ? fmt::format("总空间{:.2f}G/剩余{:.2f}G", t, f) : fmt::format("总空间{:.2f}G/剩余{:.2f}MB", t, f * 1024);
    // The clamp keeps the fill inside the bar even if the free figure exceeds the total, which
    // would otherwise give a negative width.
    r.usedShare = std::clamp(1 - f / t, 0.0, 1.0);
    return r;
}

void SystemCapacityView::update() {
    auto reading = readingFor(totalDiskSpace(), freeDiskSpace());
    CGSize size = bounds().size;
    textLabel->setText(reading.text);
    textLabel->setFrame(CGRectMake(0, 0, size.width, size.height));
    // An empty reading has share 0, so the fill shrinks to nothing; a share of 0.75 in a bar 320
    // wide gives 240.
    progressView->setFrame(CGRectMake(0, 0, size.width * reading.usedShare, size.height));
}
