#include "forum/post/BBSSelectPhotosView.h"

#include <fmt/format.h>

#include <algorithm>

#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/images/UIImageView.h"

BBSSelectPhotosView::BBSSelectPhotosView(CGFloat pictureSide, CGFloat topMargin, CGFloat bottomMargin, CGFloat middleMargin,
                                         CGFloat width, CGFloat iconSide, CGRect frame, bool isShowImagenumber)
    : UIView(frame),
      pictureSide(pictureSide),
      topMargin(topMargin),
      bottomMargin(bottomMargin),
      middleMargin(middleMargin),
      leftMargin(middleMargin),
      width(width),
      height(pictureSide + topMargin + bottomMargin),
      iconSide(iconSide),
      isShowImagenumber(isShowImagenumber) {}

void BBSSelectPhotosView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    setupView();
}

void BBSSelectPhotosView::setupView() {
    auto line = make<UIView>(CGRect{0, 0, frame().size.width, 1});
    line->setBackgroundColor(UIColor_VXCommon::bbs_grey_50());
    addSubview(line);

    scrollView = make<UIScrollView>(CGRect{0, 0, width, topMargin + pictureSide});
    scrollView->setContentSize({width, topMargin + pictureSide});
    scrollView->bounces = true;
    scrollView->alwaysBounceHorizontal = true;
    scrollView->alwaysBounceVertical = false;
    scrollView->showsHorizontalScrollIndicator = false;
    addSubview(scrollView);

    addImageButton = UIButton::buttonWithType(UIButtonTypeCustom);
    addImageButton->setFrame({slotX(0), topMargin, pictureSide, pictureSide});
    addImageButton->layer()->borderWidth = 0.5;
    addImageButton->layer()->borderColor = UIColor::lightGrayColor();
    addImageButton->setImage(UIImage::imageNamed("ic_lbs_plus_n.png"), UIControlStateNormal);
    scrollView->addSubview(addImageButton);

    selectedImageNumLabel = make<UILabel>();
    selectedImageNumLabel->textAlignment = NSTextAlignmentCenter;
    if (isShowImagenumber) {
        selectedImageNumLabel->setFrame({0, topMargin + pictureSide + 25, frame().size.width, 20});
        selectedImageNumLabel->setFont(UIFont::systemFontOfSize(13));
        selectedImageNumLabel->textColor = UIColor_VXCommon::bbs_grey_400();
        refreshCountLine();
        addSubview(selectedImageNumLabel);
    }
}

void BBSSelectPhotosView::refreshCountLine() {
    if (!isShowImagenumber) return;
    selectedImageNumLabel->setText(imageCount == 0 ? std::string("可选9张")
                                                   : fmt::format("已选{}张,还可选{}张", imageCount, kComposerCap - imageCount));
}

void BBSSelectPhotosView::setupPhoto(const std::vector<Ref<UIImage>>& images) {
    const CGFloat half = iconSide / 2;
    for (const auto& image : images) {
        long n = imageCount;
        auto tile = make<UIView>(CGRect{slotX(n), topMargin - half, pictureSide + half, pictureSide + half});
        tile->tag = kFirstTileTag + n;
        auto picture = make<UIImageView>(CGRect{0, half, pictureSide, pictureSide});
        picture->setImage(image);
        picture->userInteractionEnabled = true;
        tile->addSubview(picture);
        auto remove = UIButton::buttonWithType(UIButtonTypeCustom);
        remove->setFrame({pictureSide + half - iconSide, 0, iconSide, iconSide});
        remove->setImage(UIImage::imageNamed("ic_evaluation_delete_n.png"), UIControlStateNormal);
        remove->layer()->cornerRadius = half;
        remove->layer()->masksToBounds = true;
        remove->addTarget(self<BBSSelectPhotosView>(), &BBSSelectPhotosView::deletePhoto, UIControlEventTouchUpInside);
        tile->addSubview(remove);
        scrollView->addSubview(tile);
        imageCount += 1;
    }
    long n = imageCount;
    scrollView->bounces = true;
    addImageButton->setFrame({slotX(n), topMargin, pictureSide, pictureSide});
    // The row shows its end as far as the content allows.
    scrollView->setContentSize({slotX(n + 1), topMargin + pictureSide});
    CGFloat end = std::max<CGFloat>(0, slotX(n + 1) - scrollView->bounds().size.width);
    scrollView->setContentOffset({std::min(slotX(n + 1), end), 0});
    addImageButton->setHidden(n >= cap());
    if (auto listener = delegate.lock()) listener->setupSmallimageiconNumber(n);
    refreshCountLine();
}

Ref<UIImage> BBSSelectPhotosView::pictureAtIndex(long index) {
    auto tile = scrollView->viewWithTag(kFirstTileTag + index);
    if (!tile || tile->subviews().empty()) return nullptr;
    auto picture = std::dynamic_pointer_cast<UIImageView>(tile->subviews().front());
    return picture ? picture->image() : nullptr;
}

void BBSSelectPhotosView::deletePhoto(const Ref<UIButton>& button) {
    auto tile = button ? button->superview() : nullptr;
    if (!tile) return;
    long k = tile->tag - kFirstTileTag, n = imageCount;
    if (k < 0 || k >= n) return;
    for (long i = k; i + 1 < n; ++i) {
        auto here = std::dynamic_pointer_cast<UIImageView>(scrollView->viewWithTag(kFirstTileTag + i)->subviews().front());
        if (here) here->setImage(pictureAtIndex(i + 1));
    }
    if (auto last = scrollView->viewWithTag(kFirstTileTag + n - 1)) last->removeFromSuperview();
    imageCount = n - 1;
    if (imageCount == 0) scrollView->bounces = false;
    addImageButton->setFrame({slotX(n - 1), topMargin, pictureSide, pictureSide});
    addImageButton->setHidden(imageCount == cap());
    scrollView->setContentSize({slotX(n), topMargin + pictureSide});
    if (auto listener = delegate.lock()) {
        listener->setupSmallimageiconNumber(imageCount);
        listener->deleteImage(k);
    }
    refreshCountLine();
}
