/*
 * Shows rows of a data source as cells, holding cells only for the rows inside the visible bounds.
 * Setting a source or delegate and reloadData merely mark the data stale; ensureData later fetches
 * the counts, and computeGeometry turns them into the stacked positions in sections_ that the
 * other queries read. Each layout then runs tile, which queues cells that left and asks for those
 * that came, and places the section index strip. Inserts, deletes, moves and reloads gather in
 * pending_ until the outermost endUpdates, when applyUpdates checks them against the new counts
 * and carries cells and selection to their new index paths. Selection is stored as index paths,
 * apart from the cells, so it survives scrolling.
 */
#include "platform/uikit/scrolling/UITableView.h"

#include <algorithm>
#include <set>

namespace {
// The rule behind the message, checked in applyUpdates: after = before + inserted - deleted. With
// 5 rows, 2 inserted and 1 deleted, the data source must report 6.
std::string rowsMismatch(long section, long after, long before, long inserted, long deleted) {
    return "Invalid update: invalid number of rows in section " + std::to_string(section) +
           ".  The number of rows contained in an existing section after the update (" + std::to_string(after) +
           ") must be equal to the number of rows contained in that section before the update (" + std::to_string(before) +
           "), plus or minus the number of rows inserted or deleted from that section (" + std::to_string(inserted) +
           " inserted, " + std::to_string(deleted) + " deleted).";
}
std::string sectionsMismatch(long after, long before, long inserted, long deleted) {
    return "Invalid update: invalid number of sections.  The number of sections contained in the table view after "
           "the update (" +
           std::to_string(after) +
           ") must be equal to the number of sections contained in the "
           "table view before the update (" +
           std::to_string(before) + "), plus or minus the number of sections inserted or deleted (" + std::to_string(inserted) +
           " inserted, " + std::to_string(deleted) + " deleted).";
}
}  // namespace

// Adds up the row heights on every call, so its cost grows with the section. The footer's height
// must be set first; the result is where the next section starts.
CGFloat UITableView::SectionGeometry::bottom() const {
    CGFloat rows = 0;
    for (CGFloat h : rowHeights) rows += h;
    return top + headerHeight + rows + footerHeight;
}

UITableView::UITableView(CGRect frame, UITableViewStyle style)
    : UIScrollView(frame),
      sectionHeaderHeight(style == UITableViewStyleGrouped ? kGroupedSectionHeaderHeight : kPlainSectionHeaderHeight),
      sectionFooterHeight(style == UITableViewStyleGrouped ? kGroupedSectionHeaderHeight : kPlainSectionHeaderHeight),
      style_(style) {}

void UITableView::didInit() {
    UIScrollView::didInit();
    // Lets dragBy move a table whose rows do not fill its height.
    alwaysBounceVertical = true;
}

// Asks the new source nothing yet; the counts are fetched by the next call that goes through
// ensureData.
void UITableView::setDataSource(const Weak<UITableViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    needsReload_ = true;
    setNeedsLayout();
}

// Keeps the table's own typed reference and hands the same object to the base class, so scroll
// messages and row messages reach one delegate.
void UITableView::setDelegate(const Weak<UITableViewDelegate>& delegate) {
    tableDelegate_ = delegate;
    if (auto d = delegate.lock()) UIScrollView::setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(d));
    else UIScrollView::setDelegate(Weak<UIScrollViewDelegate>());
    needsReload_ = true;
    setNeedsLayout();
}

void UITableView::setDelegate(const Weak<UIScrollViewDelegate>& delegate) {
    auto d = delegate.lock();
    // A delegate that only knows the scroll messages gives null here: it still hears of scrolling,
    // while rows fall back to rowHeight.
    tableDelegate_ = std::dynamic_pointer_cast<UITableViewDelegate>(d);
    UIScrollView::setDelegate(delegate);
    needsReload_ = true;
    setNeedsLayout();
}

void UITableView::setTableHeaderView(const Ref<UIView>& view) {
    if (tableHeaderView_) tableHeaderView_->removeFromSuperview();
    tableHeaderView_ = view;
    if (view) addSubview(view);
    // The view's height shifts the sections below it. While a reload is pending this is skipped,
    // since loadData computes the geometry anyway and the present counts are stale.
    if (!needsReload_) computeGeometry();
    setNeedsLayout();
}

void UITableView::setTableFooterView(const Ref<UIView>& view) {
    if (tableFooterView_) tableFooterView_->removeFromSuperview();
    tableFooterView_ = view;
    if (view) addSubview(view);
    // The footer view adds its height to the content, and computeGeometry is also what places it
    // below the last section.
    if (!needsReload_) computeGeometry();
    setNeedsLayout();
}

void UITableView::setFrame(CGRect frame) {
    CGFloat oldWidth = bounds().size.width;
    UIScrollView::setFrame(frame);
    // A new width can change the heights the delegate gives, and the content is as wide as the
    // table. A new height changes neither, so the delegate is not asked again for every row.
    if (bounds().size.width != oldWidth && !needsReload_) computeGeometry();
}

// --- reuse

void UITableView::registerCellFactory(const std::string& identifier, std::function<Ref<UITableViewCell>()> factory) {
    cellFactories_[identifier] = std::move(factory);
}

// Takes a queued cell first, the one queued last, and calls the factory only when none waits. The
// cell leaves its queue, so it cannot be handed out twice. Without a queued cell or a factory the
// result is null, and the caller makes its own.
Ref<UITableViewCell> UITableView::dequeueReusableCellWithIdentifier(const std::string& identifier) {
    auto& queue = reuseQueues_[identifier];
    if (!queue.empty()) {
        Ref<UITableViewCell> cell = queue.back();
        queue.pop_back();
        cell->prepareForReuse();
        return cell;
    }
    auto factory = cellFactories_.find(identifier);
    if (factory != cellFactories_.end()) return factory->second();
    return nullptr;
}

// Unlike the one-argument form this insists on a registered factory, even when a cell is waiting
// in the queue, so the caller need not handle an unknown identifier.
Ref<UITableViewCell> UITableView::dequeueReusableCellWithIdentifier(const std::string& identifier, const NSIndexPath& indexPath) {
    if (!cellFactories_.count(identifier))
        throw NSInternalInconsistencyException("unable to dequeue a cell with identifier " + identifier +
                                               " - must register a nib or a class for the identifier");
    auto cell = dequeueReusableCellWithIdentifier(identifier);
    // The row's own height once the heights are known, so the cell is configured at its size.
    CGFloat height = validPath(indexPath) ? rowRect(indexPath).size.height : rowHeight;
    // The height above comes from the geometry as it stands, without starting a load. A delegate
    // that dequeues a cell while heights are still being asked therefore gets rowHeight for a row
    // not yet measured.
    cell->setFrame(CGRectMake(0, 0, bounds().size.width, height));
    return cell;
}

