/*
 * Fits video frames into a view's rectangle and passes them on for drawing. RenderFrame recomputes
 * the output rectangle when dirty_ is set, applies it through setRect and then calls drawFrame.
 * The iOS class supplies the drawing and turns the pixel rectangle into the fractions its view
 * expects. Both classes share lock_, which is released before calls to methods that take it again.
 */
#include "live-engine/platforms/ios/RTCVideoRender.h"

#include <cmath>

#include "live-engine/platforms/ios/QvlVideoRenderIosView.h"

namespace {
RenderRect unpack(int64_t origin, int64_t size) {
    RenderRect r;
    r.x = int32_t(uint32_t(uint64_t(origin)));
    r.y = int32_t(uint32_t(uint64_t(origin) >> 32));
    r.width = int32_t(uint32_t(uint64_t(size)));
    r.height = int32_t(uint32_t(uint64_t(size) >> 32));
    return r;
}
// The inner cast stops a negative low half from filling the high half with sign bits: pack(-1, 2)
// is 0x00000002FFFFFFFF.
int64_t pack(int32_t low, int32_t high) { return int64_t(uint64_t(uint32_t(high)) << 32 | uint32_t(low)); }
}  // namespace

// Mode 1 stretches to the whole view, 2 and 3 force 4:3 and 16:9, and other values keep the
// frame's own ratio. Full height is tried first, then full width if that is too wide. For a 375 ×
// 667 view at 0, 0 and a 1280 × 720 frame in mode 0, the width would be 1186, so the result is 375
// × 210 at y 228. The computed side is rounded down to even.
bool RTCComputeOutputRect(const RenderRect& view, int fw, int fh, int mode, RenderRect* out) {
    if (view.width == 0 || view.height == 0 || fw == 0 || fh == 0) return false;
    if (mode == 1) {
        *out = view;
        return true;
    }
    const double a = mode == 2 ? 4.0 / 3.0 : mode == 3 ? 16.0 / 9.0 : double(fw) / double(fh);
    int m = int(std::lround(view.height * a)) & ~1;
    int o = view.height;
    if (view.width < m) {
        o = int(std::lround(view.width / a)) & ~1;
        m = view.width;
    }
    *out = {view.x + (view.width - m) / 2, view.y + (view.height - o) / 2, m, o};
    return true;
}

void RTCVideoRender::RenderFrame(const I420Frame& frame, int64_t) {
    RenderRect rect;
    bool apply = false;
    {
        std::lock_guard<std::mutex> lock(lock_);
        if (frame.width != lastWidth_ || frame.height != lastHeight_) {
            lastWidth_ = frame.width;
            lastHeight_ = frame.height;
            dirty_ = true;
        }
        // While the view has no size this fails and dirty_ stays set, so the next frame tries
        // again.
        if (dirty_ && RTCComputeOutputRect(view_, lastWidth_, lastHeight_, aspectMode_, &rect)) {
            apply = true;
            dirty_ = false;
        }
    }
    if (apply) setRect(pack(rect.x, rect.y), pack(rect.width, rect.height));
    drawFrame(frame);
}

void RTCVideoRender::setRect(int64_t origin, int64_t size) {
    std::lock_guard<std::mutex> lock(lock_);
    RenderRect r = unpack(origin, size);
    // A changed rectangle sets dirty_ again, so the next frame computes once more; an equal result
    // then leaves the flag clear.
    if (!(r == output_)) dirty_ = true;
    output_ = r;
}

void RTCVideoRender::setAspectMode(int32_t mode) {
    std::lock_guard<std::mutex> lock(lock_);
    aspectMode_ = mode;
    dirty_ = true;
}

RenderRect RTCVideoRender::outputRect() const {
    std::lock_guard<std::mutex> lock(lock_);
    return output_;
}

int RTCVideoRenderIOS::attachView(std::shared_ptr<QvlVideoRenderIosView> view) {
    std::lock_guard<std::mutex> lock(lock_);
    renderView_ = std::move(view);
    return 0;
}

void RTCVideoRenderIOS::setView(std::shared_ptr<QvlVideoRenderIosView> view, int64_t origin, int64_t size) {
    std::lock_guard<std::mutex> lock(lock_);
    RenderRect r = unpack(origin, size);
    RenderRect geometry{r.x, r.y, r.width, r.height};
    if (!(geometry == view_)) dirty_ = true;
    view_ = geometry;
    renderView_ = std::move(view);
}

std::shared_ptr<QvlVideoRenderIosView> RTCVideoRenderIOS::view() {
    std::lock_guard<std::mutex> lock(lock_);
    return renderView_;
}

void RTCVideoRenderIOS::drawFrame(const I420Frame& frame) {
    // The local shared pointer keeps the view alive during the draw, even if another thread
    // replaces it.
    auto v = view();
    if (!v) return;  // no view yet: draws do nothing
    if (v->renderFrame(frame)) v->presentFramebuffer();
}

void RTCVideoRenderIOS::setRect(int64_t origin, int64_t size) {
    RTCVideoRender::setRect(origin, size);
    RenderRect view, out;
    std::shared_ptr<QvlVideoRenderIosView> target;
    {
        std::lock_guard<std::mutex> lock(lock_);
        view = view_;
        out = output_;
        target = renderView_;
    }
    // The zero checks guard the divisions. With a 375 × 667 view at 0, 0 and output 375 × 210 at y
    // 228, top is 228 / 667 = 0.342 and bottom 438 / 667 = 0.657.
    if (target && view.width != 0 && view.height != 0)
        target->setCoordinatesForZOrder(0, float(out.x) / float(view.width), float(out.y) / float(view.height),
                                        float(out.x + out.width) / float(view.width),
                                        float(out.y + out.height) / float(view.height));
}
