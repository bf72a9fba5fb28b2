#pragma once
// The base of grid screens: a refresh collection view (header and footer) filling the view,
// with the screen as its delegate, data source and refresh delegate.
#include "platform/uikit/scrolling/UICollectionView.h"
#include "ui/base/screens/BaseScrollViewController.h"
#include "ui/base/refresh/RefreshDelegate.h"
#include "ui/base/refresh/UIRefreshCollectionView.h"

class BaseCollectionViewController : public BaseScrollViewController,
                                     public UICollectionViewDataSource,
                                     public UICollectionViewDelegate,
                                     public RefreshDelegate {
public:
    // Only a layout makes this screen: there is no plain constructor.
    BaseCollectionViewController() = delete;
    explicit BaseCollectionViewController(Ref<UICollectionViewLayout> layout) : collectionViewLayout(std::move(layout)) {}

    Ref<UIRefreshCollectionView> collectionView;  // made in viewDidLoad
    Ref<UICollectionViewLayout> collectionViewLayout;
    bool clearsSelectionOnViewWillAppear = false;

    Ref<UIScrollView> scrollView() const override { return collectionView; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>& view, long section) override;
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                    const NSIndexPath& indexPath) override;
    // Subclasses answer it.
    void refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) override { (void)view; }
};
