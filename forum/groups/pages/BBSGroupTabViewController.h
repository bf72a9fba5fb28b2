#pragma once
// What a group page asks of each of its thread tabs: the tab's list, to keep the header in step,
// reloading, and three callbacks through which the tab reports the group, its share data and a
// load that left it with nothing to show.

#include <functional>

#include "forum/groups/model/BBSGroup.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/controllers/UIViewController.h"

class BBSGroupTabViewController {
public:
    virtual ~BBSGroupTabViewController() = default;
    virtual Ref<UIScrollView> groupScrollView() = 0;
    // Redraws the list from what it holds.
    virtual void reloadGroupScrollView() = 0;
    // Loads the threads again from the first page.
    virtual void reloadDataForGroupScrollView() = 0;
    virtual void doReloadData() = 0;

    std::function<void(const Ref<BBSGroup>& group)> updateGroupHeaderViewCallback;
    std::function<void(const Json& share)> updateShareDicCallBack;
    // The tab's group (nil while none is known) and the tab page.
    std::function<void(const Ref<BBSGroup>& group, const Ref<UIViewController>& tab)> dataOrNetErrorCallBack;
};
