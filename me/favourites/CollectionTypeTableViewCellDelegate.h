#pragma once
// The kind drop-down's table delegate: 45-point rows; a tap chooses the kind, and each row about
// to show lets the owner keep the current kind marked.

#include "platform/uikit/scrolling/UITableView.h"

class CollectionTypeCellDelegates {
public:
    virtual ~CollectionTypeCellDelegates() = default;
    virtual void selectedTheRow(long row) = 0;
    virtual void setSelectedCell(const NSIndexPath& indexPath) = 0;
};

class CollectionTypeTableViewCellDelegate : public NSObject, public UITableViewDelegate {
public:
    Weak<CollectionTypeCellDelegates> delegate;

    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 45; }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<UITableViewCell>& cell,
                                                     const NSIndexPath& indexPath) override;
};
