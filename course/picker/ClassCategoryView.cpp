/*
 * Lets the user walk a subject tree of three levels: a bar of buttons for the first, a left table
 * for the second and a right table for the third, plus a drop-down grid that repeats the first.
 * The indexes selectIndex, subSelectIndex and thirdSelectIndex form a path into categorysArr_,
 * with -1 for no choice. Both tables work out their rows from that path on demand, so handlers
 * change the indexes before they reload. setCategorysArr has to come before setSubject_id, which
 * looks its id up in the stored tree. A final pick leaves the view through choose.
 */
#include "course/picker/ClassCategoryView.h"

#include <algorithm>

#include "course/picker/ClassCategoryTableViewCell.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UICollectionViewCell.h"
#include "platform/uikit/scrolling/UICollectionViewFlowLayout.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/base/categories/UIResponder+Router.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UITableView+Wave.h"

using namespace UIColor_VXCommon;

namespace {
constexpr double kButtonGap = 12, kButtonPadding = 20, kBarTail = 10;
constexpr double kItemWidth = 52, kItemHeight = 44, kGridSideInset = 34, kGridLineSpacing = 5;
constexpr double kArrowTurnSeconds = 0.25, kGridSlideSeconds = 0.4;
constexpr const char* kGridIdentifier = "ClassCategoryGridCell";

// An item of the first-level grid: one centred name.
class ClassCategoryGridCell : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
    Ref<UILabel> label;
    void didInit() override {
        UICollectionViewCell::didInit();
        label = make<UILabel>();
        label->setFont(UIFont::systemFontOfSize(13));
        label->textAlignment = NSTextAlignmentCenter;
        contentView()->addSubview(label);
    }
    void layoutSubviews() override {
        UICollectionViewCell::layoutSubviews();
        const CGRect b = contentView()->bounds();
        // A name wider than the item keeps its full width and sticks out equally on both sides: 72
        // points in a 52-point item give x = -10.
        const double width = std::max(b.size.width, NSString_Drawing::sizeWithFont(label->text(), label->font()).width);
        label->setFrame(CGRectMake((b.size.width - width) / 2, 0, width, b.size.height));
    }
};

