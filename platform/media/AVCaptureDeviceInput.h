#pragma once
// A capture input over a device. Making one fails (nil, with an error) without the device or
// without access to it, as the platform does.

#include "platform/foundation/NSError.h"
#include "platform/media/AVCaptureDevice.h"

inline constexpr const char* AVFoundationErrorDomain = "AVFoundationErrorDomain";
enum : long {
    AVErrorDeviceNotConnected = -11814,
    AVErrorApplicationIsNotAuthorizedToUseDevice = -11852,
    AVErrorFileFormatNotRecognized = -11828,
    AVErrorDecodeFailed = -11821,
    AVErrorContentIsUnavailable = -11863,
};

class AVCaptureInput : public NSObject {};

class AVCaptureDeviceInput : public AVCaptureInput {
public:
    explicit AVCaptureDeviceInput(Ref<AVCaptureDevice> device) : device(std::move(device)) {}
    static Ref<AVCaptureDeviceInput> deviceInputWithDevice(const Ref<AVCaptureDevice>& device, Ref<NSError>* error);
    const Ref<AVCaptureDevice> device;
};