// An identifier with neither a queued view nor a factory gives null here rather than an exception.
Ref<UITableViewHeaderFooterView> UITableView::dequeueReusableHeaderFooterViewWithIdentifier(const std::string& identifier) {
    auto& queue = headerQueues_[identifier];
    if (!queue.empty()) {
        auto view = queue.back();
        queue.pop_back();
        view->prepareForReuse();
        return view;
    }
    auto factory = headerFactories_.find(identifier);
    return factory != headerFactories_.end() ? factory->second() : nullptr;
}

// A cell without an identifier is only taken off the screen and goes away with its last reference.
// Cells are queued as they are; prepareForReuse runs when they are handed out again.
void UITableView::enqueue(const Ref<UITableViewCell>& cell) {
    cell->removeFromSuperview();
    if (cell->reuseIdentifier()) reuseQueues_[*cell->reuseIdentifier()].push_back(cell);
}

// --- data

void UITableView::reloadData() {
    // Every shown cell goes back to its queue; counts and heights are asked again on the
    // next need, cells in the next layout.
    for (auto& [path, cell] : visible_) enqueue(cell);
    visible_.clear();
    for (auto& [s, view] : visibleHeaders_) view->removeFromSuperview();
    for (auto& [s, view] : visibleFooters_) view->removeFromSuperview();
    visibleHeaders_.clear();
    visibleFooters_.clear();
    // After a reload the same index path may name another row, so neither the selection nor the
    // row showing its delete button is carried over.
    selected_.clear();
    swipedRow_.reset();
    indexTitlesLoaded_ = false;
    needsReload_ = true;
    setNeedsLayout();
}

// The gate in front of the counts and geometry: code that reads sections_ for the current data
// calls this first, and repeated calls cost nothing until something marks the data stale.
void UITableView::ensureData() {
    if (needsReload_) loadData();
}

void UITableView::loadData() {
    // Cleared before the data source and delegate are asked: one of them may query the table in
    // turn, and ensureData would otherwise start the load again without end.
    needsReload_ = false;
    rowCounts_.clear();
    auto ds = dataSource_.lock();
    if (ds) {
        long n = std::max(0L, ds->numberOfSectionsInTableView(selfRef()));
        // Negative counts are taken as 0, so the loops and casts over rowCounts_ can rely on sizes
        // that are not negative. Without a data source the table has no sections.
        for (long s = 0; s < n; ++s) rowCounts_.push_back(std::max(0L, ds->tableView_numberOfRowsInSection(selfRef(), s)));
    }
    computeGeometry();
}

// The delegate's answer comes first, with negative heights raised to 0. Without an answer a
// grouped table always leaves the default height, while a plain one does so only for a section
// that has a title. So an answer of 0 hides the header in a plain table but not in a grouped one.
CGFloat UITableView::headerHeight(long section) {
    auto d = tableDelegate_.lock();
    if (d) {
        if (auto h = d->tableView_heightForHeaderInSection(selfRef(), section)) {
            // A grouped table treats 0 as "the default height", as the platform does.
            if (*h == 0 && style_ == UITableViewStyleGrouped) return sectionHeaderHeight;
            return std::max<CGFloat>(0, *h);
        }
    }
    if (style_ == UITableViewStyleGrouped) return sectionHeaderHeight;
    auto ds = dataSource_.lock();
    return ds && ds->tableView_titleForHeaderInSection(selfRef(), section) ? sectionHeaderHeight : 0;
}

// The header's rule again, with the footer's title and default height.
CGFloat UITableView::footerHeight(long section) {
    auto d = tableDelegate_.lock();
    if (d) {
        if (auto h = d->tableView_heightForFooterInSection(selfRef(), section)) {
            if (*h == 0 && style_ == UITableViewStyleGrouped) return sectionFooterHeight;
            return std::max<CGFloat>(0, *h);
        }
    }
    if (style_ == UITableViewStyleGrouped) return sectionFooterHeight;
    auto ds = dataSource_.lock();
    return ds && ds->tableView_titleForFooterInSection(selfRef(), section) ? sectionFooterHeight : 0;
}

// Stacks table header, sections and table footer from the top down and asks the delegate for the
// height of each row, on screen or not. Example: a table header of 50, a section header of 20 and
// two rows of 44 give a section top of 50, row tops of 70 and 114 and, without a footer, a bottom
// of 158, where the next section begins. rowCounts_ must already be current.
void UITableView::computeGeometry() {
    auto d = tableDelegate_.lock();
    CGFloat y = tableHeaderView_ ? tableHeaderView_->frame().size.height : 0;
    sections_.assign(rowCounts_.size(), {});
    for (size_t s = 0; s < rowCounts_.size(); ++s) {
        SectionGeometry& g = sections_[s];
        g.top = y;
        g.headerHeight = headerHeight(static_cast<long>(s));
        CGFloat rowY = y + g.headerHeight;
        for (long r = 0; r < rowCounts_[s]; ++r) {
            CGFloat h = rowHeight;
            if (d)
                if (auto answered = d->tableView_heightForRowAtIndexPath(selfRef(), NSIndexPath(r, static_cast<long>(s))))
                    h = *answered;
            if (h < 0) h = rowHeight;  // the automatic dimension has no self-sizing here
            g.rowTops.push_back(rowY);
            g.rowHeights.push_back(h);
            rowY += h;
        }
        // Must come before bottom(), which counts the footer in.
        g.footerHeight = footerHeight(static_cast<long>(s));
        y = g.bottom();
    }
    CGFloat width = bounds().size.width;
    if (tableHeaderView_) {
        CGRect f = tableHeaderView_->frame();
        // The table header keeps its own height and is stretched to the table's width; only its
        // height entered the sum above.
        tableHeaderView_->setFrame(CGRectMake(0, 0, width, f.size.height));
    }
    if (tableFooterView_) {
        CGRect f = tableFooterView_->frame();
        tableFooterView_->setFrame(CGRectMake(0, y, width, f.size.height));
        y += f.size.height;
    }
    // This does not pull the offset back when the content has shrunk; applyUpdates does that for
    // batches.
    setContentSize(CGSizeMake(width, y));
}

