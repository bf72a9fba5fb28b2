#pragma once
// A vertical list of sections of rows. The data source and delegate are asked as the
// platform asks them: counts and every row's height when the data is (re)loaded, cells only
// for the rows inside the visible rectangle, during layout, each followed by will-display;
// a cell scrolled out is put in the reuse queue of its identifier and handed out again by
// dequeue…, after prepareForReuse. Updates (insert / delete / reload of rows and sections)
// take effect at once, are recorded with their animation, and are checked against the
// data source's new counts: a mismatch raises NSInternalInconsistencyException as the
// platform does.

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/uikit/scrolling/NSIndexPath.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/scrolling/UITableViewIndex.h"

class UITableView;

typedef enum {
    UITableViewStylePlain = 0,
    UITableViewStyleGrouped = 1,
} UITableViewStyle;

typedef enum {
    UITableViewScrollPositionNone = 0,
    UITableViewScrollPositionTop = 1,
    UITableViewScrollPositionMiddle = 2,
    UITableViewScrollPositionBottom = 3,
} UITableViewScrollPosition;

typedef enum {
    UITableViewRowAnimationFade = 0,
    UITableViewRowAnimationRight = 1,
    UITableViewRowAnimationLeft = 2,
    UITableViewRowAnimationTop = 3,
    UITableViewRowAnimationBottom = 4,
    UITableViewRowAnimationNone = 5,
    UITableViewRowAnimationMiddle = 6,
    UITableViewRowAnimationAutomatic = 100,
} UITableViewRowAnimation;

inline constexpr CGFloat UITableViewAutomaticDimension = -1;

// What the platform raises on a broken invariant (a table update that does not match the
// data source's counts, a dequeue of an identifier never registered).
class NSInternalInconsistencyException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;
    virtual long numberOfSectionsInTableView(const Ref<UITableView>& tableView) {
        (void)tableView;
        return 1;
    }
    virtual long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) = 0;
    virtual Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                 const NSIndexPath& indexPath) = 0;
    virtual std::optional<std::string> tableView_titleForHeaderInSection(const Ref<UITableView>& tableView, long section) {
        (void)tableView, (void)section;
        return std::nullopt;
    }
    virtual std::optional<std::string> tableView_titleForFooterInSection(const Ref<UITableView>& tableView, long section) {
        (void)tableView, (void)section;
        return std::nullopt;
    }
    // Unanswered: every row is editable (swipe-to-delete only ever starts from the user's
    // swipe, which the harness makes).
    virtual std::optional<bool> tableView_canEditRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) {
        (void)tableView, (void)indexPath;
        return std::nullopt;
    }
    virtual bool tableView_canMoveRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) {
        (void)tableView, (void)indexPath;
        return false;
    }
    virtual void tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                UITableViewCellEditingStyle style, const NSIndexPath& indexPath) {
        (void)tableView, (void)style, (void)indexPath;
    }
    virtual void tableView_moveRowAtIndexPath_toIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& from,
                                                          const NSIndexPath& to) {
        (void)tableView, (void)from, (void)to;
    }
    virtual std::vector<std::string> sectionIndexTitlesForTableView(const Ref<UITableView>& tableView) {
        (void)tableView;
        return {};
    }
    // Unanswered: the index of the title.
    virtual std::optional<long> tableView_sectionForSectionIndexTitle_atIndex(const Ref<UITableView>& tableView,
                                                                              const std::string& title, long index) {
        (void)tableView, (void)title, (void)index;
        return std::nullopt;
    }
};

