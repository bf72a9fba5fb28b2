#include "media/MediaScreens.h"

#include "media/ImagePicker/MyImagePickerViewController.h"
#include "media/QRCode/ScanQRViewController.h"
#include "media/RecordAudio/RecordAudioController.h"
#include "ui/base/ScreenRegistry.h"

void registerMediaScreens(std::function<void(const Json& entries)> cacheLaunchAdImages) {
    ScanQRViewController::cacheLaunchAdImages = std::move(cacheLaunchAdImages);
    ScreenRegistry::registerMaker<>("ScanQRViewController", []() -> Ref<UIViewController> { return make<ScanQRViewController>(); });
    // A web page's voice clip: the opener presents it and hears the upload's result.
    ScreenRegistry::registerMaker<Json, std::function<void(const Json&)>>(
        "RecordAudioController", [](const Json& properties, std::function<void(const Json&)> report) -> Ref<UIViewController> {
            auto screen = RecordAudioController::recordAudioControllerWithSend(
                [report](const Json& result, const Ref<RecordAudioController>&) {
                    if (report) report(result);
                });
            if (properties.is_object() && properties.contains("max_time") && properties["max_time"].is_number())
                screen->setMax_time(properties["max_time"].get<int>());
            return screen;
        });
    ScreenRegistry::registerMaker<>("MyImagePickerViewController",
                                    []() -> Ref<UIViewController> { return make<MyImagePickerViewController>(); });
}
