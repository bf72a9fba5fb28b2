#pragma once
// A single-photo picker over the photo library: a grid of every photo's thumbnail, four to a
// row, titled "图片"; a tap hands that photo's entry to the delegate, which dismisses the
// picker when it is done with it. The thumbnails are made off the main thread (PhotoThumbnails):
// a cell shows grey until its photo's comes.

#include <vector>

#include "media/ImagePicker/PhotoThumbnails.h"
#include "platform/media/ALAsset.h"
#include "platform/media/ALAssetsLibrary.h"
#include "platform/uikit/scrolling/UICollectionView.h"
#include "platform/uikit/scrolling/UICollectionViewCell.h"
#include "platform/uikit/scrolling/UICollectionViewFlowLayout.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UIViewController.h"

class MyImagePickerViewController;

class CollectionItemCellMode : public NSObject {
public:
    explicit CollectionItemCellMode(Ref<ALAsset> asset) : asset(std::move(asset)) {}
    Ref<ALAsset> asset;
};

class CollectionItemCell : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
    void didInit() override;
    void layoutSubviews() override;
    // Shows the photo's thumbnail from `thumbnails` (grey until it is made).
    void setMyCellMode(const Ref<CollectionItemCellMode>& mode);
    Ref<UIImageView> imageImage;
    Weak<PhotoThumbnails> thumbnails;

private:
    Ref<CollectionItemCellMode> mode_;
};

class MyImagePickerViewControllerDelegate {
public:
    virtual ~MyImagePickerViewControllerDelegate() = default;
    virtual void MyimagePickerController_withCellMode(const Ref<MyImagePickerViewController>& picker,
                                                      const Ref<CollectionItemCellMode>& mode) = 0;
};

class MyImagePickerViewController : public UIViewController, public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    static constexpr const char* kCellIdentifier = "CollectionItemCell";

    Weak<MyImagePickerViewControllerDelegate> delegate;
    Ref<ALAssetsLibrary> alAssetsLibrary;
    std::vector<Ref<CollectionItemCellMode>> modeArray;
    const Ref<PhotoThumbnails> thumbnails = make<PhotoThumbnails>();
    Ref<UICollectionView> collectionView();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool shouldAutorotate() const override { return false; }

    void getCtrlArray();
    void appendAssert(const Ref<ALAsset>& asset);
    void backAction();

    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long) override { return long(modeArray.size()); }
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                    const NSIndexPath& indexPath) override;
    void collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& indexPath) override;
    std::optional<CGSize> collectionView_layout_sizeForItemAtIndexPath(const Ref<UICollectionView>&,
                                                                       const Ref<UICollectionViewLayout>&,
                                                                       const NSIndexPath&) override;
    std::optional<UIEdgeInsets> collectionView_layout_insetForSectionAtIndex(const Ref<UICollectionView>&,
                                                                             const Ref<UICollectionViewLayout>&, long) override;

    // A thumbnail's side: (screen width − 40) / 4.
    static CGFloat itemSide();

private:
    Ref<UICollectionView> collectionView_;
};
