#include "media/MediaScreens.h"

#include "media/ImagePicker/MyImagePickerViewController.h"
#include "media/QRCode/ScanQRViewController.h"
#include "ui/base/ScreenRegistry.h"

void registerMediaScreens(std::function<void(const Json& entries)> cacheLaunchAdImages) {
    ScanQRViewController::cacheLaunchAdImages = std::move(cacheLaunchAdImages);
    ScreenRegistry::registerMaker<>("ScanQRViewController", []() -> Ref<UIViewController> { return make<ScanQRViewController>(); });
    ScreenRegistry::registerMaker<>("MyImagePickerViewController",
                                    []() -> Ref<UIViewController> { return make<MyImagePickerViewController>(); });
}
