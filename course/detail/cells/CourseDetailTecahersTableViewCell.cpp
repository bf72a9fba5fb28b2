/*
 * Shows a course's teachers in a table nested in the row, with a button that folds and unfolds it.
 * The nested table holds a card for each teacher whatever the fold state; layoutSubviews merely
 * cuts the table's frame to the number that should show. A press on the button flips isSelect and
 * reports it through moreTacherActionBlock, but the row does not resize itself. The owner has to
 * take the new height from liveHeightWithData and apply it, after which layout follows.
 */
#include "course/detail/cells/CourseDetailTecahersTableViewCell.h"

#include "course/detail/cells/TeacherCardCell.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
// The table's row height, its frame and both height methods all use this value, so the frame ends
// exactly at a card's edge.
constexpr double kCard = TeacherCardCell::kHeight;
}

void CourseDetailTecahersTableViewCell::setUpView() {
    setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    double W = TeacherDetailViewKit::screenWidth();
    iconView = make<UIImageView>(CGRect{15, 15, 20, 20});
    iconView->setImage(UIImage::imageNamed("ic_lesson_teacher_n"));
    titleLabel = TeacherDetailViewKit::label(13, vx_grey_500());
    titleLabel->setFrame({50, 15, 150, 20});
    titleLabel->setText("主讲老师");

    tableView = make<UITableView>(CGRect{0, kTitleHeight, W, kCard}, UITableViewStylePlain);
    tableView->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    // Scrolling is off so that the cards cut away while folded cannot be scrolled into view; they
    // appear only when the row grows.
    tableView->scrollEnabled = false;
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::whiteColor());
    tableView->rowHeight = kCard;
    auto me = self<CourseDetailTecahersTableViewCell>();
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(me);

    foldView = make<UIView>(CGRect{0, 0, W, kFoldBarHeight});
    foldView->setBackgroundColor(UIColor::whiteColor());
    foldView->setHidden(true);
    moreButton = UIButton::buttonWithType(UIButtonTypeCustom);
    moreButton->setFrame({(W - 100) / 2, 0, 100, kFoldBarHeight});
    // Flexible margins on both sides keep the button centred when layout gives the bar another
    // width.
    moreButton->autoresizingMask =
        UIViewAutoresizing(UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin);
    moreButton->setBackgroundColor(UIColor::whiteColor());
    moreButton->setTitle(std::string("更多老师"), UIControlStateNormal);
    moreButton->setImage(UIImage::imageNamed("ic_arrow_down_gray_n"), UIControlStateNormal);
    // The button's selected state stands for the unfolded row, so setSelected alone swaps both
    // text and arrow.
    moreButton->setTitle(std::string("收起"), UIControlStateSelected);
    moreButton->setImage(UIImage::imageNamed("ic_arrow_up_gray_n"), UIControlStateSelected);
    moreButton->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    moreButton->setTitleColor(vx_grey_400(), UIControlStateNormal);
    // The arrow follows the text.
    moreButton->imageEdgeInsets = {0, 65, 0, -65};
    // The title moves 25 points left and the arrow 65 right. Each pair of insets is equal and
    // opposite, so neither changes size. The numbers are fixed and do not adapt to a longer title.
    moreButton->titleEdgeInsets = {0, -25, 0, 25};
    moreButton->adjustsImageWhenHighlighted = false;
    moreButton->addTarget(me, &CourseDetailTecahersTableViewCell::moreTeacherButtonAction, UIControlEventTouchUpInside);
    foldView->addSubview(moreButton);

    for (const auto& v : std::vector<Ref<UIView>>{iconView, titleLabel, tableView, foldView}) contentView()->addSubview(v);
}

// An empty list is ignored and the earlier teachers stay. The comparison is by object identity, so
// the same models changed in place do not cause a reload. The fold state carries over to the new
// list.
void CourseDetailTecahersTableViewCell::setData(const std::vector<Ref<CourseTeacherModel>>& data) {
    if (data.empty() || data == data_) return;
    data_ = data;
    loadViewData();
}

