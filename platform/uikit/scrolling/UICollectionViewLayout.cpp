/*
 * Implements the attribute records, the prepare-once rule of the base layout and the flow layout's
 * placement of items. Invalidating clears a flag, and the next prepareIfNeeded sets it and runs
 * prepareLayout, which asks the view for counts and its delegate for sizes and spacing. Queries
 * then answer from the stored frames. They hand out the stored attribute objects and not copies,
 * so a caller that wants to alter one should call copy() first.
 */
#include "platform/uikit/scrolling/UICollectionViewLayout.h"

#include "platform/uikit/scrolling/UICollectionView.h"

Ref<UICollectionViewLayoutAttributes> UICollectionViewLayoutAttributes::layoutAttributesForCellWithIndexPath(
    const NSIndexPath& indexPath) {
    auto a = make<UICollectionViewLayoutAttributes>();
    a->indexPath = indexPath;
    return a;
}

Ref<UICollectionViewLayoutAttributes> UICollectionViewLayoutAttributes::layoutAttributesForSupplementaryViewOfKind(
    const std::string& kind, const NSIndexPath& indexPath) {
    auto a = make<UICollectionViewLayoutAttributes>();
    a->indexPath = indexPath;
    a->representedElementCategory = UICollectionElementCategorySupplementaryView;
    a->representedElementKind = kind;
    return a;
}

// Copies field by field, so a field added to the class must be added here as well. The result is
// of the base type, so a subclass's own fields are not carried over.
Ref<UICollectionViewLayoutAttributes> UICollectionViewLayoutAttributes::copy() const {
    auto a = make<UICollectionViewLayoutAttributes>();
    a->indexPath = indexPath;
    a->frame = frame;
    a->transform = transform;
    a->alpha = alpha;
    a->zIndex = zIndex;
    a->hidden = hidden;
    a->representedElementCategory = representedElementCategory;
    a->representedElementKind = representedElementKind;
    return a;
}

void UICollectionViewLayout::invalidateLayout() {
    // Only marks the layout as stale; the old frames stay readable until it is prepared again. The
    // view may be absent, as the layout refers to it weakly.
    prepared_ = false;
    if (auto view = collectionView()) view->setNeedsLayout();
}

void UICollectionViewLayout::prepareIfNeeded() {
    if (prepared_) return;
    // Set before the call, so that a nested prepareIfNeeded during preparation returns at once
    // instead of recursing. An invalidation made during preparation clears the flag again and is
    // therefore not lost.
    prepared_ = true;
    prepareLayout();
}

// --- flow layout