// Measures at size 13, the font the buttons use. The two must change together, or titles no longer
// fit their buttons.
double textWidth(const std::string& text) { return NSString_Drawing::sizeWithFont(text, UIFont::systemFontOfSize(13)).width; }
// Bounds-checked lookup that returns null for a negative or too large index. This lets -1 for
// "nothing chosen" pass through the level methods without a check of its own.
template <class T> Ref<T> at(const std::vector<Ref<T>>& list, long index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

// Searches level by level, so a first-level match wins over a deeper subject with the same id, and
// within a level the first in order wins. The second child of the first subject gives {0, 1, -1};
// an unknown id gives nullopt. Entries are dereferenced directly, so the tree must hold no null
// subjects.
std::optional<ClassCategoryView::Position> ClassCategoryView::locate(const std::vector<Ref<SubjectModel>>& tree,
                                                                     int64_t subject_id) {
    for (size_t i = 0; i < tree.size(); ++i)
        if (tree[i]->subject_id == subject_id) return Position{static_cast<long>(i), -1, -1};
    for (size_t i = 0; i < tree.size(); ++i)
        for (size_t j = 0; j < tree[i]->child.size(); ++j)
            if (tree[i]->child[j]->subject_id == subject_id) return Position{static_cast<long>(i), static_cast<long>(j), -1};
    for (size_t i = 0; i < tree.size(); ++i)
        for (size_t j = 0; j < tree[i]->child.size(); ++j)
            for (size_t k = 0; k < tree[i]->child[j]->child.size(); ++k)
                if (tree[i]->child[j]->child[k]->subject_id == subject_id)
                    return Position{static_cast<long>(i), static_cast<long>(j), static_cast<int>(k)};
    return std::nullopt;
}

// Creates the views without frames, which layoutSubviews sets from the current bounds. The grid
// isn't made here but on its first opening, in makeGrid.
void ClassCategoryView::didInit() {
    UIView::didInit();
    setBackgroundColor(vx_grey_100());

    allBtn_ = UIButton::buttonWithType(UIButtonTypeCustom);
    allBtn_->setBackgroundColor(UIColor::whiteColor());
    allBtn_->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    allBtn_->setTitle("全部", UIControlStateNormal);
    allBtn_->setTitleColor(vx_grey_500(), UIControlStateNormal);
    allBtn_->setTitleColor(vx_grey_600(), UIControlStateHighlighted);
    allBtn_->addTarget(self<ClassCategoryView>(), &ClassCategoryView::allBtnPressed, UIControlEventTouchUpInside);
    addSubview(allBtn_);

    arrowBtn_ = UIButton::buttonWithType(UIButtonTypeCustom);
    arrowBtn_->setBackgroundColor(UIColor::whiteColor());
    arrowBtn_->setImage(UIImage::imageNamed("ic_arrow_down_gray_n.png"), UIControlStateNormal);
    arrowBtn_->addTarget(self<ClassCategoryView>(), &ClassCategoryView::arrowBtnPressed, UIControlEventTouchUpInside);
    addSubview(arrowBtn_);

    bar_ = make<UIScrollView>();
    bar_->setBackgroundColor(UIColor::whiteColor());
    bar_->showsHorizontalScrollIndicator = false;
    bar_->showsVerticalScrollIndicator = false;
    addSubview(bar_);
    barLine_ = make<UIView>();
    barLine_->setBackgroundColor(vx_grey_200());
    addSubview(barLine_);

    // Both tables use this view as data source and delegate, so the table callbacks compare the
    // table pointer to tell which level is meant. A table stays hidden until there is something to
    // show in it.
    auto makeTable = [this](const char* identifier, const Ref<UIColor>& colour) {
        auto table = make<UITableView>();
        table->setBackgroundColor(colour);
        table->separatorStyle = UITableViewCellSeparatorStyleNone;
        table->registerClass<ClassCategoryTableViewCell>(identifier);
        table->setDataSource(self<ClassCategoryView>());
        table->setDelegate(self<ClassCategoryView>());
        table->setHidden(true);
        addSubview(table);
        return table;
    };
    leftTable_ = makeTable(ClassCategoryTableViewCell::kLeftIdentifier, UIColor::clearColor());
    rightTable_ = makeTable(ClassCategoryTableViewCell::kRightIdentifier, UIColor::whiteColor());
}

// Scale 3 screens get four columns, and so does a scale 2 screen 667 points high; a scale 2 screen
// of 568 points gets three.
long ClassCategoryView::gridItemsPerRow(double screenScale, double screenHeight) {
    if (screenScale >= 3) return 4;
    if (screenScale >= 2 && screenHeight == 667) return 4;
    return 3;
}

// Shared by the "全部" and arrow buttons, so the bar between them stays centred. A text width of 26
// gives 46.
double ClassCategoryView::sideButtonWidth() const { return textWidth("全部") + kButtonPadding; }

void ClassCategoryView::layoutSubviews() {
    UIView::layoutSubviews();
    const double w = bounds().size.width, h = bounds().size.height, side = sideButtonWidth();
    allBtn_->setHidden(isHideAllBtn_);
    allBtn_->setFrame(CGRectMake(0, 0, side, kBarHeight));
    arrowBtn_->setFrame(CGRectMake(w - side, 0, side, kBarHeight));
    // With a width of 320 and side buttons of 46, the bar is 274 wide from x 0 when the "全部"
    // button is hidden, and 228 wide from x 46 when it is shown.
    if (isHideAllBtn_) bar_->setFrame(CGRectMake(0, 0, w - side, kBarHeight));
    else bar_->setFrame(CGRectMake(side, 0, w - 2 * side, kBarHeight));
    const double pixel = 0.5;
    barLine_->setFrame(CGRectMake(0, kBarHeight - pixel, w, pixel));
    leftTable_->setFrame(CGRectMake(0, kBarHeight, w / 2, h - kBarHeight));
    rightTable_->setFrame(CGRectMake(w / 2, kBarHeight, w / 2, h - kBarHeight));
    // These two views exist once the grid has been opened for the first time. makeGrid creates
    // both before it forces a layout, so one test covers the pair.
    if (animateBgView_) {
        animateBgView_->setFrame(CGRectMake(0, kBarHeight + 1, w, h - kBarHeight - 1));
        animateLabel_->setFrame(CGRectMake(0, 0, w - side, kBarHeight));
    }
}

// --- grid of first-level subjects

void ClassCategoryView::makeGrid() {
    // The grid is built once and kept. Column count and spacing are worked out here, from the
    // screen and this view's width on the first opening.
    if (collectionView_) return;
    auto screen = UIScreen::mainScreen();
    const long n = gridItemsPerRow(screen->scale(), screen->bounds().size.height);
    const double w = bounds().size.width;
    auto flow = make<UICollectionViewFlowLayout>();
    flow->itemSize = CGSizeMake(kItemWidth, kItemHeight);
    flow->sectionInset = UIEdgeInsetsMake(0, kGridSideInset, 0, kGridSideInset);
    flow->minimumLineSpacing = kGridLineSpacing;
    // Spreads the leftover width over the gaps: for 320 points and three columns, (320 - 68 - 156)
    // / 2 = 48. The lower limit of 0 prevents a negative gap in a narrow view, and n is at least
    // 3, so the divisor can't be zero.
    flow->minimumInteritemSpacing =
        std::max(0.0, (w - 2 * kGridSideInset - static_cast<double>(n) * kItemWidth) / static_cast<double>(n - 1));
    animateBgView_ = make<UIView>();
    animateBgView_->setBackgroundColor(UIColor::clearColor());
    // The closed grid lies just above this area. Clipping hides it there, so it seems to slide out
    // from under the bar.
    animateBgView_->setClipsToBounds(true);
    animateBgView_->setHidden(true);
    addSubview(animateBgView_);
    animateLabel_ = make<UILabel>();
    animateLabel_->setText("  切换科目");
    animateLabel_->setFont(UIFont::systemFontOfSize(13));
    animateLabel_->textColor = vx_grey_600();
    animateLabel_->setBackgroundColor(UIColor::whiteColor());
    animateLabel_->setHidden(true);
    animateLabel_->setAlpha(0);
    addSubview(animateLabel_);
    // Forces layoutSubviews to run now, because the grid's frame below is taken from
    // animateBgView_, which has no size until then.
    setNeedsLayout();
    layoutIfNeeded();
    collectionView_ = make<UICollectionView>(CGRectZero, flow);
    collectionView_->setBackgroundColor(UIColor::whiteColor());
    collectionView_->alwaysBounceVertical = true;
    collectionView_->registerClass<ClassCategoryGridCell>(kGridIdentifier);
    collectionView_->setDataSource(Weak<UICollectionViewDataSource>(self<ClassCategoryView>()));
    collectionView_->setDelegate(self<ClassCategoryView>());
    const CGSize area = animateBgView_->bounds().size;
    collectionView_->setFrame(CGRectMake(0, -area.height, area.width, area.height));
    animateBgView_->addSubview(collectionView_);
}

// The arrow button's selected state is the one record of whether the grid is open; there is no
// separate flag.
bool ClassCategoryView::isGridOpen() const { return arrowBtn_->isSelected(); }

// openGrid and closeGrid leave the selected state alone, so the last line still sees the old value
// and flips it.
void ClassCategoryView::arrowBtnPressed(const Ref<UIButton>&) {
    if (arrowBtn_->isSelected()) closeGrid();
    else openGrid();
    turnArrow(!arrowBtn_->isSelected());
}

void ClassCategoryView::turnArrow(bool selected) {
    // This also changes what isGridOpen reports, so call it together with opening or closing the
    // grid.
    arrowBtn_->setSelected(selected);
    auto arrow = arrowBtn_->imageView();
    UIView::animateWithDuration(kArrowTurnSeconds, [arrow, selected] {
        arrow->setTransform(selected ? CGAffineTransformMakeRotation(-M_PI) : CGAffineTransformIdentity);
    });
}

void ClassCategoryView::openGrid() {
    makeGrid();
    animateBgView_->setHidden(false);
    animateLabel_->setHidden(false);
    animateLabel_->setAlpha(1);
    // The area covers the tables, and the label covers the bar up to the arrow button, which stays
    // free to close the grid again.
    bringSubviewToFront(animateBgView_);
    bringSubviewToFront(animateLabel_);
    // Items take their colour from selectIndex, which may have changed through the bar since the
    // grid was last open.
    collectionView_->reloadData();
    auto grid = collectionView_;
    const CGSize area = animateBgView_->bounds().size;
    // Puts the grid back above the clipped area so the slide starts from there: with an area 400
    // high it moves from y -400 to 0.
    grid->setFrame(CGRectMake(0, -area.height, area.width, area.height));
    UIView::animateWithDuration(kGridSlideSeconds, [grid, area] { grid->setFrame(CGRectMake(0, 0, area.width, area.height)); });
}

void ClassCategoryView::closeGrid() {
    // Nothing to close if the grid was never built.
    if (!collectionView_) return;
    auto grid = collectionView_;
    auto label = animateLabel_;
    auto area = animateBgView_;
    const CGSize size = area->bounds().size;
    // The label and area are hidden in the completion block, since hiding them at once would cut
    // off the slide. The blocks hold the views themselves and don't use this object.
    UIView::animateWithDuration(
        kGridSlideSeconds, [grid, size] { grid->setFrame(CGRectMake(0, -size.height, size.width, size.height)); },
        [grid, label, area](bool) {
            label->setAlpha(0);
            label->setHidden(true);
            area->setHidden(true);
            grid->reloadData();
        });
}

long ClassCategoryView::collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long) {
    return static_cast<long>(categorysArr_.size());
}

