#pragma once
// The phone's screen in a desktop window: one top-level window of the screen's points times
// a scale, titled with the application's name, showing every shown window of the application
// as the renderer draws it (DisplayCompositor), redrawn on damage at most once per display
// frame. Mouse and keys reach the application through DisplayInput; the toolkit's input method
// (pinyin where the desktop has one) gives committed and composing text. The toolkit's main
// context is the one the web engine's runs on, turned by the main run loop. Toolkit types
// stay in the .cpp.
//
// Each frame shown sets the window's "_DISPLAY_FRAMES_DRAWN" property (a 32-bit count), so a
// program outside can tell frames drawn from idle.

#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplaySurface.h"

class DisplayCompositor;

class DisplayWindow : public DisplaySurface {
public:
    // The window on the desktop's display, shown; nullptr with why in `error` when there is
    // none (no DISPLAY, or it cannot be opened).
    static std::unique_ptr<DisplayWindow> open(double scale, std::string* error);
    ~DisplayWindow() override;

    // The person closed the window (or the process was asked to end): the owner ends the app.
    std::function<void()> onClose;

    double scale() const override;
    void present(cairo_surface_t* frame) override;
    DisplayCompositor& compositor();
    // Frames put on the screen.
    long framesShown() const;
    // The toolkit window's X id (for what drives it from outside).
    unsigned long xid() const;

    struct Impl;

private:
    explicit DisplayWindow(double scale);
    std::unique_ptr<Impl> impl_;
};
