/*
 * Lets the user drag a cell to a new place in a collection view. A long press or a pan starts the
 * drag, which hides the real cell and floats a snapshot of it over the list. Pan changes move the
 * snapshot, swap the item with whatever lies under the snapshot's centre, and start a display link
 * near the top or bottom edge that scrolls the list frame by frame. The end of the gesture that
 * started the drag slides the snapshot into the item's current place and then clears the shared
 * drag state. Delegate and data source are looked up through the collection view on each use.
 */
#include "ui/widgets/scrolling/VXCollectionViewReorderableLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/events/UILongPressGestureRecognizer.h"
#include "platform/uikit/events/UIPanGestureRecognizer.h"
#include "ui/widgets/categories/UIImageView+CellCopied.h"

namespace {
// Ended and cancelled count as active too, since just the possible and failed states are excluded.
bool isActive(UIGestureRecognizerState state) {
    return state != UIGestureRecognizerStatePossible && state != UIGestureRecognizerStateFailed;
}
CGPoint plus(CGPoint a, CGPoint b) { return {a.x + b.x, a.y + b.y}; }
}  // namespace

VXCollectionViewReorderableLayout::~VXCollectionViewReorderableLayout() {
    // Stops the frame callbacks if the layout goes away while auto-scrolling.
    if (displayLink) displayLink->invalidate();
}

// Gives null when there is no view or its delegate does not implement the reordering interface, so
// every caller checks the result before using it.
Ref<VXCollectionViewReorderableLayoutDelegate> VXCollectionViewReorderableLayout::delegate() const {
    auto view = collectionView();
    return view ? std::dynamic_pointer_cast<VXCollectionViewReorderableLayoutDelegate>(view->collectionDelegate().lock())
                : nullptr;
}

void VXCollectionViewReorderableLayout::setDelegate(const Ref<VXCollectionViewReorderableLayoutDelegate>& d) {
    if (auto view = collectionView()) view->setDelegate(d);
}

Ref<VXCollectionViewReorderableLayoutDataSource> VXCollectionViewReorderableLayout::datasource() const {
    auto view = collectionView();
    // A null result means no veto: the drag and move checks then allow the item.
    return view ? std::dynamic_pointer_cast<VXCollectionViewReorderableLayoutDataSource>(view->dataSource().lock()) : nullptr;
}

void VXCollectionViewReorderableLayout::setDatasource(const Ref<VXCollectionViewReorderableLayoutDataSource>& d) {
    if (auto view = collectionView()) view->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(d));
}

// --- layout

void VXCollectionViewReorderableLayout::prepareLayout() {
    UICollectionViewFlowLayout::prepareLayout();
    // The gestures need the collection view, so they are attached during layout; the flag keeps
    // later passes from adding them again.
    if (!setUped) setUpCollectionViewGesture();
    auto view = collectionView();
    auto d = delegate();
    // The defaults are restored on each pass before the delegate is asked, so a delegate that
    // stops giving values falls back to 50 points and no padding.
    scrollTrigerEdgeInsets = {50, 50, 50, 50};
    if (auto insets = d ? d->autoScrollTrigerEdgeInsets(view) : std::nullopt) scrollTrigerEdgeInsets = *insets;
    scrollTrigePadding = UIEdgeInsetsZero;
    if (auto padding = d ? d->autoScrollTrigerPadding(view) : std::nullopt) scrollTrigePadding = *padding;
}

Ref<UICollectionViewLayoutAttributes> VXCollectionViewReorderableLayout::layoutAttributesForItemAtIndexPath(
    const NSIndexPath& indexPath) {
    auto flow = UICollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(indexPath);
    if (!flow) return nullptr;
    // The alpha is changed on a copy, which leaves the flow layout's own attributes untouched.
    auto attributes = flow->copy();
    if (reorderingCellIndexPath && *reorderingCellIndexPath == indexPath) {
        auto d = delegate();
        auto alpha = d ? d->reorderingItemAlpha(collectionView()) : std::nullopt;
        // Without a value from the delegate the real cell is fully transparent, so only the
        // snapshot is seen; a value such as 1.5 is cut to 1.
        attributes->alpha = std::clamp<CGFloat>(alpha.value_or(0), 0, 1);
    }
    return attributes;
}