Ref<UICollectionViewCell> ClassCategoryView::collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                                   const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<ClassCategoryGridCell>(
        view->dequeueReusableCellWithReuseIdentifier(kGridIdentifier, indexPath));
    auto subject = at(categorysArr_, indexPath.item);
    if (!cell || !subject) return cell;
    cell->label->setText(subject->name.value_or(""));
    cell->label->textColor = indexPath.item == selectIndex ? vx_orange() : vx_grey_600();
    // The label's width depends on its text, so a reused item needs a new layout.
    cell->setNeedsLayout();
    return cell;
}

// Acts as a tap on the bar button at the same index, so the grid and the bar change the selection
// along one path. This relies on barButtons_ and categorysArr_ having the same order.
void ClassCategoryView::collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>&, const NSIndexPath& indexPath) {
    auto button = at(barButtons_, indexPath.item);
    if (!button) return;
    btnPressed(button);
    closeGrid();
    turnArrow(false);
}

void ClassCategoryView::setIsHideAllBtn(bool hide) {
    isHideAllBtn_ = hide;
    // Marks the layout as stale and runs it at once, so the bar has its new frame when this
    // returns.
    setNeedsLayout();
    layoutIfNeeded();
}

// Children of the chosen first-level subject, looked up anew on each call; empty when selectIndex
// points at nothing.
std::vector<Ref<SubjectModel>> ClassCategoryView::secondLevel() const {
    auto first = at(categorysArr_, selectIndex);
    return first ? first->child : std::vector<Ref<SubjectModel>>{};
}

