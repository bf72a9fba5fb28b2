/*
 * Shows the items and supplementary views that the layout places inside the current bounds, and
 * recycles the rest through queues keyed by identifier. Data flows one way: counts from the data
 * source are cached, the layout prepares from them, and each layout pass then matches the shown
 * views to the attributes the layout returns. Reloads and batch updates drop the shown views and
 * let the next pass ask for them again. Selection is held as index paths apart from the cells, so
 * it survives scrolling but not a reload or an update.
 */
#include "platform/uikit/scrolling/UICollectionView.h"

#include <algorithm>

namespace {
// Only builds the message; apply() decides when the counts disagree.
std::string itemsMismatch(long section, long after, long before, long inserted, long deleted) {
    return "Invalid update: invalid number of items in section " + std::to_string(section) +
           ".  The number of items contained in an existing section after the update (" + std::to_string(after) +
           ") must be equal to the number of items contained in that section before the update (" + std::to_string(before) +
           "), plus or minus the number of items inserted or deleted from that section (" + std::to_string(inserted) +
           " inserted, " + std::to_string(deleted) + " deleted).";
}
// Suffix of the queue key for cells: identifier "photo" queues under "photo\ncell", while
// supplementary views queue under their kind, a newline and their identifier.
const std::string kCellKey = "\ncell";
}  // namespace

// A null layout is replaced by a flow layout, so the other methods can use layout_ without a
// check.
UICollectionView::UICollectionView(CGRect frame, Ref<UICollectionViewLayout> layout)
    : UIScrollView(frame),
      layout_(layout ? std::move(layout) : make<UICollectionViewFlowLayout>()) {}

void UICollectionView::didInit() {
    UIScrollView::didInit();
    // Attaching hands out a Ref to this view, which cannot exist yet while the constructor runs.
    layout_->attach(selfRef());
}

void UICollectionView::setDataSource(const Weak<UICollectionViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    // The new source may report quite different items, so shown cells and selection are dropped.
    // It is asked for its counts when they are next needed.
    reloadData();
}

void UICollectionView::setDelegate(const Weak<UICollectionViewDelegate>& delegate) {
    collectionDelegate_ = delegate;
    // The same object also becomes the scroll view's delegate, so scrolling and collection
    // callbacks reach one receiver.
    if (auto d = delegate.lock()) UIScrollView::setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(d));
    else UIScrollView::setDelegate(Weak<UIScrollViewDelegate>());
    layout_->invalidateLayout();
}

void UICollectionView::setDelegate(const Weak<UIScrollViewDelegate>& delegate) {
    // An object that is only a scroll view delegate leaves collectionDelegate_ null: it goes on
    // receiving scrolling callbacks, and the collection callbacks are skipped.
    collectionDelegate_ = std::dynamic_pointer_cast<UICollectionViewDelegate>(delegate.lock());
    UIScrollView::setDelegate(delegate);
    layout_->invalidateLayout();
}

void UICollectionView::setCollectionViewLayout(const Ref<UICollectionViewLayout>& layout) {
    if (!layout) return;
    layout_ = layout;
    layout_->attach(selfRef());
    layout_->invalidateLayout();
    // The shown cells carry the old layout's attributes. Counts and selection are kept, because
    // the data has not changed.
    recycleAll();
}

void UICollectionView::setFrame(CGRect frame) {
    CGRect old = bounds();
    UIScrollView::setFrame(frame);
    // Only a change of size is put to the layout; moving the frame without resizing it keeps the
    // prepared layout.
    if (bounds().size != old.size && layout_->shouldInvalidateLayoutForBoundsChange(bounds())) layout_->invalidateLayout();
}

// --- reuse

void UICollectionView::enqueue(const Ref<UICollectionReusableView>& view, const std::string& key) {
    // Detached first, so a view waiting in a queue has no superview when tile() adds it again; the
    // queue's reference keeps it alive meanwhile.
    view->removeFromSuperview();
    queues_[key].push_back(view);
}