std::vector<Ref<UICollectionViewLayoutAttributes>> VXCollectionViewReorderableLayout::layoutAttributesForElementsInRect(
    CGRect rect) {
    std::vector<Ref<UICollectionViewLayoutAttributes>> found;
    auto view = collectionView();
    if (!view) return found;
    std::vector<long> sectionsWithItems;
    // Each item goes through the override above, so the dragged one comes back with its changed
    // alpha. The walk covers all items of all sections, so its cost grows with the whole list and
    // not with the rect.
    for (long section = 0, n = view->numberOfSections(); section < n; ++section) {
        bool any = false;
        for (long item = 0, m = view->numberOfItemsInSection(section); item < m; ++item) {
            auto attributes = layoutAttributesForItemAtIndexPath(NSIndexPath::indexPathForItem(item, section));
            if (attributes && CGRectIntersectsRect(attributes->frame, rect)) {
                found.push_back(attributes);
                any = true;
            }
        }
        if (any) sectionsWithItems.push_back(section);
    }
    for (long section : sectionsWithItems)
        if (auto header = UICollectionViewFlowLayout::layoutAttributesForSupplementaryViewOfKind(
                UICollectionElementKindSectionHeader, NSIndexPath::indexPathForItem(0, section)))
            found.push_back(header);
    return found;
}

Ref<UICollectionViewLayoutAttributes>
VXCollectionViewReorderableLayout::initialLayoutAttributesForAppearingSupplementaryElementOfKind(const std::string& kind,
                                                                                                 const NSIndexPath& indexPath) {
    // The header's regular place is used as the starting state, and below as the final one, so it
    // gets no separate entry or exit position.
    return layoutAttributesForSupplementaryViewOfKind(kind, indexPath);
}

Ref<UICollectionViewLayoutAttributes>
VXCollectionViewReorderableLayout::finalLayoutAttributesForDisappearingSupplementaryElementOfKind(const std::string& kind,
                                                                                                  const NSIndexPath& indexPath) {
    return layoutAttributesForSupplementaryViewOfKind(kind, indexPath);
}

// Scrolling changes the bounds, so the layout is prepared again during a scroll and the delegate's
// trigger values are read afresh.
bool VXCollectionViewReorderableLayout::shouldInvalidateLayoutForBoundsChange(CGRect) { return true; }

// --- gestures

void VXCollectionViewReorderableLayout::setUpCollectionViewGesture() {
    auto view = collectionView();
    // Without a view nothing is marked as done, so the next prepareLayout tries again.
    if (!view || setUped) return;
    auto me = selfRef();
    Weak<UIGestureRecognizerDelegate> asDelegate = std::static_pointer_cast<UIGestureRecognizerDelegate>(me);
    longPressGesture_ = make<UILongPressGestureRecognizer>(me, &VXCollectionViewReorderableLayout::handleLongPressGesture);
    longPressGesture_->delegate = asDelegate;
    panGesture_ = make<UIPanGestureRecognizer>(me, &VXCollectionViewReorderableLayout::handlePanGesture);
    panGesture_->delegate = asDelegate;
    // Long presses already on the view wait until this one has failed. The loop runs before the
    // new recognizer is added, so it cannot be made to wait for itself.
    for (const auto& other : view->gestureRecognizers())
        if (std::dynamic_pointer_cast<UILongPressGestureRecognizer>(other))
            other->requireGestureRecognizerToFail(longPressGesture_);
    view->addGestureRecognizer(longPressGesture_);
    view->addGestureRecognizer(panGesture_);
    setUped = true;
}

bool VXCollectionViewReorderableLayout::longPressIsActive() const {
    return longPressGesture_ && isActive(longPressGesture_->state());
}

bool VXCollectionViewReorderableLayout::gestureRecognizerShouldBegin(const Ref<UIGestureRecognizer>& recognizer) {
    auto view = collectionView();
    if (!view) return true;
    if (recognizer == panGesture_) {
        // In long-press mode the pan may begin only once the long press is under way; otherwise it
        // would take over ordinary scrolling.
        if (reorderWhenLongPress) return longPressIsActive();
        auto indexPath = view->indexPathForItemAtPoint(recognizer->locationInView(view));
        // In direct mode a pan that starts between cells, or on an item that may not move, is
        // refused.
        if (!indexPath) return false;
        auto source = datasource();
        return !source || source->collectionView_canMoveItemAtIndexPath(view, *indexPath);
    }
    // No long press begins while the list's own pan is scrolling it.
    if (recognizer == longPressGesture_) return !isActive(view->panGestureRecognizer()->state());
    return true;
}

