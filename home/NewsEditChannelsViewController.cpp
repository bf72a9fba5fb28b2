/*
 * Edits two channel lists in place and hands them back through a weak delegate once the screen has
 * been dismissed. Taps, drags and the edit button change the two working lists, the highlighted
 * channel and the edit flag, then updateUIForEdit brings the header and the visible cells into
 * line, while cells scrolled in later take their state from the same fields when they are
 * dequeued. The lists given to the constructor stay untouched as the baseline for hasChanges.
 * setSelectedIndex supplies the other half of that baseline, so it belongs after construction and
 * before any editing.
 */
#include "home/NewsEditChannelsViewController.h"

#include <algorithm>
#include <cmath>

#include "home/View/discover/NewsChannelsCollectionViewCell.h"
#include "home/View/discover/NewsEditChannelsHeaderView.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/scrolling/UICollectionViewFlowLayout.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

namespace {
constexpr const char* kCellIdentifier = "NewsChannelsCollectionViewCell";
constexpr const char* kHeaderIdentifier = "NewsChannelsCollectionViewHeader";
constexpr const char* kMoreTitle = "点击添加更多栏目";
constexpr const char* kMineTitle = "我的频道";
// The leading spaces separate the hint from the title, because both header builders join the two
// strings with nothing in between.
constexpr const char* kEditingHint = "   拖拽可以排序";
constexpr const char* kBrowsingHint = "   长按排序或删除";
}  // namespace

NewsEditChannelsViewController::NewsEditChannelsViewController(std::vector<Ref<ChannelModel>> addedChannels,
                                                               std::vector<Ref<ChannelModel>> channelsToAdd)
    : oriAddedChannels(std::move(addedChannels)),
      oriChannelsToAdd(std::move(channelsToAdd)) {
    // The working lists are copies, so edits leave the originals intact for hasChanges. Both
    // copies share the same ChannelModel objects, which lets channels be compared by pointer
    // later.
    channels[0] = oriAddedChannels;
    channels[1] = oriChannelsToAdd;
}

void NewsEditChannelsViewController::setSelectedIndex(long index) {
    // The index is kept as given, even when it is out of range, and is the value hasChanges
    // compares with. The highlight itself is held as a channel pointer, so it follows its channel
    // through reorders and removals instead of sticking to a position.
    selectedIndex_ = index;
    // A stale or empty list highlights nothing rather than reading past its end.
    changedSelectChannel =
        index >= 0 && static_cast<size_t>(index) < channels[0].size() ? channels[0][static_cast<size_t>(index)] : nullptr;
    if (collectionView) collectionView->reloadData();
}

std::string NewsEditChannelsViewController::headerText() const {
    return std::string(kMineTitle) + (editing_ ? kEditingHint : kBrowsingHint);
}

void NewsEditChannelsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (customNavBar) customNavBar->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_100()), UIBarMetricsDefault);
    hideNavgationLine();
    auto close = make<UIBarButtonItem>(UIImage::imageNamed("ic_learnheadline_close_grey_n"), UIBarButtonItemStyleBordered,
                                       self<NewsEditChannelsViewController>(), &NewsEditChannelsViewController::closeAction);
    close->accessibilityIdentifier = "news.editor.close";
    addRightBarButtonItem(close);

    const CGFloat w = view()->bounds().size.width;
    // Sits 15 points from the right edge: on a 375-point width x is 375 - 44 - 15 = 316. The
    // button is not added to the view here; the header of section 0 takes it in when it is
    // dequeued, so it must exist before the collection view asks for headers.
    editBtn = make<UIButton>(CGRect{w - 44 - 15, 12, 44, 24});
    editBtn->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    editBtn->setTitleColor(vx_red(), UIControlStateNormal);
    editBtn->layer()->borderColor = vx_red();
    editBtn->layer()->borderWidth = 1;
    // Half the 24-point height, which gives fully rounded ends.
    editBtn->layer()->cornerRadius = 12;
    editBtn->setTitle(std::string("编辑"), UIControlStateNormal);
    editBtn->addTarget(self<NewsEditChannelsViewController>(), &NewsEditChannelsViewController::editAction,
                       UIControlEventTouchUpInside);

    layout = make<VXCollectionViewReorderableLayout>();
    layout->itemSize = {kItemWidth, kItemHeight};
    layout->scrollDirection = UICollectionViewScrollDirectionVertical;
    // With no minimum gap, a row holds as many whole 77-point items as fit, which the side insets
    // computed below rely on.
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    const CGFloat top = kNavBarHeight;
    collectionView = make<UICollectionView>(CGRect{0, top, w, view()->bounds().size.height - top}, layout);
    collectionView->setBackgroundColor(UIColor::clearColor());
    collectionView->alwaysBounceVertical = true;
    collectionView->showsVerticalScrollIndicator = false;
    collectionView->showsHorizontalScrollIndicator = false;
    collectionView->registerClass<NewsChannelsCollectionViewCell>(kCellIdentifier);
    collectionView->registerClassForSupplementaryViewOfKind<NewsEditChannelsHeaderView>(UICollectionElementKindSectionHeader,
                                                                                        kHeaderIdentifier);
    auto me = self<NewsEditChannelsViewController>();
    // Both links are weak because the controller owns the collection view; strong ones would keep
    // the two alive in a cycle.
    collectionView->setDataSource(Weak<UICollectionViewDataSource>(me));
    collectionView->setDelegate(Weak<UICollectionViewDelegate>(me));
    view()->addSubview(collectionView);
}

