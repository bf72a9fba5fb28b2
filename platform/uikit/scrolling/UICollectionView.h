/*
 * Declares the data source and delegate interfaces and the scroll view that connects them to a
 * layout object. Control runs both ways: the view owns the layout, and the layout reads section
 * counts, item counts and delegate answers back through the view while it prepares. Elements on
 * screen are kept in maps keyed by index path, next to queues of views for reuse and factories
 * that make new ones. An identifier has to be registered before it is dequeued. The data source
 * and the delegate are held weakly, so their owner must keep them alive.
 */
#pragma once
// A scroll view of cells placed by a layout. Cells (and supplementary views) are made only
// for the elements whose frames meet the visible rectangle, during layout, and reused by
// identifier. Reloads and updates take effect at once; updates are checked against the
// data source's new counts like a table's.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/uikit/scrolling/NSIndexPath.h"
#include "platform/uikit/scrolling/UICollectionViewCell.h"
#include "platform/uikit/scrolling/UICollectionViewFlowLayout.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/scrolling/UITableView.h"  // NSInternalInconsistencyException

// Declared ahead because the two interfaces below name the view in their parameters, while the
// view in turn holds references to both of them.
class UICollectionView;

// Only the item count and the cell must be supplied. The other methods have defaults: one section,
// no supplementary views, items that may be moved, and a move that changes nothing.
class UICollectionViewDataSource {
public:
    virtual ~UICollectionViewDataSource() = default;
    virtual long numberOfSectionsInCollectionView(const Ref<UICollectionView>& view) {
        (void)view;
        return 1;
    }
    virtual long collectionView_numberOfItemsInSection(const Ref<UICollectionView>& view, long section) = 0;
    virtual Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                            const NSIndexPath& indexPath) = 0;
    virtual Ref<UICollectionReusableView> collectionView_viewForSupplementaryElementOfKind_atIndexPath(
        const Ref<UICollectionView>& view, const std::string& kind, const NSIndexPath& indexPath) {
        (void)view, (void)kind, (void)indexPath;
        // The flow layout's reference sizes start at zero and it reports only elements whose
        // frames have an area, so this default suits a flow layout left at its defaults. Once
        // headers or footers get a size, the data source needs to override it.
        return nullptr;
    }
    virtual bool collectionView_canMoveItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& indexPath) {
        (void)view, (void)indexPath;
        return true;
    }
    // The default leaves the model alone, so a data source that allows reordering has to override
    // this, or its model keeps the old order after a drag.
    virtual void collectionView_moveItemAtIndexPath_toIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& from,
                                                                const NSIndexPath& to) {
        (void)view, (void)from, (void)to;
    }
};

// UIScrollViewDelegate is a virtual base, so a class that reaches it by several virtual paths
// still holds one copy and converts to it without ambiguity. The flow layout's sizing questions
// belong to the same object, which is how prepareLayout can ask them through collectionDelegate().
class UICollectionViewDelegate : public virtual UIScrollViewDelegate, public UICollectionViewDelegateFlowLayout {
public:
    virtual bool collectionView_shouldHighlightItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& p) {
        (void)view, (void)p;
        return true;
    }
    virtual bool collectionView_shouldSelectItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& p) {
        (void)view, (void)p;
        return true;
    }
    virtual void collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& p) {
        (void)view, (void)p;
    }
    virtual void collectionView_didDeselectItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& p) {
        (void)view, (void)p;
    }
    virtual void collectionView_willDisplayCell_forItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                   const Ref<UICollectionViewCell>& cell, const NSIndexPath& p) {
        (void)view, (void)cell, (void)p;
    }
    virtual void collectionView_didEndDisplayingCell_forItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                        const Ref<UICollectionViewCell>& cell,
                                                                        const NSIndexPath& p) {
        (void)view, (void)cell, (void)p;
    }
};

