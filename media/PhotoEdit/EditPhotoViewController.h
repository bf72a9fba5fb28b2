#pragma once
// The photo editor: the picked photo full screen with zoom, a quarter turn to the left, or
// delete; every change goes to the delegate at once. It dismisses itself on back and delete.

#include "platform/uikit/alerts/UIActionSheet.h"
#include "media/PhotoEdit/EditPhotoViewControllerDelegate.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/base/screens/BaseViewController.h"

// Keeps content smaller than the view centred on that axis.
class EditPhotoScrollView : public UIScrollView {
public:
    using UIScrollView::UIScrollView;
    void setContentOffset(CGPoint offset) override;
    void setContentOffset(CGPoint offset, bool animated) override;

private:
    CGPoint centred(CGPoint offset) const;
};

class EditPhotoViewController : public BaseViewController, public UIScrollViewDelegate, public UIActionSheetDelegate {
public:
    void didInit() override;
    void viewDidLoad() override;
    void setUpView() override;

    const Ref<UIImage>& originImage() const { return originImage_; }
    void setOriginImage(const Ref<UIImage>& image);
    Weak<EditPhotoViewControllerDelegate> delegate;

    Ref<EditPhotoScrollView> scrollView;
    Ref<UIImageView> imageView;
    Ref<UIView> bottomBar;

    void setImage_inSize(const Ref<UIImage>& image, CGSize size);
    void backBtnPressed();
    void turnLeftBtnPressed();
    void delBtnPressed();
    void toggleZoomAtPoint(CGPoint point);

    Ref<UIView> viewForZoomingInScrollView(const Ref<UIScrollView>&) override { return imageView; }
    void actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) override;

private:
    void tapGesAction(const Ref<UIGestureRecognizer>& recognizer);
    Ref<UIImage> originImage_;
};
