#pragma once
// Cairo drawing shared by the renderer and the drawRect graphics context: colours, paths,
// images and text, in points (the caller's cairo matrix carries the pixel scale). Text goes
// through pango with the font family the TextMeasurer measures with.

#include <map>
#include <string>

#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/text/NSText.h"
#include "platform/uikit/views/UIView.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

class UIColor;
class UIFont;
class UIImage;
class UIBezierPath;
class NSAttributedString;

namespace CairoDrawing {

// Sets a colour (or a pattern image) as the source, its alpha times `alpha`. False for nil.
bool setSource(cairo_t* cr, const Ref<UIColor>& color, double alpha = 1);
void addPath(cairo_t* cr, const UIBezierPath& path);
// A rectangle with rounded corners (radius clamped to half the shorter side).
void addRoundedRect(cairo_t* cr, CGRect rect, CGFloat radius);

// An image surface over the image's pixels (the surface keeps the image's bitmap alive).
cairo_surface_t* surfaceOfImage(const UIImage& image);
// A copy of an ARGB32 surface as an image of `scale` pixels a point.
Ref<UIImage> imageOfSurface(cairo_surface_t* surface, CGFloat scale);
// Draws an image into `rect` as a content mode places it; cap insets of a resizable image
// keep their size; a template image is painted in `tint`; a placeholder is a labelled box.
void drawImage(cairo_t* cr, const Ref<UIImage>& image, CGRect rect, UIViewContentMode mode, const Ref<UIColor>& tint = nullptr,
               double alpha = 1);
// How many placeholders drawImage drew since the process started, by image name, so a
// screenshot that shows one is noticed.
std::map<std::string, long> placeholdersDrawn();

// One line of text with its baseline at `baselineY`, starting at x.
void drawTextLine(cairo_t* cr, const std::string& text, const UIFont& font, const Ref<UIColor>& color, CGFloat x,
                  CGFloat baselineY, const TextAttributes* decoration = nullptr);

struct TextBox {
    CGRect rect;  // the area the text is placed in
    NSTextAlignment alignment = NSTextAlignmentNatural;
    long numberOfLines = 1;  // 0: no limit (the caller fits lines to the height)
    NSLineBreakMode lineBreakMode = NSLineBreakByTruncatingTail;
    bool centerVertically = true;  // labels centre their lines; text views start at the top
};
// Plain text laid out by the TextMeasurer in the box; returns the used rectangle.
CGRect drawText(cairo_t* cr, const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& color, const TextBox& box);
// Attributed text laid out by NSLayoutManager; each run in its own font and colour.
CGRect drawAttributedText(cairo_t* cr, const Ref<NSAttributedString>& text, const TextBox& box, const Ref<UIFont>& defaultFont,
                          const Ref<UIColor>& defaultColor);

}  // namespace CairoDrawing
