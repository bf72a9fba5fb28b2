/*
 * Shows one photo in a zooming scroll view above a bar with back, turn and delete buttons. didInit
 * loads the view at once, which runs setUpView, so setOriginImage can lay out a photo as soon as
 * the editor is made. A new image, whether from the opener or from a turn, goes through
 * setImage_inSize, which resets the zoom and fits the photo to the scroll view. Turns and deletion
 * are reported to the delegate as they happen, while back only dismisses.
 */
#include "media/PhotoEdit/EditPhotoViewController.h"

#include <algorithm>

#include "media/Category/UIImage+imagePickerOrientation.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

// A negative offset pushes the content right or down, and half the spare room centres it: 300-wide
// content in a 400-wide view gets x = -50. An axis on which the content fills the view keeps the
// offset it was given.
CGPoint EditPhotoScrollView::centred(CGPoint offset) const {
    CGSize b = bounds().size, c = contentSize();
    if (c.width < b.width) offset.x = -(b.width - c.width) / 2;
    if (c.height < b.height) offset.y = -(b.height - c.height) / 2;
    return offset;
}

// Both setters go through centred(), so a caller may ask for {0, 0} without knowing whether the
// content is smaller than the view.
void EditPhotoScrollView::setContentOffset(CGPoint offset) { UIScrollView::setContentOffset(centred(offset)); }
void EditPhotoScrollView::setContentOffset(CGPoint offset, bool animated) {
    UIScrollView::setContentOffset(centred(offset), animated);
}

void EditPhotoViewController::didInit() {
    BaseViewController::didInit();
    view();  // every view exists once made
}

void EditPhotoViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setUpView();
}

void EditPhotoViewController::setUpView() {
    if (customNavBar) customNavBar->setHidden(true);
    auto root = view();
    root->setBackgroundColor(UIColor::colorWithWhite(0, 0.9));
    CGSize s = root->bounds().size;
    // Leaves 64 points above and 64 below for bottomBar. In a root view 800 high, the scroll view
    // is 672 high and ends at 736, where the bar begins.
    scrollView = make<EditPhotoScrollView>(CGRect{{0, 64}, {s.width, s.height - 128}});
    scrollView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    scrollView->showsHorizontalScrollIndicator = false;
    scrollView->showsVerticalScrollIndicator = false;
    scrollView->setDelegate(weakSelf<EditPhotoViewController>());
    scrollView->maximumZoomScale = 1.5;
    root->addSubview(scrollView);

    imageView = make<UIImageView>(scrollView->bounds());
    imageView->contentMode = UIViewContentModeScaleAspectFill;
    imageView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    imageView->setClipsToBounds(true);
    imageView->userInteractionEnabled = true;
    auto doubleTap = make<UITapGestureRecognizer>(self<EditPhotoViewController>(), &EditPhotoViewController::tapGesAction);
    doubleTap->numberOfTapsRequired = 2;
    imageView->addGestureRecognizer(doubleTap);
    scrollView->addSubview(imageView);

    bottomBar = make<UIView>(CGRect{{0, CGRectGetMaxY(scrollView->frame())}, {s.width, 64}});
    bottomBar->setBackgroundColor(UIColor::colorWithWhite(0, 0.8));
    root->addSubview(bottomBar);
    auto button = [&](CGRect frame, const Ref<UIImage>& image, void (EditPhotoViewController::*action)()) {
        auto b = make<UIButton>(frame);
        b->setImage(image, UIControlStateNormal);
        b->addTarget(self<EditPhotoViewController>(), action, UIControlEventTouchUpInside);
        bottomBar->addSubview(b);
        return b;
    };
    button({{16, 24}, {42, 22}}, UIImage::imageNamed("ic_nor_Photograph_return.png"), &EditPhotoViewController::backBtnPressed);
    button({{(s.width - 40) / 2, (64 - 28) / 2.0}, {40, 28}}, UIImage::imageNamed("ic_nor_Photograph_revolve.png"),
           &EditPhotoViewController::turnLeftBtnPressed);
    button({{s.width - 58, 24}, {42, 22}}, UIImage::imageNamed("ic_nor_Photograph_delete.png"),
           &EditPhotoViewController::delBtnPressed);
}

