/*
 * Joins the upload view to the photo wall: VXPhoto receives the events of its UploadImageView and
 * hands them on through VXPhotoDelegate, adding its own taps and drag ends. The type decides how a
 * tile behaves, and only type 0 gets the long press.
 */
#pragma once
// One tile of the photo wall, 52 × 52: a photo (type 0) that uploads itself, or the add tile
// (type 1). In edit mode a long press drags a photo tile.

#include <string>

#include "evaluation/Photo/UploadImageView.h"
#include "platform/uikit/events/UIGestureRecognizer.h"

class UILongPressGestureRecognizer;
class VXPhoto;

// The empty bodies let a receiver override only the events it needs.
class VXPhotoDelegate {
public:
    virtual ~VXPhotoDelegate() = default;
    virtual void photoTaped(const Ref<VXPhoto>&) {}
    virtual void photoMoveFinished(const Ref<VXPhoto>&) {}
    virtual void deletePhotoViews(const Ref<VXPhoto>&) {}
    virtual void fixPhotoInTheView_andImage(const Ref<VXPhoto>&, const Ref<UIImage>&) {}
    virtual void hadPhoto_imageId_imageURL(const Ref<VXPhoto>&, const std::string&, const std::string&) {}
    virtual void photoUploadEnded(const Ref<VXPhoto>&) {}
};

class VXPhoto : public UIView, public UIGestureRecognizerDelegate, public UploadImageViewDelegate {
public:
    static constexpr CGFloat kSide = 52;
    // The wall finds its add tile by this tag, so no photo tag may equal it.
    static constexpr long kAddTileTag = 31;
    // The index at creation is added to this. Tags are not renumbered after a drag or delete, so
    // take a tile's position from the wall's array.
    static constexpr long kPhotoTagBase = 3330;

    VXPhoto(CGPoint origin, long type);
    void didInit() override;

    Weak<VXPhotoDelegate> delegate;
    long type = 0;
    bool editModel = false;
    std::string imageId;
    std::string imageURL;
    Ref<UploadImageView> viewPhoto;
    Ref<UIView> viewMask;
    // Distance from the tile's origin to the finger, set when a drag begins and meaningful only
    // until it ends.
    CGPoint pointOrigin{};

    void setPhotoType(long type);
    long getPhotoType() const { return type; }
    void setPhotoUrl(const Ref<UIImage>& image, const std::string& referenceURL);
    void setPhotoURL(const std::string& url, const std::string& imageId);
    void setEditModel(bool edit);
    void moveToPosition(CGPoint point);
    void tapPress();
    void handleLongPress(const Ref<UILongPressGestureRecognizer>& press);

    bool gestureRecognizer_shouldRecognizeSimultaneouslyWithGestureRecognizer(const Ref<UIGestureRecognizer>&,
                                                                              const Ref<UIGestureRecognizer>&) override;
    void uploadImageViewDidDelete(const Ref<UploadImageView>&) override;
    void fixPhotoInView_andImage(const Ref<UploadImageView>&, const Ref<UIImage>& image) override;
    void hadTheImageId_andImageId_imageURL(const Ref<UploadImageView>&, const std::string& id, const std::string& url) override;
    void uploadImageViewUploadEnded(const Ref<UploadImageView>&) override;

private:
    // Set only while the drag gesture is attached, which keeps a second one from being added.
    Ref<UILongPressGestureRecognizer> longPress_;
};
