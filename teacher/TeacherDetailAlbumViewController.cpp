/*
 * Loads a teacher's media list and shows it as a grid whose taps lead to a picture browser or a
 * web page. requestServer stores the reply in `data`; getPhotosAndThumbs derives the two picture
 * lists from it and reloads the grid. Grid rows index `data`, videos included, while the browser
 * indexes the pictures alone, so browserIndexForItem and photoBrowser_thumbImageViewAtIndex
 * translate between the two numberings. Loading is driven by the tab callbacks and the needRefresh
 * flag, and viewDidLoad has to run first because it makes the spinner that requestServer starts.
 */
#include "teacher/TeacherDetailAlbumViewController.h"

#include "media/PictureBrowser/VXPicture.h"
#include "network/api/APIClient+Teacher.h"
#include "platform/foundation/NSLog.h"
#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "routing/BaseWebViewController.h"
#include "teacher/View/rows/FlowPhotoCollectionViewCell.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "teacher/View/rows/VX_Simple_BannerView.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIRefreshCollectionView.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/scrolling/VXCollectionViewFlowLayout.h"

using namespace TeacherDetailViewKit;

// The least content height of the grid: a view 667 high gives 667 - 64 - 40 - 40 = 523.
double TeacherDetailAlbumViewController::floorHeight() { return view()->bounds().size.height - 64 - 40 - 40; }

// Made on first use, since both viewDidLoad and getScrollView ask for it. The item size is worked
// out once, from the view's width at that moment.
Ref<UICollectionView> TeacherDetailAlbumViewController::collectionView() {
    if (!collectionView_) {
        auto layout = make<VXCollectionViewFlowLayout>();
        // The 30 is the two side insets of 10 plus the two gaps of 5 between three columns: a
        // width of 375 gives items of 115.
        double side = (view()->bounds().size.width - 30) / 3;
        layout->itemSize = {side, side};
        layout->minimumInteritemSpacing = 5;
        layout->minimumLineSpacing = 5;
        layout->sectionInset = {10, 10, 10, 10};
        layout->minHeight = floorHeight();
        collectionView_ = make<UIRefreshCollectionView>(view()->bounds(), layout);
        collectionView_->alwaysBounceVertical = true;
        collectionView_->accessibilityIdentifier = "teacher-detail-tab";
        collectionView_->registerClass<FlowPhotoCollectionViewCell>("FlowPhotoCollectionViewCell");
    }
    return collectionView_;
}

void TeacherDetailAlbumViewController::viewDidLoad() {
    TeacherDetailTabViewController::viewDidLoad();
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleLightContent, false);
    // Loading the view asks for nothing; the first request comes from viewDidAppealedFistHangdle
    // or from reloadData.
    needRefresh = false;
    setTitle("相册");
    if (customNavBar) customNavBar->setHidden(true);
    auto grid = collectionView();
    grid->setBackgroundColor(UIColor::whiteColor());
    grid->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(self<TeacherDetailAlbumViewController>()));
    grid->setDelegate(self<TeacherDetailAlbumViewController>());
    grid->setContentSize({grid->frame().size.width, floorHeight()});
    indicatorView = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
    // Half of the 50-point width is taken off the middle, which centres the spinner across the
    // grid.
    indicatorView->setFrame({grid->frame().size.width / 2 - 25, 15, 50, 50});
    grid->addSubview(indicatorView);
    grid->bringSubviewToFront(indicatorView);
}

// With `now` false the request waits for the next viewDidAppear, so a tab out of sight does not
// load.
void TeacherDetailAlbumViewController::reloadData(bool now) {
    if (now) requestServer();
    else needRefresh = true;
}

// The flag is cleared before the request so that a following viewDidAppear does not ask a second
// time.
void TeacherDetailAlbumViewController::viewDidAppealedFistHangdle() {
    needRefresh = false;
    requestServer();
}

void TeacherDetailAlbumViewController::viewDidAppear(bool animated) {
    TeacherDetailTabViewController::viewDidAppear(animated);
    if (!needRefresh) return;
    needRefresh = false;
    requestServer();
}

