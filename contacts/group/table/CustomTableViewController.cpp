/*
 * Keeps an ordered list of sections and answers the table's questions about counts, cells, heights
 * and views from it. A change to the sections edits the list and the sections' back links first,
 * and only then tells the table which positions moved. All of this also works before the view is
 * loaded: the list is kept, and the table reads it once viewDidLoad has made it. Index paths are
 * resolved by two range-checked lookups, so a position outside the list gives an empty answer.
 */
#include "contacts/group/table/CustomTableViewController.h"

#include <algorithm>

#include "contacts/group/table/BaseModeCell.h"
#include "platform/uikit/drawing/UIColor.h"

// The frame is read here, when the view is first made, so assigning it afterwards does not move a
// loaded view.
void CustomTableViewController::loadView() {
    auto root = make<UIView>(frame);
    root->setBackgroundColor(UIColor::clearColor());
    setView(root);
}

void CustomTableViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The table fills the root view from its own origin, so the offset in the frame is applied
    // once, by the root.
    const CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRect{0, 0, size.width, size.height}, UITableViewStylePlain);
    tableView->showsHorizontalScrollIndicator = false;
    tableView->showsVerticalScrollIndicator = false;
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDelegate(self<CustomTableViewController>());
    tableView->setDataSource(weakSelf<CustomTableViewController>());
    // A header or footer set before this point was only remembered, so it is handed to the new
    // table here.
    tableView->setTableHeaderView(tableHeaderView_);
    tableView->setTableFooterView(tableFooterView_);
    tableView->sectionIndexBackgroundColor = UIColor::clearColor();
    tableView->sectionIndexColor = UIColor::grayColor();
    view()->addSubview(tableView);
}

void CustomTableViewController::setTableHeaderView(const Ref<UIView>& v) {
    tableHeaderView_ = v;
    if (tableView) tableView->setTableHeaderView(v);
}
void CustomTableViewController::setTableFooterView(const Ref<UIView>& v) {
    tableFooterView_ = v;
    if (tableView) tableView->setTableFooterView(v);
}

void CustomTableViewController::setSections(const std::vector<Ref<SectionMode>>& sections) {
    // The old sections lose their link before the new ones gain it. In the other order a section
    // present in both lists would end up with no controller and could no longer update the table.
    for (const auto& s : sections_) s->setCustomTableViewController(nullptr);
    sections_ = sections;
    for (const auto& s : sections_) s->setCustomTableViewController(self<CustomTableViewController>());
    if (tableView) tableView->reloadData();
}

// Does nothing when the reference is not in the list. An insert type other than InsertTypeAfter
// puts the new sections before the reference.
void CustomTableViewController::insertSections(const std::vector<Ref<SectionMode>>& sections, const Ref<SectionMode>& reference,
                                               long insertType) {
    auto it = std::find(sections_.begin(), sections_.end(), reference);
    if (it == sections_.end()) return;
    // With sections A, B, C and B as the reference, k is 1 for before and 2 for after. Two
    // sections inserted after B then take positions 2 and 3.
    const long k = static_cast<long>(it - sections_.begin()) + (insertType == InsertTypeAfter ? 1 : 0);
    sections_.insert(sections_.begin() + k, sections.begin(), sections.end());
    std::vector<long> positions;
    for (size_t i = 0; i < sections.size(); ++i) {
        sections[i]->setCustomTableViewController(self<CustomTableViewController>());
        positions.push_back(k + static_cast<long>(i));
    }
    // The list has already grown by now, which matters because the table asks its data source for
    // the new counts while inserting.
    if (tableView) tableView->insertSections(positions, UITableViewRowAnimationNone);
}

void CustomTableViewController::addSections(const std::vector<Ref<SectionMode>>& sections) {
    const long first = static_cast<long>(sections_.size());
    sections_.insert(sections_.end(), sections.begin(), sections.end());
    std::vector<long> positions;
    for (size_t i = 0; i < sections.size(); ++i) {
        sections[i]->setCustomTableViewController(self<CustomTableViewController>());
        positions.push_back(first + static_cast<long>(i));
    }
    if (tableView && !positions.empty()) tableView->insertSections(positions, UITableViewRowAnimationFade);
}

void CustomTableViewController::removeSections(const std::vector<Ref<SectionMode>>& sections) {
    // Positions are gathered while the list is still whole, so they are the old indexes a table
    // expects for a deletion. Removing D and B from A, B, C, D gives 3 and 1 and keeps A and C.
    std::vector<long> positions;
    for (const auto& s : sections) {
        auto it = std::find(sections_.begin(), sections_.end(), s);
        if (it == sections_.end()) continue;
        const long p = static_cast<long>(it - sections_.begin());
        // A section named twice in the request is counted once, so the table is not told to delete
        // one position twice.
        if (std::find(positions.begin(), positions.end(), p) != positions.end()) continue;
        s->setCustomTableViewController(nullptr);
        positions.push_back(p);
    }
    if (positions.empty()) return;
    std::vector<Ref<SectionMode>> kept;
    for (size_t i = 0; i < sections_.size(); ++i)
        if (std::find(positions.begin(), positions.end(), static_cast<long>(i)) == positions.end()) kept.push_back(sections_[i]);
    sections_.swap(kept);
    if (tableView) tableView->deleteSections(positions, UITableViewRowAnimationFade);
}