class UICollectionView : public UIScrollView {
public:
    UICollectionView(CGRect frame, Ref<UICollectionViewLayout> layout);
    void didInit() override;

    Weak<UICollectionViewDataSource> dataSource() const { return dataSource_; }
    void setDataSource(const Weak<UICollectionViewDataSource>& dataSource);
    Weak<UICollectionViewDelegate> collectionDelegate() const { return collectionDelegate_; }
    void setDelegate(const Weak<UICollectionViewDelegate>& delegate);
    // UIScrollViewDelegate is a virtual base of UICollectionViewDelegate, so getting from this
    // argument to the richer type takes a dynamic cast; a static one does not compile.
    void setDelegate(const Weak<UIScrollViewDelegate>& delegate) override;
    // A Ref to a delegate class converts equally well to both Weak types above, which would make
    // the call ambiguous. This overload matches exactly and picks the collection view's delegate
    // type. Only a weak reference is passed on, so a delegate made just for the call is gone after
    // it.
    template <class T>
    requires std::is_base_of_v<UICollectionViewDelegate, T>
    void setDelegate(const Ref<T>& delegate) {
        setDelegate(Weak<UICollectionViewDelegate>(std::static_pointer_cast<UICollectionViewDelegate>(delegate)));
    }

    // The reference names the view's own field and shows the new layout after a change, so copy
    // the Ref to hold on to the old one.
    const Ref<UICollectionViewLayout>& collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(const Ref<UICollectionViewLayout>& layout);
    // A plain field: assigning it runs no view code and does not by itself add the view as a
    // subview.
    Ref<UIView> backgroundView;
    // Plain fields too, so turning selection off does not by itself clear what is already
    // selected.
    bool allowsSelection = true;
    bool allowsMultipleSelection = false;

    // Registering an identifier again replaces its earlier factory. Cells already made are not
    // touched.
    template <class Cell> void registerClass(const std::string& identifier) {
        cellFactories_[identifier] = [] { return std::static_pointer_cast<UICollectionViewCell>(make<Cell>()); };
    }
    template <class View> void registerClassForSupplementaryViewOfKind(const std::string& kind, const std::string& identifier) {
        // The newline keeps the two parts of the key apart: kind "ab" with identifier "c" and kind
        // "a" with identifier "bc" would both give "abc" if simply joined.
        viewFactories_[kind + "\n" + identifier] = [] {
            return std::static_pointer_cast<UICollectionReusableView>(make<View>());
        };
    }
    // Never nil: an identifier with no registered class raises.
    Ref<UICollectionViewCell> dequeueReusableCellWithReuseIdentifier(const std::string& identifier, const NSIndexPath& indexPath);
    Ref<UICollectionReusableView> dequeueReusableSupplementaryViewOfKind(const std::string& kind, const std::string& identifier,
                                                                         const NSIndexPath& indexPath);

    void reloadData();
    // The flow layout calls this and numberOfItemsInSection from prepareLayout, so both have to be
    // answerable while a layout is being prepared.
    long numberOfSections();
    long numberOfItemsInSection(long section);

