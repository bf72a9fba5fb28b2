#pragma once
// A capture session over the camera stand-in. startRunning blocks briefly, as the platform's
// does (callers start it off the main thread); while running, every new picture in front of
// the camera is read once by the session's metadata outputs and shown by its preview layers.

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/media/AVCaptureDeviceInput.h"
#include "platform/media/AVCaptureMetadataOutput.h"

class AVCaptureVideoPreviewLayer;
class UIImage;

inline constexpr const char* AVCaptureSessionPresetHigh = "AVCaptureSessionPresetHigh";
inline constexpr const char* AVCaptureSessionPresetPhoto = "AVCaptureSessionPresetPhoto";

class AVCaptureSession : public NSObject {
public:
    ~AVCaptureSession() override;
    std::string sessionPreset = AVCaptureSessionPresetHigh;

    bool canAddInput(const Ref<AVCaptureInput>& input) const;
    void addInput(const Ref<AVCaptureInput>& input);
    bool canAddOutput(const Ref<AVCaptureOutput>& output) const;
    void addOutput(const Ref<AVCaptureOutput>& output);
    std::vector<Ref<AVCaptureInput>> inputs() const;
    std::vector<Ref<AVCaptureOutput>> outputs() const;

    void startRunning();
    void stopRunning();
    bool isRunning() const { return running_; }

    // Called by the camera stand-in when a new picture comes into view.
    static void pictureChanged();

private:
    friend class AVCaptureVideoPreviewLayer;
    void look(const Ref<UIImage>& picture);
    mutable std::mutex mutex_;
    std::vector<Ref<AVCaptureInput>> inputs_;
    std::vector<Ref<AVCaptureOutput>> outputs_;
    std::vector<Weak<AVCaptureVideoPreviewLayer>> previewLayers_;
    const UIImage* lastRead_ = nullptr;  // the picture already read in this run
    std::atomic<bool> running_{false};
};