// Without a table the offset reads as the origin, and setting one is dropped rather than
// remembered for later.
CGPoint CustomTableViewController::getCurOffSetPoint() const { return tableView ? tableView->contentOffset() : CGPoint{0, 0}; }
void CustomTableViewController::setCurOffSetPoint(CGPoint point) {
    if (tableView) tableView->setContentOffset(point, false);
}

Ref<SectionMode> CustomTableViewController::sectionAt(long section) const {
    if (section < 0 || section >= static_cast<long>(sections_.size())) return nullptr;
    return sections_[static_cast<size_t>(section)];
}
Ref<BaseCellMode> CustomTableViewController::modeAt(const NSIndexPath& indexPath) const {
    auto section = sectionAt(indexPath.section);
    // The count is 0 while the section's row list was never made, so row 0 already fails the test
    // and the empty optional is not dereferenced below.
    if (!section || indexPath.row < 0 || indexPath.row >= section->getRowsCount()) return nullptr;
    return (*section->getRows())[static_cast<size_t>(indexPath.row)];
}

long CustomTableViewController::numberOfSectionsInTableView(const Ref<UITableView>&) {
    return static_cast<long>(sections_.size());
}
long CustomTableViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    auto s = sectionAt(section);
    return s ? s->getRowsCount() : 0;
}

Ref<UITableViewCell> CustomTableViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                const NSIndexPath& indexPath) {
    auto mode = modeAt(indexPath);
    // The table must be given a cell, so a position without a row gets a plain, unbound one.
    if (!mode) return make<UITableViewCell>(UITableViewCellStyleDefault, std::string("Cell"));
    // A cell of another class under the same identifier fails the cast and is replaced by a new
    // one from the row.
    auto cell = std::dynamic_pointer_cast<BaseModeCell>(table->dequeueReusableCellWithIdentifier(mode->getCellIdentifier()));
    if (!cell) cell = mode->createModeCell();
    cell->setMyCellMode(mode);
    return cell;
}

std::vector<std::string> CustomTableViewController::sectionIndexTitlesForTableView(const Ref<UITableView>&) {
    return sectionTitles.value_or(std::vector<std::string>{});
}

std::optional<long> CustomTableViewController::tableView_sectionForSectionIndexTitle_atIndex(const Ref<UITableView>&,
                                                                                             const std::string&, long index) {
    const long count = static_cast<long>(sections_.size());
    // Offset shifts the title's index to its section. With 5 sections and an Offset of 1, title 0
    // leads to section 1, and title 4 gives 5, which is brought back to 4.
    long section = index + Offset;
    if (section < 0) section = 0;
    if (section >= count) section = count - 1;
    // With no sections the upper limit is -1, so this last step turns the answer into 0.
    return std::max(0L, section);
}

std::optional<CGFloat> CustomTableViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                    const NSIndexPath& indexPath) {
    auto mode = modeAt(indexPath);
    return mode ? mode->getCellHeight() : 0;
}
std::optional<CGFloat> CustomTableViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    auto s = sectionAt(section);
    return s ? s->headerHeight : 0;
}
std::optional<CGFloat> CustomTableViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long section) {
    auto s = sectionAt(section);
    return s ? s->footerHeight : 0;
}
Ref<UIView> CustomTableViewController::tableView_viewForHeaderInSection(const Ref<UITableView>&, long section) {
    auto s = sectionAt(section);
    return s ? s->headerView : nullptr;
}
Ref<UIView> CustomTableViewController::tableView_viewForFooterInSection(const Ref<UITableView>&, long section) {
    auto s = sectionAt(section);
    return s ? s->footerView : nullptr;
}

void CustomTableViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    // The selection is cleared before the page hears of the tap, so the row does not stay selected
    // whatever the page does next.
    if (auto selected = table->indexPathForSelectedRow()) table->deselectRowAtIndexPath(*selected, true);
    auto mode = modeAt(indexPath);
    if (auto d = delegate.lock(); d && mode) d->userHitCellMode(mode);
}

// Starting a drag closes the keyboard for a field inside this controller's view; a field elsewhere
// on the page is not reached.
void CustomTableViewController::scrollViewWillBeginDragging(const Ref<UIScrollView>&) { view()->endEditing(true); }

void CustomTableViewController::scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) {
    // With content 1000 high in a frame of 600, an offset of 400 or more counts as the bottom.
    // Content shorter than the frame gives a negative limit, so a stop at offset 0 counts too. The
    // page may be told again at each such stop, so it has to cope with repeats.
    if (scrollView->contentOffset().y >= scrollView->contentSize().height - scrollView->frame().size.height)
        if (auto d = delegate.lock()) d->userScrollBottom();
}
