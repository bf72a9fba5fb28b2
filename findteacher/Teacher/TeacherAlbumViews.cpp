// The teacher's photos: the album page, the photo strip, its section, and the bare teacher page.
#include <algorithm>

#include "findteacher/Teacher/PhotoCollectionView.h"
#include "findteacher/Teacher/TeacherAlbumViewController.h"
#include "findteacher/Teacher/TeacherPhotoSectionView.h"
#include "findteacher/Teacher/TeacherViewController.h"
#include "media/PictureBrowser/VXPicture.h"
#include "network/api/APIClient+Teacher.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSURL.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UICollectionViewCell.h"
#include "platform/uikit/scrolling/UICollectionViewFlowLayout.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "teacher/View/rows/FlowPhotoCollectionViewCell.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIRefreshCollectionView.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIView+line.h"

namespace {

// Top edge of the album grid in points; the grid's height is cut by the same amount, so it still
// ends at the bottom of the page.
constexpr CGFloat kNavigationBottom = 64;
// In points; the address builders multiply it by the screen scale, so at scale 2 they ask for 160
// × 160 pixels.
constexpr CGFloat kThumbSide = 80;

Ref<UIColor> grey(CGFloat white) { return UIColor::colorWithWhite(white, 1); }

// Appends a size suffix to the photo's own address. A null photo or one without img gives an empty
// string, never a bare suffix, so callers can test for empty. Width and height are in pixels.
std::string pictureURL(const Ref<PhotoModel>& photo, int edge, CGFloat width, CGFloat height) {
    if (!photo || !photo->img) return "";
    return *photo->img + AsynImageView::aliyunSuffix(edge, width, height);
}

}  // namespace

// --- TeacherAlbumViewController

std::string TeacherAlbumViewController::fullPictureURL(const Ref<PhotoModel>& photo) {
    auto screen = UIScreen::mainScreen();
    CGSize size = screen->bounds().size;
    // Bounds are in points, so the scale turns them into pixels: a 375 × 667 screen at scale 2
    // asks for 750 × 1334.
    return pictureURL(photo, 0, screen->scale() * size.width, screen->scale() * size.height);
}

std::string TeacherAlbumViewController::browserThumbURL(const Ref<PhotoModel>& photo) {
    CGFloat side = kThumbSide * UIScreen::mainScreen()->scale();
    return pictureURL(photo, 0, side, side);
}

void TeacherAlbumViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("相册");
    photos.clear();
    thumbs.clear();
    const CGSize size = view()->bounds().size;
    auto layout = make<UICollectionViewFlowLayout>();
    // The 10 points taken off are the two side insets of 2 and the three gaps of 2 between four
    // cells. At width 320 a side is 310 × 0.25 = 77.5, and 4 × 77.5 + 10 fills the row exactly.
    // Changing the insets or the spacing means changing this 10 too.
    const CGFloat side = static_cast<float>((size.width - 10) * 0.25);
    layout->itemSize = {side, side};
    layout->minimumInteritemSpacing = 2;
    layout->minimumLineSpacing = 2;
    layout->sectionInset = {10, 2, 10, 2};
    collectionView =
        make<UIRefreshCollectionView>(CGRect{{0, kNavigationBottom}, {size.width, size.height - kNavigationBottom}}, layout);
    collectionView->alwaysBounceVertical = true;
    collectionView->setBackgroundColor(UIColor::whiteColor());
    collectionView->setCanEnableRefresh(false);
    collectionView->setCanEnableLoadMore(false);
    // The identifier must match the one used when cells are dequeued, and the class must match the
    // cast made there.
    collectionView->registerClass<FlowPhotoCollectionViewCell>("FlowPhotoCollectionViewCell");
    auto me = self<TeacherAlbumViewController>();
    collectionView->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(me));
    collectionView->setDelegate(Weak<UICollectionViewDelegate>(me));
    view()->addSubview(collectionView);
    // The delayed block holds the page weakly, so leaving within the delay lets the page go and no
    // request is sent. The grid is already in place by then, which requestServer needs for its
    // failure view.
    Weak<TeacherAlbumViewController> weak = me;
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(kFetchDelay * NSEC_PER_SEC)), dispatch_get_main_queue(), [weak] {
        if (auto page = weak.lock()) page->requestServer();
    });
}

void TeacherAlbumViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // The page may be shown outside a navigation controller, hence the check.
    if (auto nav = navigationController()) nav->navigationBar()->translucent = true;
}

// Loads the album and is also the retry action. It shows the progress HUD and removes an earlier
// failure view first, so a retry starts from a clean grid. Both callbacks take the HUD down before
// anything else, so it does not stay up on any outcome while the page is alive.
void TeacherAlbumViewController::requestServer() {
    CustomProgressHUD::showInView(view());
    LoadFailedView::hideFailedViewForView(collectionView);
    Weak<TeacherAlbumViewController> weak = weakSelf<TeacherAlbumViewController>();
    // Shared by both failure paths. It captures only a weak page: the page owns the grid, the grid
    // carries the failure view and that view holds reloadBlock, so a strong capture would close a
    // cycle.
    auto showFailed = [weak](const Ref<TeacherAlbumViewController>& me) {
        if (auto failed = LoadFailedView::showFailedViewAddedTo(me->collectionView, me->collectionView->bounds()))
            failed->reloadBlock = [weak] {
                if (auto again = weak.lock()) again->requestServer();
            };
    };
    APIClient::networkGetTeacherPhotoAlbumWithTeacherId(
        teacherNum ? Json(*teacherNum) : Json(),
        [weak, showFailed](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            // Only code 1 counts as success. A missing response or another code shows the failure
            // view and leaves data, photos and thumbs as they were, so a failed reload loses
            // nothing.
            if (!response || response->code != 1) return showFailed(me);
            // data has to be replaced before getPhotosAndThumbs runs, since that method derives
            // both picture lists from it.
            me->data = PhotoModel::initWithNSArrayDic(jsonArray(response->result, "photos"));
            me->getPhotosAndThumbs();
        },
        [weak, showFailed](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            showFailed(me);
        });
}

// Rebuilds both browser lists from data, one entry each per photo, and then reloads the grid. Call
// it after every change to data; otherwise a tapped row could open a different picture.
void TeacherAlbumViewController::getPhotosAndThumbs() {
    photos.clear();
    thumbs.clear();
    for (const auto& photo : data) {
        auto full = fullPictureURL(photo), thumb = browserThumbURL(photo);
        // An empty address becomes a picture with a null URL instead of being skipped. If the
        // second of three photos has no img, the third still sits at index 2 in all the lists.
        photos.push_back(VXPicture::photoWithURL(full.empty() ? nullptr : NSURL::URLWithString(full)));
        thumbs.push_back(VXPicture::photoWithURL(thumb.empty() ? nullptr : NSURL::URLWithString(thumb)));
    }
    collectionView->reloadData();
}

void TeacherAlbumViewController::setBrowser(unsigned long index) {
    // The page serves as both delegate and presenter; the delegate methods below look pictures up
    // by index in photos and thumbs. The delegate reference is weak because the page itself keeps
    // the browser in a field.
    browser = kVXPictueBrowser.make({}, {}, index,
                                    {.delegate = weakSelf<TeacherAlbumViewController>(), .presentIn = self<UIViewController>()});
}

long TeacherAlbumViewController::collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long) {
    return static_cast<long>(data.size());
}

Ref<UICollectionViewCell> TeacherAlbumViewController::collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                                            const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<FlowPhotoCollectionViewCell>(
        view->dequeueReusableCellWithReuseIdentifier("FlowPhotoCollectionViewCell", indexPath));
    // The row is checked against the current data before indexing; a row outside it returns the
    // dequeued cell without new content.
    if (cell && indexPath.row >= 0 && indexPath.row < static_cast<long>(data.size())) {
        const auto& photo = data[static_cast<size_t>(indexPath.row)];
        // A missing img is passed as null, so a reused cell is still given new data for this row.
        cell->setData(Json{{"type", "image"}, {"image", photo->img ? Json(*photo->img) : Json()}});
    }
    return cell;
}

void TeacherAlbumViewController::collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>&,
                                                                         const NSIndexPath& indexPath) {
    // The sign is checked before the cast, as -1 would turn into a huge unsigned index.
    if (indexPath.row >= 0) setBrowser(static_cast<unsigned long>(indexPath.row));
}