void EditPhotoViewController::setOriginImage(const Ref<UIImage>& image) {
    // A null image is stored but leaves the views as they were.
    originImage_ = image;
    if (image) setImage_inSize(image, image->size());
}

void EditPhotoViewController::setImage_inSize(const Ref<UIImage>& image, CGSize size) {
    scrollView->minimumZoomScale = 1;
    scrollView->setZoomScale(1);
    // The frame is only meaningful under an identity transform, and zooming scales the image view
    // through its transform, so zoom and transform are reset before the frame is set.
    imageView->setTransform(CGAffineTransformIdentity);
    imageView->setFrame({{0, 0}, size});
    imageView->setImage(image);
    scrollView->setContentSize(size);
    CGSize b = scrollView->bounds().size;
    // The scale at which the whole photo fits, capped at 1 so that small photos are not enlarged.
    // A 4000 x 3000 photo in a 400 x 672 view gives min(0.1, 0.224, 1) = 0.1. The check on the
    // size avoids a division by zero.
    double minimum = size.width > 0 && size.height > 0 ? std::min({b.width / size.width, b.height / size.height, 1.0}) : 1;
    // The limit is lowered before the zoom is set, since a scroll view holds its zoom within its
    // limits.
    scrollView->minimumZoomScale = minimum;
    scrollView->setZoomScale(minimum);
    // centred() turns this into the middle position: the 400 x 300 content of the example above
    // gets y = -(672 - 300) / 2 = -186.
    scrollView->setContentOffset({0, 0});
}

void EditPhotoViewController::tapGesAction(const Ref<UIGestureRecognizer>& recognizer) {
    toggleZoomAtPoint(recognizer->locationInView(scrollView));
}

void EditPhotoViewController::toggleZoomAtPoint(CGPoint point) {
    // zoomToRect takes a rectangle in the zoomed view's own coordinates, so the tap is converted
    // from the scroll view to the image view first.
    CGPoint p = scrollView->convertPoint(point, imageView);
    if (scrollView->zoomScale() > scrollView->minimumZoomScale) {
        scrollView->setZoomScale(scrollView->minimumZoomScale, true);
        // Setting the offset to its own value is not idle: it passes through centred() again for
        // the smaller content.
        scrollView->setContentOffset(scrollView->contentOffset());
        return;
    }
    // Zooms to twice the minimum, but not past the maximum: 0.1 gives 0.2, while 1 gives 1.5.
    // Dividing the view's size by that scale gives the part of the photo that will fill it, so at
    // 0.2 a 400-wide view shows 2000 points around the tap.
    double s = std::min(2 * scrollView->minimumZoomScale, scrollView->maximumZoomScale);
    CGSize b = scrollView->bounds().size;
    double w = b.width / s, h = b.height / s;
    scrollView->zoomToRect({{p.x - w / 2, p.y - h / 2}, {w, h}}, true);
}

void EditPhotoViewController::backBtnPressed() { dismissViewControllerAnimated(true, nullptr); }

void EditPhotoViewController::turnLeftBtnPressed() {
    // The turned picture replaces the original, so turns add up and the delegate below receives
    // the new one. The photo is also fitted again, as its width and height have swapped.
    setOriginImage(UIImage_imagePickerOrientation::rotate90CounterClockwise(originImage_));
    if (auto d = delegate.lock()) d->photoHasChanged(originImage_);
}

void EditPhotoViewController::delBtnPressed() {
    // Nothing is deleted yet; the sheet's answer arrives in actionSheet_clickedButtonAtIndex.
    auto sheet = make<UIActionSheet>("确定要", self<EditPhotoViewController>(), std::string("取消"), std::string("确定"));
    sheet->showInView(view());
}

void EditPhotoViewController::actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) {
    if (index == sheet->cancelButtonIndex) return;
    dismissViewControllerAnimated(true, nullptr);
    if (auto d = delegate.lock()) d->photoHasChanged(nullptr);
}
