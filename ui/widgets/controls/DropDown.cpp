/*
 * Shows a list of choices in a shadowed panel next to a button, over a clear layer that fills the
 * host view. The shorter show functions fill in the width and the host and end in the full one,
 * which places the panel, fades it in and reloads the table from the stored list. A tap outside
 * the panel or on a row starts the fade-out, whose completion detaches the view and runs the
 * dismiss closure. The open flag ties these together and tells a late completion that the panel
 * was opened again.
 */
#include "ui/widgets/controls/DropDown.h"

#include <algorithm>

#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
constexpr double kFade = 0.25;
constexpr CGFloat kClosedScale = 0.95;
}  // namespace

DropDown::~DropDown() {
    // The table may be held elsewhere and outlive this object, so its links back are cleared; it
    // is null if didInit never ran.
    if (table_) {
        table_->setDataSource(Weak<UITableViewDataSource>());
        table_->setDelegate(Weak<UITableViewDelegate>());
    }
}

void DropDown::didInit() {
    UIView::didInit();
    setUpView();
    isopen = false;
    // 1 opens the panel below the button; any other value opens it above.
    dirction = 1;
    maxRow = 5;
    textAlignment = NSTextAlignmentCenter;
}

void DropDown::setUpView() {
    setBackgroundColor(UIColor::clearColor());

    // Added before the panel, this layer lies beneath it, so it receives the taps that miss the
    // panel.
    bgView_ = make<UIView>(bounds());
    bgView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    bgView_->setBackgroundColor(UIColor::clearColor());
    bgView_->addGestureRecognizer(make<UITapGestureRecognizer>(self<DropDown>(), &DropDown::hideDropDown));
    addSubview(bgView_);

    contentView_ = make<UIView>(CGRectZero);
    contentView_->setBackgroundColor(UIColor::whiteColor());
    // Clipping would cut off the shadow, which is drawn outside the panel's bounds.
    contentView_->setClipsToBounds(false);
    contentView_->layer()->shadowOffset = {0.5, 2};
    contentView_->layer()->shadowOpacity = 0.3f;
    contentView_->layer()->shadowRadius = 2;
    addSubview(contentView_);

    table_ = make<UITableView>(contentView_->bounds(), UITableViewStylePlain);
    // The table is made at zero size and grows with the panel through this mask.
    table_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    table_->setBackgroundColor(UIColor::clearColor());
    table_->separatorStyle = UITableViewCellSeparatorStyleSingleLine;
    table_->separatorColor = UIColor::colorWithRed(229 / 255.0, 229 / 255.0, 229 / 255.0, 1);
    table_->scrollEnabled = false;
    auto me = self<DropDown>();
    table_->setDataSource(Weak<UITableViewDataSource>(me));
    table_->setDelegate(Weak<UITableViewDelegate>(me));
    contentView_->addSubview(table_);
}

void DropDown::showDropDown(const Ref<UIView>& button, const Ref<UIView>& inView, CGFloat height, CGFloat width,
                            const std::vector<std::string>& arr, SelectedContentBlock selected, DissmissBlock dismissed) {
    if (!button || !inView) return;
    auto me = self<DropDown>();
    inView->bringSubviewToFront(me);
    setFrame(inView->bounds());
    selectedContentBlock = std::move(selected);
    dissmissBlock = std::move(dismissed);
    // A second opening only replaces the closures.
    if (isopen) return;
    isopen = true;
    // This is the height of one row, not of the panel; the table asks for it later.
    height_ = height;
    button_ = button;

    const long count = static_cast<long>(arr.size());
    const long rows = std::min(count, maxRow);
    table_->scrollEnabled = count > maxRow;
    // With maxRow 5 and rows 40 high, 8 entries give a panel of 200 that scrolls, and 3 entries
    // give 120 without scrolling.
    const CGFloat panelHeight = static_cast<CGFloat>(std::max(0L, rows)) * height;

    auto holder = button->superview();
    // The button's frame is in its superview's coordinates and must be converted to those of the
    // host.
    const CGRect b = holder ? holder->convertRect(button->frame(), inView) : button->frame();
    const bool down = dirction == 1;
    // For a button at y 300 and 30 high, a panel of 200 starts at 330 when opening down and at 100
    // when opening up.
    contentView_->setFrame({b.origin.x, down ? CGRectGetMaxY(b) : b.origin.y - panelHeight, width, panelHeight});
    contentView_->layer()->shadowOffset = {0.5, down ? 2.0 : -2.0};

    // The scale comes after the frame, because UIKit does not define a view's frame under a
    // transform other than identity.
    contentView_->setTransform(CGAffineTransformMakeScale(kClosedScale, kClosedScale));
    contentView_->setAlpha(0);
    // The row callbacks read this copy, so it must be in place before the reload below.
    list_ = arr;
    inView->addSubview(me);
    Weak<UIView> panel = contentView_;
    UIView::animateWithDuration(
        kFade, 0, UIViewAnimationOptionBeginFromCurrentState,
        [panel] {
            if (auto p = panel.lock()) {
                p->setTransform(CGAffineTransformIdentity);
                p->setAlpha(1);
            }
        },
        nullptr);
    table_->reloadData();
}

