/*
 * Shows a dimmed overlay holding a bubble with a title and a table of courses. didInit attaches
 * the view to the target's view and builds everything transparent; show() fades it in. A row tap
 * stores its course in currentDic_ and calls dismiss(), and a touch outside the table calls
 * dismiss() directly, so the block receives null unless a row was chosen. List data is normalised
 * to an array on entry, which the row callbacks rely on.
 */
#include "evaluation/View/TeacherDetailSelectCommentPopupView.h"

#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITouch.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIView+line.h"

namespace {
constexpr double kSelectRowHeight = 44, kTitleHeight = 36, kSelectArrow = 8;
constexpr long kLineTag = 111;
constexpr const char* kCell = "Cell";

size_t countOf(const Json& list) { return list.is_array() ? list.size() : 0; }
}  // namespace

TeacherDetailSelectCommentPopupView::TeacherDetailSelectCommentPopupView(const Ref<UIViewController>& target, CGPoint position,
                                                                         CGRect frame, const Json& array, long orient,
                                                                         DismissBlock dismissBlock)
    : UIView(frame),
      target_(target),
      position_(position),
      orient_(orient),
      disBlock_(std::move(dismissBlock)),
      list_(array.is_array() ? array : Json::array()) {}

// The extra 44 points hold the title (36) and the arrow (8). One course gives 88 and two give 132;
// three make 132 points of rows, over the limit, and get the fixed 176, which still fits three
// rows exactly. More courses scroll.
double TeacherDetailSelectCommentPopupView::bubbleHeight(size_t count) {
    double rows = static_cast<double>(count) * kSelectRowHeight;
    return rows <= 131 ? rows + kSelectRowHeight : 176;
}

void TeacherDetailSelectCommentPopupView::didInit() {
    UIView::didInit();
    // If the screen is already gone, the view is not attached here and the bubble takes its width
    // from the view's own bounds.
    auto target = target_.lock();
    if (target) target->view()->addSubview(self<UIView>());
    setBackgroundColor(UIColor::colorWithWhite(0, 0.3));
    setAlpha(0);

    const double F = bubbleHeight(countOf(list_));
    const double width = target ? target->view()->bounds().size.width : bounds().size.width;
    // With orient 1 the arrow points down, so the bubble's bottom edge lies at the given position;
    // otherwise its top edge does. It starts at x = 0, so position_.x serves unchanged as the
    // arrow's distance.
    bubble = make<PopupImageView>(CGRect{0, orient_ == 1 ? position_.y - F : position_.y, width, F});
    bubble->setDistance(position_.x);
    bubble->setOrient(orient_);
    bubble->drawImage();
    bubble->setAlpha(0);
    addSubview(bubble);

    // An arrow on the top edge needs its 8 points kept free above the title.
    titleLabel = make<UILabel>(CGRect{0, orient_ == 1 ? 0 : kSelectArrow, width, kTitleHeight});
    titleLabel->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    titleLabel->setText("可评价课程");
    titleLabel->textAlignment = NSTextAlignmentCenter;
    titleLabel->setFont(UIFont::systemFontOfSize(13));
    titleLabel->textColor = UIColor_VXCommon::vx_grey_500();
    titleLabel->setAlpha(0);
    bubble->addSubview(titleLabel);

    CGRect title = titleLabel->frame();
    // Title and arrow heights are both taken off in either orientation; with orient 1 the last 8
    // points stay free for the arrow below the table.
    tableView = make<UITableView>(CGRect{0, title.origin.y + title.size.height, width, F - kTitleHeight - kSelectArrow},
                                  UITableViewStylePlain);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TeacherDetailSelectCommentPopupView>()));
    tableView->setDelegate(self<TeacherDetailSelectCommentPopupView>());
    bubble->addSubview(tableView);
}

// Anything but an array becomes an empty list, keeping row count and indexing valid. The bubble
// keeps the height computed in didInit.
void TeacherDetailSelectCommentPopupView::setList(const Json& list) {
    list_ = list.is_array() ? list : Json::array();
    if (tableView) tableView->reloadData();
}