bool VXCollectionViewReorderableLayout::gestureRecognizer_shouldRecognizeSimultaneouslyWithGestureRecognizer(
    const Ref<UIGestureRecognizer>& recognizer, const Ref<UIGestureRecognizer>& other) {
    auto view = collectionView();
    if (recognizer == panGesture_) {
        // The list must not scroll under the same finger that drags an item, so these two pans
        // exclude each other.
        if (view && other == view->panGestureRecognizer()) return false;
        // In long-press mode both recognizers have to run together: the press starts and ends the
        // drag while the pan supplies the movement.
        if (longPressIsActive()) return other == longPressGesture_;
        return true;
    }
    if (recognizer == longPressGesture_) return other == panGesture_;
    return true;
}

void VXCollectionViewReorderableLayout::handleLongPressGesture(const Ref<UILongPressGestureRecognizer>& longPress) {
    if (!longPress) return;
    switch (longPress->state()) {
        case UIGestureRecognizerStateBegan:
            if (!reorderWhenLongPress) break;
            // The owner is recorded only if a drag really began, so a press on empty space leaves
            // nothing to end.
            if (auto view = collectionView(); view && beginDrag(longPress->locationInView(view)))
                dragOwner_ = DragOwner::LongPress;
            break;
        // The drag a long press started ends with it, even when the owner has switched the mode
        // meanwhile: the switch is for the next gesture.
        case UIGestureRecognizerStateEnded:
        case UIGestureRecognizerStateCancelled:
            if (dragOwner_ == DragOwner::LongPress) endDrag();
            break;
        default: break;
    }
}

void VXCollectionViewReorderableLayout::handlePanGesture(const Ref<UIPanGestureRecognizer>& pan) {
    if (!pan) return;
    switch (pan->state()) {
        case UIGestureRecognizerStateBegan:
            // The snapshot check keeps a new pan from starting a drag while an earlier snapshot is
            // still sliding home.
            if (!reorderWhenLongPress && !cellFakeView) {
                if (auto view = collectionView(); view && beginDrag(pan->locationInView(view))) dragOwner_ = DragOwner::Pan;
            }
            break;
        // Used in both modes; without a drag in progress followFinger returns at once.
        case UIGestureRecognizerStateChanged: followFinger(pan); break;
        case UIGestureRecognizerStateEnded:
        case UIGestureRecognizerStateCancelled:
            // Auto-scrolling stops when the pan ends, even if a long press owns the drag and will
            // finish it itself.
            invalidateDisplayLink();
            if (dragOwner_ == DragOwner::Pan) endDrag();
            break;
        default: break;
    }
}

// --- dragging

bool VXCollectionViewReorderableLayout::beginDrag(CGPoint location) {
    // All checks come before the first change of state, so a false result leaves no trace and no
    // delegate call. The cell must be on screen, as its picture is needed for the snapshot.
    auto view = collectionView();
    if (!view) return false;
    auto indexPath = view->indexPathForItemAtPoint(location);
    if (!indexPath) return false;
    auto source = datasource();
    if (source && !source->collectionView_canMoveItemAtIndexPath(view, *indexPath)) return false;
    auto cell = view->cellForItemAtIndexPath(*indexPath);
    if (!cell) return false;
    auto d = delegate();
    auto me = selfRef();
    if (d) d->collectionView_layout_willBeginDraggingItemAtIndexPath(view, me, *indexPath);
    // Set before invalidateLayout below, as the layout pass hides the real cell by comparing with
    // this path.
    reorderingCellIndexPath = indexPath;
    view->scrollsToTop = false;

    cellFakeView = make<UIView>(cell->frame());
    cellFakeView->layer()->shadowColor = UIColor::blackColor();
    cellFakeView->layer()->shadowOffset = CGSize{0, 0};
    cellFakeView->layer()->shadowOpacity = 0.5;
    cellFakeView->layer()->shadowRadius = 3;
    auto copyView = [&] {
        auto image = make<UIImageView>(cell->bounds());
        image->contentMode = UIViewContentModeScaleAspectFill;
        image->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        return image;
    };
    // Two pictures of the cell are stacked with the highlighted one on top; fading that one out
    // makes the highlight melt into the normal look.
    auto highlighted = copyView(), normal = copyView();
    cell->setHighlighted(true);
    UIImageView_CellCopied::setCellCopiedImage(highlighted, cell);
    // Taken back before the second picture, which also leaves the real cell without the highlight.
    cell->setHighlighted(false);
    UIImageView_CellCopied::setCellCopiedImage(normal, cell);
    cellFakeView->addSubview(normal);
    cellFakeView->addSubview(highlighted);
    view->addSubview(cellFakeView);

    reorderingCellCenter = cell->center();
    // This is the base position to which the finger's translation is added; auto-scrolling shifts
    // the base, not the translation.
    cellFakeViewCenter = cellFakeView->center();
    invalidateLayout();

    CGPoint center = reorderingCellCenter;
    CGSize size = itemSize;
    // The animation blocks hold their own reference, so the snapshot outlives a change of
    // cellFakeView.
    auto fake = cellFakeView;
    UIView::animateWithDuration(
        0.3, 0, UIViewAnimationOptionBeginFromCurrentState,
        [fake, highlighted, center, size] {
            fake->setCenter(center);
            fake->setBounds(CGRect{{0, 0}, size});
            // The lifted snapshot is drawn a tenth larger: an item 100 wide shows as 110.
            fake->setTransform(CGAffineTransformMakeScale(1.1, 1.1));
            highlighted->setAlpha(0);
        },
        [highlighted](bool) { highlighted->removeFromSuperview(); });
    if (d) d->collectionView_layout_didBeginDraggingItemAtIndexPath(view, me, *indexPath);
    return true;
}

