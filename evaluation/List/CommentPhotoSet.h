#pragma once
// The pictures an evaluation screen hands to the picture browser for a tapped card: the full
// pictures at the screen's pixel size and their 42 × 36 thumbnails, made from the card's photo
// entries that have a "url", and the card whose thumbnails the browser zooms from.

#include <vector>

#include "media/PictureBrowser/VXPictureBrowserDelegate.h"
#include "platform/foundation/coding/Json.h"
#include "media/PictureBrowser/VXPicture.h"
#include "platform/uikit/controllers/UIViewController.h"

class BaseCommentListCellContentView;

class CommentPhotoSet : public VXPictureBrowserDelegate {
public:
    std::vector<Ref<VXPicture>> photos, thumbs;
    Weak<UIView> pressedCell;  // the card tapped; not owned

    // Refills the pictures from `photoList` and presents the browser at `index` from `presenter`.
    void open(const Ref<UIView>& card, const Json& photoList, long index, const Ref<UIViewController>& presenter);
    // The full and thumbnail addresses of a photo url on this screen.
    static std::string fullAddress(const std::string& url);
    static std::string thumbAddress(const std::string& url);

    std::optional<unsigned long> numberOfPhotosInPhotoBrowser(const Ref<VXPictueBrowser>&) override;
    Ref<VXPicture> photoBrowser_photoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override;
    Ref<VXPicture> photoBrowser_thumbPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override;
    Ref<UIImageView> photoBrowser_thumbImageViewAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override;
};
