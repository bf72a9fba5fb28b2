/*
 * Rebuilds a grey band and a cycling banner inside the cell whenever ads are loaded. One picture
 * view is made per ad, the downloads fill these views later, and the banner fetches them by index.
 * The same index leads a tap back to adItems and on to the delegate, so pages and adItems must
 * stay in step.
 */
#include "video/course/views/AdTableViewCell.h"

#include "platform/foundation/threads/Dispatch.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/scrolling/YYCycleScrollView.h"
#include "video/course/VideoCourseModels.h"

void AdTableViewCell::getAdImageimageUrl(const std::string& url, std::function<void(const Ref<UIImage>&)> completed) {
    UIImageView_WebCache::loadImageWithURL(
        url, 0, [completed](const Ref<UIImage>& image, const Ref<NSError>&, ImageCacheType, const std::string&) {
            // The completion is moved to the main queue because callers set images on views with
            // it.
            dispatch_async(dispatch_get_main_queue(), [completed, image] {
                if (completed) completed(image);
            });
        });
}

void AdTableViewCell::loadViewWithAdItems(const std::vector<Ref<AdModel>>& items) {
    const CGFloat width = UIScreen::mainScreen()->bounds().size.width;
    // Without removing the earlier band and banner, each load would stack another pair in the
    // content view.
    if (band_) band_->removeFromSuperview();
    if (cycleScrollView) cycleScrollView->removeFromSuperview();
    band_ = make<UIView>(CGRectMake(0, 0, width, 10));
    band_->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    contentView()->addSubview(band_);
    if (!items.empty()) adItems = items;

    std::vector<Ref<UIView>> pages;
    for (const auto& ad : adItems) {
        auto picture = make<UIImageView>(CGRectMake(0, 0, width, 50));
        picture->contentMode = UIViewContentModeScaleAspectFill;
        picture->setClipsToBounds(true);
        // The download holds the picture weakly, so it does not keep a discarded page alive. As
        // each load makes new pictures, a late image can reach only the one it was requested for.
        Weak<UIImageView> weak = picture;
        if (ad && ad->img && !ad->img->empty())
            getAdImageimageUrl(*ad->img, [weak](const Ref<UIImage>& image) {
                if (auto view = weak.lock()) view->setImage(image);
            });
        // Added even when the ad has no picture address; skipping it would shift later pages
        // against adItems.
        pages.push_back(picture);
    }
    cycleScrollView = make<YYCycleScrollView>(CGRectMake(0, 10, width, 50), kTurnSeconds);
    cycleScrollView->pageControl()->setHidden(true);
    cycleScrollView->accessibilityIdentifier = "video.ads";
    cycleScrollView->setFetchContentViewAtIndex(
        [pages](long i) { return i >= 0 && size_t(i) < pages.size() ? pages[size_t(i)] : nullptr; });
    // The cell owns the banner and the banner owns this block, so a strong capture would form a
    // cycle.
    Weak<AdTableViewCell> weakCell = weakSelf<AdTableViewCell>();
    cycleScrollView->setTapActionBlock([weakCell](long i) {
        auto me = weakCell.lock();
        if (!me || i < 0 || size_t(i) >= me->adItems.size()) return;
        if (auto d = me->delegate.lock()) d->adViewDidClicked(me->adItems[size_t(i)]);
    });
    const long count = long(pages.size());
    cycleScrollView->setTotalPagesCount([count] { return count; });
    contentView()->addSubview(cycleScrollView);
}