long UITableView::numberOfSections() {
    ensureData();
    return static_cast<long>(rowCounts_.size());
}

// A section out of range has 0 rows rather than raising an error.
long UITableView::numberOfRowsInSection(long section) {
    ensureData();
    return section >= 0 && section < static_cast<long>(rowCounts_.size()) ? rowCounts_[section] : 0;
}

void UITableView::reloadSectionIndexTitles() {
    indexTitlesLoaded_ = false;
    setNeedsLayout();  // the strip shows the new titles
}

// The flag, and not an empty list, records that the source was asked; a source without titles is
// therefore not asked at every layout. The reference points at the table's own list, whose
// contents change at the next load.
const std::vector<std::string>& UITableView::sectionIndexTitles() {
    if (!indexTitlesLoaded_) {
        indexTitlesLoaded_ = true;
        auto ds = dataSource_.lock();
        indexTitles_ = ds ? ds->sectionIndexTitlesForTableView(selfRef()) : std::vector<std::string>{};
    }
    return indexTitles_;
}

// --- geometry

bool UITableView::validPath(const NSIndexPath& p) const {
    // Tests against the measured geometry, not the data source, so it speaks for the current data
    // only after ensureData.
    return p.section >= 0 && p.section < static_cast<long>(sections_.size()) && p.row >= 0 &&
           p.row < static_cast<long>(sections_[p.section].rowHeights.size());
}

// Does not load anything, which lets it serve inside tile and during a dequeue;
// rectForRowAtIndexPath is the form that loads first. An invalid path gives an empty rectangle.
CGRect UITableView::rowRect(const NSIndexPath& p) const {
    if (!validPath(p)) return CGRectZero;
    const auto& g = sections_[p.section];
    return CGRectMake(0, g.rowTops[p.row], bounds().size.width, g.rowHeights[p.row]);
}

CGRect UITableView::rectForRowAtIndexPath(const NSIndexPath& indexPath) {
    ensureData();
    return rowRect(indexPath);
}

CGRect UITableView::rectForSection(long section) {
    ensureData();
    if (section < 0 || section >= static_cast<long>(sections_.size())) return CGRectZero;
    const auto& g = sections_[section];
    // Covers the section header, its rows and its footer together.
    return CGRectMake(0, g.top, bounds().size.width, g.bottom() - g.top);
}

CGRect UITableView::rectForHeaderInSection(long section) {
    ensureData();
    if (section < 0 || section >= static_cast<long>(sections_.size())) return CGRectZero;
    return CGRectMake(0, sections_[section].top, bounds().size.width, sections_[section].headerHeight);
}

CGRect UITableView::rectForFooterInSection(long section) {
    ensureData();
    if (section < 0 || section >= static_cast<long>(sections_.size())) return CGRectZero;
    const auto& g = sections_[section];
    return CGRectMake(0, g.bottom() - g.footerHeight, bounds().size.width, g.footerHeight);
}

// Only the vertical extent counts, and edges that merely touch do not: with rows of 44 from 0, a
// rectangle from 44 to 132 gives rows 1 and 2. The result runs in table order, by section and then
// by row.
std::vector<NSIndexPath> UITableView::indexPathsForRowsInRect(CGRect rect) {
    ensureData();
    std::vector<NSIndexPath> out;
    CGFloat top = CGRectGetMinY(rect), bottom = CGRectGetMaxY(rect);
    for (size_t s = 0; s < sections_.size(); ++s) {
        const auto& g = sections_[s];
        if (g.bottom() <= top || g.top >= bottom) continue;
        for (size_t r = 0; r < g.rowHeights.size(); ++r) {
            // A row of height 0 is never on screen.
            if (g.rowHeights[r] <= 0) continue;
            if (g.rowTops[r] < bottom && g.rowTops[r] + g.rowHeights[r] > top)
                out.push_back(NSIndexPath(static_cast<long>(r), static_cast<long>(s)));
        }
    }
    return out;
}

// A row owns its top edge but not its bottom one, so with rows of 44 the height 44 belongs to row
// 1 alone. Points on headers, footers or beside the table give nothing.
std::optional<NSIndexPath> UITableView::indexPathForRowAtPoint(CGPoint point) {
    ensureData();
    if (point.x < 0 || point.x >= bounds().size.width) return std::nullopt;
    for (size_t s = 0; s < sections_.size(); ++s)
        for (size_t r = 0; r < sections_[s].rowHeights.size(); ++r)
            if (point.y >= sections_[s].rowTops[r] && point.y < sections_[s].rowTops[r] + sections_[s].rowHeights[r])
                return NSIndexPath(static_cast<long>(r), static_cast<long>(s));
    return std::nullopt;
}

// Compares by identity among the shown cells; a cell waiting in a queue has no index path.
std::optional<NSIndexPath> UITableView::indexPathForCell(const Ref<UITableViewCell>& cell) {
    for (auto& [path, c] : visible_)
        if (c == cell) return path;
    return std::nullopt;
}

// --- tiling

Ref<UITableViewCell> UITableView::makeCell(const NSIndexPath& path) {
    auto ds = dataSource_.lock();
    Ref<UITableViewCell> cell = ds ? ds->tableView_cellForRowAtIndexPath(selfRef(), path) : nullptr;
    // tile has already decided that this row is on screen, so there is nothing to fall back on
    // when no cell comes.
    if (!cell)
        throw NSInternalInconsistencyException(
            "UITableView dataSource must return a cell from "
            "tableView:cellForRowAtIndexPath: (" +
            path.description() + ")");
    return cell;
}

void UITableView::removeCell(const NSIndexPath& path, bool tellDelegate) {
    auto it = visible_.find(path);
    if (it == visible_.end()) return;
    // Holds the cell past the erase, since a cell without an identifier is kept by no queue and
    // the delegate must still receive it. The row is gone from visible_ by the time the delegate
    // hears of it.
    Ref<UITableViewCell> cell = it->second;
    visible_.erase(it);
    enqueue(cell);
    if (tellDelegate)
        if (auto d = tableDelegate_.lock()) d->tableView_didEndDisplayingCell_forRowAtIndexPath(selfRef(), cell, path);
}

