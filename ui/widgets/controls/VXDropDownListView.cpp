/*
 * Builds the section buttons once and shows one shared table for whichever section is open.
 * currentExtendSection drives it: -1 means closed, and the table callbacks take their rows and
 * check mark from the section it names, so it must be set before the table is reloaded. A button
 * tap goes through sectionBtnTouch to showChooseListViewInSection or hideExtendedChooseView, and a
 * row tap asks the delegate before closing. The button's title is the only record of a section's
 * current choice. mSuperView must be set before a list can open.
 */
#include "ui/widgets/controls/VXDropDownListView.h"

#include <cmath>

#include "platform/uikit/layout/Constraints.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIView+Borders.h"

namespace {
constexpr double kMove = 0.25;
// The list fades to this alpha while it closes and is then removed; opening brings the alpha back
// to 1.
constexpr CGFloat kClosedAlpha = 0.2;
const std::string kCellIdentifier = "cellIdentifier";
}  // namespace

Ref<VXDropDownListView> VXDropDownListView::initWithFrame(CGRect frame, const Sections& data) {
    // No sections means no view at all, so callers must check the result for null.
    if (data.empty()) return nullptr;
    return make<VXDropDownListView>(frame, data);
}

void VXDropDownListView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    currentExtendSection = -1;
    const CGFloat W = frame().size.width, H = frame().size.height;
    const auto n = static_cast<CGFloat>(data_.size());
    auto me = self<VXDropDownListView>();
    for (size_t i = 0; i < data_.size(); ++i) {
        const auto k = static_cast<CGFloat>(i);
        // Each button takes one equal share of the width: three sections in a bar 300 wide start
        // at 0, 100 and 200. The height leaves one point free above and below.
        auto button = make<UIButton>(CGRect{W / n * k, 1, W / n, H - 2});
        // The section number is packed into the tag, so section 2 has button 1002 and triangle
        // 3002; sectionBtnTouch subtracts the base to get it back.
        button->tag = kSectionButtonTag + static_cast<long>(i);
        button->addTarget(me, &VXDropDownListView::sectionBtnTouch, UIControlEventTouchUpInside);
        // An empty section has no first choice: its title is empty.
        button->setTitle(data_[i].empty() ? "" : data_[i].front(), UIControlStateNormal);
        button->setTitleColor(UIColor_VXCommon::vx_grey_500(), UIControlStateNormal);
        auto title = button->titleLabel();
        title->setFont(UIFont::systemFontOfSize(13));
        Constraints::centerInSuperview(title);

        auto mark = make<UIImageView>(CGRectZero);
        mark->setImage(UIImage::imageNamed("ic_triangle_down_gray_n"));
        mark->contentMode = UIViewContentModeScaleToFill;
        mark->tag = kTriangleTag + static_cast<long>(i);
        button->addSubview(mark);
        Constraints::setSize(mark, CGSizeMake(7, 4));
        // Tied to the title's right edge, the triangle moves along when a longer or shorter choice
        // becomes the title.
        Constraints::pinEdgeToEdgeOfView(mark, NSLayoutAttributeLeft, title, NSLayoutAttributeRight, 5);
        Constraints::pinEdgeToEdgeOfView(mark, NSLayoutAttributeCenterY, title, NSLayoutAttributeCenterY);
        addSubview(button);
    }
    UIView_Borders::addBottomBorderWithHeight(me, 0.5, UIColor_VXCommon::vx_grey_200());
}

void VXDropDownListView::setData(const Sections& data) {
    if (data_.empty()) return;
    data_ = data;
}

// Gives a pointer into data_, or null for a section out of range, which covers the -1 of a closed
// list. It must not be kept across setData, which replaces the vectors.
const std::vector<std::string>* VXDropDownListView::choices(long section) const {
    if (section < 0 || section >= static_cast<long>(data_.size())) return nullptr;
    return &data_[static_cast<size_t>(section)];
}

Ref<UIButton> VXDropDownListView::sectionButton(long section) {
    // Just the direct subviews are searched; a section without a button, -1 included, gives null,
    // and callers test for that.
    for (const auto& v : subviews())
        if (v->tag == kSectionButtonTag + section) return std::dynamic_pointer_cast<UIButton>(v);
    return nullptr;
}

Ref<UIView> VXDropDownListView::triangle(long section) {
    auto button = sectionButton(section);
    return button ? button->viewWithTag(kTriangleTag + section) : nullptr;
}

