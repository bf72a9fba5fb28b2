#include "platform/display/DisplayCompositor.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/UIScreen.h"

DisplayCompositor::DisplayCompositor(DisplaySurface& surface) : surface_(surface) {}

DisplayCompositor::~DisplayCompositor() {
    detach();
    if (shown_) cairo_surface_destroy(shown_);
    if (back_) cairo_surface_destroy(back_);
}

bool DisplayCompositor::needsDisplay() const { return marked_ || NSRunLoop::mainRunLoop()->activityCount() != seenActivity_; }

bool DisplayCompositor::drawIfNeeded(Clock::time_point now) {
    if (!needsDisplay()) return false;
    if (drawnOnce_ && now - lastFrame_ < std::chrono::duration<double>(kFrameInterval)) return false;
    if (now - lastRender_ < std::chrono::duration<double>(kRenderInterval)) return false;
    return render(now, false);
}

double DisplayCompositor::secondsUntilDue(Clock::time_point now) const {
    if (!needsDisplay()) return std::numeric_limits<double>::infinity();
    auto due = lastRender_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kRenderInterval));
    if (drawnOnce_)
        due = std::max(due,
                       lastFrame_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameInterval)));
    return std::max(0.0, std::chrono::duration<double>(due - now).count());
}

void DisplayCompositor::draw(Clock::time_point now) { render(now, true); }

bool DisplayCompositor::render(Clock::time_point now, bool always) {
    // What drawing itself runs (a layout pass) is part of this frame, not damage for the next.
    marked_ = false;
    double scale = surface_.scale();
    CGRect points = UIScreen::mainScreen()->bounds();
    int width = std::max(1, static_cast<int>(std::lround(points.size.width * scale)));
    int height = std::max(1, static_cast<int>(std::lround(points.size.height * scale)));
    if (!back_ || cairo_image_surface_get_width(back_) != width || cairo_image_surface_get_height(back_) != height) {
        if (back_) cairo_surface_destroy(back_);
        back_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    }
    cairo_t* cr = cairo_create(back_);
    cairo_scale(cr, scale, scale);
    ViewRenderer::drawScreen(cr);
    cairo_destroy(cr);
    cairo_surface_flush(back_);
    seenActivity_ = NSRunLoop::mainRunLoop()->activityCount();
    lastRender_ = now;
    ++rendered_;
    bool same = shown_ && cairo_image_surface_get_width(shown_) == width && cairo_image_surface_get_height(shown_) == height &&
                std::memcmp(cairo_image_surface_get_data(shown_), cairo_image_surface_get_data(back_),
                            static_cast<size_t>(cairo_image_surface_get_stride(back_)) * static_cast<size_t>(height)) == 0;
    // Only a frame presented holds the next one back: a press that changed nothing leaves
    // its release's frame free to come at once.
    if (same && !always) return false;
    lastFrame_ = now;
    drawnOnce_ = true;
    std::swap(shown_, back_);
    ++frames_;
    surface_.present(shown_);
    return true;
}

void DisplayCompositor::attach() {
    if (source_) return;
    // Looked at on every turn of the loop; a frame held back by the frame pacing is the loop's
    // deadline, so it is drawn on time and an undamaged screen lets the loop sleep.
    source_ = NSRunLoop::mainRunLoop()->addSource([this](double) { return drawIfNeeded(); }, false,
                                                  [this] { return secondsUntilDue(); });
}

void DisplayCompositor::detach() {
    if (!source_) return;
    NSRunLoop::mainRunLoop()->removeSource(source_);
    source_ = 0;
}
