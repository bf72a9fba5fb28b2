/*
 * Shows one picture tile and takes it through uploading, uploaded and failed. A new image is shown
 * as a thumbnail, compressed, written to a file off the main thread and sent; both reply handlers
 * delete the file and end in uploadEnded, which sets the state and tells the delegate. A picture
 * already on the server enters through setimageUrl and skips the upload, but reports its id and
 * address by the same bringTheImageId. The delete button and the tap exist just on tiles of type
 * 0, which is why deleteButton is tested wherever it is used.
 */
#include "evaluation/Photo/UploadImageView.h"

#include <nlohmann/json.hpp>

#include "foundation/common/VXUploadFile.h"
#include "media/Category/UIImage+Compress.h"
#include "network/api/APIClient.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/coding/Json.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
constexpr CGRect kImageFrame = {7, 7, 38, 38};
constexpr CGFloat kBadgeSide = 20;
constexpr const char* kServerPhotoSuffix = "@1e_%dw_%dh_1c_0i_1o_90Q_1x.png";

// Sizes go out in pixels: the 38-point image at a screen scale of 2 asks for 76 by 76.
std::string serverPhotoAddress(const std::string& url, CGSize size) {
    const CGFloat scale = UIScreen::mainScreen()->scale();
    char suffix[96];
    std::snprintf(suffix, sizeof suffix, kServerPhotoSuffix, int(size.width * scale), int(size.height * scale));
    return url + suffix;
}
// A value that has no text reads as empty, so callers can test for empty alone.
std::string presentText(const Json& result, const char* key) { return jsonAsText(jsonValue(result, key)).value_or(""); }
}  // namespace

UploadImageView::UploadImageView(CGRect frame, long type) : UIView(frame), type_(type) {}

void UploadImageView::didInit() {
    UIView::didInit();
    imageView = make<UIImageView>(kImageFrame);
    imageView->layer()->cornerRadius = 2;
    imageView->setClipsToBounds(true);
    imageView->layer()->borderColor = vx_grey_300();
    // An image view ignores touches by default, and the tap recognizer added below would never
    // fire without this.
    imageView->userInteractionEnabled = true;
    addSubview(imageView);

    dimView = make<UIView>(kImageFrame);
    dimView->setBackgroundColor(UIColor::blackColor()->colorWithAlphaComponent(0.4));
    dimView->setHidden(true);
    dimView->userInteractionEnabled = false;  // a tap goes through to the image (retry, browse)
    spinner = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleWhite);
    // Relative to dimView, not to the tile, so the middle is 19, 19 without the 7-point inset.
    spinner->setCenter({kImageFrame.size.width / 2, kImageFrame.size.height / 2});
    dimView->addSubview(spinner);
    failedLabel = make<UILabel>(CGRect{0, 0, kImageFrame.size.width, kImageFrame.size.height});
    failedLabel->setText("上传失败");
    failedLabel->textColor = UIColor::whiteColor();
    failedLabel->setFont(UIFont::systemFontOfSize(14));
    failedLabel->textAlignment = NSTextAlignmentCenter;
    failedLabel->setHidden(true);
    dimView->addSubview(failedLabel);
    addSubview(dimView);

    // A failed tile of another type has no tap to retry with.
    if (type_ == 0) {
        deleteButton = UIButton::buttonWithType(UIButtonTypeCustom);
        deleteButton->setFrame({frame().size.width - kBadgeSide, 0, kBadgeSide, kBadgeSide});
        deleteButton->layer()->cornerRadius = kBadgeSide / 2;
        deleteButton->setBackgroundImage(UIImage::imageNamed("ic_evaluation_delete_n"), UIControlStateNormal);
        // Stays hidden until an upload has ended or a server picture is set.
        deleteButton->setHidden(true);
        deleteButton->addTarget(self<UploadImageView>(), &UploadImageView::deleteBtn, UIControlEventTouchUpInside);
        addSubview(deleteButton);
        imageView->addGestureRecognizer(make<UITapGestureRecognizer>(self<UploadImageView>(), &UploadImageView::tapGest));
    }
}

// Null changes nothing. Type 1 displays the image centred with a thin border and returns before
// any upload; other types go on to the thumbnail and the delayed upload.
void UploadImageView::setUploadImage(const Ref<UIImage>& image, long type) {
    if (!image) return;
    uploadImage = image;
    imageView->contentMode = UIViewContentModeScaleAspectFit;
    imageView->layer()->borderWidth = 0;
    if (type == 1) {
        imageView->setImage(image);
        imageView->layer()->borderWidth = 0.5;
        imageView->contentMode = UIViewContentModeCenter;
        return;
    }
    showThumbnail();
    uploading_ = true;  // the upload is due; a send tapped now waits for it
    // A tile released within the quarter second is not kept alive by the timer, and its upload
    // never starts.
    Weak<UploadImageView> weak = weakSelf<UploadImageView>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(0.25 * NSEC_PER_SEC)), dispatch_get_main_queue(), [weak] {
        if (auto me = weak.lock()) me->upLoadImageAction();
    });
}

void UploadImageView::showThumbnail() {
    const CGSize shown = imageView->frame().size;
    // Twice the frame, so 76 by 76 for the 38-point image; if scaling yields nothing the full
    // image is shown.
    auto thumb = UIImage_Compress::imageByScalingAndCroppingForSize(uploadImage, {shown.width * 2, shown.height * 2});
    imageView->setImage(thumb ? thumb : uploadImage);
}