void VXDropDownListView::setSelect(long index, long section) {
    const auto* list = choices(section);
    if (!list || index < 0 || index >= static_cast<long>(list->size())) return;
    // Changes the title alone: the delegate is not told. An open list shows its check mark by the
    // new title once its cells are asked for again.
    setTitle((*list)[static_cast<size_t>(index)], section);
}

void VXDropDownListView::setTitle(const std::string& title, long section) {
    if (auto button = sectionButton(section)) button->setTitle(title, UIControlStateNormal);
}

unsigned long VXDropDownListView::getSelectedIndexOfSection(long section, const std::string& title) const {
    // Compares texts, so of two equal choices the first one's index is returned.
    if (const auto* list = choices(section))
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i] == title) return i;
    return NSNotFound;
}

void VXDropDownListView::turnTriangle(long section, bool up) {
    // Half a turn points it up; the next half turn brings it back down.
    if (auto mark = triangle(section)) mark->setTransform(up ? CGAffineTransformMakeRotation(M_PI) : CGAffineTransformIdentity);
}

void VXDropDownListView::sectionBtnTouch(const Ref<UIButton>& button) {
    if (!button) return;
    const long k = button->tag - kSectionButtonTag;
    // Whatever was open gets its triangle turned down first. With section 0 open, a tap on 0 then
    // closes the list, while a tap on 2 goes on to turn triangle 2 up and refill the same table.
    if (currentExtendSection != -1) turnTriangle(currentExtendSection, false);
    if (k == currentExtendSection) {
        hideExtendedChooseView();
        return;
    }
    // Set before the list is shown, because the reload at the end of showChooseListViewInSection
    // counts rows through this field.
    currentExtendSection = k;
    turnTriangle(k, true);
    showChooseListViewInSection(k, true);
}

void VXDropDownListView::showChooseListViewInSection(long section, bool animated) {
    const auto* list = choices(section);
    auto host = mSuperView_.lock();
    if (!list || !host) return;
    // The full height of the open list, 40 per choice: three choices give 120.
    const CGFloat L = static_cast<CGFloat>(list->size()) * kRowHeight;
    const CGRect bar = frame();
    auto me = self<VXDropDownListView>();
    // The backdrop and the table are made at the first opening and reused. The backdrop covers the
    // host from the bar's lower edge to the bottom, so that a tap beside the list closes it.
    if (!mTableBaseView_) {
        mTableBaseView_ = make<UIView>(
            CGRect{bar.origin.x, CGRectGetMaxY(bar), bar.size.width, host->frame().size.height - CGRectGetMaxY(bar)});
        mTableBaseView_->setBackgroundColor(UIColor::clearColor());
        mTableBaseView_->addGestureRecognizer(make<UITapGestureRecognizer>(me, &VXDropDownListView::bgTappedAction));
        mTableView_ =
            make<UITableView>(CGRect{bar.origin.x + 10, CGRectGetMaxY(bar), bar.size.width - 20, L}, UITableViewStylePlain);
        // The bar owns the table, so the table gets weak references back; strong ones would keep
        // both alive for good.
        mTableView_->setDataSource(Weak<UITableViewDataSource>(me));
        mTableView_->setDelegate(Weak<UITableViewDelegate>(me));
        mTableView_->bounces = false;
        mTableView_->separatorStyle = UITableViewCellSeparatorStyleNone;
        mTableView_->layer()->borderWidth = 0.5;
        mTableView_->layer()->borderColor = UIColor_VXCommon::vx_grey_300();
    }
    const CGFloat column = std::floor(frame().size.width / static_cast<CGFloat>(data_.size()));
    // Places the table under its section with 10 points free on either side, starting at height 0
    // so that it can grow. For a bar 320 wide with three sections, a column is 106, and section 1
    // gets x 116 and width 86.
    mTableView_->setFrame({static_cast<CGFloat>(section) * column + 10, mTableView_->frame().origin.y, column - 20, 0});
    // The backdrop goes in first so that the table lies above it and receives the taps on its
    // rows.
    host->addSubview(mTableBaseView_);
    host->addSubview(mTableView_);
    auto grow = [base = mTableBaseView_, table = mTableView_, L] {
        base->setAlpha(1);
        table->setAlpha(1);
        CGRect f = table->frame();
        f.size.height = L;
        table->setFrame(f);
    };
    if (animated) UIView::animateWithDuration(kMove, grow);
    else grow();
    mTableView_->reloadData();
}

