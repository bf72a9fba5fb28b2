#pragma once
// Decoded video into a view: the renderer keeps the picture's aspect ratio inside the view
// and hands each frame to the view, which draws it.
#include <cstdint>
#include <memory>
#include <mutex>

#include "live-engine/media/VideoFrame.h"

class QvlVideoRenderIosView;

struct RenderRect {
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool operator==(const RenderRect&) const = default;
};

// The output rectangle of a frame in a view for an aspect mode (0 the frame's own, 1 fill,
// 2 4:3, 3 16:9); unchanged (nullopt-like: false) while a size is 0.
bool RTCComputeOutputRect(const RenderRect& view, int frameWidth, int frameHeight, int aspectMode, RenderRect* out);

class RTCVideoRender {
public:
    virtual ~RTCVideoRender() = default;
    void RenderFrame(const I420Frame& frame, int64_t timeToRenderMs);
    bool IsTextureSupported() const { return true; }
    virtual void setRect(int64_t origin, int64_t size);
    void setAspectMode(int32_t mode);
    virtual int attachView(std::shared_ptr<QvlVideoRenderIosView> view) = 0;
    virtual void setView(std::shared_ptr<QvlVideoRenderIosView> view, int64_t origin, int64_t size) = 0;
    virtual void drawFrame(const I420Frame& frame) = 0;
    RenderRect outputRect() const;

protected:
    // Guards the geometry and the view: taken by the render thread and the caller's thread
    // (setView, the aspect mode); drawing happens without it; taken alone.
    mutable std::mutex lock_;
    RenderRect view_;
    RenderRect output_;
    int32_t aspectMode_ = 0;
    int lastWidth_ = 0, lastHeight_ = 0;
    bool dirty_ = false;
};

class RTCVideoRenderIOS : public RTCVideoRender {
public:
    int attachView(std::shared_ptr<QvlVideoRenderIosView> view) override;
    void setView(std::shared_ptr<QvlVideoRenderIosView> view, int64_t origin, int64_t size) override;
    void drawFrame(const I420Frame& frame) override;
    void setRect(int64_t origin, int64_t size) override;
    std::shared_ptr<QvlVideoRenderIosView> view();

private:
    std::shared_ptr<QvlVideoRenderIosView> renderView_;
};