void UITableView::tile() {
    if (tiling_) return;  // a data source that lays the table out from inside cellForRow
    tiling_ = true;
    // Clears the flag on every way out. makeCell can throw, and a flag left set would stop all
    // later tiling.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{tiling_};
    ensureData();
    CGRect visibleRect = bounds();
    std::vector<NSIndexPath> wanted = indexPathsForRowsInRect(visibleRect);
    std::set<NSIndexPath> wantedSet(wanted.begin(), wanted.end());

    // Collected first, because removeCell erases from visible_ and would break a loop over it.
    std::vector<NSIndexPath> gone;
    for (auto& [path, cell] : visible_)
        if (!wantedSet.count(path)) gone.push_back(path);
    // Leaving cells go before new ones are asked for, so a cell that just scrolled off can be
    // reused for a row arriving in the same pass.
    for (auto& path : gone) removeCell(path, true);

    auto d = tableDelegate_.lock();
    CGFloat width = bounds().size.width;
    for (size_t s = 0; s < sections_.size(); ++s) {
        long section = static_cast<long>(s);
        const auto& g = sections_[s];
        // The section's header, when its rectangle shows.
        CGRect header = CGRectMake(0, g.top, width, g.headerHeight);
        bool headerShows = g.headerHeight > 0 && CGRectIntersectsRect(header, visibleRect);
        // The delegate is asked when the header comes into view, not again while its view is up. A
        // header of height 0 never asks.
        if (headerShows && !visibleHeaders_.count(section) && d) {
            if (auto view = d->tableView_viewForHeaderInSection(selfRef(), section)) {
                view->setFrame(header);
                addSubview(view);
                visibleHeaders_[section] = view;
                d->tableView_willDisplayHeaderView_forSection(selfRef(), view, section);
            }
        } else if (!headerShows && visibleHeaders_.count(section)) {
            visibleHeaders_[section]->removeFromSuperview();
            // Views of the reusable class go back to the queue that
            // dequeueReusableHeaderFooterViewWithIdentifier serves from; others are simply let go.
            if (auto hf = std::dynamic_pointer_cast<UITableViewHeaderFooterView>(visibleHeaders_[section]))
                if (hf->reuseIdentifier()) headerQueues_[*hf->reuseIdentifier()].push_back(hf);
            visibleHeaders_.erase(section);
        }
        for (const auto& path : wanted) {
            if (path.section != section) continue;
            CGRect frame = rowRect(path);
            auto existing = visible_.find(path);
            if (existing != visible_.end()) {
                // A row already shown keeps its cell and only takes its place again, as row
                // heights or positions may have changed since the last pass.
                existing->second->setFrame(frame);
                continue;
            }
            Ref<UITableViewCell> cell = makeCell(path);
            cell->setFrame(frame);
            // A reused cell may carry the state of its former row, so selection is set both on and
            // off from selected_. This is also how a row selected while off screen gets its look.
            cell->setSelected(std::find(selected_.begin(), selected_.end(), path) != selected_.end(), false);
            if (cell->isEditing() != editing_) cell->setEditing(editing_, false);
            // Goes by the strip as the last layout left it; layoutSectionIndex corrects the cells
            // when the strip comes or goes in this pass.
            if (const CGFloat inset = index_ ? UITableViewIndex::kWidth : 0; cell->sectionIndexInset_ != inset) {
                cell->sectionIndexInset_ = inset;
                cell->setNeedsLayout();
            }
            // Put at the back, so that section headers and the index strip stay in front of the
            // rows.
            insertSubview(cell, 0);
            // Entered before the delegate is told, so indexPathForCell already knows the cell
            // inside will-display.
            visible_[path] = cell;
            // Laid out first, so the delegate finds the cell's subviews at their final sizes.
            cell->layoutIfNeeded();
            if (d) d->tableView_willDisplayCell_forRowAtIndexPath(selfRef(), cell, path);
        }
        CGRect footer = CGRectMake(0, g.bottom() - g.footerHeight, width, g.footerHeight);
        bool footerShows = g.footerHeight > 0 && CGRectIntersectsRect(footer, visibleRect);
        if (footerShows && !visibleFooters_.count(section) && d) {
            if (auto view = d->tableView_viewForFooterInSection(selfRef(), section)) {
                view->setFrame(footer);
                addSubview(view);
                visibleFooters_[section] = view;
                d->tableView_willDisplayFooterView_forSection(selfRef(), view, section);
            }
        } else if (!footerShows && visibleFooters_.count(section)) {
            visibleFooters_[section]->removeFromSuperview();
            visibleFooters_.erase(section);
        }
    }
}

// Tiling goes first: the strip must end up in front of headers that tile has just added, and cells
// made before the strip existed get their inset in the same pass.
void UITableView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    tile();
    layoutSectionIndex();
}

// The strip stands over the rows along the visible right edge, below what the insets cover;
// the cells keep their width and move their content and accessory in from under it.
void UITableView::layoutSectionIndex() {
    const auto& titles = sectionIndexTitles();
    if (titles.empty()) {
        if (index_) index_->removeFromSuperview();
        index_ = nullptr;
    } else {
        if (!index_) {
            index_ = make<UITableViewIndex>(CGRectZero);
            // The table owns the strip and the strip owns this closure; a strong reference would
            // keep all of them alive in a ring.
            Weak<UITableView> weak = selfRef();
            index_->onSelect = [weak](long entry) {
                if (auto table = weak.lock()) table->userTapSectionIndexTitleAtIndex(entry);
            };
        }
        index_->setTitles(titles);
        index_->setTitleColor(sectionIndexColor ? sectionIndexColor : UIColor::colorWithRed(0, 122 / 255.0, 1, 1));
        index_->setBackgroundColor(sectionIndexBackgroundColor);
        // The strip is a subview of the scrolled content, so it must follow the bounds to seem to
        // stand still. With the bounds at y 200, a height of 480 and insets of 64 and 49, it
        // stands at 264 and is 367 high.
        const CGRect b = bounds();
        const UIEdgeInsets inset = contentInset();
        index_->setFrame(CGRectMake(CGRectGetMaxX(b) - UITableViewIndex::kWidth, b.origin.y + inset.top, UITableViewIndex::kWidth,
                                    std::max<CGFloat>(0, b.size.height - inset.top - inset.bottom)));
        // Adding a subview again moves it to the front. The test avoids doing so at every layout,
        // and thus at every scroll step, when it is in front already.
        if (index_->superview().get() != this || subviews().back() != index_) addSubview(index_);
    }
    const CGFloat cellInset = index_ ? UITableViewIndex::kWidth : 0;
    // Only cells whose inset differs are laid out again, so plain scrolling costs nothing here.
    for (auto& [path, cell] : visible_)
        if (cell->sectionIndexInset_ != cellInset) {
            cell->sectionIndexInset_ = cellInset;
            cell->setNeedsLayout();
            cell->layoutIfNeeded();
        }
}

