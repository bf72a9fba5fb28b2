#pragma once
// The picture strip of the evaluation forms: up to five photo tiles, each uploading itself as it
// is added, followed by the add tile (gone at five). It collects the server ids and addresses in
// the order they became known, which a drag does not change, and reports to its screen.

#include <map>
#include <string>
#include <vector>

#include "evaluation/Photo/VXPhoto.h"

class VXPhotoWall;

class VXPhotoWallDelegate {
public:
    virtual ~VXPhotoWallDelegate() = default;
    virtual void photoWallPhotoTaped(long) {}
    virtual void photoWallAddAction() {}
    virtual void photoWallMovePhotoFromIndex_toIndex(long, long) {}
    virtual void controllAddPhoto_andPhotos(long, const std::vector<std::string>&) {}
    virtual void deletedThePhoto_andPhoto_imageURLS(long, const std::vector<std::string>&, const std::vector<std::string>&) {}
    virtual void browserPhotoOnTheView_andImage_andIndex(const Ref<VXPhotoWall>&, const Ref<UIImage>&, long) {}
    virtual void hadPhoto_andPhotos_imageURLS(const Ref<VXPhotoWall>&, const std::vector<std::string>&,
                                              const std::vector<std::string>&) {}
    virtual void photoWallAddFinish() {}
    virtual void photoWallDeleteFinish() {}
    // An upload ended (either way); the screen's pending send looks again.
    virtual void photoWallUploadEnded(const Ref<VXPhotoWall>&) {}
};

class VXPhotoWall : public UIView, public VXPhotoDelegate {
public:
    static constexpr long kMaxPhotos = 5;
    static constexpr CGFloat kHeight = 72;

    explicit VXPhotoWall(CGRect frame);
    void didInit() override;

    Weak<VXPhotoWallDelegate> delegate;
    std::vector<Ref<VXPhoto>> arrayPhotos;
    std::vector<std::map<std::string, std::string>> arrayPositions;  // "positionx", "positiony"
    bool isEditModel = false;
    std::vector<std::string> imageIdArray;
    std::vector<std::string> imageURLS;

    // The gap between tiles for the main screen.
    static CGFloat gap();
    CGPoint slot(size_t index) const;

    void addPhoto(const Ref<UIImage>& image, const std::string& referenceURL);
    void addPhotoWithURL(const std::string& url, const std::string& imageId);
    void deletePhotoByIndex(const Ref<VXPhoto>& photo);
    void setEditModel(bool edit);
    void reloadPhotos(bool placeLast);
    void setPhotos(const std::vector<Ref<UIImage>>& images);
    static CGFloat spaceToPoint(CGPoint a, CGPoint b);

    // The photo tiles (the add tile left out).
    std::vector<Ref<VXPhoto>> photos() const;
    bool hasUploadRunning() const;
    bool hasFailedUpload() const;

    void photoTaped(const Ref<VXPhoto>& photo) override;
    void photoMoveFinished(const Ref<VXPhoto>& photo) override;
    void deletePhotoViews(const Ref<VXPhoto>& photo) override;
    void fixPhotoInTheView_andImage(const Ref<VXPhoto>& photo, const Ref<UIImage>& image) override;
    void hadPhoto_imageId_imageURL(const Ref<VXPhoto>& photo, const std::string& id, const std::string& url) override;
    void photoUploadEnded(const Ref<VXPhoto>& photo) override;

private:
    template <class Fill> void addTile(Fill fill);
    Ref<VXPhoto> addTile() const;
    Ref<VXPhoto> makeAddTile(size_t slotIndex, bool hidden);
    long indexOf(const Ref<VXPhoto>& photo) const;
};