class UITableViewDelegate : public virtual UIScrollViewDelegate {
public:
    // Heights: unanswered gives the table's rowHeight / sectionHeaderHeight / … .
    virtual std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                     const NSIndexPath& indexPath) {
        (void)tableView, (void)indexPath;
        return std::nullopt;
    }
    virtual std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) {
        (void)tableView, (void)section;
        return std::nullopt;
    }
    virtual std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) {
        (void)tableView, (void)section;
        return std::nullopt;
    }
    virtual Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) {
        (void)tableView, (void)section;
        return nullptr;
    }
    virtual Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) {
        (void)tableView, (void)section;
        return nullptr;
    }
    virtual void tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<UITableViewCell>& cell,
                                                             const NSIndexPath& indexPath) {
        (void)tableView, (void)cell, (void)indexPath;
    }
    virtual void tableView_didEndDisplayingCell_forRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                  const Ref<UITableViewCell>& cell,
                                                                  const NSIndexPath& indexPath) {
        (void)tableView, (void)cell, (void)indexPath;
    }
    virtual void tableView_willDisplayHeaderView_forSection(const Ref<UITableView>& tableView, const Ref<UIView>& view,
                                                            long section) {
        (void)tableView, (void)view, (void)section;
    }
    virtual void tableView_willDisplayFooterView_forSection(const Ref<UITableView>& tableView, const Ref<UIView>& view,
                                                            long section) {
        (void)tableView, (void)view, (void)section;
    }
    virtual bool tableView_shouldHighlightRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) {
        (void)tableView, (void)indexPath;
        return true;
    }
    // Unanswered: the row itself; answered with nil (std::nullopt inside): no selection.
    virtual std::optional<std::optional<NSIndexPath>> tableView_willSelectRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                                         const NSIndexPath& indexPath) {
        (void)tableView, (void)indexPath;
        return std::nullopt;
    }
    virtual void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) {
        (void)tableView, (void)indexPath;
    }
    virtual std::optional<std::optional<NSIndexPath>> tableView_willDeselectRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                                           const NSIndexPath& indexPath) {
        (void)tableView, (void)indexPath;
        return std::nullopt;
    }
    virtual void tableView_didDeselectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) {
        (void)tableView, (void)indexPath;
    }
    virtual void tableView_accessoryButtonTappedForRowWithIndexPath(const Ref<UITableView>& tableView,
                                                                    const NSIndexPath& indexPath) {
        (void)tableView, (void)indexPath;
    }
    // Unanswered: delete for editable rows.
    virtual std::optional<UITableViewCellEditingStyle> tableView_editingStyleForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                                               const NSIndexPath& indexPath) {
        (void)tableView, (void)indexPath;
        return std::nullopt;
    }
    virtual std::optional<std::string> tableView_titleForDeleteConfirmationButtonForRowAtIndexPath(
        const Ref<UITableView>& tableView, const NSIndexPath& indexPath) {
        (void)tableView, (void)indexPath;
        return std::nullopt;
    }
    virtual void tableView_willBeginEditingRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) {
        (void)tableView, (void)indexPath;
    }
    virtual void tableView_didEndEditingRowAtIndexPath(const Ref<UITableView>& tableView,
                                                       const std::optional<NSIndexPath>& indexPath) {
        (void)tableView, (void)indexPath;
    }
};

class UITableView : public UIScrollView {
public:
    static constexpr CGFloat kDefaultRowHeight = 44;
    static constexpr CGFloat kPlainSectionHeaderHeight = 22;
    static constexpr CGFloat kGroupedSectionHeaderHeight = 18;
    // The title of the swipe-to-delete button when the delegate gives none.
    static constexpr const char* kDefaultDeleteTitle = "Delete";

    explicit UITableView(CGRect frame = CGRectZero, UITableViewStyle style = UITableViewStylePlain);
    UITableViewStyle style() const { return style_; }

    Weak<UITableViewDataSource> dataSource() const { return dataSource_; }
    void setDataSource(const Weak<UITableViewDataSource>& dataSource);
    Weak<UITableViewDelegate> tableDelegate() const { return tableDelegate_; }
    // Sets the table's delegate and, as the same object, the scroll view's.
    void setDelegate(const Weak<UITableViewDelegate>& delegate);
    void setDelegate(const Weak<UIScrollViewDelegate>& delegate) override;
    template <class T>
    requires std::is_base_of_v<UITableViewDelegate, T>
    void setDelegate(const Ref<T>& delegate) {
        setDelegate(Weak<UITableViewDelegate>(std::static_pointer_cast<UITableViewDelegate>(delegate)));
    }