void CourseDetailTecahersTableViewCell::loadViewData() {
    if (data_.empty()) return;
    // The bar shows only when folding would hide someone: with the default of 2 it is hidden for
    // two teachers and shown for three.
    foldView->setHidden(visibleTeacher >= static_cast<long>(data_.size()));
    tableView->reloadData();
    setNeedsLayout();
}

double CourseDetailTecahersTableViewCell::heightWithData(const std::vector<Ref<CourseTeacherModel>>& data) {
    auto count = static_cast<double>(data.size());
    if (data.size() == 1 || data.size() == 2) return count * kCard + kTitleHeight;
    // The folded height for three or more: 2 × 67 + 44 for the title + 44 for the bar = 222. It
    // stays in step with liveHeightWithData only while visibleTeacher is 2, and an empty list gets
    // it too.
    return 222;
}

// Up to visibleTeacher cards need no bar, so one teacher gives 67 + 44 = 111. Five teachers give
// 222 folded and 5 × 67 + 44 + 44 = 423 unfolded. The list is passed in and need not be the one
// the cell shows, but the fold state is the cell's own.
double CourseDetailTecahersTableViewCell::liveHeightWithData(const std::vector<Ref<CourseTeacherModel>>& data) const {
    long count = static_cast<long>(data.size());
    if (count >= 1 && count <= visibleTeacher) return static_cast<double>(count) * kCard + kTitleHeight;
    if (isSelect) return static_cast<double>(count) * kCard + kTitleHeight + kFoldBarHeight;
    return static_cast<double>(visibleTeacher) * kCard + kTitleHeight + kFoldBarHeight;
}

void CourseDetailTecahersTableViewCell::moreTeacherButtonAction(const Ref<NSObject>&) {
    moreButton->setSelected(!moreButton->isSelected());
    // Updated before the block runs, so a listener that asks for liveHeightWithData inside it
    // already gets the new height.
    isSelect = moreButton->isSelected();
    if (moreTacherActionBlock) moreTacherActionBlock(isSelect);
}

void CourseDetailTecahersTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    contentView()->setFrame(bounds());
    if (auto b = backgroundView()) b->setFrame(bounds());
    long count = static_cast<long>(data_.size());
    // Five teachers show 2 cards, 134 points, while folded and all 5, 335 points, once unfolded.
    long shown = count <= visibleTeacher || isSelect ? count : visibleTeacher;
    auto f = tableView->frame();
    tableView->setFrame({f.origin.x, kTitleHeight, bounds().size.width, static_cast<double>(shown) * kCard});
    // The bar hangs from the bottom of the row, so it meets the last card only if the row has the
    // height from liveHeightWithData: 222 - 44 = 178, which is 44 + 134.
    foldView->setFrame({0, bounds().size.height - kFoldBarHeight, bounds().size.width, kFoldBarHeight});
}

// Counts the hidden teachers too; folding is done by the table's frame and needs no reload.
long CourseDetailTecahersTableViewCell::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(data_.size());
}

Ref<UITableViewCell> CourseDetailTecahersTableViewCell::tableView_cellForRowAtIndexPath(const Ref<UITableView>&,
                                                                                        const NSIndexPath& indexPath) {
    // A new card is made for each request instead of a reused one, so no content from another
    // teacher has to be cleared.
    auto cell = make<TeacherCardCell>(UITableViewCellStyleDefault, std::string("TeacherCardCell"));
    auto row = static_cast<size_t>(indexPath.row);
    if (row < data_.size()) cell->setData(data_[row]);
    return cell;
}

std::optional<CGFloat> CourseDetailTecahersTableViewCell::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                            const NSIndexPath&) {
    return kCard;
}

void CourseDetailTecahersTableViewCell::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                          const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    // The index path belongs to the nested table; its row is an index into data().
    if (teacherTapActionBlock) teacherTapActionBlock(indexPath);
}