std::vector<Ref<SubjectModel>> ClassCategoryView::thirdLevel() const {
    // With subSelectIndex at -1 this finds no subject, so the right table has no rows until a left
    // row is chosen.
    auto second = at(secondLevel(), subSelectIndex);
    return second ? second->child : std::vector<Ref<SubjectModel>>{};
}

void ClassCategoryView::setCategorysArr(const std::vector<Ref<SubjectModel>>& tree) {
    categorysArr_ = tree;
    // The bar also holds its buttons as subviews, so clearing the vector alone would leave the old
    // ones on screen.
    for (auto& button : barButtons_) button->removeFromSuperview();
    barButtons_.clear();
    double x = kButtonGap;
    for (size_t i = 0; i < tree.size(); ++i) {
        const std::string title = tree[i]->name.value_or("");
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        // A title 26 points wide gives a button at x 12 with width 46, and the next one starts at
        // 12 + 46 + 12 = 70.
        button->setFrame(CGRectMake(x, 0, textWidth(title) + kButtonPadding, kBarHeight));
        button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        button->setTitle(title, UIControlStateNormal);
        button->setTitleColor(vx_grey_500(), UIControlStateNormal);
        button->setTitleColor(vx_grey_600(), UIControlStateSelected);
        button->setBackgroundImage(UIImage::imageNamed("btn_session_white_orange.png"), UIControlStateSelected);
        // The tag carries the button's index, shifted by kBarButtonTag; btnPressed subtracts the
        // same constant to get it back.
        button->tag = kBarButtonTag + static_cast<long>(i);
        button->addTarget(self<ClassCategoryView>(), &ClassCategoryView::btnPressed, UIControlEventTouchUpInside);
        button->setSelected(i == 0);
        bar_->addSubview(button);
        barButtons_.push_back(button);
        x = button->frame().origin.x + button->frame().size.width + kButtonGap;
    }
    const double lastRight =
        barButtons_.empty() ? 0 : barButtons_.back()->frame().origin.x + barButtons_.back()->frame().size.width;
    // Ends the scrollable width 10 points after the last button: one that ends at 116 gives 126.
    bar_->setContentSize(CGSizeMake(lastRight + kBarTail, kBarHeight));

    // Removes the notice from an earlier empty tree before a new one can be added.
    NoRecordView::hideRecordViewForView(self<UIView>());
    // The old indexes can stay here, because at() answers null for any index into an empty tree.
    if (tree.empty()) {
        leftTable_->setHidden(true);
        rightTable_->setHidden(true);
        NoRecordView::showRecordViewAddedTo(self<UIView>(), bounds(), "暂无可选科目");
        return;
    }
    // The new tree opens on its first subject, matching the button selected in the loop, with
    // nothing chosen below it.
    selectIndex = 0;
    subSelectIndex = -1;
    thirdSelectIndex = -1;
    leftTable_->setHidden(false);
    leftTable_->reloadData();
}

