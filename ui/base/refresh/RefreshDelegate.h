#pragma once
// Told by the refresh table and collection views when the user starts a refresh or a load.

#include "platform/uikit/scrolling/UIScrollView.h"

class RefreshDelegate {
public:
    virtual ~RefreshDelegate() = default;
    // The list was pulled down and let go, or a refresh was started by code.
    virtual void refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) = 0;
    // The footer started loading the next page.
    virtual void refreshViewViewDidStartLoading(const Ref<UIScrollView>& view) { (void)view; }
};