void VXCollectionViewReorderableLayout::placeFakeView() {
    if (cellFakeView) cellFakeView->setCenter(plus(cellFakeViewCenter, panTranslation));
}

void VXCollectionViewReorderableLayout::followFinger(const Ref<UIPanGestureRecognizer>& pan) {
    auto view = collectionView();
    if (!view || !cellFakeView || !reorderingCellIndexPath) return;
    // The translation is the total since the pan began, so it replaces the old value and is not
    // summed up.
    panTranslation = pan->translationInView(view);
    placeFakeView();
    moveItemIfNeeded();

    CGRect fake = cellFakeView->frame();
    CGFloat offsetY = view->contentOffset().y;
    CGFloat height = view->bounds().size.height;
    // With a height of 600, an inset of 50 and no padding, the zone starts 550 below the visible
    // top. This edge is tested first, so a snapshot tall enough to reach both zones scrolls down.
    if (CGRectGetMaxY(fake) >= offsetY + height - scrollTrigerEdgeInsets.bottom - scrollTrigePadding.bottom) {
        // Scrolling starts only while there is content left below; the test for the top edge does
        // the same with the content inset.
        if (std::ceil(offsetY) < view->contentSize().height - height) {
            autoScrollDirection = AutoScrollDown;
            setUpDisplayLink();
        }
    } else if (CGRectGetMinY(fake) <= offsetY + scrollTrigerEdgeInsets.top + scrollTrigePadding.top) {
        if (offsetY > -view->contentInset().top) {
            autoScrollDirection = AutoScrollUp;
            setUpDisplayLink();
        }
    } else {
        autoScrollDirection = AutoScrollNone;
        invalidateDisplayLink();
    }
}

void VXCollectionViewReorderableLayout::endDrag() {
    auto view = collectionView();
    // A second call after the drag state has been cleared does nothing.
    if (!view || !cellFakeView || !reorderingCellIndexPath) return;
    dragOwner_ = DragOwner::None;
    NSIndexPath indexPath = *reorderingCellIndexPath;
    auto d = delegate();
    auto me = selfRef();
    if (d) d->collectionView_layout_willEndDraggingItemAtIndexPath(view, me, indexPath);
    view->scrollsToTop = true;
    invalidateDisplayLink();
    // The path has followed every move of the drag, so this is the item's present slot and not the
    // one it came from.
    auto attributes = layoutAttributesForItemAtIndexPath(indexPath);
    auto fake = cellFakeView;
    CGRect target = attributes ? attributes->frame : fake->frame();
    Weak<VXCollectionViewReorderableLayout> weak = me;
    UIView::animateWithDuration(
        0.3, 0, UIViewAnimationOptionBeginFromCurrentState,
        [fake, target] {
            fake->setTransform(CGAffineTransformIdentity);
            fake->setFrame(target);
        },
        [weak, fake, indexPath](bool finished) {
            fake->removeFromSuperview();
            auto layout = weak.lock();
            if (!layout) return;
            // A long press can start another drag during these 0.3 seconds. The state then belongs
            // to the new snapshot and must not be cleared by the old one's completion.
            if (layout->cellFakeView == fake) {
                layout->cellFakeView = nullptr;
                layout->reorderingCellIndexPath.reset();
                layout->reorderingCellCenter = CGPointZero;
                layout->cellFakeViewCenter = CGPointZero;
            }
            // With the path reset, this pass gives the real cell its normal alpha back.
            layout->invalidateLayout();
            // An interrupted animation still cleans up, but the delegate hears of the end only
            // after a finished one.
            if (!finished) return;
            auto view = layout->collectionView();
            if (auto d = layout->delegate()) d->collectionView_layout_didEndDraggingItemAtIndexPath(view, layout, indexPath);
        });
}

