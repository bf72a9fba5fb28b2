/*
 * Draws I420 pictures into an RGBA buffer in memory, scaling each one to an area given as
 * fractions of that buffer. createContext allocates the buffer from the requested size, and
 * renderFrame refuses frames while there is none. State is shared between threads under lock_,
 * which is not recursive, so a method that calls another locking method must release it first.
 * RTCView creates the view on its first setFrame, resizes it on later ones and registers it with
 * the engine.
 */
#include "live-engine/platforms/ios/QvlVideoRenderIosView.h"

#include <algorithm>
#include <cmath>

// Luma 16 lands near 0 and 235 just above 1, so the clamp is needed before the cast, which would
// otherwise wrap. Chroma is centred on 127.5, not 128: the input 16, 128, 128 gives 1, 0, 1 rather
// than pure black.
void RTCConvertYuvPixel(uint8_t yb, uint8_t ub, uint8_t vb, uint8_t rgba[4]) {
    const float y = 1.1643f * (yb / 255.f - 0.0625f);
    const float u = ub / 255.f - 0.5f;
    const float v = vb / 255.f - 0.5f;
    const float r = y + 1.5958f * v;
    const float g = y - 0.39173f * u - 0.81290f * v;
    const float b = y + 2.017f * u;
    auto to8 = [](float c) { return uint8_t(std::lround(std::clamp(c, 0.f, 1.f) * 255.f)); };
    rgba[0] = to8(r);
    rgba[1] = to8(g);
    rgba[2] = to8(b);
    rgba[3] = 255;
}

QvlVideoRenderIosView::QvlVideoRenderIosView(int width, int height) : width_(width), height_(height) {}

bool QvlVideoRenderIosView::createContext() {
    std::lock_guard<std::mutex> lock(lock_);
    // The upper bound caps the buffer at 8192 × 8192 × 4 bytes, which is 256 MiB. A refused size
    // leaves the current buffer and context_ as they were.
    if (width_ <= 0 || height_ <= 0 || width_ > 8192 || height_ > 8192) return false;
    frameBufferWidth_ = width_;
    frameBufferHeight_ = height_;
    pixels_.assign(size_t(width_) * size_t(height_) * 4, 0);
    for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
    context_ = true;
    return true;
}

// Keeps width_ and height_, from which createContext can rebuild the buffer.
void QvlVideoRenderIosView::destroyBuffers() {
    std::lock_guard<std::mutex> lock(lock_);
    pixels_.clear();
    frameBufferWidth_ = frameBufferHeight_ = 0;
    context_ = false;
}

// Each call takes the lock by itself, so a frame arriving between the two finds context_ false and
// is refused. If the new size is invalid, drawing stays off until a later layout succeeds.
void QvlVideoRenderIosView::layoutSubviews() {
    destroyBuffers();
    createContext();
}

void QvlVideoRenderIosView::setFrame(int width, int height) {
    {
        // The inner block ends the lock before layoutSubviews, which would deadlock on it.
        std::lock_guard<std::mutex> lock(lock_);
        width_ = width;
        height_ = height;
    }
    layoutSubviews();
}

int QvlVideoRenderIosView::setCoordinatesForZOrder(float z, float left, float top, float right, float bottom) {
    auto in = [](float f) { return f >= 0.f && f <= 1.f; };
    // Written as a positive range test, so NaN is rejected too.
    if (!in(left) || !in(top) || !in(right) || !in(bottom)) return -1;
    std::lock_guard<std::mutex> lock(lock_);
    z_ = z;
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    return 0;
}

void QvlVideoRenderIosView::setRenderCallback(RTCEngineMessageCallback callback, void* data) {
    std::lock_guard<std::mutex> lock(lock_);
    cb_ = callback;
    data_ = data;
}

void QvlVideoRenderIosView::setLocked(bool locked) {
    std::lock_guard<std::mutex> l(lock_);
    isLocked_ = locked;
}
void QvlVideoRenderIosView::setApplicationActive(bool active) {
    std::lock_guard<std::mutex> l(lock_);
    active_ = active;
    if (active) isLocked_ = false;  // becoming active again ends the lock
}
bool QvlVideoRenderIosView::isLocked() {
    std::lock_guard<std::mutex> l(lock_);
    return isLocked_;
}