Ref<UICollectionViewCell> UICollectionView::dequeueReusableCellWithReuseIdentifier(const std::string& identifier,
                                                                                   const NSIndexPath& indexPath) {
    // The cell comes with the item's layout attributes applied, so the data source configures
    // it at the item's size.
    auto sized = [&](const Ref<UICollectionViewCell>& cell) {
        if (auto a = layout_ ? layout_->layoutAttributesForItemAtIndexPath(indexPath) : nullptr) cell->applyLayoutAttributes(a);
        return cell;
    };
    // The most recently queued cell is taken first. The factory is looked up only when the queue
    // is empty, so an unregistered identifier throws at that point.
    auto& queue = queues_[identifier + kCellKey];
    if (!queue.empty()) {
        auto cell = std::static_pointer_cast<UICollectionViewCell>(queue.back());
        queue.pop_back();
        // Runs before the attributes are applied, so that resetting the cell cannot undo them.
        cell->prepareForReuse();
        return sized(cell);
    }
    auto factory = cellFactories_.find(identifier);
    if (factory == cellFactories_.end())
        throw NSInternalInconsistencyException("could not dequeue a view of kind: UICollectionElementKindCell with identifier " +
                                               identifier + " - must register a nib or a class for the identifier");
    auto cell = factory->second();
    // enqueue() callers build the queue key from this identifier; a cell without one would be
    // queued under "\ncell" and not be found by its identifier again.
    cell->reuseIdentifier_ = identifier;
    return sized(cell);
}

Ref<UICollectionReusableView> UICollectionView::dequeueReusableSupplementaryViewOfKind(const std::string& kind,
                                                                                       const std::string& identifier,
                                                                                       const NSIndexPath& indexPath) {
    auto sized = [&](const Ref<UICollectionReusableView>& view) {
        if (auto a = layout_ ? layout_->layoutAttributesForSupplementaryViewOfKind(kind, indexPath) : nullptr)
            view->applyLayoutAttributes(a);
        return view;
    };
    // One key serves both the queue and the factory, so the same identifier registered for two
    // kinds gives two separate pools.
    std::string key = kind + "\n" + identifier;
    auto& queue = queues_[key];
    if (!queue.empty()) {
        auto view = queue.back();
        queue.pop_back();
        view->prepareForReuse();
        return sized(view);
    }
    auto factory = viewFactories_.find(key);
    if (factory == viewFactories_.end())
        throw NSInternalInconsistencyException("could not dequeue a view of kind: " + kind + " with identifier " + identifier +
                                               " - must register a nib or a class for the identifier");
    auto view = factory->second();
    view->reuseIdentifier_ = identifier;
    return sized(view);
}

// --- data

std::vector<long> UICollectionView::askCounts() {
    // Leaves counts_ alone, so that apply() can compare the new answer with the old one. No data
    // source gives no sections, and negative answers become 0: two sections answering 3 and -1
    // give {3, 0}.
    std::vector<long> counts;
    auto ds = dataSource_.lock();
    if (!ds) return counts;
    long n = std::max(0L, ds->numberOfSectionsInCollectionView(selfRef()));
    for (long s = 0; s < n; ++s) counts.push_back(std::max(0L, ds->collectionView_numberOfItemsInSection(selfRef(), s)));
    return counts;
}

void UICollectionView::ensureData() {
    if (!needsReload_) return;
    // Cleared before the data source is asked: if it calls back into numberOfSections(), it gets
    // the present counts_ instead of starting the question again without end.
    needsReload_ = false;
    counts_ = askCounts();
    layout_->invalidateLayout();
}

void UICollectionView::recycleAll() {
    auto d = collectionDelegate_.lock();
    // The map is emptied before the delegate hears of any cell, so a callback that looks at or
    // changes visible_ does not disturb this loop.
    auto shown = std::move(visible_);
    visible_.clear();
    for (auto& [path, cell] : shown) {
        enqueue(cell, cell->reuseIdentifier().value_or("") + kCellKey);
        if (d) d->collectionView_didEndDisplayingCell_forItemAtIndexPath(selfRef(), cell, path);
    }
    for (auto& [key, view] : visibleViews_) enqueue(view, key.first + "\n" + view->reuseIdentifier().value_or(""));
    visibleViews_.clear();
    setNeedsLayout();
}