void VXDropDownListView::hideExtendedChooseView() {
    if (currentExtendSection == -1) return;
    // Reset before the animation, so isShow() is false at once and a tap during the fade counts as
    // a new opening. The triangle is not touched here; sectionBtnTouch and bgTappedAction turn it
    // down beforehand.
    currentExtendSection = -1;
    if (!mTableView_) return;
    // The completion holds the bar weakly, so a running animation does not keep it alive; the two
    // views it fades are held strongly until the animation is over.
    Weak<VXDropDownListView> weak = self<VXDropDownListView>();
    UIView::animateWithDuration(
        kMove,
        [base = mTableBaseView_, table = mTableView_] {
            base->setAlpha(kClosedAlpha);
            table->setAlpha(kClosedAlpha);
            CGRect f = table->frame();
            f.size.height = 0;
            table->setFrame(f);
        },
        [weak](bool) {
            auto me = weak.lock();
            // A section opened again meanwhile keeps its list.
            if (!me || me->currentExtendSection != -1) return;
            me->mTableView_->removeFromSuperview();
            me->mTableBaseView_->removeFromSuperview();
        });
}

void VXDropDownListView::bgTappedAction(const Ref<NSObject>&) {
    // The triangle has to be turned while currentExtendSection still names the section, since
    // hiding resets it to -1.
    turnTriangle(currentExtendSection, false);
    hideExtendedChooseView();
}

long VXDropDownListView::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    const auto* list = choices(currentExtendSection);
    return list ? static_cast<long>(list->size()) : 0;
}

Ref<UITableViewCell> VXDropDownListView::tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                         const NSIndexPath& indexPath) {
    auto cell = tableView->dequeueReusableCellWithIdentifier(kCellIdentifier);
    if (!cell) {
        cell = make<UITableViewCell>(UITableViewCellStyleDefault, kCellIdentifier);
        cell->accessoryType = UITableViewCellAccessoryNone;
        // The border is added just when a cell is made; adding it on reuse would pile up border
        // views in the same cell.
        UIView_Borders::addBottomBorderWithHeight(cell->contentView(), 0.5, UIColor_VXCommon::vx_grey_200(), 15, 15, -0.5);
    }
    const auto* list = choices(currentExtendSection);
    const long row = indexPath.row;
    // A row outside the open section's choices, or a call while the list is closed, gives an empty
    // text instead of reading past the vector.
    const std::string text = list && row >= 0 && row < static_cast<long>(list->size()) ? (*list)[static_cast<size_t>(row)] : "";
    auto label = cell->textLabel();
    label->setText(text);
    label->setFont(UIFont::systemFontOfSize(13));
    label->textColor = UIColor_VXCommon::vx_grey_500();
    label->setBackgroundColor(UIColor::clearColor());
    auto button = sectionButton(currentExtendSection);
    // The check mark goes to the row whose text equals the button's title, so it follows setTitle
    // and setSelect as well as row taps.
    if (button && text == button->currentTitle()) {
        auto check = make<UIImageView>(CGRect{0, 0, 11, 8});
        check->setImage(UIImage::imageNamed("ic_checkmark_orange_n"));
        cell->setAccessoryView(check);
    } else {
        // A reused cell may still carry the check mark of another row, so it has to be cleared.
        cell->setAccessoryView(nullptr);
    }
    cell->setBackgroundColor(UIColor::clearColor());
    cell->contentView()->setBackgroundColor(UIColor::clearColor());
    return cell;
}

std::optional<CGFloat> VXDropDownListView::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return kRowHeight;
}

void VXDropDownListView::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    auto d = delegate.lock();
    const auto* list = choices(currentExtendSection);
    const long row = indexPath.row;
    if (!d || !list || row < 0 || row >= static_cast<long>(list->size())) return;
    // Section and old title are saved before the delegate is called, because the delegate may
    // close the list and so reset currentExtendSection.
    const long section = currentExtendSection;
    auto me = self<VXDropDownListView>();
    auto button = sectionButton(section);
    const std::string before = button ? button->currentTitle() : "";
    // The title changes before the delegate is asked, so a delegate that reads the bar already
    // finds the new choice; a false answer puts the old title back.
    setTitle((*list)[static_cast<size_t>(row)], section);
    if (!d->vxDropDownListView_chooseAtSection_index(me, section, row)) {
        // Not answered: the tap changes nothing.
        setTitle(before, section);
        return;
    }
    bgTappedAction(nullptr);
}
