/*
 * Wraps one upload view in a tile that can be tapped and dragged, and passes what happens to it on
 * to the tile's own delegate. Events from the upload view come in through the
 * UploadImageViewDelegate methods and leave with the tile as sender, so the receiver can find it
 * among its tiles. A drag changes only the tile's frame; choosing a final position is left to the
 * delegate once the press ends. The delegate is held weakly and locked for each call, so events
 * are dropped once it is gone.
 */
#include "evaluation/Photo/VXPhoto.h"

#include "platform/uikit/events/UILongPressGestureRecognizer.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

VXPhoto::VXPhoto(CGPoint origin, long t) : UIView(CGRect{origin.x, origin.y, kSide, kSide}), type(t) {}

void VXPhoto::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::clearColor());
    viewPhoto = make<UploadImageView>(bounds(), type);
    viewPhoto->layer()->cornerRadius = 2;
    viewPhoto->setClipsToBounds(true);
    // Weak, because the tile owns viewPhoto and a strong reference back would keep both alive.
    viewPhoto->delegate = weakSelf<VXPhoto>();
    addSubview(viewPhoto);
    viewMask = make<UIView>(bounds());
    viewMask->setBackgroundColor(UIColor::clearColor());
    viewMask->setHidden(true);
    addSubview(viewMask);
    auto tap = make<UITapGestureRecognizer>(self<VXPhoto>(), &VXPhoto::tapPress);
    tap->delegate = weakSelf<UIGestureRecognizerDelegate>();
    viewPhoto->addGestureRecognizer(tap);
    if (type == 1) setPhotoType(1);
}

// Only type 1 loads a picture here; a change to type 0 leaves the shown image as it is.
void VXPhoto::setPhotoType(long t) {
    type = t;
    if (type == 1) viewPhoto->setUploadImage(UIImage::imageNamed("ic_evaluation_add_photos_n"), 1);
}

// A null image changes nothing, so the former address stays too.
void VXPhoto::setPhotoUrl(const Ref<UIImage>& image, const std::string& referenceURL) {
    if (!image) return;
    viewPhoto->imageUrl = referenceURL;
    viewPhoto->setUploadImage(image, 0);
}

// The tile's own imageId is not set here but in hadTheImageId_andImageId_imageURL. Edit mode goes
// on at once, which makes the tile draggable.
void VXPhoto::setPhotoURL(const std::string& url, const std::string& id) {
    imageURL = url;
    viewPhoto->setimageUrl(url, 0, id);
    setEditModel(true);
}

void VXPhoto::setEditModel(bool edit) {
    editModel = edit;
    if (type != 0) return;
    if (edit) {
        if (longPress_) return;  // one drag gesture is enough
        longPress_ = make<UILongPressGestureRecognizer>(self<VXPhoto>(), &VXPhoto::handleLongPress);
        longPress_->delegate = weakSelf<UIGestureRecognizerDelegate>();
        addGestureRecognizer(longPress_);
    } else if (longPress_) {
        removeGestureRecognizer(longPress_);
        longPress_.reset();
    }
}

// The add tile jumps, while a photo glides for half a second. The block holds a strong reference,
// so the tile outlives the animation.
void VXPhoto::moveToPosition(CGPoint point) {
    const CGRect f = frame();
    if (type == 1) return setFrame({point.x, point.y, f.size.width, f.size.height});
    auto me = self<VXPhoto>();
    UIView::animateWithDuration(0.5, [me, point] {
        const CGRect g = me->frame();
        me->setFrame({point.x, point.y, g.size.width, g.size.height});
    });
}

void VXPhoto::tapPress() {
    if (auto d = delegate.lock()) d->photoTaped(self<VXPhoto>());
}

void VXPhoto::handleLongPress(const Ref<UILongPressGestureRecognizer>& press) {
    auto wall = superview();
    if (!press || !wall) return;
    // Measured in the superview, because frame() uses its coordinates and the tile itself moves
    // under the finger.
    const CGPoint finger = press->locationInView(wall);
    switch (press->state()) {
        case UIGestureRecognizerStateBegan: {
            const CGRect f = frame();
            // Keeps the grabbed spot under the finger: a finger at (100, 40) on a tile at (77, 10)
            // gives (23, 30), and moving to (150, 45) then puts the tile at (127, 15).
            pointOrigin = {finger.x - f.origin.x, finger.y - f.origin.y};
            viewMask->setHidden(false);
            wall->bringSubviewToFront(self<VXPhoto>());
            break;
        }
        case UIGestureRecognizerStateChanged: {
            const CGRect f = frame();
            setFrame({finger.x - pointOrigin.x, finger.y - pointOrigin.y, f.size.width, f.size.height});
            break;
        }
        case UIGestureRecognizerStateEnded:
        // A cancelled press ends like a finished one; otherwise the mask would stay and the tile
        // would be left between slots.
        case UIGestureRecognizerStateCancelled:
            viewMask->setHidden(true);
            if (auto d = delegate.lock()) d->photoMoveFinished(self<VXPhoto>());
            break;
        default: break;
    }
}

void VXPhoto::uploadImageViewDidDelete(const Ref<UploadImageView>&) {
    if (auto d = delegate.lock()) d->deletePhotoViews(self<VXPhoto>());
}

void VXPhoto::fixPhotoInView_andImage(const Ref<UploadImageView>&, const Ref<UIImage>& image) {
    if (auto d = delegate.lock()) d->fixPhotoInTheView_andImage(self<VXPhoto>(), image);
}

void VXPhoto::hadTheImageId_andImageId_imageURL(const Ref<UploadImageView>&, const std::string& id, const std::string& url) {
    // Stored before forwarding, since the wall later uses both values to remove this photo from
    // its lists.
    imageId = id;
    imageURL = url;
    if (auto d = delegate.lock()) d->hadPhoto_imageId_imageURL(self<VXPhoto>(), id, url);
}

void VXPhoto::uploadImageViewUploadEnded(const Ref<UploadImageView>&) {
    if (auto d = delegate.lock()) d->photoUploadEnded(self<VXPhoto>());
}

bool VXPhoto::gestureRecognizer_shouldRecognizeSimultaneouslyWithGestureRecognizer(const Ref<UIGestureRecognizer>&,
                                                                                   const Ref<UIGestureRecognizer>&) {
    return true;  // the tile's tap and its image's tap (open, retry) both act
}