void UploadImageView::setimageUrl(const std::optional<std::string>& url, long, const std::string& id) {
    if (!url) return;
    UIImageView_WebCache::setImageWithURL(imageView, serverPhotoAddress(*url, imageView->frame().size));
    imageView->contentMode = UIViewContentModeScaleToFill;
    imageView->layer()->borderWidth = 0;
    imageId = id;
    imageUrl = *url;
    // The order matters: the image goes above the dim view, then the delete button above the
    // image, so that it stays visible and can be tapped.
    bringSubviewToFront(imageView);
    if (deleteButton) bringSubviewToFront(deleteButton);
    spinner->stopAnimating();
    dimView->setHidden(true);
    if (deleteButton) deleteButton->setHidden(false);
    // As long as no upload has left a result in resultDic_, the id and address just stored are
    // what the delegate receives.
    bringTheImageId();
}

// Runs for the first attempt and for each retry, so it clears the failure text and hides the
// delete button, which uploadEnded shows again.
void UploadImageView::upLoadImageAction() {
    if (!uploadImage) return;
    uploading_ = true;
    if (deleteButton) deleteButton->setHidden(true);
    failedLabel->setHidden(true);
    dimView->setHidden(false);
    bringSubviewToFront(dimView);
    spinner->startAnimating();
    showThumbnail();
    // Quality 1.0 leaves the size reduction to compressedImage. Empty data ends as a failure at
    // once, otherwise the spinner would go on with no request behind it.
    Bytes jpeg = UIImageJPEGRepresentation(UIImage_Compress::compressedImage(uploadImage), 1.0);
    if (jpeg.empty()) return uploadEnded(false, Json());
    // The request holds this view until its reply; the write happens off the main thread.
    auto me = self<UploadImageView>();
    dispatch_async(dispatch_get_global_queue(0, 0), [me, jpeg = std::move(jpeg)] {
        auto path = VXUploadFile::write(jpeg, kUploadFolder, "Image", ".jpg");
        // Back to the main queue before the request starts, since a failed write goes straight to
        // uploadEnded, which changes views.
        dispatch_async(dispatch_get_main_queue(), [me, path] {
            if (!path) return me->uploadEnded(false, Json());
            APIClient::networkUpLoadImageWithAttachement(
                *path,
                [me, path = *path](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
                    // The file was needed for the transfer alone, so it goes whether the reply is
                    // accepted or not; the path is captured by value because it must outlive this
                    // block.
                    VXUploadFile::remove(path);
                    // A success without both the id and the address has nothing to send: it failed.
                    const bool ok = reply && reply->code == 1 && !presentText(reply->result, "id").empty() &&
                                    !presentText(reply->result, "url").empty();
                    me->uploadEnded(ok, ok ? reply->result : Json());
                },
                [me, path = *path](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
                    VXUploadFile::remove(path);
                    me->uploadEnded(false, Json());
                },
                nullptr);
        });
    });
}

void UploadImageView::uploadEnded(bool succeeded, const Json& result) {
    // Cleared before the delegate is called, so an owner that checks for pending uploads from its
    // callback finds this one finished.
    uploading_ = false;
    spinner->stopAnimating();
    if (succeeded) {
        state = kStateUploaded;
        resultDic_ = std::make_shared<Json>(result);
        bringSubviewToFront(imageView);
        if (deleteButton) bringSubviewToFront(deleteButton);
        dimView->setHidden(true);
    } else {
        state = kStateFailed;
        // The dim view stays up after a failure, with the text in place of the stopped spinner and
        // the delete button raised above it.
        dimView->setHidden(false);
        failedLabel->setHidden(false);
        if (deleteButton) bringSubviewToFront(deleteButton);
    }
    // Shown after either outcome, so a picture that failed can be removed as well.
    if (deleteButton) deleteButton->setHidden(false);
    // The id and address are reported before the end of the upload, so the owner already has them
    // when uploadImageViewUploadEnded arrives.
    if (succeeded) bringTheImageId();
    if (auto d = delegate.lock()) d->uploadImageViewUploadEnded(self<UploadImageView>());
}

// An upload result takes precedence over the stored id and address; without one the stored values
// are sent unchanged.
void UploadImageView::bringTheImageId() {
    if (resultDic_) {
        imageId = presentText(*resultDic_, "id");
        imageUrl = presentText(*resultDic_, "url");
    }
    if (auto d = delegate.lock()) d->hadTheImageId_andImageId_imageURL(self<UploadImageView>(), imageId, imageUrl);
}

// An uploaded picture opens and a failed one is sent again; in any other state the tap does
// nothing. The state changes before the retry starts, so a second tap cannot begin another upload.
void UploadImageView::tapGest() {
    if (state == kStateUploaded) {
        if (auto d = delegate.lock()) d->fixPhotoInView_andImage(self<UploadImageView>(), uploadImage);
    } else if (state == kStateFailed) {
        failedLabel->setHidden(true);
        dimView->setHidden(true);
        state = kStateUploading;
        upLoadImageAction();
    }
}

// The tile does not remove itself; taking it away is left to the delegate.
void UploadImageView::deleteBtn() {
    if (auto d = delegate.lock()) d->uploadImageViewDidDelete(self<UploadImageView>());
}
