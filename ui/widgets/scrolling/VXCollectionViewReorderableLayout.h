#pragma once
// A grid on the flow layout whose items the user drags to new places: the dragged item is
// lifted as a shadowed snapshot that follows the finger, the items below make way as soon as
// the snapshot's centre is over another item, and the content scrolls by itself while the
// snapshot is held near the top or bottom edge. A drag starts with a long press (then a pan),
// or, with long-press reordering off, with a pan that starts on an item. The collection view's
// data source and delegate decide what may move and where, and hear of every move and drag.

#include <optional>

#include "platform/uikit/animation/CADisplayLink.h"
#include "platform/uikit/scrolling/UICollectionView.h"
#include "platform/uikit/events/UIGestureRecognizer.h"

class UILongPressGestureRecognizer;
class UIPanGestureRecognizer;
class VXCollectionViewReorderableLayout;

// The collection view's data source; every method is optional (the platform's
// collectionView_canMoveItemAtIndexPath answers whether a drag may start, yes by default).
class VXCollectionViewReorderableLayoutDataSource : public UICollectionViewDataSource {
public:
    virtual bool collectionView_itemAtIndexPath_canMoveToIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& from,
                                                                   const NSIndexPath& to) {
        (void)view, (void)from, (void)to;
        return true;
    }
    virtual void collectionView_itemAtIndexPath_willMoveToIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& from,
                                                                    const NSIndexPath& to) {
        (void)view, (void)from, (void)to;
    }
    // Inside the batch update that moves the item, right after the move.
    virtual void collectionView_itemAtIndexPath_didMoveToIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& from,
                                                                   const NSIndexPath& to) {
        (void)view, (void)from, (void)to;
    }
};

// The collection view's delegate; every method is optional.
class VXCollectionViewReorderableLayoutDelegate : public UICollectionViewDelegate {
public:
    // Opacity of the dragged item's own cell while its snapshot is lifted (unanswered: 0).
    virtual std::optional<CGFloat> reorderingItemAlpha(const Ref<UICollectionView>& view) {
        (void)view;
        return std::nullopt;
    }
    virtual std::optional<UIEdgeInsets> autoScrollTrigerEdgeInsets(const Ref<UICollectionView>& view) {
        (void)view;
        return std::nullopt;
    }
    virtual std::optional<UIEdgeInsets> autoScrollTrigerPadding(const Ref<UICollectionView>& view) {
        (void)view;
        return std::nullopt;
    }
    virtual void collectionView_layout_willBeginDraggingItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                        const Ref<UICollectionViewLayout>& layout,
                                                                        const NSIndexPath& indexPath) {
        (void)view, (void)layout, (void)indexPath;
    }
    virtual void collectionView_layout_didBeginDraggingItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                       const Ref<UICollectionViewLayout>& layout,
                                                                       const NSIndexPath& indexPath) {
        (void)view, (void)layout, (void)indexPath;
    }
    virtual void collectionView_layout_willEndDraggingItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                      const Ref<UICollectionViewLayout>& layout,
                                                                      const NSIndexPath& indexPath) {
        (void)view, (void)layout, (void)indexPath;
    }
    virtual void collectionView_layout_didEndDraggingItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                     const Ref<UICollectionViewLayout>& layout,
                                                                     const NSIndexPath& indexPath) {
        (void)view, (void)layout, (void)indexPath;
    }
};

class VXCollectionViewReorderableLayout : public UICollectionViewFlowLayout, public UIGestureRecognizerDelegate {
public:
    enum AutoScrollDirection : long { AutoScrollNone = 0, AutoScrollUp = 1, AutoScrollDown = 2 };

    // The collection view's delegate and data source, as this layout's protocols.
    Ref<VXCollectionViewReorderableLayoutDelegate> delegate() const;
    void setDelegate(const Ref<VXCollectionViewReorderableLayoutDelegate>& delegate);
    Ref<VXCollectionViewReorderableLayoutDataSource> datasource() const;
    void setDatasource(const Ref<VXCollectionViewReorderableLayoutDataSource>& datasource);

    // Yes: a drag starts with a long press; no: with a pan on an item. Read at each gesture.
    bool reorderWhenLongPress = true;
    Ref<UILongPressGestureRecognizer> longPressGesture() const { return longPressGesture_; }
    Ref<UIPanGestureRecognizer> panGesture() const { return panGesture_; }
    bool setUped = false;
    std::optional<NSIndexPath> reorderingCellIndexPath;
    Ref<UIView> cellFakeView;
    CGPoint reorderingCellCenter;
    CGPoint cellFakeViewCenter;
    CGPoint panTranslation;
    // Only top and bottom are used: auto-scrolling is vertical.
    UIEdgeInsets scrollTrigerEdgeInsets = {50, 50, 50, 50};
    UIEdgeInsets scrollTrigePadding = {0, 0, 0, 0};
    Ref<CADisplayLink> displayLink;
    long autoScrollDirection = AutoScrollNone;

    // --- layout
    void prepareLayout() override;
    Ref<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const NSIndexPath& indexPath) override;
    std::vector<Ref<UICollectionViewLayoutAttributes>> layoutAttributesForElementsInRect(CGRect rect) override;
    Ref<UICollectionViewLayoutAttributes> initialLayoutAttributesForAppearingSupplementaryElementOfKind(
        const std::string& kind, const NSIndexPath& indexPath) override;
    Ref<UICollectionViewLayoutAttributes> finalLayoutAttributesForDisappearingSupplementaryElementOfKind(
        const std::string& kind, const NSIndexPath& indexPath) override;
    bool shouldInvalidateLayoutForBoundsChange(CGRect newBounds) override;

    // --- gestures
    void handleLongPressGesture(const Ref<UILongPressGestureRecognizer>& longPress);
    void handlePanGesture(const Ref<UIPanGestureRecognizer>& pan);
    bool gestureRecognizerShouldBegin(const Ref<UIGestureRecognizer>& recognizer) override;
    bool gestureRecognizer_shouldRecognizeSimultaneouslyWithGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer,
                                                                              const Ref<UIGestureRecognizer>& other) override;

    void setUpCollectionViewGesture();
    void setUpDisplayLink();
    void invalidateDisplayLink();
    // One display frame of auto-scrolling.
    void autoScroll();
    void moveItemIfNeeded();

    ~VXCollectionViewReorderableLayout() override;

private:
    // Whether a drag started.
    bool beginDrag(CGPoint location);
    void followFinger(const Ref<UIPanGestureRecognizer>& pan);
    void endDrag();
    bool longPressIsActive() const;
    void placeFakeView();
    Ref<VXCollectionViewReorderableLayout> selfRef() { return self<VXCollectionViewReorderableLayout>(); }
    Ref<UILongPressGestureRecognizer> longPressGesture_;
    Ref<UIPanGestureRecognizer> panGesture_;
    // The gesture that started the drag now held: only it ends the drag.
    enum class DragOwner { None, LongPress, Pan } dragOwner_ = DragOwner::None;
};
