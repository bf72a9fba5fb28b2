#pragma once
// A (section, row) pair as tables and collections address their cells. A value: copied,
// compared and ordered like the platform's index paths (section first). `row` and `item`
// name the same number, as tables and collections call it.

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

struct NSIndexPath {
    long section = 0;
    union {
        long row;
        long item;
    };

    NSIndexPath() : row(0) {}
    NSIndexPath(long r, long s) : section(s), row(r) {}

    static NSIndexPath indexPathForRow(long row, long section) { return NSIndexPath(row, section); }
    static NSIndexPath indexPathForItem(long item, long section) { return NSIndexPath(item, section); }

    NSIndexPath(const NSIndexPath& o) : section(o.section), row(o.row) {}
    NSIndexPath& operator=(const NSIndexPath& o) {
        section = o.section;
        row = o.row;
        return *this;
    }
    bool operator==(const NSIndexPath& o) const { return section == o.section && row == o.row; }
    std::strong_ordering operator<=>(const NSIndexPath& o) const {
        if (auto c = section <=> o.section; c != 0) return c;
        return row <=> o.row;
    }
    // compare: -1, 0, 1.
    int compare(const NSIndexPath& o) const {
        auto c = *this <=> o;
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    std::string description() const { return "{" + std::to_string(section) + ", " + std::to_string(row) + "}"; }
};

template <> struct std::hash<NSIndexPath> {
    size_t operator()(const NSIndexPath& p) const noexcept {
        return std::hash<long>()(p.section) * 1000003u ^ std::hash<long>()(p.row);
    }
};