long NewsEditChannelsViewController::numberOfSectionsInCollectionView(const Ref<UICollectionView>&) { return 2; }

long NewsEditChannelsViewController::collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long section) {
    return section == 0 || section == 1 ? static_cast<long>(channels[section].size()) : 0;
}

bool NewsEditChannelsViewController::isChannel(const NSIndexPath& p) const {
    // The section test comes first and short-circuits, since channels has just two slots and any
    // other section would index past them.
    return (p.section == 0 || p.section == 1) && p.item >= 0 && static_cast<size_t>(p.item) < channels[p.section].size();
}

Ref<UICollectionViewCell> NewsEditChannelsViewController::collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                                                const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<NewsChannelsCollectionViewCell>(
        view->dequeueReusableCellWithReuseIdentifier(kCellIdentifier, indexPath));
    if (!cell || !isChannel(indexPath)) return cell;
    const long s = indexPath.section, r = indexPath.item;
    const auto& channel = channels[s][static_cast<size_t>(r)];
    cell->setChannel(channel);
    // Cells are reused, so both states are set on every dequeue, including the off ones. The
    // highlight shows only outside edit mode and only among my channels.
    cell->setChannelSelected(s == 0 && !editing_ && channel == changedSelectChannel);
    // Item 0 of my channels never gets the editing look, matching the tap handler, which refuses
    // to remove it.
    cell->setEditing(editing_ && s == 0 && r != 0, false);
    return cell;
}

// Whole 77-point items centred across the width; the channels to add take room only while
// there are some.
std::optional<UIEdgeInsets> NewsEditChannelsViewController::collectionView_layout_insetForSectionAtIndex(
    const Ref<UICollectionView>&, const Ref<UICollectionViewLayout>&, long section) {
    if (section == 1 && channels[1].empty()) return UIEdgeInsetsZero;
    const long width = static_cast<long>(view()->bounds().size.width);
    // The width left over by whole items is split between both sides. For 375 points, 375 % 77 =
    // 67 and floor(67 / 2) = 33, so four items (308) plus 66 of inset fill 374 points and still
    // fit.
    const CGFloat side = std::floor(static_cast<CGFloat>(width % static_cast<long>(kItemWidth)) / 2);
    return UIEdgeInsets{0, side, 10, side};
}

std::optional<CGSize> NewsEditChannelsViewController::collectionView_layout_referenceSizeForHeaderInSection(
    const Ref<UICollectionView>&, const Ref<UICollectionViewLayout>&, long section) {
    if (section == 1 && channels[1].empty()) return CGSizeZero;
    // A vertically scrolling flow layout uses only the height and stretches the header across the
    // collection view, so the 375 does not limit wider screens.
    return CGSize{375, 45};
}

Ref<NSAttributedString> NewsEditChannelsViewController::headerAttributedText() const {
    auto indent = make<NSMutableParagraphStyle>();
    indent->alignment = NSTextAlignmentLeft;
    indent->firstLineHeadIndent = 15;
    TextAttributes title;
    title.font = UIFont::systemFontOfSize(15);
    title.foregroundColor = vx_grey_600();
    title.paragraphStyle = indent;
    auto text = make<NSMutableAttributedString>(kMineTitle, title);
    // Copied after the indent is set, so title and hint share one paragraph style and differ only
    // in font and colour.
    TextAttributes hint = title;
    hint.font = UIFont::systemFontOfSize(12);
    hint.foregroundColor = vx_grey_400();
    text->appendAttributedString(make<NSAttributedString>(editing_ ? kEditingHint : kBrowsingHint, hint));
    return text;
}