std::optional<unsigned long> TeacherAlbumViewController::numberOfPhotosInPhotoBrowser(const Ref<VXPictueBrowser>&) {
    return photos.size();
}

Ref<VXPicture> TeacherAlbumViewController::photoBrowser_photoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) {
    // An index past the end yields null, which also covers an empty album.
    return index < photos.size() ? photos[index] : nullptr;
}

Ref<VXPicture> TeacherAlbumViewController::photoBrowser_thumbPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) {
    return index < thumbs.size() ? thumbs[index] : nullptr;
}

Ref<UIImageView> TeacherAlbumViewController::photoBrowser_thumbImageViewAtIndex(const Ref<VXPictueBrowser>&,
                                                                                unsigned long index) {
    // The collection view returns a cell only for items currently on screen, so a photo scrolled
    // out of view gives null here.
    auto cell = std::dynamic_pointer_cast<FlowPhotoCollectionViewCell>(
        collectionView->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(static_cast<long>(index), 0)));
    if (!cell || !cell->imageView()) return nullptr;
    return cell->imageView()->imageView;
}

void TeacherAlbumViewController::photoBrowser_didDisplayPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) {
    NSLog("Did start viewing photo at index {}", index);
}

void TeacherAlbumViewController::photoBrowser_photoAtIndex_selectedChanged(const Ref<VXPictueBrowser>&, unsigned long index,
                                                                           bool selected) {
    NSLog("Photo at index {} selected {}", index, selected ? "YES" : "NO");
}

void TeacherAlbumViewController::photoBrowserDidFinishModalPresentation(const Ref<VXPictueBrowser>&) {
    NSLog("Did finish modal presentation");
    dismissViewControllerAnimated(true);
}

// --- PhotoCollectionView

std::string PhotoCollectionView::stripThumbURL(const Ref<PhotoModel>& photo) {
    CGFloat side = kThumbSide * UIScreen::mainScreen()->scale();
    // The strip passes edge 1, where the two album addresses pass 0, so the same photo can have a
    // different address here.
    return pictureURL(photo, 1, side, side);
}

void PhotoCollectionView::didInit() {
    BaseView::didInit();
    setUpView();
}

// Uses size and insert from the constructor, so changing those fields afterwards does not alter
// the layout. The collection view made here is the one setData reloads.
void PhotoCollectionView::setUpView() {
    auto layout = make<UICollectionViewFlowLayout>();
    layout->itemSize = size;
    layout->minimumInteritemSpacing = insert.left;
    // With horizontal scrolling, line spacing is the gap between neighbouring columns, so
    // insert.bottom sets the distance from one thumbnail to the next, while the interitem spacing
    // applies vertically.
    layout->minimumLineSpacing = insert.bottom;
    layout->sectionInset = {0, insert.left, 0, insert.right};
    layout->scrollDirection = UICollectionViewScrollDirectionHorizontal;
    collectionView = make<UICollectionView>(bounds(), layout);
    collectionView->setBackgroundColor(UIColor::clearColor());
    auto me = self<PhotoCollectionView>();
    collectionView->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(me));
    collectionView->setDelegate(Weak<UICollectionViewDelegate>(me));
    collectionView->registerClass<UICollectionViewCell>("HorizontalCollectionViewCell");
    addSubview(collectionView);
}

void PhotoCollectionView::setData(const std::optional<std::vector<Ref<PhotoModel>>>& photos) {
    // Returns before data_ is replaced or the strip reloaded; only the empty label is brought up.
    // An empty list, by contrast, clears data_ and reloads.
    if (!photos) return showNullLabel(kEmptyText);
    data_ = *photos;
    if (data_.empty()) {
        showNullLabel(kEmptyText);
    } else {
        dissmissLabel();
        setNeedsLayout();
    }
    collectionView->reloadData();
}

long PhotoCollectionView::collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long) {
    return static_cast<long>(data_.size());
}