    Ref<UICollectionViewCell> cellForItemAtIndexPath(const NSIndexPath& indexPath);
    std::vector<Ref<UICollectionViewCell>> visibleCells();
    std::vector<NSIndexPath> indexPathsForVisibleItems();
    Ref<UICollectionReusableView> supplementaryViewForElementKind(const std::string& kind, const NSIndexPath& indexPath);
    std::optional<NSIndexPath> indexPathForItemAtPoint(CGPoint point);
    std::optional<NSIndexPath> indexPathForCell(const Ref<UICollectionViewCell>& cell);
    Ref<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const NSIndexPath& indexPath);

    // --- updates (one batch; the block changes the model and calls the operations)
    void performBatchUpdates(const std::function<void()>& updates, const std::function<void(bool)>& completion = {});
    void insertItemsAtIndexPaths(const std::vector<NSIndexPath>& paths);
    void deleteItemsAtIndexPaths(const std::vector<NSIndexPath>& paths);
    void reloadItemsAtIndexPaths(const std::vector<NSIndexPath>& paths);
    void moveItemAtIndexPath(const NSIndexPath& from, const NSIndexPath& to);
    void insertSections(const std::vector<long>& sections);
    void deleteSections(const std::vector<long>& sections);
    void reloadSections(const std::vector<long>& sections);

    // --- selection
    std::vector<NSIndexPath> indexPathsForSelectedItems() const;
    void selectItemAtIndexPath(const std::optional<NSIndexPath>& indexPath, bool animated);
    void deselectItemAtIndexPath(const NSIndexPath& indexPath, bool animated);
    // The user's tap on an item (the harness calls this).
    bool userTapItemAtIndexPath(const NSIndexPath& indexPath);

    // --- interactive movement (drag to reorder)
    bool beginInteractiveMovementForItemAtIndexPath(const NSIndexPath& indexPath);
    // The dragged item takes the place of the item under the point.
    void updateInteractiveMovementTargetPosition(CGPoint point);
    // Tells the data source the move and keeps the new order.
    void endInteractiveMovement();
    // Puts the item back.
    void cancelInteractiveMovement();

    void layoutSubviews() override;
    void setFrame(CGRect frame) override;

private:
    // One recorded update. The kind has no initializer, so a Change declared without braces or a
    // value starts with an indeterminate kind.
    struct Change {
        enum Kind { Insert, Delete, Reload, Move, InsertSections, DeleteSections, ReloadSections } kind;
        std::vector<NSIndexPath> items;
        std::vector<long> sections;
        NSIndexPath to;
    };
    // Data source and delegate methods take a Ref to the view, so calls from inside the view need
    // this shared reference instead of the raw this pointer.
    Ref<UICollectionView> selfRef() { return self<UICollectionView>(); }
    void ensureData();
    std::vector<long> askCounts();
    void prepare();
    void tile();
    void recycleAll();
    void enqueue(const Ref<UICollectionReusableView>& view, const std::string& key);
    void change(Change c);
    // Takes the list by value, so operations recorded in pending_ while it runs cannot alter the
    // list being worked through.
    void apply(std::vector<Change> changes);

    Ref<UICollectionViewLayout> layout_;
    Weak<UICollectionViewDataSource> dataSource_;
    Weak<UICollectionViewDelegate> collectionDelegate_;
    // Starts true because counts_ is empty in a new view and there is nothing to lay out from yet.
    bool needsReload_ = true;
    std::vector<long> counts_;
    // Ordered by NSIndexPath's less-than, so a walk over the map meets cells in path order and not
    // in the order they came on screen.
    std::map<NSIndexPath, Ref<UICollectionViewCell>> visible_;
    // The kind is part of the key because paths alone collide: the flow layout gives the header
    // and the footer of section s the same path, NSIndexPath(0, s).
    std::map<std::pair<std::string, NSIndexPath>, Ref<UICollectionReusableView>> visibleViews_;
    std::map<std::string, std::vector<Ref<UICollectionReusableView>>> queues_;
    std::map<std::string, std::function<Ref<UICollectionViewCell>()>> cellFactories_;
    std::map<std::string, std::function<Ref<UICollectionReusableView>()>> viewFactories_;
    // Paths name positions, not items: after an insert at item 0, the item that was at
    // NSIndexPath(2, 0) is at NSIndexPath(3, 0), so updates must remap what is stored here. A
    // vector does not refuse duplicates, so code that adds a path has to check for it first.
    std::vector<NSIndexPath> selected_;
    int batchDepth_ = 0;
    std::vector<Change> pending_;
    // Two places are needed because a finished move is reported to the data source with a from and
    // a to, and a cancelled one has to find its way back.
    std::optional<NSIndexPath> movingFrom_, movingAt_;
    bool tiling_ = false;
};
