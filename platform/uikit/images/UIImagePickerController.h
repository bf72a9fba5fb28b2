#pragma once
// The system image picker. Whatever its source (the library, the saved-photos album, the
// camera), the choice is made from outside: a test or the driver's `pick "file.jpg"` hands it
// a file (pickFile) or cancels it. With editing on, the edited image is the centred square
// of the original, the crop the platform's editor proposes.

#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/controllers/UINavigationController.h"

class UIImage;
class NSURL;
class UIImagePickerController;

enum UIImagePickerControllerSourceType : long {
    UIImagePickerControllerSourceTypePhotoLibrary = 0,
    UIImagePickerControllerSourceTypeCamera = 1,
    UIImagePickerControllerSourceTypeSavedPhotosAlbum = 2,
};

// Type identifiers of the media kinds.
inline constexpr const char* kUTTypeImage = "public.image";
inline constexpr const char* kUTTypeMovie = "public.movie";
inline constexpr const char* kUTTypeJPEG = "public.jpeg";
inline constexpr const char* kUTTypePNG = "public.png";

// Keys of the info dictionary.
inline constexpr const char* UIImagePickerControllerMediaType = "UIImagePickerControllerMediaType";
inline constexpr const char* UIImagePickerControllerOriginalImage = "UIImagePickerControllerOriginalImage";
inline constexpr const char* UIImagePickerControllerEditedImage = "UIImagePickerControllerEditedImage";
inline constexpr const char* UIImagePickerControllerCropRect = "UIImagePickerControllerCropRect";
inline constexpr const char* UIImagePickerControllerMediaURL = "UIImagePickerControllerMediaURL";
inline constexpr const char* UIImagePickerControllerReferenceURL = "UIImagePickerControllerReferenceURL";

// The info dictionary, typed: absent entries are null / unset.
struct UIImagePickerMediaInfo {
    std::string mediaType;
    Ref<UIImage> originalImage;
    Ref<UIImage> editedImage;
    std::optional<CGRect> cropRect;
    Ref<NSURL> mediaURL;
    Ref<NSURL> referenceURL;
    // The image or URL under one of the keys above (nil for others and for the type).
    Ref<NSObject> objectForKey(const std::string& key) const;
};

class UIImagePickerControllerDelegate {
public:
    virtual ~UIImagePickerControllerDelegate() = default;
    // By default hands over to the older operation, as the platform does for a delegate that
    // implements only that one.
    virtual void imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                                     const UIImagePickerMediaInfo& info);
    virtual void imagePickerController_didFinishPickingImage_editingInfo(const Ref<UIImagePickerController>&,
                                                                         const Ref<UIImage>& /*image*/,
                                                                         const UIImagePickerMediaInfo& /*editingInfo*/) {}
    // By default the picker dismisses itself.
    virtual void imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker);
};

class UIImagePickerController : public UINavigationController {
public:
    // The library and the album are always there; the camera when the device has one (the
    // setting "device.hasCamera", true unless set false).
    static bool isSourceTypeAvailable(UIImagePickerControllerSourceType sourceType);
    static std::vector<std::string> availableMediaTypesForSourceType(UIImagePickerControllerSourceType sourceType);

    UIImagePickerControllerSourceType sourceType = UIImagePickerControllerSourceTypePhotoLibrary;
    std::vector<std::string> mediaTypes = {kUTTypeImage};
    bool allowsEditing = false;
    // The picker's delegate; it stands beside the navigation delegate of the base, as the
    // platform's one property serves both.
    Weak<UIImagePickerControllerDelegate> delegate;

    // --- the choice, made by a test or the driver
    // The file is picked as the user would pick it: a photo (or, where the media types allow
    // it, a movie) reaches the delegate. False, and nothing reported, when the source is not
    // available, the file's kind is not among the media types, or the photo does not decode.
    bool pickFile(const std::string& path, std::string* why = nullptr);
    void cancel();

    // The front-most picker now presented, if any.
    static Ref<UIImagePickerController> presentedPicker();
};
