/*
 * Picks the URL for one banner picture, loads it into an image view that fills the cell, and turns
 * a tap into a delegate call carrying the same model. All of the setup runs from didInit, and the
 * URL is built from the model and the bounds as they are at that moment.
 */
#include "ui/widgets/scrolling/BannerCellView.h"

#include "platform/foundation/storage/NSBundle.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

BannerCellView::BannerCellView(CGRect frame, Ref<BannerModel> banner) : UIView(frame), model(std::move(banner)) {}

void BannerCellView::didInit() {
    UIView::didInit();
    isNeedTitle = false;
    setupView();
}

Ref<NSURL> BannerCellView::pictureURL(const std::string& imgUrl, CGSize size) {
    // Only the first four characters are tested, so https addresses pass too; anything else is
    // taken as the name of a bundled png.
    if (imgUrl.rfind("http", 0) == 0 || imgUrl.rfind("Http", 0) == 0) {
        CGFloat scale = UIScreen::mainScreen()->scale();
        // With a scale of 2, a cell 100 points wide asks for 400.
        return NSURL::URLWithString(imgUrl +
                                    AsynImageView::aliyunSuffix(1, size.width * scale * scale, size.height * scale * scale));
    }
    // A banner without a picture address shows its placeholder.
    if (imgUrl.empty()) return nullptr;
    auto path = NSBundle::mainBundle()->pathForResource(imgUrl, "png");
    return path ? NSURL::fileURLWithPath(*path) : nullptr;
}

void BannerCellView::setupView() {
    CGRect b = bounds();
    // A null model or a missing address becomes an empty string, hence a null URL.
    auto url = pictureURL(model && model->imgUrl ? *model->imgUrl : std::string(), b.size);
    imageView_ = make<AsynImageView>(CGRectMake(0, 0, b.size.width, b.size.height));
    imageView_->defaultImageView->contentMode = UIViewContentModeCenter;
    imageView_->defaultImageView->setBackgroundColor(UIColor_VXCommon::vx_grey_300());
    // Loaded off the main thread: a new page of a changing carousel would otherwise read and
    // decode its picture in the turn that makes it.
    imageView_->setImageWithURL(url, UIImage::imageNamed("ic_emotion_default_n"));
    imageView_->setBackgroundColor(UIColor::clearColor());
    imageView_->setContentMode(UIViewContentModeScaleAspectFill);
    // Aspect fill can draw past the frame, so the overflow is cut here.
    imageView_->setClipsToBounds(true);
    addSubview(imageView_);
    addGestureRecognizer(make<UITapGestureRecognizer>(self<BannerCellView>(), &BannerCellView::tapAction));
}

void BannerCellView::tapAction(const Ref<UITapGestureRecognizer>&) {
    if (auto d = delegate.lock()) d->bannerCellViewTapAction(model);
}