// Finishes a pending layout first, so the answer fits the current data. A row off screen has no
// cell and gives null.
Ref<UITableViewCell> UITableView::cellForRowAtIndexPath(const NSIndexPath& indexPath) {
    if (needsLayout()) layoutIfNeeded();
    auto it = visible_.find(indexPath);
    return it == visible_.end() ? nullptr : it->second;
}

// The cells come in the order of their index paths, because visible_ is an ordered map, and not in
// the order they were made.
std::vector<Ref<UITableViewCell>> UITableView::visibleCells() {
    if (needsLayout()) layoutIfNeeded();
    std::vector<Ref<UITableViewCell>> out;
    for (auto& [path, cell] : visible_) out.push_back(cell);
    return out;
}

std::vector<NSIndexPath> UITableView::indexPathsForVisibleRows() {
    if (needsLayout()) layoutIfNeeded();
    std::vector<NSIndexPath> out;
    for (auto& [path, cell] : visible_) out.push_back(path);
    return out;
}

// Looks only at views already up, without finishing a pending layout first; a section whose header
// is off screen gives null.
Ref<UIView> UITableView::headerViewForSection(long section) {
    auto it = visibleHeaders_.find(section);
    return it == visibleHeaders_.end() ? nullptr : it->second;
}

Ref<UIView> UITableView::footerViewForSection(long section) {
    auto it = visibleFooters_.find(section);
    return it == visibleFooters_.end() ? nullptr : it->second;
}

void UITableView::scrollToRowAtIndexPath(const NSIndexPath& indexPath, UITableViewScrollPosition position, bool animated) {
    ensureData();
    if (!validPath(indexPath))
        throw NSInternalInconsistencyException("attempt to scroll to invalid index path: " + indexPath.description());
    CGRect row = rowRect(indexPath);
    // The positions are those of the area the content insets leave visible (under bars that
    // the insets make room for, nothing shows).
    const UIEdgeInsets inset = contentInset();
    // Example for the positions below: insets of 64 and 49 in a height of 480 leave 367. A row
    // from 440 to 484 then gives an offset of 376 for top, 214.5 for middle and 53 for bottom,
    // before the limits apply.
    const CGFloat visible = bounds().size.height - inset.top - inset.bottom;
    CGPoint offset = contentOffset();
    switch (position) {
        case UITableViewScrollPositionTop: offset.y = row.origin.y - inset.top; break;
        case UITableViewScrollPositionMiddle: offset.y = CGRectGetMidY(row) - visible / 2 - inset.top; break;
        case UITableViewScrollPositionBottom: offset.y = CGRectGetMaxY(row) - visible - inset.top; break;
        // Moves only when the row is cut off, and then by the least that shows it; a row in full
        // view stays where it is.
        case UITableViewScrollPositionNone:
            if (row.origin.y < offset.y + inset.top) offset.y = row.origin.y - inset.top;
            else if (CGRectGetMaxY(row) > offset.y + inset.top + visible) offset.y = CGRectGetMaxY(row) - visible - inset.top;
            break;
    }
    CGPoint min = minimumContentOffset(), max = maximumContentOffset();
    // Rows near the ends cannot always reach the wanted position: the table stops at its resting
    // limits.
    offset.y = std::clamp(offset.y, min.y, max.y);
    if (offset != contentOffset()) setContentOffset(offset, animated);
}

void UITableView::scrollToNearestSelectedRowAtScrollPosition(UITableViewScrollPosition position, bool animated) {
    // Uses the first selected row in table order, and does nothing without a selection.
    if (auto path = indexPathForSelectedRow()) scrollToRowAtIndexPath(*path, position, animated);
}

// --- updates

void UITableView::record(const std::string& kind, std::vector<NSIndexPath> rows, std::vector<long> sections,
                         UITableViewRowAnimation animation) {
    // Logs the call as it was made, before any check, so a change whose batch later throws is in
    // the list too.
    recordedUpdates.push_back({kind, std::move(rows), std::move(sections), animation});
}

void UITableView::beginUpdates() { ++updateDepth_; }

void UITableView::endUpdates() {
    // An end without a begin is ignored. Of nested pairs only the outermost applies, so helpers
    // may open a batch of their own inside a larger one.
    if (updateDepth_ == 0) return;
    if (--updateDepth_ > 0) return;
    // The list is taken out before it is applied, so changes requested by the delegate or data
    // source meanwhile start a fresh batch, and an exception does not leave old changes behind.
    std::vector<Update> updates = std::move(pending_);
    pending_.clear();
    applyUpdates(std::move(updates));
}

// Wrapped in its own begin and end: inside an open batch the change only waits, alone it is
// applied at once. The data source must thus already hold the new rows when a lone call is made.
// The operations below work the same way.
void UITableView::insertRowsAtIndexPaths(const std::vector<NSIndexPath>& paths, UITableViewRowAnimation animation) {
    record("insertRows", paths, {}, animation);
    beginUpdates();
    pending_.push_back({Update::InsertRows, paths, {}, {}});
    endUpdates();
}

void UITableView::deleteRowsAtIndexPaths(const std::vector<NSIndexPath>& paths, UITableViewRowAnimation animation) {
    record("deleteRows", paths, {}, animation);
    beginUpdates();
    pending_.push_back({Update::DeleteRows, paths, {}, {}});
    endUpdates();
}

void UITableView::reloadRowsAtIndexPaths(const std::vector<NSIndexPath>& paths, UITableViewRowAnimation animation) {
    record("reloadRows", paths, {}, animation);
    beginUpdates();
    pending_.push_back({Update::ReloadRows, paths, {}, {}});
    endUpdates();
}

void UITableView::moveRowAtIndexPath(const NSIndexPath& from, const NSIndexPath& to) {
    record("moveRow", {from, to}, {}, UITableViewRowAnimationNone);
    beginUpdates();
    // The old place travels in the rows and the new one in the separate field, since the two
    // address different states of the data.
    pending_.push_back({Update::MoveRow, {from}, {}, to});
    endUpdates();
}