    CGFloat rowHeight = kDefaultRowHeight;
    CGFloat sectionHeaderHeight;
    CGFloat sectionFooterHeight;
    CGFloat estimatedRowHeight = 0;
    UITableViewCellSeparatorStyle separatorStyle = UITableViewCellSeparatorStyleSingleLine;
    Ref<UIColor> separatorColor;
    UIEdgeInsets separatorInset = {0, 15, 0, 0};
    bool allowsSelection = true;
    bool allowsMultipleSelection = false;
    bool allowsSelectionDuringEditing = false;
    bool allowsMultipleSelectionDuringEditing = false;
    Ref<UIView> backgroundView;
    // The section index's title colour (nil: the tint) and its strip's background (nil: clear).
    Ref<UIColor> sectionIndexColor;
    Ref<UIColor> sectionIndexBackgroundColor;
    // The index strip shown at the right edge while the data source gives titles (nil otherwise).
    Ref<UITableViewIndex> sectionIndexView() const { return index_; }

    Ref<UIView> tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(const Ref<UIView>& view);
    Ref<UIView> tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(const Ref<UIView>& view);

    // --- reuse
    template <class Cell> void registerClass(const std::string& identifier) {
        cellFactories_[identifier] = [identifier] {
            return std::static_pointer_cast<UITableViewCell>(make<Cell>(UITableViewCellStyleDefault, identifier));
        };
    }
    void registerCellFactory(const std::string& identifier, std::function<Ref<UITableViewCell>()> factory);
    template <class View> void registerClassForHeaderFooterView(const std::string& identifier) {
        headerFactories_[identifier] = [identifier] {
            return std::static_pointer_cast<UITableViewHeaderFooterView>(make<View>(identifier));
        };
    }
    // A queued cell (after prepareForReuse), a new one of the registered class, or nil.
    Ref<UITableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier);
    // Never nil: an identifier with no registered class raises.
    Ref<UITableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier, const NSIndexPath& indexPath);
    Ref<UITableViewHeaderFooterView> dequeueReusableHeaderFooterViewWithIdentifier(const std::string& identifier);

    // --- data
    void reloadData();
    long numberOfSections();
    long numberOfRowsInSection(long section);
    void reloadSectionIndexTitles();
    const std::vector<std::string>& sectionIndexTitles();

    // --- geometry (content coordinates)
    CGRect rectForSection(long section);
    CGRect rectForHeaderInSection(long section);
    CGRect rectForFooterInSection(long section);
    CGRect rectForRowAtIndexPath(const NSIndexPath& indexPath);
    std::optional<NSIndexPath> indexPathForRowAtPoint(CGPoint point);
    std::optional<NSIndexPath> indexPathForCell(const Ref<UITableViewCell>& cell);
    std::vector<NSIndexPath> indexPathsForRowsInRect(CGRect rect);

    // --- cells shown now (laid out first if the table waits for layout)
    Ref<UITableViewCell> cellForRowAtIndexPath(const NSIndexPath& indexPath);
    std::vector<Ref<UITableViewCell>> visibleCells();
    std::vector<NSIndexPath> indexPathsForVisibleRows();
    Ref<UIView> headerViewForSection(long section);
    Ref<UIView> footerViewForSection(long section);

    void scrollToRowAtIndexPath(const NSIndexPath& indexPath, UITableViewScrollPosition position, bool animated);
    void scrollToNearestSelectedRowAtScrollPosition(UITableViewScrollPosition position, bool animated);

    // --- updates
    void beginUpdates();
    void endUpdates();
    void insertRowsAtIndexPaths(const std::vector<NSIndexPath>& paths, UITableViewRowAnimation animation);
    void deleteRowsAtIndexPaths(const std::vector<NSIndexPath>& paths, UITableViewRowAnimation animation);
    void reloadRowsAtIndexPaths(const std::vector<NSIndexPath>& paths, UITableViewRowAnimation animation);
    void moveRowAtIndexPath(const NSIndexPath& from, const NSIndexPath& to);
    void insertSections(const std::vector<long>& sections, UITableViewRowAnimation animation);
    void deleteSections(const std::vector<long>& sections, UITableViewRowAnimation animation);
    void reloadSections(const std::vector<long>& sections, UITableViewRowAnimation animation);

    struct RecordedUpdate {
        std::string kind;  // "insertRows", "deleteRows", "reloadRows", "moveRow", "insertSections", …
        std::vector<NSIndexPath> rows;
        std::vector<long> sections;
        UITableViewRowAnimation animation = UITableViewRowAnimationNone;
    };
    // Every update applied, in order, for tests and screens that check their animations.
    std::vector<RecordedUpdate> recordedUpdates;

    // --- selection (no delegate calls, as the platform)
    std::optional<NSIndexPath> indexPathForSelectedRow();
    std::vector<NSIndexPath> indexPathsForSelectedRows();
    void selectRowAtIndexPath(const std::optional<NSIndexPath>& indexPath, bool animated, UITableViewScrollPosition position);
    void deselectRowAtIndexPath(const NSIndexPath& indexPath, bool animated);

    // --- editing
    bool isEditing() const { return editing_; }
    void setEditing(bool editing) { setEditing(editing, false); }
    virtual void setEditing(bool editing, bool animated);

    // --- the user's side (the harness calls these)
    // A tap on a row: highlight, will-select (which may redirect or refuse), deselection of
    // the former row in single selection, select, did-select. Returns whether a row got
    // selected.
    bool userTapRowAtIndexPath(const NSIndexPath& indexPath);
    // A swipe to the left on a row: offers the delete button when the row is editable with
    // the delete style; returns the button title, or nothing when no button shows.
    std::optional<std::string> userSwipeToDeleteRowAtIndexPath(const NSIndexPath& indexPath);
    // A tap on the delete button the swipe showed: commits the delete.
    bool userTapDeleteConfirmation();
    // A tap on an entry of the section index: scrolls to that section.
    void userTapSectionIndexTitleAtIndex(long index);

    void layoutSubviews() override;
    void setFrame(CGRect frame) override;
    void didInit() override;