Ref<UICollectionReusableView> NewsEditChannelsViewController::collectionView_viewForSupplementaryElementOfKind_atIndexPath(
    const Ref<UICollectionView>& view, const std::string& kind, const NSIndexPath& indexPath) {
    auto header = std::dynamic_pointer_cast<NewsEditChannelsHeaderView>(
        view->dequeueReusableSupplementaryViewOfKind(kind, kHeaderIdentifier, indexPath));
    if (!header) return header;
    if (indexPath.section == 0) {
        // Remembered so that updateUIForEdit can swap the hint in place without a reload.
        headerView = header;
        header->textLabel->setAttributedText(headerAttributedText());
        // Adding the button to a header also takes it out of its previous one, so it moves along
        // when section 0 gets a different header view.
        header->addSubview(editBtn);
    } else {
        // A reused header may still carry the edit button from its time in section 0. The
        // superview check keeps the button in place when it already belongs to another header.
        if (editBtn->superview() == header) editBtn->removeFromSuperview();
        auto indent = make<NSMutableParagraphStyle>();
        indent->firstLineHeadIndent = 15;
        TextAttributes more;
        more.font = UIFont::systemFontOfSize(15);
        more.foregroundColor = vx_grey_600();
        more.paragraphStyle = indent;
        header->textLabel->setAttributedText(make<NSAttributedString>(kMoreTitle, more));
    }
    return header;
}

void NewsEditChannelsViewController::updateUIForEdit() {
    // The layout, button and collection view are created in viewDidLoad, so before that only the
    // flag and the lists change.
    if (!isViewLoaded()) return;
    // Outside edit mode a drag has to start with a long press; in edit mode that requirement is
    // dropped.
    layout->reorderWhenLongPress = !editing_;
    editBtn->setTitle(std::string(editing_ ? "完成" : "编辑"), UIControlStateNormal);
    if (headerView) headerView->textLabel->setAttributedText(headerAttributedText());
    for (const auto& visible : collectionView->visibleCells()) {
        auto cell = std::dynamic_pointer_cast<NewsChannelsCollectionViewCell>(visible);
        // The path is asked from the collection view because a cell does not know its position,
        // and moves may have changed it. Cells without a path, or whose path no longer matches the
        // lists, are skipped.
        auto at = cell ? collectionView->indexPathForCell(cell) : std::nullopt;
        if (!at || !isChannel(*at)) continue;
        cell->setChannelSelected(at->section == 0 && !editing_ && cell->channel() == changedSelectChannel);
        cell->setEditing(editing_ && at->section == 0 && at->item != 0, true);
    }
}

void NewsEditChannelsViewController::editAction(const Ref<NSObject>&) {
    editing_ = !editing_;
    updateUIForEdit();
}

// Both callers move between sections. The target index counts the target list before the insert,
// so its size means "append", while within one section that same value would be one too far after
// the erase.
void NewsEditChannelsViewController::moveChannel(const NSIndexPath& from, const NSIndexPath& to) {
    auto channel = channels[from.section][static_cast<size_t>(from.item)];
    // The lists change inside the batch together with the move, because the collection view checks
    // item counts against its data source when the batch ends, and a mismatch raises an exception.
    collectionView->performBatchUpdates([&] {
        channels[from.section].erase(channels[from.section].begin() + from.item);
        channels[to.section].insert(channels[to.section].begin() + to.item, channel);
        collectionView->moveItemAtIndexPath(from, to);
    });
    // Section 1's header and insets come and go with its items.
    layout->invalidateLayout();
}

void NewsEditChannelsViewController::collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>&,
                                                                             const NSIndexPath& indexPath) {
    if (!isChannel(indexPath)) return;
    const long s = indexPath.section, r = indexPath.item;
    auto channel = channels[s][static_cast<size_t>(r)];
    auto cell = collectionView
                    ? std::dynamic_pointer_cast<NewsChannelsCollectionViewCell>(collectionView->cellForItemAtIndexPath(indexPath))
                    : nullptr;
    // The added channel goes to the end of my channels and becomes the highlighted one. With four
    // channels there, the target is item 4 of section 0.
    if (s == 1) {  // add, in or out of edit mode
        if (cell) cell->setEditing(editing_, true);
        if (collectionView) {
            moveChannel(indexPath, NSIndexPath::indexPathForItem(static_cast<long>(channels[0].size()), 0));
        } else {
            channels[1].erase(channels[1].begin() + r);
            channels[0].push_back(channel);
        }
        changedSelectChannel = channel;
        updateUIForEdit();
        return;
    }
    if (editing_) {
        if (r == 0) return;  // the first channel is fixed
        if (cell) cell->setEditing(false, true);
        if (collectionView) {
            // A removed channel goes to the front of the channels to add, so it is the first one
            // offered again.
            moveChannel(indexPath, NSIndexPath::indexPathForItem(0, 1));
        } else {
            channels[0].erase(channels[0].begin() + r);
            channels[1].insert(channels[1].begin(), channel);
        }
        // Removing the highlighted channel passes the highlight to the last remaining one;
        // removing any other leaves it alone.
        if (channel == changedSelectChannel) changedSelectChannel = channels[0].empty() ? nullptr : channels[0].back();
        updateUIForEdit();
        return;
    }
    Weak<NewsEditChannelsViewController> weak = self<NewsEditChannelsViewController>();
    dismissThen([weak, channel] {
        // The lock succeeds during the callback because dismissThen's completion holds a strong
        // reference to the controller.
        auto me = weak.lock();
        if (!me) return;
        me->reportChanges();
        if (auto d = me->delegate.lock()) d->newsEditChannelsViewController_didSelectWithChannel(me, channel);
    });
}

