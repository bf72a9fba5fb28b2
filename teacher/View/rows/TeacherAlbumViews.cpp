// The album grid cell and the ad banner.

#include <cmath>

#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "teacher/View/rows/FlowPhotoCollectionViewCell.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "teacher/View/rows/VX_Simple_BannerView.h"

using namespace TeacherDetailViewKit;

// --- grid cell

void FlowPhotoCollectionViewCell::didInit() {
    UICollectionViewCell::didInit();
    contentView()->setBackgroundColor(UIColor::lightGrayColor());
    imageView_ = make<AsynImageView>(contentView()->bounds());
    // The picture follows the content view when the cell is resized; the play mark has no such
    // mask and is placed again in loadViewData.
    imageView_->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    imageView_->setContentMode(UIViewContentModeScaleAspectFill);
    imageView_->setClipsToBounds(true);
    imageView_->defaultImageView->setImage(UIImage::imageNamed("pic_empty"));
    contentView()->addSubview(imageView_);
    CGRect b = bounds();
    iconView = make<UIImageView>(CGRect{b.size.width / 2 - 15, b.size.height / 2 - 15, 30, 30});
    iconView->setImage(UIImage::imageNamed("ic_detail_video_n.png"));
    iconView->setHidden(true);
    // Added after the picture so that the mark lies on top of it.
    contentView()->addSubview(iconView);
}

// Anything but the exact type "image", a missing type included, is shown as a video.
bool FlowPhotoCollectionViewCell::isPicture(const Json& item) { return text(item, "type") == "image"; }

bool FlowPhotoCollectionViewCell::isPicture() const { return isPicture(data); }

void FlowPhotoCollectionViewCell::setData(const Json& item) {
    if (!item.is_null()) data = item;
    // Runs for a null item too, redrawing the cell from the data it still holds.
    loadViewData();
}

void FlowPhotoCollectionViewCell::loadViewData() {
    auto image = text(data, "image");
    CGRect b = bounds();
    iconView->setFrame({b.size.width / 2 - 15, b.size.height / 2 - 15, 30, 30});
    // Both branches set the mark's visibility, because a reused cell may still carry the state of
    // its last item.
    if (isPicture()) {
        iconView->setHidden(true);
        imageView_->setImageWithURL(sizedImageURL(image, 80, 80), nullptr);
    } else {
        iconView->setHidden(false);
        // Without an address a null URL is passed, so the call is still made and the last item's
        // address is not kept.
        imageView_->setImageWithURL(isEmpty(image) ? nullptr : NSURL::URLWithString(*image), nullptr);
    }
}

// --- banner

double VX_Simple_BannerView::bannerHeight() {
    auto screen = UIScreen::mainScreen();
    bool wide = screen->scale() == 3 || (screen->scale() == 2 && screen->bounds().size.height == 667);
    // On the screens picked above, the 320 by 120 shape is scaled to the width: 414 points give
    // 155.25. Other screens get a flat 120.
    return wide ? screen->bounds().size.width / 320 * 120 : 120;
}

void VX_Simple_BannerView::didInit() {
    AsynImageView::didInit();
    addTarget(self<VX_Simple_BannerView>(), &VX_Simple_BannerView::tapped, UIControlEventTouchUpInside);
    userInteractionEnabled = true;
    setBackgroundColor(UIColor::colorWithRed(230 / 255.0, 230 / 255.0, 230 / 255.0, 1));
}

void VX_Simple_BannerView::setData(const Json& ad) {
    // A null ad keeps the previous one, and the picture is requested again either way.
    if (!ad.is_null()) data = ad;
    loadViewData();
}

Ref<NSURL> VX_Simple_BannerView::pictureURL() const {
    auto thumb = text(data, "thumb");
    if (!thumb) return nullptr;
    // The size is asked for in pixels, so a 320 by 120 banner at scale 2 requests 640 by 240. The
    // frame must therefore be set before setData.
    double scale = screenScale();
    return NSURL::URLWithString(
        *thumb + AsynImageView::aliyunSuffix(0, std::trunc(scale * frame().size.width), std::trunc(scale * frame().size.height)));
}

void VX_Simple_BannerView::loadViewData() { setImageWithURL(pictureURL(), nullptr); }

void VX_Simple_BannerView::tapped() {
    // The handler gets the whole ad record, and without a handler a tap does nothing.
    if (tapAction) tapAction(data);
}