protected:
private:
    struct SectionGeometry {
        CGFloat top = 0, headerHeight = 0, footerHeight = 0;
        std::vector<CGFloat> rowTops, rowHeights;
        CGFloat bottom() const;
    };
    struct Update {
        enum Kind { InsertRows, DeleteRows, ReloadRows, MoveRow, InsertSections, DeleteSections, ReloadSections } kind;
        std::vector<NSIndexPath> rows;
        std::vector<long> sections;
        NSIndexPath to;
    };

    Ref<UITableView> selfRef() { return self<UITableView>(); }
    void ensureData();
    void loadData();
    void computeGeometry();
    void tile();
    void layoutSectionIndex();
    Ref<UITableViewCell> makeCell(const NSIndexPath& path);
    void enqueue(const Ref<UITableViewCell>& cell);
    void removeCell(const NSIndexPath& path, bool tellDelegate);
    void applyUpdates(std::vector<Update> updates);
    CGFloat headerHeight(long section);
    CGFloat footerHeight(long section);
    CGRect rowRect(const NSIndexPath& path) const;
    bool validPath(const NSIndexPath& path) const;
    void record(const std::string& kind, std::vector<NSIndexPath> rows, std::vector<long> sections,
                UITableViewRowAnimation animation);
    bool rowEditable(const NSIndexPath& path);

    UITableViewStyle style_;
    Weak<UITableViewDataSource> dataSource_;
    Weak<UITableViewDelegate> tableDelegate_;
    Ref<UIView> tableHeaderView_, tableFooterView_;
    bool needsReload_ = true;
    std::vector<long> rowCounts_;
    std::vector<SectionGeometry> sections_;
    std::map<NSIndexPath, Ref<UITableViewCell>> visible_;
    std::map<long, Ref<UIView>> visibleHeaders_, visibleFooters_;
    std::map<std::string, std::vector<Ref<UITableViewCell>>> reuseQueues_;
    std::map<std::string, std::vector<Ref<UITableViewHeaderFooterView>>> headerQueues_;
    std::map<std::string, std::function<Ref<UITableViewCell>()>> cellFactories_;
    std::map<std::string, std::function<Ref<UITableViewHeaderFooterView>()>> headerFactories_;
    std::vector<NSIndexPath> selected_;
    std::vector<std::string> indexTitles_;
    Ref<UITableViewIndex> index_;
    bool indexTitlesLoaded_ = false;
    bool editing_ = false;
    std::optional<NSIndexPath> swipedRow_;
    int updateDepth_ = 0;
    std::vector<Update> pending_;
    bool tiling_ = false;
};
