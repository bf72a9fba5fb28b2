#pragma once
// Who hears how the crop screen ended, apart from the screen itself, so an opener in another
// folder implements it without the screen's header (it opens the screen by its key).

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class PECropViewController;
class UIImage;

// Each operation answers whether the delegate takes it (false: not implemented).
class PECropViewControllerDelegate {
public:
    virtual ~PECropViewControllerDelegate() = default;
    virtual bool cropViewController_didFinishCroppingImage(const Ref<PECropViewController>&, const Ref<UIImage>&) {
        return false;
    }
    virtual bool cropViewController_didFinishCroppingImage_transform_cropRect(const Ref<PECropViewController>&,
                                                                              const Ref<UIImage>&, CGAffineTransform, CGRect) {
        return false;
    }
    virtual bool cropViewControllerDidCancel(const Ref<PECropViewController>&) { return false; }
};