void UITableView::insertSections(const std::vector<long>& sections, UITableViewRowAnimation animation) {
    record("insertSections", {}, sections, animation);
    beginUpdates();
    pending_.push_back({Update::InsertSections, {}, sections, {}});
    endUpdates();
}

void UITableView::deleteSections(const std::vector<long>& sections, UITableViewRowAnimation animation) {
    record("deleteSections", {}, sections, animation);
    beginUpdates();
    pending_.push_back({Update::DeleteSections, {}, sections, {}});
    endUpdates();
}

void UITableView::reloadSections(const std::vector<long>& sections, UITableViewRowAnimation animation) {
    record("reloadSections", {}, sections, animation);
    beginUpdates();
    pending_.push_back({Update::ReloadSections, {}, sections, {}});
    endUpdates();
}

// Applies one batch: deletes and reloads address the old data, inserts the new, as the
// platform's batch updates do. The new counts are checked against the old ones and the
// changes; shown cells follow their rows to their new index paths.
void UITableView::applyUpdates(std::vector<Update> updates) {
    if (needsReload_) {
        // Nothing was loaded yet: there is no old state to check against.
        loadData();
        setNeedsLayout();
        return;
    }
    // From here to the last count check the table's own state is only read, so an exception leaves
    // the old counts, cells and selection in place.
    const std::vector<long> oldCounts = rowCounts_;
    // Sets, so a row or section named twice in a batch counts once.
    std::set<long> deletedSections, insertedSections, reloadedSections;
    std::map<long, std::set<long>> deletedRows, insertedRows;  // old rows per old section / new rows per new section
    std::vector<std::pair<NSIndexPath, NSIndexPath>> moves;
    for (const auto& u : updates) {
        switch (u.kind) {
            case Update::DeleteSections: deletedSections.insert(u.sections.begin(), u.sections.end()); break;
            case Update::InsertSections: insertedSections.insert(u.sections.begin(), u.sections.end()); break;
            case Update::ReloadSections: reloadedSections.insert(u.sections.begin(), u.sections.end()); break;
            case Update::DeleteRows:
                for (auto& p : u.rows) deletedRows[p.section].insert(p.row);
                break;
            case Update::InsertRows:
                for (auto& p : u.rows) insertedRows[p.section].insert(p.row);
                break;
            case Update::ReloadRows:
                // A reload counts as a deletion and an insertion at the same path: the count stays
                // balanced, and the old cell is dropped so that a new one is asked for.
                for (auto& p : u.rows) deletedRows[p.section].insert(p.row), insertedRows[p.section].insert(p.row);
                break;
            case Update::MoveRow: moves.push_back({u.rows.front(), u.to}); break;
        }
    }
    // Moves enter the counts the same way, which keeps the sums right when a row changes section.
    // The separate list lets mapPath find the destination, so the cell moves along instead of
    // being dropped.
    for (auto& [from, to] : moves) deletedRows[from.section].insert(from.row), insertedRows[to.section].insert(to.row);
    const long oldSections = static_cast<long>(oldCounts.size());
    // Deletions are checked against the old counts before the data source is asked; inserted rows
    // can only be checked below, against the new ones.
    for (long s : deletedSections)
        if (s < 0 || s >= oldSections)
            throw NSInternalInconsistencyException("attempt to delete section " + std::to_string(s) + ", but there are only " +
                                                   std::to_string(oldSections) + " sections before the update");
    for (auto& [s, rows] : deletedRows)
        for (long r : rows)
            if (s < 0 || s >= oldSections || r < 0 || r >= oldCounts[s])
                throw NSInternalInconsistencyException("attempt to delete row " + std::to_string(r) + " from section " +
                                                       std::to_string(s) + " which only contains " +
                                                       std::to_string(s >= 0 && s < oldSections ? oldCounts[s] : 0) +
                                                       " rows before the update");

    // The data source's new counts.
    auto ds = dataSource_.lock();
    std::vector<long> newCounts;
    if (ds) {
        long n = std::max(0L, ds->numberOfSectionsInTableView(selfRef()));
        for (long s = 0; s < n; ++s) newCounts.push_back(std::max(0L, ds->tableView_numberOfRowsInSection(selfRef(), s)));
    }
    const long newSections = static_cast<long>(newCounts.size());
    // Reloaded sections do not enter the sum, as they neither add nor remove one.
    long expectedSections = oldSections - static_cast<long>(deletedSections.size()) + static_cast<long>(insertedSections.size());
    if (newSections != expectedSections)
        throw NSInternalInconsistencyException(sectionsMismatch(
            newSections, oldSections, static_cast<long>(insertedSections.size()), static_cast<long>(deletedSections.size())));
    // Old section → new section.
    std::map<long, long> sectionMap;
    {
        // Surviving sections keep their order and fill the places that insertions leave free. With
        // old sections 0, 1 and 2, deleting 1 and inserting 0 sends 0 to 1 and 2 to 2.
        long next = 0;
        for (long s = 0; s < oldSections; ++s) {
            if (deletedSections.count(s)) continue;
            while (insertedSections.count(next)) ++next;
            sectionMap[s] = next++;
        }
    }
    for (auto& [s, rows] : insertedRows)
        for (long r : rows)
            if (s < 0 || s >= newSections || r < 0 || r >= newCounts[s])
                throw NSInternalInconsistencyException("attempt to insert row " + std::to_string(r) + " into section " +
                                                       std::to_string(s) + ", but there are only " +
                                                       std::to_string(s >= 0 && s < newSections ? newCounts[s] : 0) +
                                                       " rows in section " + std::to_string(s) + " after the update");
    // Only sections present both before and after have an old count to compare with. A reloaded
    // one is passed over, since its content may change freely. Ten rows less 2 deleted plus 1
    // inserted must be 9.
    for (auto& [old, now] : sectionMap) {
        if (reloadedSections.count(old)) continue;
        long inserted = insertedRows.count(now) ? static_cast<long>(insertedRows[now].size()) : 0;
        long deleted = deletedRows.count(old) ? static_cast<long>(deletedRows[old].size()) : 0;
        if (newCounts[now] != oldCounts[old] + inserted - deleted)
            throw NSInternalInconsistencyException(rowsMismatch(now, newCounts[now], oldCounts[old], inserted, deleted));
    }

    // Shown cells follow their rows; deleted and reloaded rows lose theirs.
    std::map<NSIndexPath, Ref<UITableViewCell>> moved;
    std::vector<NSIndexPath> newSelection;
    auto mapPath = [&](const NSIndexPath& p) -> std::optional<NSIndexPath> {
        auto sec = sectionMap.find(p.section);
        if (sec == sectionMap.end() || reloadedSections.count(p.section)) return std::nullopt;
        // A moved row is among the deleted ones too, so the moves are searched before the row is
        // given up.
        if (deletedRows[p.section].count(p.row)) {
            for (auto& [from, to] : moves)
                if (from == p) return to;
            return std::nullopt;
        }
        // First closes the gaps, then opens the new ones. Old row 4, with row 1 deleted and rows 0
        // and 3 inserted: one deletion before it gives 3, insertion 0 makes it 4, insertion 3
        // makes it 5. The insertions must come in ascending order, which the set provides, because
        // each test depends on the shifts before it.
        long before = 0;
        for (long r : deletedRows[p.section]) before += r < p.row;
        long row = p.row - before;
        // inserted rows of the new section push it down, in ascending order
        for (long r : insertedRows[sec->second])
            if (r <= row) ++row;
        return NSIndexPath(row, sec->second);
    };
    std::vector<std::pair<NSIndexPath, Ref<UITableViewCell>>> dropped;
    for (auto& [path, cell] : visible_) {
        // Cells are only sorted into kept and dropped here; visible_ is replaced after the loop
        // over it has ended.
        if (auto to = mapPath(path)) moved[*to] = cell;
        else dropped.push_back({path, cell});
    }
    for (auto& p : selected_)
        if (auto to = mapPath(p)) newSelection.push_back(*to);
    visible_ = std::move(moved);
    auto d = tableDelegate_.lock();
    // The delegate gets the index path the row had before the batch, while visible_ already speaks
    // in new ones.
    for (auto& [path, cell] : dropped) {
        enqueue(cell);
        if (d) d->tableView_didEndDisplayingCell_forRowAtIndexPath(selfRef(), cell, path);
    }
    // tile gives a header or footer its frame only when it puts it up, so after a batch they are
    // taken down and asked for again at their new places.
    for (auto& [s, view] : visibleHeaders_) view->removeFromSuperview();
    for (auto& [s, view] : visibleFooters_) view->removeFromSuperview();
    visibleHeaders_.clear();
    visibleFooters_.clear();
    selected_ = std::move(newSelection);
    swipedRow_.reset();
    rowCounts_ = std::move(newCounts);
    // Builds on rowCounts_, so the new counts had to be stored just before.
    computeGeometry();  // heights are asked again, as after every batch
    CGPoint max = maximumContentOffset(), min = minimumContentOffset();
    CGPoint offset = contentOffset();
    // Fewer rows can leave the window past the end: content shrinking from 2000 to 1000 at height
    // 480, without insets, pulls an offset of 1520 back to 520. During a drag the offset stays
    // with the finger.
    if (offset.y > max.y && !isDragging()) setContentOffset({offset.x, std::max(min.y, max.y)});
    setNeedsLayout();
    // Lays out at once, so arriving rows on screen have their cells when the call returns.
    layoutIfNeeded();
}

