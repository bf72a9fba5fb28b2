/*
 * Turns a vertical table into a horizontal strip by rotating the table a quarter turn one way and
 * each item's content a quarter turn back. Row height therefore acts as item width on screen, and
 * table width as strip depth. The cell is its own data source and delegate: loading stores the
 * courses and reloads, and a tap passes the chosen model to the weakly held delegate.
 */
#include "video/course/views/RecommendVideoCourseCell.h"

#include <cmath>

#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/course/VideoCourseModels.h"
#include "video/course/views/RecommendCourseViewCell.h"
#include "video/course/views/VideoCourseRowLabel.h"

namespace {
constexpr const char* kItemIdentifier = "RecommendCourseViewCellIdentifier";
}  // namespace

void RecommendVideoCourseCell::didInit() {
    UITableViewCell::didInit();
    const CGFloat width = UIScreen::mainScreen()->bounds().size.width;
    contentView()->setBackgroundColor(UIColor::whiteColor());
    auto band = make<UIView>(CGRectMake(0, 0, width, 10));
    band->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    contentView()->addSubview(band);
    headingLabel = videoCourseRowLabel(CGRectMake(10, 25, 60, 13), 13, UIColor_VXCommon::vx_grey_400());
    headingLabel->setText("相关推荐");
    contentView()->addSubview(headingLabel);
    // Width and height are given as they are before the turn. On a screen 320 wide the table is
    // 107 by 320 and appears as 320 by 107 once rotated. The frame comes before the transform,
    // since UIKit leaves a view's frame undefined under a rotation.
    tableView = make<UITableView>(CGRectMake(0, 10, kStripDepth, width), UITableViewStylePlain);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->showsVerticalScrollIndicator = false;
    tableView->setTransform(CGAffineTransformMakeRotation(-M_PI / 2));
    // The centre fixes where the turned strip lies: its depth of 107 reaches from y = 48.5 to
    // 155.5, below the heading that ends at 38.
    tableView->setCenter(CGPointMake(width / 2, 102));
    // After the turn the table's top is at the left, so this footer becomes a gap of 10 after the
    // last course.
    tableView->setTableFooterView(make<UIView>(CGRectMake(0, 0, kStripDepth, 10)));
    tableView->accessibilityIdentifier = "video.related-courses";
    auto me = self<RecommendVideoCourseCell>();
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    contentView()->addSubview(tableView);
}

void RecommendVideoCourseCell::loadCellWithRecommendVideoCourseList(const std::vector<Ref<RecommendCourseModel>>& list) {
    // Leaving before the assignment keeps the earlier courses on screen without a reload.
    if (list.empty()) return;
    recommendVideoCourses = list;
    tableView->reloadData();
}

long RecommendVideoCourseCell::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return long(recommendVideoCourses.size());
}

Ref<UITableViewCell> RecommendVideoCourseCell::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                               const NSIndexPath& indexPath) {
    // Dequeuing and creation must use the same identifier, or no item would ever be reused.
    auto item = std::dynamic_pointer_cast<RecommendCourseViewCell>(table->dequeueReusableCellWithIdentifier(kItemIdentifier));
    if (!item) {
        item = make<RecommendCourseViewCell>(UITableViewCellStyleSubtitle, std::string(kItemIdentifier));
        // Upright, the item is an item long and the strip deep; turned, it fills its row.
        item->contentView()->setBounds(CGRectMake(0, 0, kItemLength, kStripDepth));
        // The turn is applied only on creation, as a reused item still has it. The content of 115
        // by 107 then covers 107 by 115, the size of its row in the table.
        item->contentView()->setTransform(CGAffineTransformMakeRotation(M_PI / 2));
        item->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    if (indexPath.row >= 0 && size_t(indexPath.row) < recommendVideoCourses.size())
        item->loadCellWithRecommendVideoCourseModel(recommendVideoCourses[size_t(indexPath.row)]);
    return item;
}

std::optional<CGFloat> RecommendVideoCourseCell::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    // Measured along the turned table, so this is the width an item takes on screen.
    return kItemLength;
}

void RecommendVideoCourseCell::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    if (indexPath.row < 0 || size_t(indexPath.row) >= recommendVideoCourses.size()) return;
    if (auto d = delegate.lock()) d->recommendVideoCourseDidClicked(recommendVideoCourses[size_t(indexPath.row)]);
}