// Changes the look of the bar and its scroll position but not selectIndex, which callers set
// themselves. An index out of range leaves no button selected.
void ClassCategoryView::selectBarButton(long index, bool animated) {
    for (auto& button : barButtons_) button->setSelected(false);
    auto button = at(barButtons_, index);
    if (!button) return;
    button->setSelected(true);
    // The following button is brought into view, so the user sees there is more.
    auto visible = at(barButtons_, index + 1);
    // The last button has no follower, so it is scrolled to itself.
    bar_->scrollRectToVisible((visible ? visible : button)->frame(), animated);
}

// Moves the path to the given subject and shows the matching lists. An unknown id keeps the
// earlier path but is still stored, since the right table compares its rows with subject_id_.
void ClassCategoryView::setSubject_id(int64_t subject_id) {
    subject_id_ = subject_id;
    if (auto found = locate(categorysArr_, subject_id)) {
        selectIndex = found->first;
        subSelectIndex = found->second;
        thirdSelectIndex = found->third;
    }
    selectBarButton(selectIndex, true);
    leftTable_->setHidden(false);
    leftTable_->reloadData();
    // A first-level subject has no row to select in either table.
    if (subSelectIndex < 0) return;
    const auto second = secondLevel();
    if (static_cast<size_t>(subSelectIndex) >= second.size()) return;
    // Has to follow reloadData, because reloading a table view clears its selection.
    leftTable_->selectRowAtIndexPath(NSIndexPath::indexPathForRow(subSelectIndex, 0), false, UITableViewScrollPositionMiddle);
    rightTable_->setHidden(false);
    UITableView_Wave::reloadDataAnimateWithWave(rightTable_, 1);
    const auto third = thirdLevel();
    // An empty table has no row 0, and scrolling to a missing row is an error in UIKit.
    if (third.empty()) return;
    // A second-level subject leaves thirdSelectIndex at -1, so the list scrolls to its first row.
    const long row = thirdSelectIndex >= 0 && static_cast<size_t>(thirdSelectIndex) < third.size() ? thirdSelectIndex : 0;
    rightTable_->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0), UITableViewScrollPositionMiddle, true);
}

void ClassCategoryView::reloadTableView() {
    leftTable_->reloadData();
    UITableView_Wave::reloadDataAnimateWithWave(rightTable_, 1);
}

