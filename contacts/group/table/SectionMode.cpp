/*
 * Edits a section's rows and repeats the edit in the table. Each change updates the list and the
 * rows' links to their section, then looks up where the section stands and reloads, inserts or
 * deletes there. A section with no controller, or whose controller has no table yet, changes its
 * list alone.
 */
#include "contacts/group/table/SectionMode.h"

#include <algorithm>

#include "contacts/group/table/CustomTableViewController.h"

// Makes the list on first use, so after this call getRows holds a value even if it is empty.
std::vector<Ref<BaseCellMode>>& SectionMode::rowsArray() {
    if (!rows_) rows_.emplace();
    return *rows_;
}

// Searched anew on each call, because the index shifts when sections before this one come or go.
std::optional<long> SectionMode::shownAt() {
    auto controller = controller_.lock();
    if (!controller) return std::nullopt;
    const auto& sections = controller->sectionArray();
    auto it = std::find(sections.begin(), sections.end(), self<SectionMode>());
    if (it == sections.end()) return std::nullopt;
    return static_cast<long>(it - sections.begin());
}

void SectionMode::setRows(const std::vector<Ref<BaseCellMode>>& rows) {
    // Going through rowsArray also makes the list, which the lines below rely on. Old links are
    // cleared first, so a row that stays keeps its section.
    for (const auto& row : rowsArray()) row->setSectionMode(nullptr);
    rows_->assign(rows.begin(), rows.end());
    for (const auto& row : *rows_) row->setSectionMode(self<SectionMode>());
    if (auto at = shownAt(); at && customTableViewController()->tableView)
        customTableViewController()->tableView->reloadSections({*at}, UITableViewRowAnimationNone);
}

void SectionMode::insertRows(const std::vector<Ref<BaseCellMode>>& rows, const Ref<BaseCellMode>& reference, long insertType) {
    auto& list = rowsArray();
    auto it = std::find(list.begin(), list.end(), reference);
    if (it == list.end()) return;
    // With 3 rows and the second as the reference, k is 1 for before and 2 for after.
    const long k = static_cast<long>(it - list.begin()) + (insertType == InsertTypeAfter ? 1 : 0);
    list.insert(list.begin() + k, rows.begin(), rows.end());
    std::vector<NSIndexPath> paths;
    auto at = shownAt();
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->setSectionMode(self<SectionMode>());
        if (at) paths.push_back(NSIndexPath::indexPathForRow(k + static_cast<long>(i), *at));
    }
    if (at && customTableViewController()->tableView)
        customTableViewController()->tableView->insertRowsAtIndexPaths(paths, UITableViewRowAnimationNone);
}

void SectionMode::addRows(const std::vector<Ref<BaseCellMode>>& rows) {
    auto& list = rowsArray();
    // Taken before the insert, as the old size is the index of the first new row.
    const long first = static_cast<long>(list.size());
    list.insert(list.end(), rows.begin(), rows.end());
    std::vector<NSIndexPath> paths;
    auto at = shownAt();
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->setSectionMode(self<SectionMode>());
        if (at) paths.push_back(NSIndexPath::indexPathForRow(first + static_cast<long>(i), *at));
    }
    if (at && customTableViewController()->tableView)
        customTableViewController()->tableView->insertRowsAtIndexPaths(paths, UITableViewRowAnimationFade);
}

void SectionMode::removeRows(const std::vector<Ref<BaseCellMode>>& rows) {
    auto& list = rowsArray();
    std::vector<long> positions;
    for (const auto& row : rows) {
        auto it = std::find(list.begin(), list.end(), row);
        if (it == list.end()) continue;
        const long p = static_cast<long>(it - list.begin());
        // Skips a row requested twice, so its path is deleted once.
        if (std::find(positions.begin(), positions.end(), p) != positions.end()) continue;
        row->setSectionMode(nullptr);
        positions.push_back(p);
    }
    if (positions.empty()) return;
    std::vector<Ref<BaseCellMode>> kept;
    for (size_t i = 0; i < list.size(); ++i)
        if (std::find(positions.begin(), positions.end(), static_cast<long>(i)) == positions.end()) kept.push_back(list[i]);
    list.swap(kept);
    auto at = shownAt();
    if (!at || !customTableViewController()->tableView) return;
    std::vector<NSIndexPath> paths;
    // These are indexes from before the removal, as the table expects for deletions, though the
    // list is already shorter.
    for (long p : positions) paths.push_back(NSIndexPath::indexPathForRow(p, *at));
    customTableViewController()->tableView->deleteRowsAtIndexPaths(paths, UITableViewRowAnimationFade);
}
