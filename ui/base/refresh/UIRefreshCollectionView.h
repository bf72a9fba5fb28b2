#pragma once
// The collection view of the paged lists: the refresh table view's header, footer, switches
// and refresh delegate on a collection view, with pull-to-refresh off at first.

#include "platform/uikit/scrolling/UICollectionView.h"
#include "ui/base/refresh/detail/RefreshListView.h"

class UIRefreshCollectionView : public RefreshListView<UICollectionView, UICollectionViewDelegate> {
public:
    UIRefreshCollectionView(CGRect frame, Ref<UICollectionViewLayout> layout);
    void didInit() override;
};
