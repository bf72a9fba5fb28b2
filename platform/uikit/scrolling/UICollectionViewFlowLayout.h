/*
 * Declares the grid's settings, the delegate questions that can replace them, and the stored
 * result of a layout pass. prepareLayout computes the frames in one pass; the query methods only
 * read what it stored, so they are of use only after it has run. The settings are plain fields, so
 * changing one on a prepared layout shows no effect until invalidateLayout is called and the
 * layout is prepared again.
 */
#pragma once
// The grid layout: items in lines (rows when scrolling vertically), each line as full as
// the section's width allows. The space a line has left is shared out between its items
// (a line of one item centres it); items sit centred across their line. Headers and
// footers take the reference size across the whole width.

#include <vector>

#include "platform/uikit/scrolling/UICollectionViewLayout.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class UICollectionViewFlowLayout;

// The direction also decides how sizes and insets are read. Vertical lines fill the width and
// stack downwards; horizontal lines fill the height and stack to the right.
typedef enum {
    UICollectionViewScrollDirectionVertical = 0,
    UICollectionViewScrollDirectionHorizontal = 1,
} UICollectionViewScrollDirection;

// Answered by the collection view's delegate; unanswered values come from the layout.
class UICollectionViewDelegateFlowLayout {
public:
    virtual ~UICollectionViewDelegateFlowLayout() = default;
    virtual std::optional<CGSize> collectionView_layout_sizeForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                               const Ref<UICollectionViewLayout>& layout,
                                                                               const NSIndexPath& indexPath) {
        (void)view, (void)layout, (void)indexPath;
        // No answer differs from a zero answer: nullopt keeps the layout's itemSize, while
        // CGSizeZero replaces it.
        return std::nullopt;
    }
    virtual std::optional<UIEdgeInsets> collectionView_layout_insetForSectionAtIndex(const Ref<UICollectionView>& view,
                                                                                     const Ref<UICollectionViewLayout>& layout,
                                                                                     long section) {
        (void)view, (void)layout, (void)section;
        return std::nullopt;
    }
    virtual std::optional<CGFloat> collectionView_layout_minimumLineSpacingForSectionAtIndex(
        const Ref<UICollectionView>& view, const Ref<UICollectionViewLayout>& layout, long section) {
        (void)view, (void)layout, (void)section;
        return std::nullopt;
    }
    virtual std::optional<CGFloat> collectionView_layout_minimumInteritemSpacingForSectionAtIndex(
        const Ref<UICollectionView>& view, const Ref<UICollectionViewLayout>& layout, long section) {
        (void)view, (void)layout, (void)section;
        return std::nullopt;
    }
    virtual std::optional<CGSize> collectionView_layout_referenceSizeForHeaderInSection(const Ref<UICollectionView>& view,
                                                                                        const Ref<UICollectionViewLayout>& layout,
                                                                                        long section) {
        (void)view, (void)layout, (void)section;
        return std::nullopt;
    }
    virtual std::optional<CGSize> collectionView_layout_referenceSizeForFooterInSection(const Ref<UICollectionView>& view,
                                                                                        const Ref<UICollectionViewLayout>& layout,
                                                                                        long section) {
        (void)view, (void)layout, (void)section;
        return std::nullopt;
    }
};

class UICollectionViewFlowLayout : public UICollectionViewLayout {
public:
    CGSize itemSize = {50, 50};
    // Added between the lines of a section, not before the first or after the last: three lines of
    // 50 with a spacing of 10 take 170.
    CGFloat minimumLineSpacing = 10;
    // Decides how many items fit in a line; the gap used may be wider. With 320 of room and items
    // 50 wide, five fit (290, while six need 350), and the gap becomes (320 - 250) / 4 = 17.5.
    CGFloat minimumInteritemSpacing = 10;
    // Surrounds the items only. The header lies before it and the footer after it, and neither is
    // narrowed by it.
    UIEdgeInsets sectionInset = UIEdgeInsetsZero;
    UICollectionViewScrollDirection scrollDirection = UICollectionViewScrollDirectionVertical;
    // Only the extent along the scroll direction is used: the height when scrolling vertically,
    // the width when scrolling horizontally.
    CGSize headerReferenceSize = CGSizeZero;
    CGSize footerReferenceSize = CGSizeZero;

    void prepareLayout() override;
    CGSize collectionViewContentSize() override;
    std::vector<Ref<UICollectionViewLayoutAttributes>> layoutAttributesForElementsInRect(CGRect rect) override;
    Ref<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const NSIndexPath& indexPath) override;
    Ref<UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryViewOfKind(const std::string& kind,
                                                                                     const NSIndexPath& indexPath) override;
    bool shouldInvalidateLayoutForBoundsChange(CGRect newBounds) override;

private:
    // Indexed by section, then by item. The headers and footers below have one entry for each
    // section, even at size zero, so one section index serves all three.
    std::vector<std::vector<Ref<UICollectionViewLayoutAttributes>>> items_;
    std::vector<Ref<UICollectionViewLayoutAttributes>> headers_, footers_;
    CGSize contentSize_;
    // The bounds size used by the last pass. Scrolling moves the bounds origin and leaves the size
    // alone, so comparing sizes avoids a new pass on each scroll step.
    CGSize preparedFor_;
};
