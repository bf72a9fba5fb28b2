/*
 * A four-column grid of the photos in the device's asset library, reporting the tapped one to the
 * delegate. The library is walked on a background queue, and each photo found is posted to the
 * main queue, where it joins modeArray and the grid reloads. An item's index in the grid is its
 * index in modeArray. Cells ask the shared thumbnail source for their pictures, which may arrive
 * after the cell has moved on to another photo.
 */
#include "media/ImagePicker/MyImagePickerViewController.h"

#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/bars/UINavigationItem.h"
#include "platform/uikit/UIScreen.h"

void CollectionItemCell::didInit() {
    UICollectionViewCell::didInit();
    imageImage = make<UIImageView>(bounds());
    imageImage->setBackgroundColor(UIColor::grayColor());
    addSubview(imageImage);
}

void CollectionItemCell::layoutSubviews() {
    UICollectionViewCell::layoutSubviews();
    imageImage->setFrame(bounds());
}

void CollectionItemCell::setMyCellMode(const Ref<CollectionItemCellMode>& mode) {
    // Set before the thumbnail is requested, because the completion compares against it.
    mode_ = mode;
    auto source = thumbnails.lock();
    // Clearing the picture keeps a reused cell from showing its previous photo.
    if (!mode || !mode->asset || !source) return imageImage->setImage(nullptr);
    Weak<CollectionItemCell> weak = weakSelf<CollectionItemCell>();
    // A reused cell may show another photo by the time this one's thumbnail comes.
    imageImage->setImage(source->thumbnailFor(mode->asset, [weak, mode](const Ref<UIImage>& image) {
        // Compares the mode object itself, so a late thumbnail is dropped once the cell has been
        // given another one.
        if (auto me = weak.lock(); me && me->mode_ == mode) me->imageImage->setImage(image);
    }));
}

// The 40 points cover the 5-point inset on each side and three gaps of 10 between cells: a
// 320-point screen gives cells of 70. Change it together with the section insets.
CGFloat MyImagePickerViewController::itemSide() { return (UIScreen::mainScreen()->bounds().size.width - 40) / 4; }

// Built on first use and added to the view then; the cell class must be registered before the data
// source dequeues a cell.
Ref<UICollectionView> MyImagePickerViewController::collectionView() {
    if (!collectionView_) {
        auto layout = make<UICollectionViewFlowLayout>();
        layout->scrollDirection = UICollectionViewScrollDirectionVertical;
        collectionView_ = make<UICollectionView>(
            CGRect{{0, 0}, {view()->bounds().size.width, UIScreen::mainScreen()->bounds().size.height}}, layout);
        collectionView_->setBackgroundColor(UIColor::clearColor());
        collectionView_->registerClass<CollectionItemCell>(kCellIdentifier);
        collectionView_->setDelegate(self<MyImagePickerViewController>());
        collectionView_->setDataSource(weakSelf<MyImagePickerViewController>());
        view()->addSubview(collectionView_);
    }
    return collectionView_;
}

void MyImagePickerViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::colorWithRed(235 / 255.0, 236 / 255.0, 237 / 255.0, 1));
    auto back = make<UIButton>(CGRect{{0, 0}, {14, 22}});
    back->setImage(UIImage::imageNamed("im_black_leftarrow"), UIControlStateNormal);
    back->addTarget(self<MyImagePickerViewController>(), &MyImagePickerViewController::backAction, UIControlEventTouchUpInside);
    navigationItem()->setLeftBarButtonItem(make<UIBarButtonItem>(Ref<UIView>(back)));
    setTitle("图片");
    // Called for its effect: it puts the grid in place before the first photo arrives.
    collectionView();
    getCtrlArray();
}

void MyImagePickerViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false);
}

void MyImagePickerViewController::getCtrlArray() {
    // Kept in a member because assets are valid only while the library they came from lives.
    alAssetsLibrary = make<ALAssetsLibrary>();
    Weak<MyImagePickerViewController> weak = weakSelf<MyImagePickerViewController>();
    // The block holds its own reference, so the library outlives the walk even if the controller
    // goes away.
    auto library = alAssetsLibrary;
    dispatch_async(dispatch_get_global_queue(0, 0), [library, weak] {
        library->enumerateGroupsWithTypes(
            ALAssetsGroupAll,
            [weak](const Ref<ALAssetsGroup>& group, bool*) {
                // A null group marks the end of the enumeration; an expired controller makes the
                // remaining groups pointless to search.
                if (!group || weak.expired()) return;
                Json name = group->valueForProperty(ALAssetsGroupPropertyName);
                if (name.is_null() || (name.is_string() && name.get<std::string>().empty())) return;
                group->enumerateAssetsUsingBlock([weak](const Ref<ALAsset>& asset, unsigned long, bool*) {
                    // The null asset ends a group's list, and anything that is not a photo, such
                    // as a video, is left out.
                    if (!asset || asset->valueForProperty(ALAssetPropertyType) != ALAssetTypePhoto) return;
                    // modeArray and the grid are used on the main queue, so the background walk
                    // must not touch them directly. The weak reference lets the picker close while
                    // photos are still being posted.
                    dispatch_async(dispatch_get_main_queue(), [weak, asset] {
                        if (auto me = weak.lock()) me->appendAssert(asset);
                    });
                });
            },
            [](const Ref<NSError>&) {});
    });
}

// Main queue only. The array grows before the reload, so the grid reads the new photo.
void MyImagePickerViewController::appendAssert(const Ref<ALAsset>& asset) {
    modeArray.push_back(make<CollectionItemCellMode>(asset));
    collectionView()->reloadData();
}

void MyImagePickerViewController::backAction() { dismissViewControllerAnimated(true, nullptr); }

Ref<UICollectionViewCell> MyImagePickerViewController::collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                                             const NSIndexPath& indexPath) {
    auto cell =
        std::dynamic_pointer_cast<CollectionItemCell>(view->dequeueReusableCellWithReuseIdentifier(kCellIdentifier, indexPath));
    if (!cell) return cell;
    // Must come before setMyCellMode, which reads the source at once and shows no picture without
    // it.
    cell->thumbnails = thumbnails;
    if (size_t(indexPath.item) < modeArray.size()) cell->setMyCellMode(modeArray[size_t(indexPath.item)]);
    return cell;
}

void MyImagePickerViewController::collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>&,
                                                                          const NSIndexPath& indexPath) {
    // Guards the array access below; a tap beyond the array is ignored.
    if (size_t(indexPath.item) >= modeArray.size()) return;
    // The picker does not dismiss itself here; it passes itself along with the chosen photo.
    if (auto d = delegate.lock())
        d->MyimagePickerController_withCellMode(self<MyImagePickerViewController>(), modeArray[size_t(indexPath.item)]);
}

std::optional<CGSize> MyImagePickerViewController::collectionView_layout_sizeForItemAtIndexPath(
    const Ref<UICollectionView>&, const Ref<UICollectionViewLayout>&, const NSIndexPath&) {
    CGFloat side = itemSide();
    return CGSize{side, side};
}

std::optional<UIEdgeInsets> MyImagePickerViewController::collectionView_layout_insetForSectionAtIndex(
    const Ref<UICollectionView>&, const Ref<UICollectionViewLayout>&, long) {
    // The left and right insets are counted in itemSide's 40 points; larger ones would leave too
    // little room for four cells in a row.
    return UIEdgeInsets{5, 5, 5, 5};
}
