#pragma once
// Turns view trees into pictures with cairo: a view and its subtree, a window, or the whole
// screen (every visible window in level order, then the status bar area), at the screen
// profile's scale. The layer tree is drawn as the platform composites it: transforms,
// inherited opacity, hidden layers skipped, clipping, corner radius, borders, shadows,
// shape and gradient layers, masks, and each view's own content (images, text, drawRect).

#include <string>

#include "platform/uikit/drawing/CALayer.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/views/UIView.h"
#include "platform/uikit/UIWindow.h"

typedef struct _cairo cairo_t;

class ViewRenderer {
public:
    // The view in an image of its bounds' size; scale 0 is the screen's.
    static Ref<UIImage> renderView(const Ref<UIView>& view, CGFloat scale = 0);
    // The whole screen: the application's visible windows by level (the key window's level
    // first among equals in the order they were shown), then the status bar area when shown.
    static Ref<UIImage> renderScreen(CGFloat scale = 0);
    // The same picture drawn into `cr`, whose user space is the screen's points (the one path
    // of screenshots and of the desktop window).
    static void drawScreen(cairo_t* cr);

    // Draws a layer and its sublayers into `cr`, whose user space is the superlayer's.
    static void drawLayer(cairo_t* cr, const Ref<CALayer>& layer);

    // The status bar band: 20 points at the top with the time, in the style's colour.
    static void drawStatusBar(cairo_t* cr, CGFloat width);

    // PNG bytes written to a temporary file beside `path`, then renamed over it.
    static bool writePNG(const Ref<UIImage>& image, const std::string& path);
};
