/*
 * Holds the single scene the camera looks at and answers the questions about devices, access and
 * inputs that depend on it. A shown picture is stored under the scene's lock and then announced to
 * the running capture sessions, which are handed whatever imageInView returns. Authorization is
 * asked of the permission provider on each call, so no answer about access is kept here.
 */
#include "platform/media/AVCaptureDevice.h"

#include <mutex>

#include "platform/foundation/NSLog.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/media/AVCaptureDeviceInput.h"
#include "platform/media/AVCaptureSession.h"
#include "platform/uikit/images/UIImage.h"

namespace {
// What the camera sees; a singleton, so every test starts with nothing in front of a
// present camera.
class CameraScene : public NSObject {
public:
    std::mutex mutex;
    Ref<UIImage> picture;
    bool present = true;
    // The picture of the "device.cameraPicture" setting, read once per path.
    std::string settingPath;
    Ref<UIImage> settingPicture;
};
Ref<CameraScene> cameraScene() { return Singletons::shared<CameraScene>(); }

// Any type other than audio counts as the camera, so an unknown media type gets the camera's
// permission.
PermissionKind kindOf(const std::string& mediaType) {
    return mediaType == AVMediaTypeAudio ? PermissionKindMicrophone : PermissionKindCamera;
}
}  // namespace

Ref<AVCaptureDevice> AVCaptureDevice::defaultDeviceWithMediaType(const std::string& mediaType) {
    // The camera switch affects video alone; an audio device is still returned while the camera is
    // off.
    if (mediaType == AVMediaTypeVideo && !cameraPresent()) return nullptr;
    if (mediaType != AVMediaTypeVideo && mediaType != AVMediaTypeAudio) return nullptr;
    return make<AVCaptureDevice>(mediaType);
}

AVAuthorizationStatus AVCaptureDevice::authorizationStatusForMediaType(const std::string& mediaType) {
    switch (PermissionProvider::forKind(kindOf(mediaType))->status) {
        case PlatformAuthorizationRestricted: return AVAuthorizationStatusRestricted;
        case PlatformAuthorizationDenied: return AVAuthorizationStatusDenied;
        case PlatformAuthorizationNotDetermined: return AVAuthorizationStatusNotDetermined;
        // A status without a case reads as authorized, so a new one that withholds access needs
        // its own case.
        default: return AVAuthorizationStatusAuthorized;
    }
}

void AVCaptureDevice::requestAccessForMediaType(const std::string& mediaType, std::function<void(bool)> handler) {
    PermissionProvider::forKind(kindOf(mediaType))->requestAccess("access", [handler](bool granted, const Json&) {
        if (handler) handler(granted);
    });
}

void AVCaptureDevice::showImage(const Ref<UIImage>& image) {
    {
        // The lock must end with this block: pictureChanged calls imageInView, which takes the
        // same mutex and would deadlock.
        auto s = cameraScene();
        std::lock_guard lock(s->mutex);
        s->picture = image;
    }
    AVCaptureSession::pictureChanged();
}

bool AVCaptureDevice::showImageFile(const std::string& path) {
    auto image = UIImage::imageWithContentsOfFile(path);
    if (!image) return false;
    showImage(image);
    return true;
}

Ref<UIImage> AVCaptureDevice::imageInView() {
    auto s = cameraScene();
    std::lock_guard lock(s->mutex);
    // A shown picture wins over the setting; showing nil gives the setting its turn again.
    if (s->picture) return s->picture;
    // Nothing shown to it: the device setting names what the camera looks at.
    std::string path = Settings::shared()->string("device.cameraPicture");
    if (path != s->settingPath) {
        // The path is remembered even if loading fails, so a bad file is tried and logged once. An
        // unchanged path returns the same image object, which lets a session recognise a picture
        // it has already read.
        s->settingPath = path;
        s->settingPicture = path.empty() ? nullptr : UIImage::imageWithContentsOfFile(path);
        if (!path.empty() && !s->settingPicture) NSLog("camera: device.cameraPicture {} is no picture", path);
    }
    return s->settingPicture;
}

void AVCaptureDevice::setCameraPresent(bool present) {
    auto s = cameraScene();
    std::lock_guard lock(s->mutex);
    s->present = present;
}

bool AVCaptureDevice::cameraPresent() {
    auto s = cameraScene();
    std::lock_guard lock(s->mutex);
    return s->present;
}

Ref<AVCaptureDeviceInput> AVCaptureDeviceInput::deviceInputWithDevice(const Ref<AVCaptureDevice>& device, Ref<NSError>* error) {
    auto failWith = [&](long code, const char* why) -> Ref<AVCaptureDeviceInput> {
        if (error) *error = NSError::errorWithDomain(AVFoundationErrorDomain, code, why);
        return nullptr;
    };
    if (!device) return failWith(AVErrorDeviceNotConnected, "Cannot use the device");
    auto status = AVCaptureDevice::authorizationStatusForMediaType(device->mediaType());
    // Undetermined access passes, so an input can be made before the user has been asked.
    if (status == AVAuthorizationStatusDenied || status == AVAuthorizationStatusRestricted)
        return failWith(AVErrorApplicationIsNotAuthorizedToUseDevice, "Cannot use the device");
    if (error) *error = nullptr;
    return make<AVCaptureDeviceInput>(device);
}
