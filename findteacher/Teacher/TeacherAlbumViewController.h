#pragma once
// All photos of one teacher in a four-column grid; a tap opens the picture browser on the
// photo. `photos` and `thumbs` stay parallel to `data`, so an index names the same photo in
// all three (a photo without a picture keeps its place with an empty address).

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/PhotoModel.h"
#include "media/PictureBrowser/VXPictureBrowserDelegate.h"
#include "platform/uikit/scrolling/UICollectionView.h"
#include "ui/base/screens/BaseViewController.h"

class UIRefreshCollectionView;
class VXPicture;

class TeacherAlbumViewController : public BaseViewController,
                                   public UICollectionViewDataSource,
                                   public UICollectionViewDelegate,
                                   public VXPictureBrowserDelegate {
public:
    static constexpr double kFetchDelay = 0.1;

    Ref<UIRefreshCollectionView> collectionView;
    std::vector<Ref<PhotoModel>> data;
    std::optional<std::string> teacherNum;
    std::vector<Ref<VXPicture>> photos, thumbs;
    void setTeacherNum(std::optional<std::string> number) { teacherNum = std::move(number); }
    // The browser opened last (by its key).
    Ref<UIViewController> browser;

    // The picture service addresses the grid's photos are shown at (empty without a picture).
    static std::string fullPictureURL(const Ref<PhotoModel>& photo);
    static std::string browserThumbURL(const Ref<PhotoModel>& photo);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void requestServer() override;
    void getPhotosAndThumbs();
    void setBrowser(unsigned long index);

    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>& view, long section) override;
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                    const NSIndexPath& indexPath) override;
    void collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& indexPath) override;

    std::optional<unsigned long> numberOfPhotosInPhotoBrowser(const Ref<VXPictueBrowser>&) override;
    Ref<VXPicture> photoBrowser_photoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override;
    Ref<VXPicture> photoBrowser_thumbPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override;
    Ref<UIImageView> photoBrowser_thumbImageViewAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override;
    void photoBrowser_didDisplayPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override;
    bool photoBrowser_isPhotoSelectedAtIndex(const Ref<VXPictueBrowser>&, unsigned long) { return false; }
    void photoBrowser_photoAtIndex_selectedChanged(const Ref<VXPictueBrowser>&, unsigned long index, bool selected);
    void photoBrowserDidFinishModalPresentation(const Ref<VXPictueBrowser>&);
};
