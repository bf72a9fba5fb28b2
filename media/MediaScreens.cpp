/*
 * Ties each media screen's key to a maker, so code that holds only the key can have the screen
 * built and set up. registerMediaScreens stores the launch-ad callback and registers the makers; a
 * screen is built only when its maker runs. The picture browser has two possible sources: the
 * opener's own delegate, or a list built here from web addresses, which the browser itself keeps
 * alive.
 */
#include "media/MediaScreens.h"

#include "media/ImagePicker/MyImagePickerViewController.h"
#include "media/PhotoEdit/EditPhotoViewController.h"
#include "media/PhotoEdit/PECropViewController.h"
#include "media/QRCode/ScanQRViewController.h"
#include "media/PictureBrowser/VXPictueBrowser.h"
#include "media/PictureBrowser/VXPicture.h"
#include "media/RecordAudio/RecordAudioController.h"
#include "platform/foundation/NSURL.h"
#include "ui/base/ScreenKeys.h"

namespace {

// The pictures of a web page by their addresses, answered to the browser shown over the page.
class WebPagePictureList : public VXPictureBrowserDelegate {
public:
    // The two lists are filled separately and matched by index, so a page may give fewer
    // thumbnails than photos. With three photos and one thumbnail the count is 3, and thumbnails 1
    // and 2 are answered with nullptr.
    WebPagePictureList(const std::vector<std::string>& photos, const std::vector<std::string>& thumbs) {
        for (const auto& address : photos) photos_.push_back(VXPicture::photoWithURL(NSURL::URLWithString(address)));
        for (const auto& address : thumbs) thumbs_.push_back(VXPicture::photoWithURL(NSURL::URLWithString(address)));
    }
    std::optional<unsigned long> numberOfPhotosInPhotoBrowser(const Ref<VXPictueBrowser>&) override { return photos_.size(); }
    Ref<VXPicture> photoBrowser_photoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override {
        return index < photos_.size() ? photos_[index] : nullptr;
    }
    Ref<VXPicture> photoBrowser_thumbPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override {
        return index < thumbs_.size() ? thumbs_[index] : nullptr;
    }

private:
    std::vector<Ref<VXPicture>> photos_, thumbs_;
};

}  // namespace

void registerMediaScreens(std::function<void(const Json& entries)> cacheLaunchAdImages) {
    // A static member, so all scanner screens share this one callback and a second registration
    // would replace it.
    ScanQRViewController::cacheLaunchAdImages = std::move(cacheLaunchAdImages);
    kScanQRViewController.registerMaker([]() -> Ref<UIViewController> { return make<ScanQRViewController>(); });
    // A web page's voice clip: the opener presents it and hears the upload's result.
    kRecordAudioController.registerMaker([](std::optional<long> maxTime,
                                            std::function<void(const Json&)> report) -> Ref<UIViewController> {
        auto screen =
            RecordAudioController::recordAudioControllerWithSend([report](const Json& result, const Ref<RecordAudioController>&) {
                // The callback is copied into the closure because it is called long after the
                // maker has returned; it may be empty, hence the check.
                if (report) report(result);
            });
        if (maxTime) screen->setMax_time(static_cast<int>(*maxTime));
        return screen;
    });
    // A web page's pictures: the browser over their addresses, at the index the page gives; or
    // over the opener's delegate, presented with its zoom over the opener.
    kVXPictueBrowser.registerMaker([](std::vector<std::string> photos, std::vector<std::string> thumbs, unsigned long index,
                                      ScreenArgs::PictureBrowserFields fields) -> Ref<UIViewController> {
        Ref<VXPictueBrowser> browser;
        // expired() is true both for a delegate that was never set and for one already gone, so
        // either case falls back to the addresses.
        if (!fields.delegate.expired()) {
            browser = make<VXPictueBrowser>(fields.delegate);
        } else {
            auto list = std::make_shared<WebPagePictureList>(photos, thumbs);
            browser = make<VXPictueBrowser>(Weak<VXPictureBrowserDelegate>(list));
            // The browser gets its delegate as a weak reference. Without this strong one the list
            // would be freed when the maker returns, leaving the browser without pictures.
            browser->keptDelegate = list;
        }
        // Set before presenting, so the browser already knows its picture when it comes up.
        browser->setCurrentPhotoIndex(index);
        if (fields.presentIn) browser->presentInViewController(fields.presentIn, nullptr);
        return browser;
    });
    kPECropViewController.registerMaker([](Ref<UIImage> image, ScreenArgs::CropFields fields) -> Ref<UIViewController> {
        auto crop = make<PECropViewController>();
        crop->delegate = fields.delegate;
        crop->setImage(image);
        // Read in viewDidLoad, so it has to be set before the crop screen's view loads.
        crop->toolbarHidden = fields.toolbarHidden;
        if (fields.imageCropRect) crop->setImageCropRect(*fields.imageCropRect);
        return crop;
    });
    kEditPhotoViewController.registerMaker([](Ref<UIImage> image, ScreenArgs::PhotoEditFields fields) -> Ref<UIViewController> {
        auto editor = make<EditPhotoViewController>();
        // Works before the editor is shown because its didInit has already loaded the views that
        // this call lays out.
        editor->setOriginImage(image);
        editor->delegate = fields.delegate;
        return editor;
    });
    kMyImagePickerViewController.registerMaker([]() -> Ref<UIViewController> { return make<MyImagePickerViewController>(); });
}
