#pragma once
// The code reader of a capture session: it reads the picture in front of the camera for the
// code types asked for, inside the rectangle of interest, and hands what it found to its
// delegate on the delegate's queue.

#include <string>
#include <vector>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/media/AVMetadataMachineReadableCodeObject.h"

class AVCaptureMetadataOutput;

class AVCaptureOutput : public NSObject {};

class AVCaptureMetadataOutputObjectsDelegate {
public:
    virtual ~AVCaptureMetadataOutputObjectsDelegate() = default;
    // `connection` stands for the session's connection; the stand-in passes none.
    virtual void captureOutput_didOutputMetadataObjects_fromConnection(const Ref<AVCaptureOutput>& output,
                                                                       const std::vector<Ref<AVMetadataObject>>& metadataObjects,
                                                                       const Ref<NSObject>& connection) = 0;
};

class AVCaptureMetadataOutput : public AVCaptureOutput {
public:
    void setMetadataObjectsDelegate(const Weak<AVCaptureMetadataOutputObjectsDelegate>& delegate, const dispatch_queue_t& queue);
    Weak<AVCaptureMetadataOutputObjectsDelegate> metadataObjectsDelegate() const { return delegate_; }
    dispatch_queue_t metadataObjectsCallbackQueue() const { return queue_; }

    // The four code types, once the output is in a session with a camera input; none before.
    std::vector<std::string> availableMetadataObjectTypes() const;
    // Types outside the available ones are ignored.
    std::vector<std::string> metadataObjectTypes;
    // In the reader's normalised coordinates, whose x axis runs along the portrait picture's
    // height (the sensor lies on its side): {0, 0, 1, 1} reads the whole picture.
    CGRect rectOfInterest = {0, 0, 1, 1};

private:
    friend class AVCaptureSession;
    Weak<AVCaptureMetadataOutputObjectsDelegate> delegate_;
    dispatch_queue_t queue_;
    bool hasCameraInput_ = false;
};