// Only marks the data as stale. The counts are read by the next ensureData(), so several reloads
// in a row cost one round of questions. The delegate is not told about the lost selection.
void UICollectionView::reloadData() {
    recycleAll();
    selected_.clear();
    needsReload_ = true;
    setNeedsLayout();
}

long UICollectionView::numberOfSections() {
    ensureData();
    return static_cast<long>(counts_.size());
}

long UICollectionView::numberOfItemsInSection(long section) {
    ensureData();
    // A section outside the known range, negative ones included, has 0 items.
    return section >= 0 && section < static_cast<long>(counts_.size()) ? counts_[section] : 0;
}

void UICollectionView::prepare() {
    // The counts must come first: reading new ones invalidates the layout, which makes the check
    // below prepare it again. The content size is taken only after preparing, since it is a result
    // of that work.
    ensureData();
    if (!layout_->isPrepared()) {
        layout_->prepareIfNeeded();
        setContentSize(layout_->collectionViewContentSize());
    }
}

// --- tiling

void UICollectionView::tile() {
    // Data source and delegate calls made below can trigger another layout pass. The nested call
    // returns at once instead of changing visible_ and visibleViews_ halfway through this one.
    if (tiling_) return;
    tiling_ = true;
    // Clears the flag on every way out, including the exception for a missing cell; a flag left
    // set would stop all later tiling.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{tiling_};
    prepare();
    auto ds = dataSource_.lock();
    auto d = collectionDelegate_.lock();
    // A scroll view's bounds origin is its content offset, so this is the visible part of the
    // content: a 320 by 480 view scrolled down by 200 asks for y from 200 to 680.
    auto attributes = layout_->layoutAttributesForElementsInRect(bounds());
    std::set<NSIndexPath> wantedCells;
    std::set<std::pair<std::string, NSIndexPath>> wantedViews;
    for (const auto& a : attributes) {
        if (a->representedElementCategory == UICollectionElementCategoryCell) wantedCells.insert(a->indexPath);
        else wantedViews.insert({a->representedElementKind, a->indexPath});
    }
    // Collected first and erased afterwards, because erasing inside the loop would invalidate its
    // iterator.
    std::vector<NSIndexPath> gone;
    for (auto& [path, cell] : visible_)
        if (!wantedCells.count(path)) gone.push_back(path);
    // Leaving views are queued before new ones are requested, so the data source's dequeue calls
    // further down can hand them straight out again.
    for (auto& path : gone) {
        auto cell = visible_[path];
        visible_.erase(path);
        enqueue(cell, cell->reuseIdentifier().value_or("") + kCellKey);
        if (d) d->collectionView_didEndDisplayingCell_forItemAtIndexPath(selfRef(), cell, path);
    }
    std::vector<std::pair<std::string, NSIndexPath>> goneViews;
    for (auto& [key, view] : visibleViews_)
        if (!wantedViews.count(key)) goneViews.push_back(key);
    for (auto& key : goneViews) {
        auto view = visibleViews_[key];
        visibleViews_.erase(key);
        enqueue(view, key.first + "\n" + view->reuseIdentifier().value_or(""));
    }
    for (const auto& a : attributes) {
        if (a->representedElementCategory == UICollectionElementCategoryCell) {
            auto it = visible_.find(a->indexPath);
            if (it != visible_.end()) {
                // An item that is already shown only gets fresh attributes; the data source is not
                // asked for it again.
                it->second->applyLayoutAttributes(a);
                continue;
            }
            if (!ds) continue;
            auto cell = ds->collectionView_cellForItemAtIndexPath(selfRef(), a->indexPath);
            if (!cell)
                throw NSInternalInconsistencyException(
                    "the collection view's data source did not return a valid cell "
                    "from -collectionView:cellForItemAtIndexPath: for index path " +
                    a->indexPath.description());
            cell->applyLayoutAttributes(a);
            // A reused cell may still show the state of its former item, so the state is set from
            // selected_ either way.
            cell->setSelected(std::find(selected_.begin(), selected_.end(), a->indexPath) != selected_.end());
            addSubview(cell);
            // Recorded before the delegate call, so indexPathForCell() already finds the cell
            // there; its subviews have been laid out by then too.
            visible_[a->indexPath] = cell;
            cell->layoutIfNeeded();
            if (d) d->collectionView_willDisplayCell_forItemAtIndexPath(selfRef(), cell, a->indexPath);
        } else {
            std::pair<std::string, NSIndexPath> key{a->representedElementKind, a->indexPath};
            auto it = visibleViews_.find(key);
            if (it != visibleViews_.end()) {
                it->second->applyLayoutAttributes(a);
                continue;
            }
            if (!ds) continue;
            auto view = ds->collectionView_viewForSupplementaryElementOfKind_atIndexPath(selfRef(), a->representedElementKind,
                                                                                         a->indexPath);
            // Unlike a cell, a supplementary view may be missing. Nothing is recorded, so the next
            // pass asks for it again.
            if (!view) continue;
            view->applyLayoutAttributes(a);
            addSubview(view);
            visibleViews_[key] = view;
        }
    }
}

