#pragma once
// The content of one photo tile: the thumbnail, the upload of a picked picture (a spinner over
// the dimmed thumbnail while it runs, "上传失败" when it failed, a tap retries), the delete
// badge, and the photo's server id and address once known.

#include <optional>
#include <string>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class UploadImageView;

class UploadImageViewDelegate {
public:
    virtual ~UploadImageViewDelegate() = default;
    virtual void uploadImageViewDidDelete(const Ref<UploadImageView>&) {}
    virtual void fixPhotoInView_andImage(const Ref<UploadImageView>&, const Ref<UIImage>&) {}
    virtual void hadTheImageId_andImageId_imageURL(const Ref<UploadImageView>&, const std::string&, const std::string&) {}
    // The upload ended either way (state 2 or 3).
    virtual void uploadImageViewUploadEnded(const Ref<UploadImageView>&) {}
};

class UploadImageView : public UIView {
public:
    enum : int32_t { kStateUploading = 1, kStateUploaded = 2, kStateFailed = 3 };
    static constexpr const char* kUploadFolder = "evaluation-uploads";
    // The longer side a picture is held to before it is encoded.
    static constexpr CGFloat kLongestSide = 1000;

    UploadImageView(CGRect frame, long type);
    void didInit() override;

    Ref<UIImage> uploadImage;
    std::string imageUrl;
    std::string imageId;
    int32_t state = kStateUploading;
    Weak<UploadImageViewDelegate> delegate;
    Json* resultDic() { return resultDic_.get(); }
    // Whether an upload request (or its file write) is under way.
    bool isUploading() const { return uploading_; }

    void setUploadImage(const Ref<UIImage>& image, long type);
    void setimageUrl(const std::optional<std::string>& url, long type, const std::string& imageId);
    void upLoadImageAction();
    void bringTheImageId();
    void tapGest();
    void deleteBtn();

    Ref<UIImageView> imageView;
    Ref<UIView> dimView;
    Ref<UIActivityIndicatorView> spinner;
    Ref<UILabel> failedLabel;
    Ref<UIButton> deleteButton;

private:
    void showThumbnail();
    void uploadEnded(bool succeeded, const Json& result);
    void writeAndSend(const Bytes& jpeg);
    long type_ = 0;
    bool uploading_ = false;
    std::shared_ptr<Json> resultDic_;
};