// Takes down an earlier failure view, starts the spinner and asks for the list. The reply
// callbacks hold the page strongly, which keeps it alive until the answer has been handled.
void TeacherDetailAlbumViewController::requestServer() {
    auto grid = collectionView();
    LoadFailedView::hideFailedViewForView(grid);
    indicatorView->startAnimating();
    auto me = self<TeacherDetailAlbumViewController>();
    // The retry block is stored in a failure view that sits inside the page's own grid; a strong
    // reference there would form a cycle and keep the page from being released.
    Weak<TeacherDetailAlbumViewController> weak = me;
    auto reload = [weak] {
        if (auto page = weak.lock()) page->requestServer();
    };
    APIClient::networkGetTeacherMediaListWithTeacherId(
        teacherNum ? Json(*teacherNum) : Json(),
        [me, reload](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            me->indicatorView->stopAnimating();
            auto grid = me->collectionView();
            // Any code but 1 counts as a failure. `data` is left untouched, so the earlier items
            // remain behind the failure view.
            if (!reply || reply->code != 1) {
                auto failed = LoadFailedView::showFailedViewAddedTo(grid, grid->bounds());
                failed->reloadBlock = reload;
                return;
            }
            const Json& r = reply->result;
            // A missing or malformed list becomes an empty array, so the row count and the loops
            // over `data` can rely on an array.
            me->data = r.is_object() && r.contains("media") && r["media"].is_array() ? r["media"] : Json::array();
            me->getPhotosAndThumbs();
        },
        [me, reload](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            me->indicatorView->stopAnimating();
            auto grid = me->collectionView();
            // Covers the content height, not just the visible bounds, so the failure view reaches
            // down to the floor height.
            auto failed = LoadFailedView::showFailedViewOnTeacherDetailAddedTo(
                grid, {0, 0, grid->frame().size.width, grid->contentSize().height});
            failed->reloadBlock = reload;
        });
}

bool TeacherDetailAlbumViewController::isPicture(const Json& item) { return FlowPhotoCollectionViewCell::isPicture(item); }

// Rebuilds both lists from `data`, then reloads the grid. Entry n of `photos` and entry n of
// `thumbs` are the same picture, and startIndex ends as the number of items that are not pictures:
// video, picture, picture gives startIndex 1 and two entries in each list.
void TeacherDetailAlbumViewController::getPhotosAndThumbs() {
    photos.clear();
    thumbs.clear();
    startIndex = 0;
    auto screen = UIScreen::mainScreen();
    for (const auto& item : data) {
        if (!isPicture(item)) {
            ++startIndex;
            continue;
        }
        auto image = text(item, "image");
        // A picture without an address still gets an entry, with a null URL. Skipping it would
        // shift the later pictures away from the index browserIndexForItem computes.
        auto full =
            isEmpty(image)
                ? nullptr
                : NSURL::URLWithString(*image + AsynImageView::aliyunSuffix(0, screen->scale() * screen->bounds().size.width,
                                                                            screen->scale() * screen->bounds().size.height));
        photos.push_back(VXPicture::photoWithURL(full));
        thumbs.push_back(VXPicture::photoWithURL(sizedImageURL(image, 80, 80)));
    }
    collectionView()->reloadData();
}

long TeacherDetailAlbumViewController::browserIndexForItem(long row) const {
    // Counting the pictures ahead of the item names the right one wherever the videos sit.
    long index = 0;
    // For video, picture, video, picture, row 3 has one picture ahead of it and gives 1. The
    // second bound stops the count at the end of `data` if the row lies beyond it.
    for (long i = 0; i < row && i < static_cast<long>(data.size()); ++i)
        if (isPicture(data[static_cast<size_t>(i)])) ++index;
    return index;
}

// `index` counts pictures, not grid rows. The browser holds this page weakly as its delegate and
// gets its pictures from the photoBrowser callbacks below.
void TeacherDetailAlbumViewController::setBrowser(unsigned long index) {
    browser = kVXPictueBrowser.make(
        {}, {}, index, {.delegate = weakSelf<TeacherDetailAlbumViewController>(), .presentIn = self<UIViewController>()});
}

