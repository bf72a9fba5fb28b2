/*
 * Declares the grid page together with the data source, grid delegate and browser delegate roles
 * it plays itself. `data` holds the reply's items in order, and `photos` and `thumbs` are derived
 * from it, so a change to `data` has to be followed by getPhotosAndThumbs() or the browser and the
 * grid disagree.
 */
#pragma once
// The album tab of the teacher detail page: a three-column grid of the teacher's pictures and
// videos from teacher/mediaList. A picture opens the picture browser on it, a video its play
// page.

#include <optional>
#include <string>
#include <vector>

#include "media/PictureBrowser/VXPictureBrowserDelegate.h"
#include "platform/uikit/scrolling/UICollectionView.h"
#include "teacher/TeacherDetailTabViewController.h"

class UIActivityIndicatorView;
class UIRefreshCollectionView;
class VX_Simple_BannerView;
class VXPicture;

class TeacherDetailAlbumViewController : public TeacherDetailTabViewController,
                                         public UICollectionViewDataSource,
                                         public UICollectionViewDelegate,
                                         public VXPictureBrowserDelegate {
public:
    void setTeacherNum(const std::optional<std::string>& number) { teacherNum = number; }
    std::optional<std::string> teacherNum;
    // Set by reloadData(false) and used up by the next viewDidAppear, which then requests the
    // list.
    bool needRefresh = false;
    // The number of items in `data` that are not pictures, recounted by getPhotosAndThumbs().
    int64_t startIndex = 0;
    Ref<UIActivityIndicatorView> indicatorView;
    Ref<VX_Simple_BannerView> simple_bannerView;
    // Parallel lists of the pictures, without the videos; their indexes are the browser's, not the
    // grid's.
    std::vector<Ref<VXPicture>> photos, thumbs;
    // Pictures and videos mixed, one per grid item.
    Json data = Json::array();

    Ref<UICollectionView> collectionView();
    // Gives the tab base the same lazily made grid that the page fills.
    Ref<UIScrollView> getScrollView() override { return collectionView(); }
    double floorHeight();

    void reloadData(bool now) override;
    void viewDidLoad() override;
    void viewDidAppealedFistHangdle() override;
    void viewDidAppear(bool animated) override;
    void requestServer() override;
    void getPhotosAndThumbs();
    static bool isPicture(const Json& item);
    // The browser's index of the picture at grid item `row`: the pictures before it.
    long browserIndexForItem(long row) const;
    void setBrowser(unsigned long index);
    // Places itself by the grid's content height, so that height should be settled before the
    // call.
    void showBannerView();
    // The last browser opened (by its key).
    Ref<UIViewController> browser;

    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>& view, long section) override;
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                    const NSIndexPath& indexPath) override;
    void collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& p) override;
    // The grid reports its scrolling to this class as its delegate; the tab base does the
    // handling.
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override {
        TeacherDetailTabViewController::scrollViewDidScroll(scrollView);
    }

    std::optional<unsigned long> numberOfPhotosInPhotoBrowser(const Ref<VXPictueBrowser>&) override;
    Ref<VXPicture> photoBrowser_photoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override;
    Ref<VXPicture> photoBrowser_thumbPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override;
    Ref<UIImageView> photoBrowser_thumbImageViewAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override;
    void photoBrowser_didDisplayPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override;

private:
    // Null until collectionView() is first called, so go through that method.
    Ref<UIRefreshCollectionView> collectionView_;
};