Ref<UICollectionViewCell> PhotoCollectionView::collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                                     const NSIndexPath& indexPath) {
    auto cell = view->dequeueReusableCellWithReuseIdentifier("HorizontalCollectionViewCell", indexPath);
    cell->setBackgroundColor(UIColor::clearColor());
    // Reused cells still hold the image view of their previous photo, and without this step they
    // would pile up. The loop walks a copy of the list because removing a view changes the
    // original.
    for (auto& sub : std::vector<Ref<UIView>>(cell->contentView()->subviews())) sub->removeFromSuperview();
    auto image = make<UIImageView>(CGRect{{0, 0}, size});
    image->tag = indexPath.row;
    image->setBackgroundColor(UIColor::darkGrayColor());
    image->contentMode = UIViewContentModeScaleAspectFill;
    // Aspect fill scales a non-square photo beyond the frame; clipping keeps it off its
    // neighbours.
    image->setClipsToBounds(true);
    if (indexPath.row >= 0 && indexPath.row < static_cast<long>(data_.size()))
        UIImageView_WebCache::setImageWithURL(image, stripThumbURL(data_[static_cast<size_t>(indexPath.row)]),
                                              UIImage::imageNamed("pic_empty"));
    cell->contentView()->addSubview(image);
    return cell;
}

// --- TeacherPhotoSectionView

void TeacherPhotoSectionView::didInit() {
    BaseView::didInit();
    setUpView();
}

void TeacherPhotoSectionView::setUpView() {
    const CGFloat W = frame().size.width;
    // The double divisor matters: 229 / 255 in integers would be 0, which is black.
    auto hairline = grey(229 / 255.0);
    addSubview(UIView_line::lineWithColor(hairline, {{0, 0}, {W, 1}}));
    auto header = UIButton::buttonWithType(UIButtonTypeCustom);
    header->setFrame({{10, 0}, {90, 40}});
    header->setImage(UIImage::imageNamed("ic_teacheralbum"), UIControlStateNormal);
    header->setTitle(std::string("老师相册"), UIControlStateNormal);
    header->setTitleColor(grey(0.4), UIControlStateNormal);
    header->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    header->titleEdgeInsets = {0, 10, 0, 0};
    header->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    header->setBackgroundColor(UIColor::clearColor());
    addSubview(header);
    addSubview(UIView_line::lineWithColor(hairline, {{10, 40}, {W - 20, 0.5}}));
    // Leaves room for four 70-point thumbnails with five equal gaps, the outer margins included.
    // At width 375 the gap is 95 / 5 = 19, and 4 × 70 + 5 × 19 = 375. A width under 280 would make
    // it negative, so the frame must be set before didInit.
    const CGFloat gap = (W - 280) / 5;
    photoCollectionView = make<PhotoCollectionView>(CGRect{{0, 40}, {W, 90}}, CGSize{70, 70}, UIEdgeInsets{gap, gap, gap, gap});
    // Touches on the strip fall through to this section, so the thumbnails neither scroll nor
    // react by themselves. The bottom button is disabled in the same way.
    photoCollectionView->userInteractionEnabled = false;
    addSubview(photoCollectionView);
    addSubview(UIView_line::lineWithColor(hairline, {{10, 130}, {W - 20, 0.5}}));
    auto all = UIButton::buttonWithType(UIButtonTypeCustom);
    all->setFrame({{0, 130}, {W, 44}});
    all->setTitle(std::string("查看全部照片"), UIControlStateNormal);
    all->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    all->setTitleColor(grey(0.2), UIControlStateNormal);
    all->userInteractionEnabled = false;
    addSubview(all);
}

void TeacherPhotoSectionView::setData(const Ref<TeacherModel>& teacher) {
    if (!teacher) return;
    data_ = teacher;
    loadData(teacher);
}

void TeacherPhotoSectionView::loadData(const Ref<TeacherModel>& teacher) {
    if (!teacher) return;
    // Copies at most kShown photos from the front; the minimum keeps the end iterator inside a
    // shorter list. A teacher without photos gives an empty list, which makes the strip show its
    // empty text and drop the previous teacher's photos.
    std::vector<Ref<PhotoModel>> shown(teacher->photos.begin(),
                                       teacher->photos.begin() + std::min(kShown, teacher->photos.size()));
    photoCollectionView->setData(shown);
}

// --- TeacherViewController

void TeacherViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("老师");
}