// Adds the advertisement once, and only when ad_info is an object; simple_bannerView doubles as
// the "already shown" mark.
void TeacherDetailAlbumViewController::showBannerView() {
    if (!ad_info.is_object() || simple_bannerView) return;
    auto grid = collectionView();
    double h = VX_Simple_BannerView::bannerHeight();
    // The banner starts where the content ends, so its frame must be taken before the content
    // grows: content 600 high and a banner of 60 put it at 600 and make the content 660.
    simple_bannerView = make<VX_Simple_BannerView>(CGRect{0, grid->contentSize().height, view()->bounds().size.width, h});
    auto weak = weakSelf<TeacherDetailAlbumViewController>();
    // The page owns the banner and the banner owns this block, hence the weak reference.
    simple_bannerView->tapAction = [weak](const Json&) {
        auto me = weak.lock();
        if (!me || !me->navigationController()) return;
        auto page = make<BaseWebViewController>();
        page->setUrl(text(me->ad_info, "url"));
        me->navigationController()->pushViewController(page, true);
    };
    simple_bannerView->setData(ad_info);
    grid->setContentSize({grid->contentSize().width, grid->contentSize().height + h});
    grid->addSubview(simple_bannerView);
}

long TeacherDetailAlbumViewController::collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long) {
    return static_cast<long>(data.size());
}

Ref<UICollectionViewCell> TeacherDetailAlbumViewController::collectionView_cellForItemAtIndexPath(
    const Ref<UICollectionView>& view, const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<FlowPhotoCollectionViewCell>(
        view->dequeueReusableCellWithReuseIdentifier("FlowPhotoCollectionViewCell", indexPath));
    cell->setData(data[static_cast<size_t>(indexPath.row)]);
    // Raises the content height back to the floor whenever a cell is asked for while it is lower,
    // as a short list may leave it.
    if (view->contentSize().height < floorHeight()) view->setContentSize({view->frame().size.width, floorHeight()});
    return cell;
}

void TeacherDetailAlbumViewController::collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>&,
                                                                               const NSIndexPath& p) {
    // Rows outside `data` are ignored before it is indexed.
    if (p.row < 0 || p.row >= static_cast<long>(data.size())) return;
    const Json& item = data[static_cast<size_t>(p.row)];
    // A picture needs no navigation controller, since the browser is presented from this page; a
    // video's page is pushed and is dropped without one.
    if (isPicture(item)) return setBrowser(static_cast<unsigned long>(browserIndexForItem(p.row)));
    auto nav = navigationController();
    if (!nav) return;
    auto page = make<BaseWebViewController>();
    page->setUrl(text(item, "play_url"));
    nav->pushViewController(page, true);
}

std::optional<unsigned long> TeacherDetailAlbumViewController::numberOfPhotosInPhotoBrowser(const Ref<VXPictueBrowser>&) {
    return photos.size();
}

// An index past the end gives null, as it does for the thumbnails below.
Ref<VXPicture> TeacherDetailAlbumViewController::photoBrowser_photoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) {
    return index < photos.size() ? photos[index] : nullptr;
}

Ref<VXPicture> TeacherDetailAlbumViewController::photoBrowser_thumbPhotoAtIndex(const Ref<VXPictueBrowser>&,
                                                                                unsigned long index) {
    return index < thumbs.size() ? thumbs[index] : nullptr;
}

Ref<UIImageView> TeacherDetailAlbumViewController::photoBrowser_thumbImageViewAtIndex(const Ref<VXPictueBrowser>&,
                                                                                      unsigned long index) {
    // The grid item of the index-th picture.
    long seen = -1;
    for (size_t i = 0; i < data.size(); ++i) {
        // The order of the tests matters: `seen` goes up for pictures alone, and starting at -1 it
        // makes the first picture number 0. With video, picture, picture, index 1 stops at grid
        // item 2.
        if (!isPicture(data[i]) || ++seen != static_cast<long>(index)) continue;
        auto cell = std::dynamic_pointer_cast<FlowPhotoCollectionViewCell>(
            collectionView()->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(static_cast<long>(i), 0)));
        // An item scrolled out of view has no cell, so the browser may get null for it.
        return cell ? cell->imageView()->imageView : nullptr;
    }
    return nullptr;
}

void TeacherDetailAlbumViewController::photoBrowser_didDisplayPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) {
    NSLog("Did start viewing photo at index {}", index);
}
