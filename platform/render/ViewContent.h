#pragma once
// A view's own content, drawn between its layer's background and its subviews: the text of
// labels, fields and text views, images of image views, and drawRect of views that draw.

typedef struct _cairo cairo_t;
class UIView;

namespace ViewContent {
// Readies a tree for drawing or inspection: bars take up what their items show now and
// cells their accessory type (fields may have been written directly), then pending layout runs.
void prepare(UIView& root);

// In the view's bounds coordinates.
void draw(cairo_t* cr, UIView& view);
}  // namespace ViewContent