// --- selection

std::optional<NSIndexPath> UITableView::indexPathForSelectedRow() {
    if (selected_.empty()) return std::nullopt;
    // selected_ keeps the order in which rows were selected, so the lowest path has to be searched
    // for.
    return *std::min_element(selected_.begin(), selected_.end());
}

std::vector<NSIndexPath> UITableView::indexPathsForSelectedRows() {
    auto out = selected_;
    std::sort(out.begin(), out.end());
    return out;
}

// Selection by code: the delegate gets no will or did messages, which belong to
// userTapRowAtIndexPath. No index path means deselecting everything.
void UITableView::selectRowAtIndexPath(const std::optional<NSIndexPath>& indexPath, bool animated,
                                       UITableViewScrollPosition position) {
    ensureData();
    bool multiple = editing_ ? allowsMultipleSelectionDuringEditing : allowsMultipleSelection;
    if (!multiple || !indexPath) {
        // Walks over a copy, because deselectRowAtIndexPath erases from selected_.
        for (auto& p : std::vector<NSIndexPath>(selected_))
            if (!indexPath || p != *indexPath) deselectRowAtIndexPath(p, animated);
    }
    if (!indexPath || !validPath(*indexPath)) return;
    if (std::find(selected_.begin(), selected_.end(), *indexPath) == selected_.end()) selected_.push_back(*indexPath);
    // A row off screen has no cell yet; tile gives it the selected look when it appears.
    if (auto cell = cellForRowAtIndexPath(*indexPath)) cell->setSelected(true, animated);
    if (position != UITableViewScrollPositionNone) scrollToRowAtIndexPath(*indexPath, position, animated);
}

// Tells the delegate nothing, so callers acting for the user send those messages themselves. A row
// that is not selected is left alone.
void UITableView::deselectRowAtIndexPath(const NSIndexPath& indexPath, bool animated) {
    auto it = std::find(selected_.begin(), selected_.end(), indexPath);
    if (it == selected_.end()) return;
    selected_.erase(it);
    auto cell = visible_.find(indexPath);
    if (cell != visible_.end()) cell->second->setSelected(false, animated);
}

