#include "ui/base/refresh/UIRefreshCollectionView.h"

UIRefreshCollectionView::UIRefreshCollectionView(CGRect frame, Ref<UICollectionViewLayout> layout)
    : RefreshListView(frame, std::move(layout)) {}

void UIRefreshCollectionView::didInit() {
    RefreshListView::didInit();
    attachRefreshViews(false);
}