void ClassCategoryView::btnPressed(const Ref<UIButton>& sender) {
    const long index = sender->tag - kBarButtonTag;
    // Ignores a tag that matches no button, before any state changes.
    if (!at(barButtons_, index)) return;
    selectBarButton(index, true);
    // Scroll only the tapped button into view.
    bar_->scrollRectToVisible(sender->frame(), true);
    // A new first-level choice makes the deeper indexes meaningless, so they are reset before the
    // reload reads them. The right table stays hidden until a left row is picked.
    selectIndex = index;
    subSelectIndex = -1;
    thirdSelectIndex = -1;
    leftTable_->setHidden(false);
    leftTable_->reloadData();
    rightTable_->setHidden(true);
    // A subject without children has no row to scroll to.
    if (leftTable_->numberOfRowsInSection(0) > 0)
        leftTable_->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), UITableViewScrollPositionTop, true);
}

void ClassCategoryView::allBtnPressed(const Ref<UIButton>&) {
    // "全部" isn't part of the tree, so a stand-alone subject with id 0 is made for it and sent
    // along the same way as a real one.
    auto all = make<SubjectModel>();
    all->name = "全部";
    all->subject_id = 0;
    choose(all);
}

// The common exit for a final pick: the subject travels as the event's object. Neither subject_id_
// nor the indexes change here, so marking the pick as current takes a call to setSubject_id.
void ClassCategoryView::choose(const Ref<SubjectModel>& subject) {
    VXRouterUserInfo info;
    info.object = subject;
    UIResponder_Router::routerEventWithName(self<UIResponder>(), kClassCategoryCellPressed, info);
}

long ClassCategoryView::tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long) {
    // Any table other than the left one is treated as the right one.
    return static_cast<long>(tableView == leftTable_ ? secondLevel().size() : thirdLevel().size());
}

Ref<UITableViewCell> ClassCategoryView::tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                        const NSIndexPath& indexPath) {
    const bool left = tableView == leftTable_;
    auto cell = std::dynamic_pointer_cast<ClassCategoryTableViewCell>(tableView->dequeueReusableCellWithIdentifier(
        left ? ClassCategoryTableViewCell::kLeftIdentifier : ClassCategoryTableViewCell::kRightIdentifier, indexPath));
    auto subject = at(left ? secondLevel() : thirdLevel(), indexPath.row);
    if (!cell || !subject) return cell;
    cell->name = subject->name.value_or("");
    cell->num = static_cast<long>(subject->child.size());
    cell->isShowBadge = left;
    // A left row is current by position, the row last opened. A right row is current by id, so the
    // mark stays with the subject set through setSubject_id while the user looks through other
    // branches.
    cell->isCurrent = left ? indexPath.row == subSelectIndex : subject->subject_id == subject_id_;
    // Copies the fields into the cell's views, so it has to come after they are all set.
    cell->loadViewData();
    return cell;
}

std::optional<CGFloat> ClassCategoryView::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return ClassCategoryTableViewCell::kRowHeight;
}

// A tap on the right is a final pick. A tap on the left either opens that subject's children on
// the right or, if it has none, counts as the pick itself.
void ClassCategoryView::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) {
    if (tableView == rightTable_) {
        if (auto subject = at(thirdLevel(), indexPath.row)) choose(subject);
        return;
    }
    auto subject = at(secondLevel(), indexPath.row);
    if (!subject) return;
    // Set before the reloads, since thirdLevel and the current-row test both read it.
    subSelectIndex = indexPath.row;
    thirdSelectIndex = -1;
    leftTable_->reloadData();
    // The reload above clears the selection, so the tapped row is selected again, without
    // scrolling.
    leftTable_->selectRowAtIndexPath(indexPath, false, UITableViewScrollPositionNone);
    // Hidden first, so a subject without children leaves no right list on screen when the method
    // returns early.
    rightTable_->setHidden(true);
    UITableView_Wave::reloadDataAnimateWithWave(rightTable_, 1);
    if (subject->child.empty()) {
        choose(subject);
        return;
    }
    rightTable_->setHidden(false);
    // The list isn't empty at this point, so row 0 exists.
    rightTable_->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), UITableViewScrollPositionTop, true);
}
