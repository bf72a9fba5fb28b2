#pragma once
// The headless render view: converts I420 pictures to RGBA on the CPU with the renderer's
// YUV formula into a frame buffer the platform renderer can draw, and reports each drawn frame.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "live-engine/RTCEngine.h"
#include "live-engine/media/VideoFrame.h"

class QvlVideoRenderIosView : public std::enable_shared_from_this<QvlVideoRenderIosView> {
public:
    QvlVideoRenderIosView(int width, int height);

    bool createContext();
    void destroyBuffers();
    // Draws the frame inside the view's coordinates; false when nothing was drawn.
    bool renderFrame(const I420Frame& frame);
    void presentFramebuffer();
    // All of left, top, right, bottom in [0, 1]; otherwise -1 and nothing changes.
    int setCoordinatesForZOrder(float z, float left, float top, float right, float bottom);
    void setRenderCallback(RTCEngineMessageCallback callback, void* data);
    void setFrame(int width, int height);
    void setLocked(bool locked);
    void setApplicationActive(bool active);
    bool isLocked();
    void layoutSubviews();
    std::string description() const;

    // The frame buffer: RGBA, width × height, row by row.
    std::vector<uint8_t> framebuffer();
    int frameBufferWidth();
    int frameBufferHeight();
    uint64_t framesDrawn();
    bool hidden = true;

private:
    // Guards the frame buffer, the drawing area and the active and locked flags: taken by the
    // render thread (renderFrame) and the main thread; the frame callback runs without it;
    // taken alone.
    std::mutex lock_;
    int width_, height_;
    int frameBufferWidth_ = 0, frameBufferHeight_ = 0;
    std::vector<uint8_t> pixels_;
    float z_ = 0, left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    RTCEngineMessageCallback cb_ = nullptr;
    void* data_ = nullptr;
    bool isLocked_ = false;
    bool active_ = true;
    bool context_ = false;
    uint64_t framesDrawn_ = 0;
};

// The object the classroom bridge holds: creates the view and hands it to the engine.
class RTCView {
public:
    void setFrame(int width, int height, RTCEngineMessageCallback callback, int32_t playId, void* callbackData, void* engine);
    void setRender(void*, int32_t) {}
    std::shared_ptr<QvlVideoRenderIosView> view() const { return videoView; }
    void reset() { videoView.reset(); }
    std::shared_ptr<QvlVideoRenderIosView> videoView;
};

// I420 to RGBA with the renderer's formula, one pixel.
void RTCConvertYuvPixel(uint8_t y, uint8_t u, uint8_t v, uint8_t rgba[4]);
