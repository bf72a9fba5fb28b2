#pragma once
// The favourites list's table delegate: 60-point rows; a tap opens the favourite through the
// owner; the swipe's button reads "取消收藏".

#include "platform/uikit/scrolling/UITableView.h"

class MyCollectionCellDelegates {
public:
    virtual ~MyCollectionCellDelegates() = default;
    virtual void selectedTheCellWithRow(long row) = 0;
};

class MyCollectionTableViewCellDelegate : public NSObject, public UITableViewDelegate {
public:
    Weak<MyCollectionCellDelegates> delegate;

    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 60; }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    std::optional<std::string> tableView_titleForDeleteConfirmationButtonForRowAtIndexPath(const Ref<UITableView>&,
                                                                                           const NSIndexPath&) override {
        return std::string("取消收藏");
    }
};
