/*
 * Declares the record that places one element and the base class that layouts extend. The base
 * class lays out nothing: its content size is zero, it reports no elements, and its attribute
 * lookups give null. The view's side attaches itself and calls prepareIfNeeded before asking;
 * invalidateLayout makes the next such call prepare again.
 */
#pragma once
// Where a collection view's cells and supplementary views go. A layout is prepared before
// it is asked (prepareLayout, once per invalidation), then answers the content size and the
// attributes of the elements in a rectangle. Custom layouts override these.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/scrolling/NSIndexPath.h"

class UICollectionView;

// These are C strings, so using == between two char pointers compares addresses. Keep one side a
// std::string, as the flow layout does, to compare the text.
inline constexpr const char* UICollectionElementKindSectionHeader = "UICollectionElementKindSectionHeader";
inline constexpr const char* UICollectionElementKindSectionFooter = "UICollectionElementKindSectionFooter";

typedef enum {
    UICollectionElementCategoryCell = 0,
    UICollectionElementCategorySupplementaryView = 1,
    UICollectionElementCategoryDecorationView = 2,
} UICollectionElementCategory;

class UICollectionViewLayoutAttributes : public NSObject {
public:
    static Ref<UICollectionViewLayoutAttributes> layoutAttributesForCellWithIndexPath(const NSIndexPath& indexPath);
    static Ref<UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryViewOfKind(const std::string& kind,
                                                                                            const NSIndexPath& indexPath);
    NSIndexPath indexPath;
    CGRect frame = CGRectZero;
    // The centre and size are derived from frame, the only stored geometry, so they cannot drift
    // apart from it.
    CGPoint center() const { return {CGRectGetMidX(frame), CGRectGetMidY(frame)}; }
    void setCenter(CGPoint c) { frame.origin = {c.x - frame.size.width / 2, c.y - frame.size.height / 2}; }
    CGSize size() const { return frame.size; }
    void setSize(CGSize s) {
        // The centre is read before the size changes, so the frame grows around its middle: 50 by
        // 50 at the origin, set to 100 by 100, moves to (-25, -25).
        CGPoint c = center();
        frame.size = s;
        setCenter(c);
    }
    CGAffineTransform transform = CGAffineTransformIdentity;
    CGFloat alpha = 1;
    long zIndex = 0;
    bool hidden = false;
    UICollectionElementCategory representedElementCategory = UICollectionElementCategoryCell;
    // The kind of a supplementary view; empty for a cell.
    std::string representedElementKind;

    Ref<UICollectionViewLayoutAttributes> copy() const;
};

class UICollectionViewLayout : public NSObject {
public:
    // Null when no view was attached or the view is gone, so callers have to check it.
    Ref<UICollectionView> collectionView() const { return collectionView_.lock(); }

    virtual void prepareLayout() {}
    virtual CGSize collectionViewContentSize() { return CGSizeZero; }
    virtual std::vector<Ref<UICollectionViewLayoutAttributes>> layoutAttributesForElementsInRect(CGRect rect) {
        (void)rect;
        return {};
    }
    virtual Ref<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const NSIndexPath& indexPath) {
        (void)indexPath;
        return nullptr;
    }
    virtual Ref<UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryViewOfKind(const std::string& kind,
                                                                                             const NSIndexPath& indexPath) {
        (void)kind, (void)indexPath;
        return nullptr;
    }
    virtual Ref<UICollectionViewLayoutAttributes> initialLayoutAttributesForAppearingSupplementaryElementOfKind(
        const std::string& kind, const NSIndexPath& indexPath) {
        (void)kind, (void)indexPath;
        return nullptr;
    }
    virtual Ref<UICollectionViewLayoutAttributes> finalLayoutAttributesForDisappearingSupplementaryElementOfKind(
        const std::string& kind, const NSIndexPath& indexPath) {
        (void)kind, (void)indexPath;
        return nullptr;
    }
    virtual bool shouldInvalidateLayoutForBoundsChange(CGRect newBounds) {
        (void)newBounds;
        // By default a bounds change does not call for a new layout. A layout whose frames depend
        // on the view's size has to override this, as the flow layout does.
        return false;
    }
    virtual CGPoint targetContentOffsetForProposedContentOffset(CGPoint proposed) { return proposed; }
    // The layout is prepared again before it is next asked.
    virtual void invalidateLayout();

    // The collection view's side.
    void attach(const Ref<UICollectionView>& view) { collectionView_ = view; }
    // Prepares the layout if it was invalidated.
    void prepareIfNeeded();
    bool isPrepared() const { return prepared_; }

private:
    // Weak because the view holds its layout strongly; a strong reference back would keep both
    // alive for ever.
    Weak<UICollectionView> collectionView_;
    // Starts false, so the first prepareIfNeeded prepares. It is private, so an override of
    // invalidateLayout has to call the base version, or prepareLayout is not run again.
    bool prepared_ = false;
};