void DropDown::showDropDown(const Ref<UIView>& button, const Ref<UIView>& inView, CGFloat height,
                            const std::vector<std::string>& arr, SelectedContentBlock selected, DissmissBlock dismissed) {
    if (!button) return;
    showDropDown(button, inView, height, button->frame().size.width, arr, std::move(selected), std::move(dismissed));
}

void DropDown::showDropDown(const Ref<UIView>& button, CGFloat height, const std::vector<std::string>& arr,
                            SelectedContentBlock selected, DissmissBlock dismissed) {
    if (!button) return;
    showDropDown(button, button->superview(), height, arr, std::move(selected), std::move(dismissed));
}

void DropDown::hideDropDown() {
    // Cleared at once rather than after the fade, so a show call during the fade goes through the
    // full opening.
    isopen = false;
    Weak<DropDown> weak = self<DropDown>();
    UIView::animateWithDuration(
        kFade, 0, UIViewAnimationOptionBeginFromCurrentState,
        [weak] {
            if (auto me = weak.lock()) {
                me->contentView_->setTransform(CGAffineTransformMakeScale(kClosedScale, kClosedScale));
                me->contentView_->setAlpha(0);
            }
        },
        [weak](bool) {
            auto me = weak.lock();
            if (!me) return;
            // The panel gets its normal look back before the flag is checked, so a reopened one is
            // not left shrunken and transparent.
            me->contentView_->setTransform(CGAffineTransformIdentity);
            me->contentView_->setAlpha(1);
            // Opened again while fading out: it stays.
            if (me->isopen) return;
            me->removeFromSuperview();
            if (me->dissmissBlock) me->dissmissBlock();
        });
}

// Counts the whole list, not the capped number of visible rows; the rest is reached by scrolling.
long DropDown::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return static_cast<long>(list_.size()); }

Ref<UITableViewCell> DropDown::tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) {
    static const std::string kCell = "Cell";
    auto cell = tableView->dequeueReusableCellWithIdentifier(kCell);
    // Only the look shared by all rows is set on creation. Text, alignment and colour are set
    // below on each call, since a reused cell still carries those of another row.
    if (!cell) {
        cell = make<UITableViewCell>(UITableViewCellStyleDefault, kCell);
        cell->textLabel()->setFont(UIFont::systemFontOfSize(14));
        cell->textLabel()->setBackgroundColor(UIColor::clearColor());
        cell->separatorInset = UIEdgeInsetsZero;
        auto selected = make<UIView>(CGRectZero);
        selected->setBackgroundColor(UIColor::lightGrayColor());
        cell->setSelectedBackgroundView(selected);
    }
    const long row = indexPath.row;
    const bool inList = row >= 0 && row < static_cast<long>(list_.size());
    cell->textLabel()->setText(inList ? list_[static_cast<size_t>(row)] : "");
    cell->textLabel()->textAlignment = static_cast<NSTextAlignment>(textAlignment);
    // A value that reads as 2 marks the third row. If a non-blank value yields no number, 0 stands
    // in and the first row is marked.
    const bool current = !NSString_utils::isBlankString(defaultIndex) && jsonAsLong(Json(*defaultIndex)).value_or(0) == row;
    cell->textLabel()->textColor = current ? UIColor_VXCommon::vx_orange_600() : UIColor_VXCommon::vx_grey_600();
    return cell;
}

std::optional<CGFloat> DropDown::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return height_;
}

void DropDown::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    // Closing starts even when no selection closure is set.
    hideDropDown();
    if (!selectedContentBlock) return;
    const long row = indexPath.row;
    Json value;
    // Entries in data take precedence over the displayed texts; with data null, the row's own text
    // is handed out.
    if (!data.is_null()) {
        // A row with no entry in data hands out no value.
        if (data.is_array() && row >= 0 && row < static_cast<long>(data.size())) value = data[static_cast<size_t>(row)];
    } else if (row >= 0 && row < static_cast<long>(list_.size())) {
        value = list_[static_cast<size_t>(row)];
    }
    // The local copy keeps the closure alive while it runs, even if it opens the list again and so
    // replaces the member.
    auto block = selectedContentBlock;
    block(value, row);
}