void VXCollectionViewReorderableLayout::moveItemIfNeeded() {
    auto view = collectionView();
    if (!view || !cellFakeView || !reorderingCellIndexPath) return;
    // The snapshot's centre decides, not the finger, so where the cell was grabbed makes no
    // difference.
    auto to = view->indexPathForItemAtPoint(cellFakeView->center());
    if (!to || *to == *reorderingCellIndexPath) return;
    NSIndexPath from = *reorderingCellIndexPath;
    auto source = datasource();
    if (source && !source->collectionView_itemAtIndexPath_canMoveToIndexPath(view, from, *to)) return;
    if (source) source->collectionView_itemAtIndexPath_willMoveToIndexPath(view, from, *to);
    NSIndexPath target = *to;
    view->performBatchUpdates([&] {
        // The path changes inside the batch, so the layout pass for the move already hides the
        // item at its new place.
        reorderingCellIndexPath = target;
        view->moveItemAtIndexPath(from, target);
        // Called inside the batch, so a data source that reorders its items here does so before
        // the update closes.
        if (source) source->collectionView_itemAtIndexPath_didMoveToIndexPath(view, from, target);
    });
}

// --- auto-scrolling

void VXCollectionViewReorderableLayout::setUpDisplayLink() {
    // followFinger calls this for every movement in a trigger zone, and a running link is kept.
    // The direction may still change, as autoScroll reads it on each frame.
    if (displayLink) return;
    displayLink = CADisplayLink::displayLinkWithTarget(selfRef(), &VXCollectionViewReorderableLayout::autoScroll);
    displayLink->addToRunLoop(NSRunLoop::mainRunLoop(), NSRunLoopCommonModes);
}

void VXCollectionViewReorderableLayout::invalidateDisplayLink() {
    if (!displayLink) return;
    displayLink->invalidate();
    displayLink = nullptr;
}

void VXCollectionViewReorderableLayout::autoScroll() {
    auto view = collectionView();
    if (!view || !cellFakeView) return;
    CGPoint offset = view->contentOffset();
    CGFloat height = view->bounds().size.height;
    UIEdgeInsets inset = view->contentInset();
    CGRect fake = cellFakeView->frame();
    CGFloat increment = 0;
    // A zone of no depth has its outer border at its inner one: full speed.
    if (autoScrollDirection == AutoScrollDown) {
        CGFloat trigger = scrollTrigerEdgeInsets.bottom;
        // How far the snapshot's bottom has entered the zone. With a height of 600, a trigger of
        // 50 and no padding, a bottom edge at 575 is 25 deep and gives 5 points per frame; from
        // 600 on it is 10.
        CGFloat depth = (CGRectGetMaxY(fake) - offset.y) - (height - trigger - scrollTrigePadding.bottom);
        increment = trigger > 0 ? std::min<CGFloat>(10 * depth / trigger, 10) : 10;
    } else if (autoScrollDirection == AutoScrollUp) {
        CGFloat trigger = scrollTrigerEdgeInsets.top;
        increment = trigger > 0
                        ? std::max<CGFloat>(-10 * (1 - (CGRectGetMinY(fake) - offset.y - scrollTrigePadding.top) / trigger), -10)
                        : -10;
    }
    // The last step goes to the exact end, and auto-scrolling stops there.
    auto finishAt = [&](CGFloat endY) {
        CGFloat distance = endY - offset.y;
        UIView::animateWithDuration(
            0.07, 0, UIViewAnimationOptionCurveLinear,
            [&] {
                view->setContentOffset(CGPoint{offset.x, endY});
            },
            nullptr);
        // The snapshot lies in the scrolled content, so it is shifted by the scrolled distance to
        // stay under the finger.
        cellFakeViewCenter.y += distance;
        placeFakeView();
        invalidateDisplayLink();
    };
    CGFloat top = -inset.top;
    CGFloat bottom = view->contentSize().height - height - inset.bottom;
    // From offset 4 with a top of 0, a step of -6 would reach -2, so the list goes to 0 and the
    // snapshot moves by -4 only.
    if (offset.y + increment <= top) {
        finishAt(top);
    } else if (offset.y + increment >= bottom) {
        finishAt(bottom);
    } else {
        view->performBatchUpdates([&] {
            // Base and offset change by the same amount in one update, so the snapshot stands
            // still on screen while the list passes beneath it.
            cellFakeViewCenter.y += increment;
            placeFakeView();
            view->setContentOffset(CGPoint{offset.x, offset.y + increment});
        });
        // A resting finger sends no pan changes, so the item now under the snapshot has to be
        // checked here after each step.
        moveItemIfNeeded();
    }
}