void UICollectionView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    // Each layout pass ends in a tile, so methods that change what should be shown, such as
    // reloadData(), need only mark layout as needed.
    tile();
}

Ref<UICollectionViewCell> UICollectionView::cellForItemAtIndexPath(const NSIndexPath& indexPath) {
    // Runs a pending layout first, so the answer reflects a reload made just before. An item
    // outside the visible area gives null.
    if (needsLayout()) layoutIfNeeded();
    auto it = visible_.find(indexPath);
    return it == visible_.end() ? nullptr : it->second;
}

std::vector<Ref<UICollectionViewCell>> UICollectionView::visibleCells() {
    if (needsLayout()) layoutIfNeeded();
    std::vector<Ref<UICollectionViewCell>> out;
    // The map is ordered by index path, so cells come out by section and then item, not by when
    // they appeared.
    for (auto& [p, c] : visible_) out.push_back(c);
    return out;
}

std::vector<NSIndexPath> UICollectionView::indexPathsForVisibleItems() {
    if (needsLayout()) layoutIfNeeded();
    std::vector<NSIndexPath> out;
    for (auto& [p, c] : visible_) out.push_back(p);
    return out;
}

Ref<UICollectionReusableView> UICollectionView::supplementaryViewForElementKind(const std::string& kind,
                                                                                const NSIndexPath& indexPath) {
    if (needsLayout()) layoutIfNeeded();
    auto it = visibleViews_.find({kind, indexPath});
    return it == visibleViews_.end() ? nullptr : it->second;
}

std::optional<NSIndexPath> UICollectionView::indexPathForItemAtPoint(CGPoint point) {
    prepare();
    // The layout is searched with a 1 by 1 square centred on the point: (100, 50) gives 99.5 to
    // 100.5 by 49.5 to 50.5. Neighbours may touch that square, so the exact frame test decides.
    // Items without a shown cell are found too.
    for (const auto& a : layout_->layoutAttributesForElementsInRect(CGRectMake(point.x - 0.5, point.y - 0.5, 1, 1)))
        if (a->representedElementCategory == UICollectionElementCategoryCell && CGRectContainsPoint(a->frame, point))
            return a->indexPath;
    return std::nullopt;
}

std::optional<NSIndexPath> UICollectionView::indexPathForCell(const Ref<UICollectionViewCell>& cell) {
    // Searches the shown cells only; one that has been recycled gives nullopt.
    for (auto& [p, c] : visible_)
        if (c == cell) return p;
    return std::nullopt;
}

