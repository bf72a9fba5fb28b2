/*
 * Builds a grid from the layout given at construction when the view loads, and makes the screen
 * answer for its items, touches and refreshes. The defaults describe an empty grid, which
 * subclasses fill.
 */
#include "ui/base/screens/BaseCollectionViewController.h"

void BaseCollectionViewController::viewDidLoad() {
    // collectionView is still null during this call, so the base finds no scroll view to add, and
    // the steps below must do it.
    BaseScrollViewController::viewDidLoad();
    collectionView = make<UIRefreshCollectionView>(view()->bounds(), collectionViewLayout);
    collectionView->setBackgroundColor(UIColor::clearColor());
    collectionView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    view()->addSubview(collectionView);
    // The screen owns the grid, so the grid gets weak references back to avoid a cycle.
    auto me = self<BaseCollectionViewController>();
    collectionView->setDelegate(Weak<UICollectionViewDelegate>(me));
    collectionView->setDataSource(Weak<UICollectionViewDataSource>(me));
    collectionView->setRefreshDelegate(Weak<RefreshDelegate>(me));
}

void BaseCollectionViewController::viewWillAppear(bool animated) {
    BaseScrollViewController::viewWillAppear(animated);
    if (clearsSelectionOnViewWillAppear && collectionView)
        for (const auto& path : collectionView->indexPathsForSelectedItems())
            collectionView->deselectItemAtIndexPath(path, animated);
}

// With no items the null cell below is not asked for; a subclass that counts items must also make
// their cells.
long BaseCollectionViewController::collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long) { return 0; }

Ref<UICollectionViewCell> BaseCollectionViewController::collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>&,
                                                                                              const NSIndexPath&) {
    return nullptr;
}
