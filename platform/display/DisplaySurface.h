#pragma once
// Where the screen's frames go: the desktop window, or a test's recorder. A frame is the
// screen drawn by the renderer's one path (ViewRenderer::drawScreen) at the surface's scale.

typedef struct _cairo_surface cairo_surface_t;

class DisplaySurface {
public:
    virtual ~DisplaySurface() = default;
    // Pixels per point of the frames this surface takes.
    virtual double scale() const = 0;
    // A new frame (an ARGB32 image surface the surface may keep a reference to).
    virtual void present(cairo_surface_t* frame) = 0;
};