Ref<UICollectionViewLayoutAttributes> UICollectionView::layoutAttributesForItemAtIndexPath(const NSIndexPath& indexPath) {
    prepare();
    return layout_->layoutAttributesForItemAtIndexPath(indexPath);
}

// --- updates

void UICollectionView::performBatchUpdates(const std::function<void()>& updates, const std::function<void(bool)>& completion) {
    ++batchDepth_;
    if (updates) updates();
    // Only the outermost batch applies its changes, so nested calls add to one list that is
    // checked as a whole.
    if (--batchDepth_ == 0) {
        // Taken out before applying, so changes requested by callbacks during apply() start a new
        // list.
        auto changes = std::move(pending_);
        pending_.clear();
        apply(std::move(changes));
    }
    if (completion) completion(true);
}

void UICollectionView::change(Change c) {
    pending_.push_back(std::move(c));
    // Outside a batch a change is applied at once, so the data source must already report the new
    // counts when an insert or delete is called.
    if (batchDepth_ == 0) {
        auto changes = std::move(pending_);
        pending_.clear();
        apply(std::move(changes));
    }
}

void UICollectionView::insertItemsAtIndexPaths(const std::vector<NSIndexPath>& p) { change({Change::Insert, p, {}, {}}); }
void UICollectionView::deleteItemsAtIndexPaths(const std::vector<NSIndexPath>& p) { change({Change::Delete, p, {}, {}}); }
void UICollectionView::reloadItemsAtIndexPaths(const std::vector<NSIndexPath>& p) { change({Change::Reload, p, {}, {}}); }
void UICollectionView::moveItemAtIndexPath(const NSIndexPath& from, const NSIndexPath& to) {
    // The source path travels as the only element of items, which apply() reads with front().
    change({Change::Move, {from}, {}, to});
}
void UICollectionView::insertSections(const std::vector<long>& s) { change({Change::InsertSections, {}, s, {}}); }
void UICollectionView::deleteSections(const std::vector<long>& s) { change({Change::DeleteSections, {}, s, {}}); }
void UICollectionView::reloadSections(const std::vector<long>& s) { change({Change::ReloadSections, {}, s, {}}); }