void TeacherDetailSelectCommentPopupView::setContentView(const Ref<UIView>& view) {
    contentView_ = view;
    if (view && bubble) bubble->addSubview(view);
}

void TeacherDetailSelectCommentPopupView::show() {
    isShow_ = true;
    auto me = self<TeacherDetailSelectCommentPopupView>();
    UIView::animateWithDuration(0.4, [me] {
        // Attaches the view again only if it has no superview, since didInit normally did so
        // already.
        if (auto target = me->target_.lock(); target && !me->superview()) target->view()->addSubview(me);
        me->bubble->setAlpha(1);
        me->titleLabel->setAlpha(1);
        me->setAlpha(1);
    });
}

void TeacherDetailSelectCommentPopupView::dismiss() {
    if (closing_) return;  // one answer per picker, however many touches reach it while it fades
    // Set before the block runs, so a dismiss() called from inside the block returns at once.
    closing_ = true;
    // The choice goes out first, so the next screen can be pushed while the picker fades.
    if (disBlock_) disBlock_(currentDic_);
    // Both closures hold this reference, so the view outlives the fade even if its owner lets go
    // of it in the block.
    auto me = self<TeacherDetailSelectCommentPopupView>();
    UIView::animateWithDuration(
        0.25,
        [me] {
            me->bubble->setAlpha(0);
            me->titleLabel->setAlpha(0);
            me->tableView->setAlpha(0);
            me->setAlpha(0);
        },
        [me](bool) {
            me->isShow_ = false;
            me->removeFromSuperview();
        });
}

void TeacherDetailSelectCommentPopupView::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>&) {
    // Touches on the rows travel up from the table as well; only the row's own tap chooses.
    for (const auto& touch : touches)
        if (auto view = touch->view.lock(); view && view->isDescendantOfView(tableView)) return;
    dismiss();
}

long TeacherDetailSelectCommentPopupView::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(countOf(list_));
}

Ref<UITableViewCell> TeacherDetailSelectCommentPopupView::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                          const NSIndexPath& indexPath) {
    auto cell = table->dequeueReusableCellWithIdentifier(kCell);
    if (!cell) {
        cell = make<UITableViewCell>(UITableViewCellStyleDefault, std::string(kCell));
        // One physical pixel in points: at scale 2 the line is 0.5 high and sits at y = 43.5.
        double px = 1 / UIScreen::mainScreen()->scale();
        auto line = UIView_line::lineWithColor(UIColor_VXCommon::vx_grey_200(),
                                               CGRect{0, kSelectRowHeight - px, table->bounds().size.width, px});
        // The line is added only when a cell is created; the tag lets reused cells find it again.
        line->tag = kLineTag;
        cell->contentView()->addSubview(line);
    }
    const Json& course = list_[static_cast<size_t>(indexPath.row)];
    auto label = cell->textLabel();
    // A missing or non-string name yields empty text, which also clears what a reused cell showed
    // before.
    label->setText(course.is_object() && course.contains("course_name") && course["course_name"].is_string()
                       ? course["course_name"].get<std::string>()
                       : std::string());
    label->textAlignment = NSTextAlignmentCenter;
    label->textColor = UIColor_VXCommon::vx_grey_600();
    label->setFont(UIFont::systemFontOfSize(13));
    // Set on each pass in both directions, because a reused cell may have been the last row
    // earlier.
    if (auto line = cell->contentView()->viewWithTag(kLineTag))
        line->setHidden(indexPath.row == static_cast<long>(countOf(list_)) - 1);
    return cell;
}

std::optional<CGFloat> TeacherDetailSelectCommentPopupView::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                              const NSIndexPath&) {
    return kSelectRowHeight;
}

void TeacherDetailSelectCommentPopupView::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                            const NSIndexPath& indexPath) {
    // Must be stored before dismiss(), which passes it to the block immediately.
    currentDic_ = list_[static_cast<size_t>(indexPath.row)];
    dismiss();
}