bool QvlVideoRenderIosView::renderFrame(const I420Frame& frame) {
    RTCEngineMessageCallback cb;
    void* data;
    {
        std::lock_guard<std::mutex> lock(lock_);
        if (!active_ || isLocked_ || !context_) return false;
        if (frame.width <= 0 || frame.height <= 0) return false;
        // Chroma planes are halved with rounding up: a frame 5 pixels wide needs 3 chroma samples
        // per row.
        const size_t cw = size_t(frame.width + 1) / 2, ch = size_t(frame.height + 1) / 2;
        if (frame.strideY < frame.width || frame.strideU < int(cw) || frame.strideV < int(cw) ||
            frame.y.size() < size_t(frame.strideY) * size_t(frame.height) || frame.u.size() < size_t(frame.strideU) * ch ||
            frame.v.size() < size_t(frame.strideV) * ch)
            return false;
        // Clears to opaque black, so bars around the drawing area hold nothing of the previous
        // picture. It comes after the checks, so a refused frame leaves the last picture in place.
        std::fill(pixels_.begin(), pixels_.end(), 0);
        for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
        const int x0 = int(std::lround(left_ * frameBufferWidth_)), x1 = int(std::lround(right_ * frameBufferWidth_));
        const int y0 = int(std::lround(top_ * frameBufferHeight_)), y1 = int(std::lround(bottom_ * frameBufferHeight_));
        for (int py = y0; py < y1; ++py) {
            // Nearest-neighbour scaling: with 4 output rows for 8 frame rows, row 3 reads 3 * 8 /
            // 4 = 6. The offset stays below the divisor, so the result stays below frame.height.
            const int sy = int(int64_t(py - y0) * frame.height / std::max(1, y1 - y0));
            for (int px = x0; px < x1; ++px) {
                const int sx = int(int64_t(px - x0) * frame.width / std::max(1, x1 - x0));
                uint8_t* out = &pixels_[(size_t(py) * size_t(frameBufferWidth_) + size_t(px)) * 4];
                RTCConvertYuvPixel(frame.y[size_t(sy) * size_t(frame.strideY) + size_t(sx)],
                                   frame.u[size_t(sy / 2) * size_t(frame.strideU) + size_t(sx / 2)],
                                   frame.v[size_t(sy / 2) * size_t(frame.strideV) + size_t(sx / 2)], out);
            }
        }
        framesDrawn_++;
        cb = cb_;
        data = data_;
    }
    // Called from copies after the lock is released, so the callback may use the view's locking
    // methods without deadlock.
    if (cb) cb(data, RTCEngineMessageFrameDrawn, 0, 0);
    return true;
}

void QvlVideoRenderIosView::presentFramebuffer() {}

std::string QvlVideoRenderIosView::description() const {
    return "A WebRTC implemented subclass of UIView.+Class method is overwritten, along with custom methods";
}

// Returns a copy, which the caller can read while the next frame is being drawn.
std::vector<uint8_t> QvlVideoRenderIosView::framebuffer() {
    std::lock_guard<std::mutex> l(lock_);
    return pixels_;
}
int QvlVideoRenderIosView::frameBufferWidth() {
    std::lock_guard<std::mutex> l(lock_);
    return frameBufferWidth_;
}
int QvlVideoRenderIosView::frameBufferHeight() {
    std::lock_guard<std::mutex> l(lock_);
    return frameBufferHeight_;
}
uint64_t QvlVideoRenderIosView::framesDrawn() {
    std::lock_guard<std::mutex> l(lock_);
    return framesDrawn_;
}

void RTCView::setFrame(int width, int height, RTCEngineMessageCallback callback, int32_t playId, void* callbackData,
                       void* engine) {
    if (!videoView) {
        videoView = std::make_shared<QvlVideoRenderIosView>(width, height);
        videoView->createContext();
        videoView->setCoordinatesForZOrder(0, 0, 0, 1, 1);
        videoView->hidden = true;
    } else {
        videoView->setFrame(width, height);
    }
    // Width goes in the low 32 bits and height in the high ones: 640 × 480 becomes
    // 0x000001E000000280. The engine gets a raw pointer, while videoView holds this object's share
    // of the ownership.
    const int64_t size = int64_t(uint64_t(uint32_t(height)) << 32 | uint32_t(width));
    RTCEngine_SetRenderView(engine, playId, videoView.get(), 0, size);
    videoView->setRenderCallback(callback, callbackData);
}