void UICollectionView::apply(std::vector<Change> changes) {
    // A reload is still pending, so there are no valid old counts to compare with. Reading the new
    // counts already covers these changes, and the shown cells were recycled by reloadData().
    if (needsReload_) {
        ensureData();
        setNeedsLayout();
        return;
    }
    std::vector<long> before = counts_;
    std::map<long, long> inserted, deleted;
    long sectionsInserted = 0, sectionsDeleted = 0;
    std::set<long> reloadedSections;
    for (const auto& c : changes) {
        switch (c.kind) {
            case Change::Insert:
                for (auto& p : c.items) ++inserted[p.section];
                break;
            case Change::Delete:
                for (auto& p : c.items) {
                    // Deleted paths refer to the state before the update, hence the check against
                    // the old counts.
                    if (p.section < 0 || p.section >= static_cast<long>(before.size()) || p.item < 0 ||
                        p.item >= before[p.section])
                        throw NSInternalInconsistencyException("attempt to delete item " + std::to_string(p.item) +
                                                               " from section " + std::to_string(p.section) +
                                                               " which does not exist before the update");
                    ++deleted[p.section];
                }
                break;
            case Change::Reload: break;
            case Change::Move:
                // A move counts as one deletion and one insertion. From section 0 to section 1,
                // the first must end one shorter and the second one longer; within a section the
                // two cancel out.
                ++deleted[c.items.front().section];
                ++inserted[c.to.section];
                break;
            case Change::InsertSections: sectionsInserted += static_cast<long>(c.sections.size()); break;
            case Change::DeleteSections: sectionsDeleted += static_cast<long>(c.sections.size()); break;
            case Change::ReloadSections: reloadedSections.insert(c.sections.begin(), c.sections.end()); break;
        }
    }
    // Asked after the caller's updates have run, so this is the state the recorded changes must
    // lead to.
    std::vector<long> after = askCounts();
    // With 3 sections before, 1 inserted and 2 deleted, the data source must now report 2.
    if (static_cast<long>(after.size()) != static_cast<long>(before.size()) + sectionsInserted - sectionsDeleted)
        throw NSInternalInconsistencyException(
            "Invalid update: invalid number of sections.  The number of sections "
            "contained in the collection view after the update (" +
            std::to_string(after.size()) +
            ") must be equal to the number of "
            "sections contained in the collection view before the update (" +
            std::to_string(before.size()) +
            "), plus or minus the number of "
            "sections inserted or deleted (" +
            std::to_string(sectionsInserted) + " inserted, " + std::to_string(sectionsDeleted) + " deleted).");
    // Items are checked only while the section numbers still match on both sides. With 5 items
    // before, 2 inserted and 1 deleted, a section must report 6; a section with no recorded
    // changes reads 0 from both maps. A reloaded section may change to any count.
    if (sectionsInserted == 0 && sectionsDeleted == 0) {
        for (size_t s = 0; s < after.size(); ++s) {
            long sl = static_cast<long>(s);
            if (reloadedSections.count(sl)) continue;
            if (after[s] != before[s] + inserted[sl] - deleted[sl])
                throw NSInternalInconsistencyException(itemsMismatch(sl, after[s], before[s], inserted[sl], deleted[sl]));
        }
    }
    // Reached only when the checks pass; a mismatch throws with the old counts still in place. The
    // selection is dropped because its paths may now name other items.
    counts_ = std::move(after);
    selected_.clear();
    recycleAll();
    layout_->invalidateLayout();
    // counts_ must be replaced and the layout invalidated before this, or the layout would be
    // prepared from the old state. The forced layout then tiles before the call returns.
    prepare();
    setNeedsLayout();
    layoutIfNeeded();
}

// --- selection

std::vector<NSIndexPath> UICollectionView::indexPathsForSelectedItems() const { return selected_; }

void UICollectionView::selectItemAtIndexPath(const std::optional<NSIndexPath>& indexPath, bool animated) {
    (void)animated;
    // Without a path everything is deselected, even when multiple selection is allowed. The loop
    // runs over a copy because deselecting erases from selected_. The delegate is not told here;
    // userTapItemAtIndexPath() does that for taps.
    if (!allowsMultipleSelection || !indexPath)
        for (auto p : std::vector<NSIndexPath>(selected_)) deselectItemAtIndexPath(p, false);
    if (!indexPath) return;
    if (std::find(selected_.begin(), selected_.end(), *indexPath) == selected_.end()) selected_.push_back(*indexPath);
    // An item with no shown cell is still recorded, and tile() marks its cell when it appears.
    auto it = visible_.find(*indexPath);
    if (it != visible_.end()) it->second->setSelected(true);
}

void UICollectionView::deselectItemAtIndexPath(const NSIndexPath& indexPath, bool animated) {
    (void)animated;
    auto it = std::find(selected_.begin(), selected_.end(), indexPath);
    if (it == selected_.end()) return;
    selected_.erase(it);
    auto cell = visible_.find(indexPath);
    if (cell != visible_.end()) cell->second->setSelected(false);
}

