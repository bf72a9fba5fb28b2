#pragma once
// The crop screen: the crop editor's view with "取消" and "完成", a choice of aspect ratios
// from the toolbar, and the cropped image handed to the delegate. It never dismisses itself.

#include <string>

#include "media/PhotoEdit/PECropView.h"
#include "media/PhotoEdit/PECropViewControllerDelegate.h"
#include "platform/uikit/alerts/UIActionSheet.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controllers/UIViewController.h"

class PECropViewController : public UIViewController, public UIActionSheetDelegate {
public:
    // The crop editor's texts; a text without a translation shows as its key.
    static std::string localized(const std::string& key);

    Weak<PECropViewControllerDelegate> delegate;
    const Ref<UIImage>& image() const { return image_; }
    void setImage(const Ref<UIImage>& image);
    bool keepingCropAspectRatio() const { return keepingCropAspectRatio_; }
    void setKeepingCropAspectRatio(bool keep);
    double cropAspectRatio() const { return cropAspectRatio_; }
    void setCropAspectRatio(double ratio);
    CGRect cropRect() const { return cropRect_; }
    void setCropRect(CGRect rect);
    CGRect imageCropRect() const { return imageCropRect_; }
    void setImageCropRect(CGRect rect);
    bool toolbarHidden = false;
    bool isRotationEnabled() const { return rotationEnabled_; }
    void setRotationEnabled(bool enabled);
    Ref<PECropView> cropView;
    Ref<UIActionSheet> actionSheet;
    CGAffineTransform rotationTransform() const;
    CGRect zoomedCropRect() const;
    void resetCropRect();
    void resetCropRectAnimated(bool animated);

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation) const override { return true; }

    void cancel();
    void done();
    void constrain();
    void actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) override;

private:
    Ref<UIImage> image_;
    bool keepingCropAspectRatio_ = false;
    double cropAspectRatio_ = 0;
    CGRect cropRect_ = CGRectZero;
    CGRect imageCropRect_ = CGRectZero;
    bool rotationEnabled_ = true;
};
