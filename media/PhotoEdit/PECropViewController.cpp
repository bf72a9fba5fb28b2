/*
 * Hosts a PECropView and hands the cropped picture to the delegate. Settings may arrive before the
 * view exists, so the setters store their value and pass it on only when there is a cropView.
 * loadView makes that view, viewDidLoad gives it the image, and viewDidAppear applies the stored
 * ratio and rectangles. cropRect_ and imageCropRect_ exclude each other: setting one clears the
 * other. The Constrain button opens a sheet whose button index selects the new shape of the crop.
 */
#include "media/PhotoEdit/PECropViewController.h"

#include <algorithm>

#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/VXScreenFactor.h"

// Returns the key itself, so the English keys used below are the text the user sees.
std::string PECropViewController::localized(const std::string& key) { return key; }

void PECropViewController::setImage(const Ref<UIImage>& image) {
    image_ = image;
    // This also resets the crop to the whole image, so a crop rectangle has to be set after the
    // image.
    if (cropView) cropView->setImage(image);
}

void PECropViewController::setKeepingCropAspectRatio(bool keep) {
    keepingCropAspectRatio_ = keep;
    if (cropView) cropView->keepingAspectRatio = keep;
}

void PECropViewController::setCropAspectRatio(double ratio) {
    // The ratio is height / width, and 0 stands for not set, which viewDidAppear skips.
    cropAspectRatio_ = ratio;
    if (cropView) cropView->setLockedAspectRatio(ratio);
}

void PECropViewController::setCropRect(CGRect r) {
    cropRect_ = r;
    // Cleared so that viewDidAppear applies only the rectangle that was set last.
    imageCropRect_ = CGRectZero;
    if (!cropView) return;
    // The origin of r is a shift from the current crop's corner, and its size can only shrink the
    // crop. With a crop of 360 x 180 at (20, 210), an r of 100 x 300 at (10, 10) asks for 100 x
    // 180 at (30, 220). The crop view then clips that to the image, which ends at 390 here,
    // leaving a height of 170.
    CGRect current = cropView->cropRect();
    cropView->setCropRect({{r.origin.x + current.origin.x, r.origin.y + current.origin.y},
                           {double(std::min(float(current.size.width), float(r.size.width))),
                            double(std::min(float(current.size.height), float(r.size.height)))}});
}

void PECropViewController::setImageCropRect(CGRect r) {
    imageCropRect_ = r;
    cropRect_ = CGRectZero;
    if (cropView) cropView->setImageCropRect(r);
}

void PECropViewController::setRotationEnabled(bool enabled) {
    rotationEnabled_ = enabled;
    if (cropView) cropView->rotationGestureEnabled = enabled;
}

CGAffineTransform PECropViewController::rotationTransform() const {
    // While there is no view the answer is all zeros, which is not the identity transform.
    return cropView ? cropView->rotation() : CGAffineTransform{0, 0, 0, 0, 0, 0};
}

CGRect PECropViewController::zoomedCropRect() const { return cropView ? cropView->zoomedCropRect() : CGRectZero; }

void PECropViewController::resetCropRect() {
    if (cropView) cropView->resetCropRect();
}

void PECropViewController::resetCropRectAnimated(bool animated) {
    if (cropView) cropView->resetCropRectAnimated(animated);
}

void PECropViewController::loadView() {
    auto root = make<UIView>(UIScreen::mainScreen()->bounds());
    root->setBackgroundColor(UIColor::blackColor());
    root->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    // Comes before anything asks for view(), which would start loadView again while no view is
    // set.
    setView(root);
    cropView = make<PECropView>(root->bounds());
    cropView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    root->addSubview(cropView);
}

void PECropViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The navigation bar is hidden because cancel and done are buttons inside the view; the
    // toolbar is left for Constrain.
    if (auto nav = navigationController()) {
        nav->navigationBar()->translucent = false;
        nav->toolbar()->translucent = false;
        nav->setNavigationBarHidden(true);
    }
    // Items the opener has already put in the toolbar are kept. The default is one button, centred
    // by a flexible space on each side.
    if (toolbarItems.empty()) {
        auto flexible = [] { return make<UIBarButtonItem>(UIBarButtonSystemItemFlexibleSpace); };
        toolbarItems = {flexible(),
                        make<UIBarButtonItem>(localized("Constrain"), UIBarButtonItemStyleBordered, self<PECropViewController>(),
                                              &PECropViewController::constrain),
                        flexible()};
    }
    if (auto nav = navigationController()) nav->setToolbarHidden(toolbarHidden);
    // Setting the image resets the crop, so the stored ratio and rectangles wait for
    // viewDidAppear, which runs later.
    cropView->setImage(image_);
    cropView->rotationGestureEnabled = rotationEnabled_;
}

void PECropViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    // Zero values mean not set. The ratio goes first, so a rectangle that was also given is
    // applied last and decides the final crop.
    if (cropAspectRatio_ != 0) setCropAspectRatio(cropAspectRatio_);
    if (cropRect_ != CGRectZero) setCropRect(cropRect_);
    if (imageCropRect_ != CGRectZero) setImageCropRect(imageCropRect_);
    setKeepingCropAspectRatio(keepingCropAspectRatio_);

    double f = VXScreenFactor::widthFactor();
    CGSize s = view()->frame().size;
    auto button = [&](const char* title, CGRect frame, void (PECropViewController::*action)()) {
        auto b = make<UIButton>(frame);
        b->setTitle(std::string(title), UIControlStateNormal);
        b->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(16 * f));
        b->addTarget(self<PECropViewController>(), action, UIControlEventTouchUpInside);
        view()->addSubview(b);
    };
    button("取消", {{10, s.height - 40}, {50 * f, 20}}, &PECropViewController::cancel);
    button("完成", {{s.width - 70, s.height - 40}, {50 * f, 20}}, &PECropViewController::done);
}

void PECropViewController::cancel() {
    // Neither cancel nor done dismisses the screen; that is left to the delegate.
    if (auto d = delegate.lock()) d->cropViewControllerDidCancel(self<PECropViewController>());
}

void PECropViewController::done() {
    auto d = delegate.lock();
    if (!d || !cropView) return;
    // Holds the screen through both calls below, even if the delegate lets go of it in the first.
    auto me = self<PECropViewController>();
    auto cropped = cropView->croppedImage();
    // A true answer means the delegate has dealt with the crop. On false the same picture goes
    // through the shorter callback instead.
    if (d->cropViewController_didFinishCroppingImage_transform_cropRect(me, cropped, rotationTransform(), zoomedCropRect()))
        return;
    d->cropViewController_didFinishCroppingImage(me, cropped);
}

void PECropViewController::constrain() {
    std::vector<std::string> titles;
    // The order of these titles must match the cases in actionSheet_clickedButtonAtIndex:
    // "Original" is 0 and "16 x 9" is 8. Moving or inserting one means renumbering the cases.
    for (const char* key : {"Original", "Square", "3 x 2", "3 x 5", "4 x 3", "4 x 6", "5 x 7", "8 x 10", "16 x 9"})
        titles.push_back(localized(key));
    actionSheet = make<UIActionSheet>("", self<PECropViewController>(), std::nullopt, std::nullopt, titles);
    // Added after the nine titles so that their indices stay 0 to 8; its own index falls to the
    // default case, which changes nothing.
    actionSheet->cancelButtonIndex = actionSheet->addButtonWithTitle(localized("Cancel"));
    if (auto nav = navigationController()) actionSheet->showFromToolbar(nav->toolbar());
    else actionSheet->showInView(view());
}

void PECropViewController::actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>&, long index) {
    if (!cropView) return;
    CGRect r = cropView->cropRect();
    CGSize image = image_ ? image_->size() : CGSizeZero;
    switch (index) {
        case 0:
            // Gives the crop the image's proportions by recomputing its shorter side. For a 600 x
            // 800 image a crop 200 high becomes 150 wide; for a 1000 x 500 image a crop 360 wide
            // becomes 180 high. An image without a size is skipped, which also avoids a division
            // by zero.
            if (image.width > 0 && image.height > 0) {
                if (image.width < image.height) r.size.width = image.width / image.height * r.size.height;
                else r.size.height = image.height / image.width * r.size.width;
                cropView->setCropRect(r);
            }
            break;
        // The locked ratio is height / width and reshapes the crop around its centre: 2 / 3 makes
        // a 300-wide crop 200 high, if the image is that tall.
        case 1: cropView->setLockedAspectRatio(1); break;
        case 2: cropView->setLockedAspectRatio(double(2.0f / 3.0f)); break;
        case 3: cropView->setLockedAspectRatio(double(3.0f / 5.0f)); break;
        case 4:
            // This case and case 8 set the height directly and leave the locked ratio alone. A
            // 320-wide crop becomes 240 high here and 180 with 0.5625; the top left corner stays
            // put, and setCropRect clips whatever passes the image's edge.
            r.size.height = r.size.width * 0.75;
            cropView->setCropRect(r);
            break;
        case 5: cropView->setLockedAspectRatio(double(2.0f / 3.0f)); break;
        case 6: cropView->setLockedAspectRatio(double(5.0f / 7.0f)); break;
        case 7: cropView->setLockedAspectRatio(double(0.8f)); break;
        case 8:
            r.size.height = r.size.width * 0.5625;
            cropView->setCropRect(r);
            break;
        default: break;
    }
}