// Plays a tap through in order: highlight, ask the delegate, deselect the others, select, tell.
// The result is true only when the tap went on to did-select; a refusal, a hidden delete button or
// a deselection gives false.
bool UITableView::userTapRowAtIndexPath(const NSIndexPath& indexPath) {
    ensureData();
    if (!validPath(indexPath)) return false;
    if (swipedRow_) {
        // A tap while the delete button shows only hides it.
        if (auto cell = cellForRowAtIndexPath(*swipedRow_)) cell->showingDeleteConfirmation_ = false;
        auto row = *swipedRow_;
        // Emptied before the delegate is told, so a tap made from its callback is treated as an
        // ordinary one.
        swipedRow_.reset();
        if (auto d = tableDelegate_.lock()) d->tableView_didEndEditingRowAtIndexPath(selfRef(), row);
        return false;
    }
    if (editing_ ? !allowsSelectionDuringEditing : !allowsSelection) return false;
    auto d = tableDelegate_.lock();
    if (d && !d->tableView_shouldHighlightRowAtIndexPath(selfRef(), indexPath)) return false;
    // May be null for a row off screen; the selection goes on without the highlight.
    auto cell = cellForRowAtIndexPath(indexPath);
    if (cell) cell->setHighlighted(true, false);
    NSIndexPath target = indexPath;
    bool multiple = editing_ ? allowsMultipleSelectionDuringEditing : allowsMultipleSelection;
    if (multiple && std::find(selected_.begin(), selected_.end(), indexPath) != selected_.end()) {
        // In multiple selection a tap on a selected row deselects it.
        if (cell) cell->setHighlighted(false, false);
        // The delegate's answer has two layers: no answer keeps this row, an answer holding no
        // path refuses, and an answer with a path names the row to deselect instead.
        std::optional<NSIndexPath> toDeselect = indexPath;
        if (d)
            if (auto answer = d->tableView_willDeselectRowAtIndexPath(selfRef(), indexPath)) toDeselect = *answer;
        if (!toDeselect) return false;
        deselectRowAtIndexPath(*toDeselect, false);
        if (d) d->tableView_didDeselectRowAtIndexPath(selfRef(), *toDeselect);
        return false;
    }
    if (d) {
        if (auto answer = d->tableView_willSelectRowAtIndexPath(selfRef(), indexPath)) {
            // Here too an answer without a path is a refusal, so the highlight is taken back and
            // the selection stays as it was.
            if (!*answer) {
                if (cell) cell->setHighlighted(false, false);
                return false;
            }
            target = **answer;
        }
    }
    // A copy again, as rows are erased on the way. The tapped row itself is passed over, so
    // tapping a selected row sends did-select again without a deselection. A row the delegate
    // refuses to deselect stays selected beside the new one.
    if (!multiple) {
        for (auto& p : std::vector<NSIndexPath>(selected_)) {
            if (p == target) continue;
            std::optional<NSIndexPath> toDeselect = p;
            if (d)
                if (auto answer = d->tableView_willDeselectRowAtIndexPath(selfRef(), p)) toDeselect = *answer;
            if (!toDeselect) continue;
            deselectRowAtIndexPath(*toDeselect, false);
            if (d) d->tableView_didDeselectRowAtIndexPath(selfRef(), *toDeselect);
        }
    }
    if (cell) cell->setHighlighted(false, false);
    // The delegate may have named another row, so the path is checked again before it is stored.
    if (validPath(target)) {
        if (std::find(selected_.begin(), selected_.end(), target) == selected_.end()) selected_.push_back(target);
        if (auto targetCell = cellForRowAtIndexPath(target)) targetCell->setSelected(true, false);
    }
    if (d) d->tableView_didSelectRowAtIndexPath(selfRef(), target);
    return true;
}

// --- editing

bool UITableView::rowEditable(const NSIndexPath& path) {
    // A source that gives no answer leaves the row editable. Without a source no row is, and there
    // would be nobody to commit the deletion to.
    auto ds = dataSource_.lock();
    if (!ds) return false;
    if (auto answer = ds->tableView_canEditRowAtIndexPath(selfRef(), path)) return *answer;
    return true;
}

void UITableView::setEditing(bool editing, bool animated) {
    if (swipedRow_) swipedRow_.reset();
    editing_ = editing;
    // Reaches only the shown cells; those that come later take editing_ from tile.
    for (auto& [path, cell] : visible_) cell->setEditing(editing, animated);
    if (!editing) {
        if (!allowsSelection) selected_.clear();
    }
}

// Gives the title of the button now showing, or nothing when the swipe has no effect: in editing
// mode, for an invalid or locked row, or when the delegate wants another style than delete.
// Without an answer from the delegate the style is delete and the title the default one.
std::optional<std::string> UITableView::userSwipeToDeleteRowAtIndexPath(const NSIndexPath& indexPath) {
    ensureData();
    if (editing_ || !validPath(indexPath) || !rowEditable(indexPath)) return std::nullopt;
    auto d = tableDelegate_.lock();
    UITableViewCellEditingStyle style = UITableViewCellEditingStyleDelete;
    if (d)
        if (auto answer = d->tableView_editingStyleForRowAtIndexPath(selfRef(), indexPath)) style = *answer;
    if (style != UITableViewCellEditingStyleDelete) return std::nullopt;
    std::string title = kDefaultDeleteTitle;
    if (d)
        if (auto answer = d->tableView_titleForDeleteConfirmationButtonForRowAtIndexPath(selfRef(), indexPath)) title = *answer;
    if (d) d->tableView_willBeginEditingRowAtIndexPath(selfRef(), indexPath);
    // From here a tap on any row only hides the button, and userTapDeleteConfirmation commits this
    // row.
    swipedRow_ = indexPath;
    if (auto cell = cellForRowAtIndexPath(indexPath)) cell->showingDeleteConfirmation_ = true;
    return title;
}

bool UITableView::userTapDeleteConfirmation() {
    if (!swipedRow_) return false;
    // Copied and emptied before the data source runs: committing usually deletes the row and
    // rebuilds the geometry. The delegate is still told with the path the row had when it was
    // swiped.
    NSIndexPath row = *swipedRow_;
    swipedRow_.reset();
    if (auto cell = cellForRowAtIndexPath(row)) cell->showingDeleteConfirmation_ = false;
    auto ds = dataSource_.lock();
    if (ds) ds->tableView_commitEditingStyle_forRowAtIndexPath(selfRef(), UITableViewCellEditingStyleDelete, row);
    if (auto d = tableDelegate_.lock()) d->tableView_didEndEditingRowAtIndexPath(selfRef(), row);
    return true;
}

void UITableView::userTapSectionIndexTitleAtIndex(long index) {
    const auto& titles = sectionIndexTitles();
    if (index < 0 || index >= static_cast<long>(titles.size())) return;
    // Titles and sections are paired by number unless the data source says otherwise, which it
    // needs to do when there are more titles than sections or some letters have no section.
    long section = index;
    if (auto ds = dataSource_.lock())
        if (auto answer = ds->tableView_sectionForSectionIndexTitle_atIndex(selfRef(), titles[index], index)) section = *answer;
    if (section < 0 || section >= numberOfSections()) return;
    CGPoint offset = contentOffset();
    CGPoint min = minimumContentOffset(), max = maximumContentOffset();
    // A late section cannot always reach the top: with a largest offset of 520, a section starting
    // at 900 scrolls to 520. numberOfSections above has already loaded the data.
    offset.y = std::clamp(rectForSection(section).origin.y, min.y, max.y);
    setContentOffset(offset);
}
