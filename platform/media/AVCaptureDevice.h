#pragma once
// The camera stand-in: a device whose picture is an image the test or the driver puts in
// front of it (showImage / showImageFile), else the picture file the "device.cameraPicture"
// setting names. Whether the device has a camera at all is a
// switch a test can turn off; access goes through the camera permission provider.

#include <functional>
#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/permissions/PermissionProvider.h"

class UIImage;

inline constexpr const char* AVMediaTypeVideo = "vide";
inline constexpr const char* AVMediaTypeAudio = "soun";

enum AVAuthorizationStatus : long {
    AVAuthorizationStatusNotDetermined = 0,
    AVAuthorizationStatusRestricted = 1,
    AVAuthorizationStatusDenied = 2,
    AVAuthorizationStatusAuthorized = 3,
};

class AVCaptureDevice : public NSObject {
public:
    explicit AVCaptureDevice(std::string mediaType) : mediaType_(std::move(mediaType)) {}

    // Nil when the device has no camera (video) or no microphone (audio).
    static Ref<AVCaptureDevice> defaultDeviceWithMediaType(const std::string& mediaType);
    static AVAuthorizationStatus authorizationStatusForMediaType(const std::string& mediaType);
    // Asks through the permission provider; the handler runs on a background thread.
    static void requestAccessForMediaType(const std::string& mediaType, std::function<void(bool granted)> handler);

    const std::string& mediaType() const { return mediaType_; }
    std::string localizedName() const { return mediaType_ == AVMediaTypeVideo ? "Back Camera" : "iPhone Microphone"; }

    // What is in front of the camera (nil: nothing in view): the picture shown, else the
    // setting's. A running session reads each new picture once.
    static void showImage(const Ref<UIImage>& image);
    // False when the file does not decode as a picture (nothing changes then).
    static bool showImageFile(const std::string& path);
    static Ref<UIImage> imageInView();
    // Whether the device has a camera; true unless a test says otherwise.
    static void setCameraPresent(bool present);
    static bool cameraPresent();

private:
    std::string mediaType_;
};