void UICollectionViewFlowLayout::prepareLayout() {
    // Cleared before the view is looked up, so a layout without a view answers as empty and not
    // with old frames.
    items_.clear();
    headers_.clear();
    footers_.clear();
    contentSize_ = CGSizeZero;
    auto view = collectionView();
    if (!view) return;
    preparedFor_ = view->bounds().size;
    auto delegate = view->collectionDelegate().lock();
    // The this-> is needed: within its own initializer, the plain name self already means the new
    // variable and not the member function.
    auto self = this->self<UICollectionViewLayout>();
    const bool vertical = scrollDirection == UICollectionViewScrollDirectionVertical;
    // Work in (along, across) coordinates: across is the direction lines fill.
    auto across = [&](CGSize s) { return vertical ? s.width : s.height; };
    auto along = [&](CGSize s) { return vertical ? s.height : s.width; };
    // Turns (along, across) values back into a rectangle. rect(100, 0, 50, 320) is x 0, y 100, 320
    // by 50 when vertical, and x 100, y 0, 50 by 320 when horizontal.
    auto rect = [&](CGFloat a, CGFloat c, CGFloat alongSize, CGFloat acrossSize) {
        return vertical ? CGRectMake(c, a, acrossSize, alongSize) : CGRectMake(a, c, alongSize, acrossSize);
    };
    const CGFloat width = across(view->bounds().size);
    CGFloat position = 0;
    long sections = view->numberOfSections();
    for (long s = 0; s < sections; ++s) {
        UIEdgeInsets inset = sectionInset;
        CGFloat lineSpacing = minimumLineSpacing, itemSpacing = minimumInteritemSpacing;
        CGSize header = headerReferenceSize, footer = footerReferenceSize;
        if (delegate) {
            if (auto v = delegate->collectionView_layout_insetForSectionAtIndex(view, self, s)) inset = *v;
            if (auto v = delegate->collectionView_layout_minimumLineSpacingForSectionAtIndex(view, self, s)) lineSpacing = *v;
            if (auto v = delegate->collectionView_layout_minimumInteritemSpacingForSectionAtIndex(view, self, s))
                itemSpacing = *v;
            if (auto v = delegate->collectionView_layout_referenceSizeForHeaderInSection(view, self, s)) header = *v;
            if (auto v = delegate->collectionView_layout_referenceSizeForFooterInSection(view, self, s)) footer = *v;
        }
        // before and after are the inset sides met along the scroll direction; start and end are
        // the sides at the two ends of a line.
        const CGFloat before = vertical ? inset.top : inset.left, after = vertical ? inset.bottom : inset.right;
        const CGFloat start = vertical ? inset.left : inset.top, end = vertical ? inset.right : inset.bottom;
        auto headerAttributes = UICollectionViewLayoutAttributes::layoutAttributesForSupplementaryViewOfKind(
            UICollectionElementKindSectionHeader, NSIndexPath(0, s));
        headerAttributes->frame = rect(position, 0, along(header), width);
        headers_.push_back(headerAttributes);
        position += along(header) + before;

        std::vector<Ref<UICollectionViewLayoutAttributes>> items;
        long count = view->numberOfItemsInSection(s);
        std::vector<CGSize> sizes;
        for (long i = 0; i < count; ++i) {
            CGSize size = itemSize;
            if (delegate)
                if (auto v = delegate->collectionView_layout_sizeForItemAtIndexPath(view, self, NSIndexPath(i, s))) size = *v;
            // Each size is asked for once and kept, because the line loop below reads it several
            // times while measuring and placing.
            sizes.push_back(size);
        }
        const CGFloat room = width - start - end;
        long i = 0;
        bool firstLine = true;
        while (i < count) {
            // Fill one line.
            long first = i;
            // The first item is taken without a width test, so an item wider than the room still
            // gets a line of its own and the loop always moves on.
            CGFloat used = across(sizes[i]);
            CGFloat thickness = along(sizes[i]);
            ++i;
            // The small tolerance absorbs rounding, so items that fill the line exactly stay on
            // it: three items of 100 with a spacing of 10 fit in a room of 320.
            while (i < count && used + itemSpacing + across(sizes[i]) <= room + 1e-9) {
                used += itemSpacing + across(sizes[i]);
                thickness = std::max(thickness, along(sizes[i]));
                ++i;
            }
            if (!firstLine) position += lineSpacing;
            firstLine = false;
            long n = i - first;
            CGFloat sum = 0;
            for (long k = first; k < i; ++k) sum += across(sizes[k]);
            // The first and last items touch the insets and the space left goes between them. This
            // holds for a short last line too: two items of 50 in a room of 320 stand 220 apart.
            CGFloat gap = n > 1 ? (room - sum) / (n - 1) : 0;
            // A lone item has no gap to widen, so it is centred: 50 wide in a room of 320, it
            // begins 135 after the start inset.
            CGFloat c = n == 1 ? start + (room - sum) / 2 : start;
            for (long k = first; k < i; ++k) {
                auto a = UICollectionViewLayoutAttributes::layoutAttributesForCellWithIndexPath(NSIndexPath(k, s));
                a->frame = rect(position + (thickness - along(sizes[k])) / 2, c, along(sizes[k]), across(sizes[k]));
                items.push_back(a);
                c += across(sizes[k]) + gap;
            }
            position += thickness;
        }
        position += after;
        auto footerAttributes = UICollectionViewLayoutAttributes::layoutAttributesForSupplementaryViewOfKind(
            UICollectionElementKindSectionFooter, NSIndexPath(0, s));
        footerAttributes->frame = rect(position, 0, along(footer), width);
        footers_.push_back(footerAttributes);
        position += along(footer);
        items_.push_back(std::move(items));
    }
    // By now position has passed the last footer, so it is the full length along the scroll
    // direction.
    contentSize_ = vertical ? CGSizeMake(width, position) : CGSizeMake(position, width);
}

CGSize UICollectionViewFlowLayout::collectionViewContentSize() { return contentSize_; }

std::vector<Ref<UICollectionViewLayoutAttributes>> UICollectionViewFlowLayout::layoutAttributesForElementsInRect(CGRect rect) {
    std::vector<Ref<UICollectionViewLayoutAttributes>> out;
    for (size_t s = 0; s < items_.size(); ++s) {
        auto hit = [&](const Ref<UICollectionViewLayoutAttributes>& a) {
            // Elements without an area are left out, so a header with a zero reference size is not
            // reported.
            return a->frame.size.width > 0 && a->frame.size.height > 0 && CGRectIntersectsRect(a->frame, rect);
        };
        if (hit(headers_[s])) out.push_back(headers_[s]);
        for (const auto& a : items_[s])
            if (hit(a)) out.push_back(a);
        if (hit(footers_[s])) out.push_back(footers_[s]);
    }
    return out;
}

Ref<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(const NSIndexPath& p) {
    // A path outside the stored sections or items gives null, as does any path before the first
    // preparation, when items_ is empty.
    if (p.section < 0 || p.section >= static_cast<long>(items_.size()) || p.item < 0 ||
        p.item >= static_cast<long>(items_[p.section].size()))
        return nullptr;
    return items_[p.section][p.item];
}

Ref<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForSupplementaryViewOfKind(
    const std::string& kind, const NSIndexPath& p) {
    // headers_ and footers_ grow together in prepareLayout, so one range check covers both.
    if (p.section < 0 || p.section >= static_cast<long>(headers_.size())) return nullptr;
    if (kind == UICollectionElementKindSectionHeader) return headers_[p.section];
    if (kind == UICollectionElementKindSectionFooter) return footers_[p.section];
    return nullptr;
}

bool UICollectionViewFlowLayout::shouldInvalidateLayoutForBoundsChange(CGRect newBounds) {
    return newBounds.size != preparedFor_;
}