// Returns true only when the tap ends in a selection. A refused tap gives false, and so does one
// that switches off an already selected item in multiple selection.
bool UICollectionView::userTapItemAtIndexPath(const NSIndexPath& indexPath) {
    if (!allowsSelection || indexPath.section >= numberOfSections() ||
        indexPath.item >= numberOfItemsInSection(indexPath.section))
        return false;
    auto d = collectionDelegate_.lock();
    if (d && !d->collectionView_shouldHighlightItemAtIndexPath(selfRef(), indexPath)) return false;
    if (allowsMultipleSelection && std::find(selected_.begin(), selected_.end(), indexPath) != selected_.end()) {
        deselectItemAtIndexPath(indexPath, false);
        if (d) d->collectionView_didDeselectItemAtIndexPath(selfRef(), indexPath);
        return false;
    }
    // Asked before other items are deselected, so a refusal leaves the selection as it was.
    if (d && !d->collectionView_shouldSelectItemAtIndexPath(selfRef(), indexPath)) return false;
    if (!allowsMultipleSelection)
        for (auto p : std::vector<NSIndexPath>(selected_)) {
            // Tapping the selected item again reports no deselection for it, though the delegate
            // still hears that it was selected.
            if (p == indexPath) continue;
            deselectItemAtIndexPath(p, false);
            if (d) d->collectionView_didDeselectItemAtIndexPath(selfRef(), p);
        }
    selectItemAtIndexPath(indexPath, false);
    if (d) d->collectionView_didSelectItemAtIndexPath(selfRef(), indexPath);
    return true;
}

// --- interactive movement: the shown cells change places; the data source hears the move
// at the end.

bool UICollectionView::beginInteractiveMovementForItemAtIndexPath(const NSIndexPath& indexPath) {
    // One movement at a time: a second start is refused until the first has ended or been
    // cancelled.
    if (movingFrom_ || indexPath.section >= numberOfSections() || indexPath.item >= numberOfItemsInSection(indexPath.section))
        return false;
    auto ds = dataSource_.lock();
    if (!ds || !ds->collectionView_canMoveItemAtIndexPath(selfRef(), indexPath)) return false;
    // movingFrom_ keeps the starting place for the final report, while movingAt_ follows the item
    // as it is dragged.
    movingFrom_ = movingAt_ = indexPath;
    return true;
}

void UICollectionView::updateInteractiveMovementTargetPosition(CGPoint point) {
    if (!movingAt_) return;
    auto target = indexPathForItemAtPoint(point);
    // The item stays within its section, and a point over its present place or over no item
    // changes nothing.
    if (!target || *target == *movingAt_ || target->section != movingAt_->section) return;
    // Shift the shown cells between the old and the new place by one.
    long section = movingAt_->section, from = movingAt_->item, to = target->item;
    // Moving from 1 to 3 turns item 1 into 3, 2 into 1 and 3 into 2; moving from 3 to 1 turns 3
    // into 1, 1 into 2 and 2 into 3. A new map is filled because renumbering in place would
    // overwrite neighbours not yet visited.
    std::map<NSIndexPath, Ref<UICollectionViewCell>> moved;
    for (auto& [p, cell] : visible_) {
        NSIndexPath q = p;
        if (p.section == section) {
            if (p.item == from) q.item = to;
            else if (from < to && p.item > from && p.item <= to) q.item = p.item - 1;
            else if (from > to && p.item >= to && p.item < from) q.item = p.item + 1;
        }
        moved[q] = cell;
    }
    visible_ = std::move(moved);
    movingAt_ = target;
    // The layout's places stay the same; the cells take over the attributes of their new numbers.
    for (auto& [p, cell] : visible_)
        if (auto a = layout_->layoutAttributesForItemAtIndexPath(p)) cell->applyLayoutAttributes(a);
}

void UICollectionView::endInteractiveMovement() {
    if (!movingFrom_) return;
    // Copied and cleared before the data source is called, so it finds no movement in progress. An
    // item dropped where it began is not reported.
    NSIndexPath from = *movingFrom_, to = *movingAt_;
    movingFrom_.reset();
    movingAt_.reset();
    if (from == to) return;
    if (auto ds = dataSource_.lock()) ds->collectionView_moveItemAtIndexPath_toIndexPath(selfRef(), from, to);
}

void UICollectionView::cancelInteractiveMovement() {
    if (!movingFrom_) return;
    movingFrom_.reset();
    movingAt_.reset();
    // The shown cells may be filed under shifted paths. Recycling discards that order, and the
    // layout pass asks the data source, which never heard of the move, for the cells again.
    recycleAll();
    layoutIfNeeded();
}
