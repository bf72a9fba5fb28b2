#pragma once
// Draws the screen into a display surface when it may have changed, at most once per display
// frame. What may change the screen is damage: a task or timer the main run loop ran (view
// and layer changes, animation steps, network answers, decoded video and live frames and web
// page events all arrive so; a timer that only polls, NSTimer::pollsOnly, does not count) or
// an explicit setNeedsDisplay (input delivered). A loop with nothing to do renders nothing; a
// frame rendered after work that changed no pixel is not presented. attach() lets the main run loop turn it, as one of its sources.

#include <chrono>
#include <cstdint>

#include "platform/display/DisplaySurface.h"

class DisplayCompositor {
public:
    static constexpr double kFrameInterval = 1.0 / 60;
    // Renders that find nothing changed come at most this often (a busy timer that changes no
    // pixel costs a few renders a frame, not one a tick).
    static constexpr double kRenderInterval = 1.0 / 240;
    using Clock = std::chrono::steady_clock;

    explicit DisplayCompositor(DisplaySurface& surface);
    ~DisplayCompositor();
    DisplayCompositor(const DisplayCompositor&) = delete;
    DisplayCompositor& operator=(const DisplayCompositor&) = delete;

    void setNeedsDisplay() { marked_ = true; }
    bool needsDisplay() const;
    // Renders when damaged and a frame interval has passed since the last frame presented, and
    // presents the frame when its pixels differ from the one shown; whether it presented.
    bool drawIfNeeded(Clock::time_point now = Clock::now());
    // Real seconds until drawIfNeeded would render (0: now); infinity while nothing is damaged,
    // so an idle loop waits for its next event instead of looking in slices.
    double secondsUntilDue(Clock::time_point now = Clock::now()) const;
    // Renders and presents now, damage or not (the window's first frame).
    void draw(Clock::time_point now = Clock::now());
    // Frames presented, and frames rendered (presented or found unchanged).
    long framesDrawn() const { return frames_; }
    long framesRendered() const { return rendered_; }

    void attach();
    void detach();

private:
    DisplaySurface& surface_;
    // The frame shown and the one being rendered; they swap when the new one differs.
    cairo_surface_t* shown_ = nullptr;
    cairo_surface_t* back_ = nullptr;
    uint64_t seenActivity_ = 0;
    bool marked_ = true;
    bool drawnOnce_ = false;
    Clock::time_point lastFrame_{};
    Clock::time_point lastRender_{};
    long frames_ = 0;
    long rendered_ = 0;
    bool render(Clock::time_point now, bool always);
    int source_ = 0;
};
