#pragma once
// The live picture of a session: while the session runs, the layer shows the picture in
// front of the camera (as its contents, in its video gravity), so a rendered screen shows it.

#include "platform/media/AVLayerVideoGravity.h"
#include "platform/uikit/drawing/CALayer.h"

class AVCaptureSession;

class AVCaptureVideoPreviewLayer : public CALayer {
public:
    explicit AVCaptureVideoPreviewLayer(const Ref<AVCaptureSession>& session) : session_(session) {}
    static Ref<AVCaptureVideoPreviewLayer> layerWithSession(const Ref<AVCaptureSession>& session);

    Ref<AVCaptureSession> session() const { return session_.lock(); }
    std::string videoGravity() const { return videoGravity_; }
    void setVideoGravity(const std::string& gravity);

private:
    Weak<AVCaptureSession> session_;
    std::string videoGravity_ = AVLayerVideoGravityResizeAspect;
};
