#pragma once
// Who answers the picture browser's pictures, apart from the browser itself, so an opener in
// another folder implements it without the browser's header (it opens the browser by its key).

#include <optional>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/images/UIImageView.h"

class VXCaptionView;
class VXPictueBrowser;
class VXPicture;

class VXPictureBrowserDelegate {
public:
    virtual ~VXPictureBrowserDelegate() = default;
    // Not implemented (nullopt) counts as 0.
    virtual std::optional<unsigned long> numberOfPhotosInPhotoBrowser(const Ref<VXPictueBrowser>&) { return std::nullopt; }
    virtual Ref<VXPicture> photoBrowser_photoAtIndex(const Ref<VXPictueBrowser>&, unsigned long) { return nullptr; }
    virtual Ref<VXPicture> photoBrowser_thumbPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long) { return nullptr; }
    virtual Ref<UIImageView> photoBrowser_thumbImageViewAtIndex(const Ref<VXPictueBrowser>&, unsigned long) { return nullptr; }
    // Implemented (any answer, nil included) replaces the caption the picture would give.
    virtual std::optional<Ref<VXCaptionView>> photoBrowser_captionViewForPhotoAtIndex(const Ref<VXPictueBrowser>&,
                                                                                      unsigned long) {
        return std::nullopt;
    }
    virtual void photoBrowser_didDisplayPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long) {}
    virtual void photoBrowserWillFinishModalPresentation(const Ref<VXPictueBrowser>&) {}
};
