#pragma once
// Text on cairo, shared by NSString drawing into image contexts and by the renderer: one line
// through pango, in the font family the pango measurer measures with, so drawn and measured
// glyphs come from one face.

#include <cairo.h>

#include <string>

#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/text/NSText.h"
#include "platform/uikit/drawing/UIGraphics.h"

class UIFont;
class UIColor;
typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _FcConfig FcConfig;

namespace uikit_detail {
// The system's font configuration with its fonts, as fontconfig's own first load makes it
// (its file, or FONTCONFIG_FILE's, with every file that includes), but without the catalogue of
// the configurations a system could enable, which that load also parses for listing tools: more
// than half its files. The caller owns the reference; none when the configuration cannot be
// read (fontconfig's own load then falls back to its built-in one).
FcConfig* loadSystemFontConfiguration();

// The pango description of a font in `family` (the caller frees it).
PangoFontDescription* describeFont(const std::string& family, const UIFont& font);

// One line in `color` (× alpha) with its baseline at `baselineY`, starting at x; the kern,
// underline and strikethrough of `decoration` applied when given (in `color` unless they have
// their own). With `sourceSet` the glyphs paint with the cairo source the caller set (a
// pattern colour). Returns the line's width.
CGFloat drawTextLine(cairo_t* cr, const std::string& text, const UIFont& font, const Ref<UIColor>& color, CGFloat x,
                     CGFloat baselineY, const TextAttributes* decoration = nullptr, double alpha = 1, bool sourceSet = false);

// What text drawn into an image context paints with.
struct ContextPaint {
    cairo_t* cr = nullptr;
    Ref<UIColor> fill;  // the current fill colour (the old font-only drawing forms use it)
    CGFloat alpha = 1;  // CGContextSetAlpha
};
ContextPaint paintOfContext(CGContextRef context);
}  // namespace uikit_detail