// --- dragging

bool NewsEditChannelsViewController::collectionView_canMoveItemAtIndexPath(const Ref<UICollectionView>&,
                                                                           const NSIndexPath& indexPath) {
    // Edit mode starts on the question itself, before the answer is known, so pressing the fixed
    // channel enters it too although that channel cannot be lifted.
    if (!editing_) {
        editing_ = true;
        updateUIForEdit();
    }
    return isChannel(indexPath) && !(indexPath.section == 0 && indexPath.item == 0);
}

bool NewsEditChannelsViewController::collectionView_itemAtIndexPath_canMoveToIndexPath(const Ref<UICollectionView>&,
                                                                                       const NSIndexPath&,
                                                                                       const NSIndexPath& to) {
    // Drops are accepted only in my channels, behind the first. Removing therefore needs a tap,
    // and the channels to add cannot be reordered among themselves.
    return to.section == 0 && to.item != 0;
}

// Called inside the layout's batch update, so the model follows the move there.
void NewsEditChannelsViewController::collectionView_itemAtIndexPath_didMoveToIndexPath(const Ref<UICollectionView>&,
                                                                                       const NSIndexPath& from,
                                                                                       const NSIndexPath& to) {
    if (!isChannel(from) || to.section < 0 || to.section > 1) return;
    auto channel = channels[from.section][static_cast<size_t>(from.item)];
    // Erasing before inserting makes the target index the final position, also within one section:
    // moving item 1 of A, B, C, D to 3 gives A, C, D, then A, C, D, B.
    channels[from.section].erase(channels[from.section].begin() + from.item);
    auto& target = channels[to.section];
    // The clamp runs against the size after the erase, so an index beyond the end appends instead
    // of inserting out of bounds.
    target.insert(target.begin() + std::clamp<long>(to.item, 0, static_cast<long>(target.size())), channel);
    if (from.section == 1 && to.section == 0) {
        // A channel dragged in takes the highlight just as a tapped one does, though it becomes
        // visible only once edit mode ends.
        changedSelectChannel = channel;
        updateUIForEdit();
    }
}

void NewsEditChannelsViewController::collectionView_layout_didEndDraggingItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                                         const Ref<UICollectionViewLayout>&,
                                                                                         const NSIndexPath&) {
    // Reordering within my channels does not refresh cells by itself, so the reload rebuilds them,
    // with highlight and editing state, from the final lists.
    if (view) view->reloadData();
}

void NewsEditChannelsViewController::closeAction(const Ref<NSObject>&) {
    Weak<NewsEditChannelsViewController> weak = self<NewsEditChannelsViewController>();
    dismissThen([weak] {
        if (auto me = weak.lock()) me->reportChanges();
    });
}

void NewsEditChannelsViewController::dismissThen(std::function<void()> after) {
    auto me = self<NewsEditChannelsViewController>();  // kept until the delegate has been told
    dismissViewControllerAnimated(true, [me, after] { after(); });
}

long NewsEditChannelsViewController::indexOfSelected() const {
    auto found = std::find(channels[0].begin(), channels[0].end(), changedSelectChannel);
    // Gives -1 when nothing is highlighted or the channel is not among my channels, and the
    // delegate can receive that value.
    return found == channels[0].end() ? -1 : static_cast<long>(found - channels[0].begin());
}

bool NewsEditChannelsViewController::hasChanges() const {
    // Lists compare element by element in order, so a pure reorder counts as a change. An undone
    // edit does not: with A, B, C and C highlighted at 2, removing C and adding it again restores
    // both lists and index 2.
    return indexOfSelected() != selectedIndex_ || channels[0] != oriAddedChannels || channels[1] != oriChannelsToAdd;
}

void NewsEditChannelsViewController::reportChanges() {
    // Closing without a net change stays silent, and so does a delegate that has already gone
    // away.
    if (!hasChanges()) return;
    if (auto d = delegate.lock())
        d->newsEditChannelsViewController_didUpdateChannelsWithAddedChannels_channelsToAdd_selectedIndex(
            self<NewsEditChannelsViewController>(), channels[0], channels[1], indexOfSelected());
}
