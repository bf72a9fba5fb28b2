#include "platform/render/ViewContent.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/render/CairoDrawing.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/GlowLabel.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controls/UIPageControl.h"
#include "platform/uikit/controls/UISegmentedControl.h"
#include "platform/uikit/bars/UITabBar.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/bars/UIToolbar.h"
#include "platform/uikit/editing/UITextView.h"
#include "platform/uikit/views/UIView.h"
#include "platform/uikit/views/UIVisualEffectView.h"
#include "platform/uikit/detail/CairoBlur.h"
#include "platform/webkit/UIWebView.h"

namespace ViewContent {
namespace {

using namespace CairoDrawing;

Ref<UIColor> placeholderColor() { return UIColor::colorWithWhite(0.7, 1); }

void drawTextField(cairo_t* cr, UITextField& field) {
    CGRect b = field.bounds();
    if (field.borderStyle == UITextBorderStyleRoundedRect || field.borderStyle == UITextBorderStyleBezel ||
        field.borderStyle == UITextBorderStyleLine) {
        CGFloat radius = field.borderStyle == UITextBorderStyleRoundedRect ? 5 : 0;
        if (field.borderStyle == UITextBorderStyleRoundedRect && !field.backgroundColor()) {
            cairo_new_path(cr);
            addRoundedRect(cr, b, radius);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        addRoundedRect(cr, CGRectInset(b, 0.25, 0.25), radius);
        cairo_set_line_width(cr, 0.5);
        if (field.borderStyle == UITextBorderStyleLine) cairo_set_source_rgb(cr, 0, 0, 0);
        else cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
        cairo_stroke(cr);
    }
    CGFloat inset = field.borderStyle == UITextBorderStyleNone ? 0 : 7;
    CGFloat left = inset, right = inset;
    if (field.leftView && field.leftView->superview().get() == &field)
        left = std::max(left, CGRectGetMaxX(field.leftView->frame()));
    if (field.rightView && field.rightView->superview().get() == &field)
        right = std::max(right, b.size.width - CGRectGetMinX(field.rightView->frame()));
    CGRect textRect{{b.origin.x + left, b.origin.y}, {std::max<CGFloat>(0, b.size.width - left - right), b.size.height}};
    Ref<UIFont> font = field.font ? field.font : UIFont::systemFontOfSize(17);
    TextBox box{textRect, field.textAlignment, 1, NSLineBreakByTruncatingTail, true};
    cairo_save(cr);
    cairo_rectangle(cr, b.origin.x, b.origin.y, b.size.width, b.size.height);
    cairo_clip(cr);
    if (field.text().empty()) {
        if (field.attributedPlaceholder && field.attributedPlaceholder->length() > 0) {
            drawAttributedText(cr, field.attributedPlaceholder, box, font, placeholderColor());
        } else if (field.placeholder && !field.placeholder->empty()) {
            drawText(cr, *field.placeholder, font, placeholderColor(), box);
        }
    } else {
        drawText(cr, field.displayedText(), font, field.textColor ? field.textColor : UIColor::blackColor(), box);
    }
    cairo_restore(cr);
}

void drawTextView(cairo_t* cr, UITextView& view) {
    Ref<NSAttributedString> text = view.attributedText();
    if (!text || text->length() == 0) return;
    CGRect b = view.bounds();
    UIEdgeInsets in = view.textContainerInset;
    CGFloat pad = UITextView::kLineFragmentPadding;
    // The text lies in the content, from the top; the scroll offset is in the bounds' origin.
    CGRect area{{in.left + pad, in.top}, {std::max<CGFloat>(0, b.size.width - in.left - in.right - 2 * pad), 0}};
    TextBox box{area, view.textAlignment(), 0, NSLineBreakByWordWrapping, false};
    drawAttributedText(cr, text, box, view.font() ? view.font() : UIFont::systemFontOfSize(12),
                       view.textColor ? view.textColor : UIColor::blackColor());
}

// Device pixels a point, from the current transform.
CGFloat pixelScale(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return std::max<CGFloat>(1, std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx)));
}

// The glow of a glowing label: its text's alpha blurred by the glow amount, in the glow colour.
void drawGlow(cairo_t* cr, GlowLabel& label, const std::string& text, const Ref<UIFont>& font, const TextBox& box) {
    if (!label.glowColor || label.glowAmount <= 0 || text.empty()) return;
    CGFloat scale = pixelScale(cr);
    cairo_push_group(cr);
    drawText(cr, text, font, UIColor::blackColor(), box);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    CGRect area = CGRectInset(label.bounds(), -label.glowAmount, -label.glowAmount);
    area = CGRectUnion(area, CGRectOffset(area, label.glowOffset.width, label.glowOffset.height));
    int x, y, w, h;
    uikit_detail::deviceAreaOf(cr, area.origin.x, area.origin.y, area.size.width, area.size.height, &x, &y, &w, &h);
    auto& c = label.glowColor;
    uikit_detail::paintBlurredAlpha(cr, shape, x, y, w, h, static_cast<int>(std::lround(label.glowAmount * scale / 2)),
                                    label.glowOffset.width * scale, label.glowOffset.height * scale, c->red(), c->green(),
                                    c->blue(), c->alpha());
    cairo_pattern_destroy(shape);
}

struct BlurLook {
    CGFloat radius;  // points
    CGFloat white, alpha;
};
BlurLook blurLook(UIBlurEffectStyle style) {
    switch (style) {
        case UIBlurEffectStyleDark: return {10, 0.11, 0.73};
        case UIBlurEffectStyleLight: return {10, 1, 0.3};
        default: return {10, 0.97, 0.8};
    }
}

// What lies behind the view, blurred, under the style's tint; inside the view's clip.
void drawVisualEffect(cairo_t* cr, UIVisualEffectView& view) {
    auto blur = std::dynamic_pointer_cast<UIBlurEffect>(view.effect);
    CGRect b = view.bounds();
    if (!blur || b.size.width <= 0 || b.size.height <= 0) return;
    BlurLook look = blurLook(blur->style());
    int radius = static_cast<int>(std::lround(look.radius * pixelScale(cr)));
    int x, y, w, h;
    uikit_detail::deviceAreaOf(cr, b.origin.x, b.origin.y, b.size.width, b.size.height, &x, &y, &w, &h);
    // The area with a margin of one radius, so the edges blur with what lies beside them.
    cairo_surface_t* behind = uikit_detail::copyDeviceArea(cr, x - radius, y - radius, w + 2 * radius, h + 2 * radius);
    uikit_detail::blurSurface(behind, radius);
    // User space to the copy's pixels: to device space, then to the copy's corner.
    cairo_matrix_t toDevice, toCopy, toPixels;
    cairo_get_matrix(cr, &toDevice);
    cairo_matrix_init_translate(&toCopy, -(x - radius), -(y - radius));
    cairo_matrix_multiply(&toPixels, &toDevice, &toCopy);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(behind);
    cairo_pattern_set_matrix(pattern, &toPixels);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
    cairo_new_path(cr);
    cairo_rectangle(cr, b.origin.x, b.origin.y, b.size.width, b.size.height);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_fill_preserve(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_rgba(cr, look.white, look.white, look.white, look.alpha);
    cairo_fill(cr);
    cairo_surface_destroy(behind);
}

void drawLabel(cairo_t* cr, UILabel& label) {
    CGRect b = label.bounds();
    Ref<UIFont> font = label.font() ? label.font()->fontWithSize(label.effectiveFontSize()) : UIFont::systemFontOfSize(17);
    // As many lines as the label allows and its height holds (at least one); attributed text
    // lines are as high as their largest font.
    CGFloat lineHeight = font->lineHeight();
    if (auto attributed = label.attributedText(); attributed && attributed->length() > 0) {
        CGFloat tallest = 0;
        attributed->enumerateAttributesInRange({0, attributed->length()}, [&](const NSAttributes& a, NSRange, bool&) {
            tallest = std::max(tallest, (a.text.font ? a.text.font : font)->lineHeight());
        });
        lineHeight = tallest;
    }
    long fit = lineHeight > 0 ? static_cast<long>(std::floor(b.size.height / lineHeight + 1e-6)) : 0;
    long lines = label.numberOfLines();
    if (fit > 0 && (lines == 0 || fit < lines)) lines = fit;
    if (lines == 0) lines = 1;
    TextBox box{b, label.textAlignment, lines, label.lineBreakMode, true};
    Ref<UIColor> color = label.textColor;
    if (label.highlighted && label.highlightedTextColor) color = label.highlightedTextColor;
    if (!label.enabled) color = UIColor::colorWithWhite(0.56, color ? color->alpha() : 1);
    if (auto attributed = label.attributedText(); attributed && attributed->length() > 0) {
        drawAttributedText(cr, attributed, box, font, color);
        return;
    }
    if (auto* glowing = dynamic_cast<GlowLabel*>(&label)) drawGlow(cr, *glowing, label.text(), font, box);
    if (label.shadowColor) {
        TextBox shadow = box;
        shadow.rect = CGRectOffset(b, label.shadowOffset.width, label.shadowOffset.height);
        drawText(cr, label.text(), font, label.shadowColor, shadow);
    }
    drawText(cr, label.text(), font, color, box);
}

// A disabled button that adjusts its pictures draws the ones it has no disabled picture for
// lighter: those that fall back to its normal state's.
constexpr double kDisabledImageAlpha = 0.5;
bool dimsWhenDisabled(const UIButton& button, Ref<UIImage> (UIButton::*picture)(UIControlState) const) {
    return !button.isEnabled() && button.adjustsImageWhenDisabled &&
           (button.*picture)(UIControlStateDisabled) == (button.*picture)(UIControlStateNormal);
}

void drawImageView(cairo_t* cr, UIImageView& view) {
    double alpha = 1;
    // The button's own image view is the one showing its current image (asking the button for
    // it would make one).
    if (auto* button = dynamic_cast<UIButton*>(view.superview().get());
        button && view.image() && view.image() == button->currentImage() && dimsWhenDisabled(*button, &UIButton::imageForState))
        alpha = kDisabledImageAlpha;
    drawImage(cr, view.displayedImage(), view.bounds(), view.contentMode, view.tintColor(), alpha);
}

// The page as the engine last drew it, at the web view's size. It is the content of the web
// view's scroll view, so what the web view holds beneath that scroll view stays beneath the page.
void drawWebPage(cairo_t* cr, UIScrollView& scroll) {
    auto* web = dynamic_cast<UIWebView*>(scroll.superview().get());
    if (!web || web->scrollView().get() != &scroll) return;
    if (auto page = web->pageSnapshot()) drawImage(cr, page, scroll.bounds(), UIViewContentModeScaleToFill);
}

// The title and image are subviews; the background image is the button's own.
void drawButton(cairo_t* cr, UIButton& button) {
    if (auto background = button.currentBackgroundImage())
        drawImage(cr, background, button.bounds(), UIViewContentModeScaleToFill, button.tintColor(),
                  dimsWhenDisabled(button, &UIButton::backgroundImageForState) ? kDisabledImageAlpha : 1);
}

void drawNavigationBar(cairo_t* cr, UINavigationBar& bar) {
    CGRect b = bar.bounds();
    // A bar at the top of the screen also paints the status bar area above it.
    CGFloat above = bar.frame().origin.y > 0 && bar.frame().origin.y <= 20 ? bar.frame().origin.y : 0;
    CGRect back{{b.origin.x, b.origin.y - above}, {b.size.width, b.size.height + above}};
    if (auto image = bar.backgroundImageForBarMetrics(UIBarMetricsDefault)) {
        drawImage(cr, image, back, UIViewContentModeScaleToFill);
    } else if (!bar.backgroundColor()) {
        Ref<UIColor> fill = bar.barTintColor                  ? bar.barTintColor
                            : bar.barStyle == UIBarStyleBlack ? UIColor::colorWithWhite(0.1, 1)
                                                              : UIColor::colorWithWhite(0.97, 1);
        setSource(cr, fill);
        cairo_rectangle(cr, back.origin.x, back.origin.y, back.size.width, back.size.height);
        cairo_fill(cr);
    }
    if (bar.shadowImage) {
        drawImage(cr, bar.shadowImage, {{b.origin.x, CGRectGetMaxY(b)}, {b.size.width, bar.shadowImage->size().height}},
                  UIViewContentModeScaleToFill);
    } else {
        // The hairline hangs below the bar, one device pixel high, over what lies under it.
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_rectangle(cr, b.origin.x, CGRectGetMaxY(b), b.size.width, 1 / pixelScale(cr));
        cairo_fill(cr);
    }
}

void drawTabBar(cairo_t* cr, UITabBar& bar) {
    CGRect b = bar.bounds();
    if (bar.backgroundImage) {
        drawImage(cr, bar.backgroundImage, b, UIViewContentModeScaleToFill);
    } else if (!bar.backgroundColor()) {
        setSource(cr, bar.barTintColor                  ? bar.barTintColor
                      : bar.barStyle == UIBarStyleBlack ? UIColor::colorWithWhite(0.1, 1)
                                                        : UIColor::colorWithWhite(0.97, 1));
        cairo_rectangle(cr, b.origin.x, b.origin.y, b.size.width, b.size.height);
        cairo_fill(cr);
    }
    if (bar.shadowImage) {
        drawImage(cr, bar.shadowImage,
                  {{b.origin.x, b.origin.y - bar.shadowImage->size().height}, {b.size.width, bar.shadowImage->size().height}},
                  UIViewContentModeScaleToFill);
    } else {
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_rectangle(cr, b.origin.x, b.origin.y, b.size.width, 0.5);
        cairo_fill(cr);
    }
    // The selected item's indicator lies under its item view; the items draw themselves.
    if (!bar.selectionIndicatorImage) return;
    const auto& items = bar.items();
    auto selected = bar.selectedItem();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == selected)
            drawImage(cr, bar.selectionIndicatorImage, bar.frameForItemAtIndex(i), UIViewContentModeScaleToFill);
}

// A toolbar paints as the tab bar does: its picture, else (without a colour of its own) its
// tint or style's colour, with a hairline along its top; its items are subviews.
void drawToolbar(cairo_t* cr, UIToolbar& bar) {
    CGRect b = bar.bounds();
    if (bar.backgroundImage) {
        drawImage(cr, bar.backgroundImage, b, UIViewContentModeScaleToFill);
    } else if (!bar.backgroundColor()) {
        setSource(cr, bar.barTintColor                  ? bar.barTintColor
                      : bar.barStyle == UIBarStyleBlack ? UIColor::colorWithWhite(0.1, 1)
                                                        : UIColor::colorWithWhite(0.97, 1));
        cairo_rectangle(cr, b.origin.x, b.origin.y, b.size.width, b.size.height);
        cairo_fill(cr);
    }
    if (bar.shadowImage) {
        drawImage(cr, bar.shadowImage, {b.origin, {b.size.width, bar.shadowImage->size().height}}, UIViewContentModeScaleToFill);
    } else {
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_rectangle(cr, b.origin.x, b.origin.y, b.size.width, 0.5);
        cairo_fill(cr);
    }
}

// The system's dots: 7 pt across, 9 pt apart, the row centred in the bounds; the current
// page's dot in its own tint.
void drawPageControl(cairo_t* cr, UIPageControl& control) {
    constexpr CGFloat kDot = 7, kGap = 9;
    long pages = control.numberOfPages();
    if (pages <= 0 || (control.hidesForSinglePage && pages == 1)) return;
    CGRect b = control.bounds();
    CGFloat row = pages * kDot + (pages - 1) * kGap;
    CGFloat x = b.origin.x + (b.size.width - row) / 2 + kDot / 2, y = b.origin.y + b.size.height / 2;
    const Ref<UIColor> otherPages = UIColor::colorWithWhite(1, 0.2), currentPage = UIColor::whiteColor();
    for (long i = 0; i < pages; ++i, x += kDot + kGap) {
        bool current = i == control.currentPage();
        const Ref<UIColor>& tint = current ? control.currentPageIndicatorTintColor : control.pageIndicatorTintColor;
        if (!setSource(cr, tint ? tint : current ? currentPage : otherPages)) continue;
        cairo_new_path(cr);
        cairo_arc(cr, x, y, kDot / 2, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// The system's segments: a 1 pt outline of radius 4 and 1 pt lines between equal segments in
// the tint, the selected segment filled with it; titles 13 pt in the tint, white on the
// selected one, unless the title attributes say otherwise (the selected segment takes the
// selected state's, else the normal state's, as every control state falls back). Disabled
// segments (or a disabled control) draw at 40 %.
void drawSegmentedControl(cairo_t* cr, UISegmentedControl& control) {
    constexpr CGFloat kLine = 1, kRadius = 4, kTitlePadding = 4;
    constexpr double kDisabledAlpha = 0.4;
    const long count = control.numberOfSegments();
    const CGRect b = control.bounds();
    if (count <= 0 || b.size.width <= 0 || b.size.height <= 0) return;
    const Ref<UIColor> tint = control.tintColor();
    const CGFloat width = b.size.width / static_cast<CGFloat>(count);
    const CGRect outline = CGRectInset(b, kLine / 2, kLine / 2);
    auto attributesFor = [&](UIControlState state) -> const TextAttributes* {
        auto it = control.titleAttributes.find(state);
        return it == control.titleAttributes.end() ? nullptr : &it->second;
    };
    const TextAttributes* normal = attributesFor(UIControlStateNormal);
    const TextAttributes* chosen = attributesFor(UIControlStateSelected);
    const long selected = control.selectedSegmentIndex();
    const double strength = control.isEnabled() ? 1 : kDisabledAlpha;
    if (selected >= 0 && selected < count && setSource(cr, tint, strength)) {
        cairo_save(cr);
        cairo_new_path(cr);
        addRoundedRect(cr, b, kRadius + kLine / 2);
        cairo_clip(cr);
        cairo_rectangle(cr, b.origin.x + width * static_cast<CGFloat>(selected), b.origin.y, width, b.size.height);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (setSource(cr, tint, strength)) {
        cairo_new_path(cr);
        addRoundedRect(cr, outline, kRadius);
        cairo_set_line_width(cr, kLine);
        cairo_stroke(cr);
        for (long i = 1; i < count; ++i) {
            cairo_rectangle(cr, b.origin.x + width * static_cast<CGFloat>(i) - kLine / 2, b.origin.y, kLine, b.size.height);
            cairo_fill(cr);
        }
    }
    for (long i = 0; i < count; ++i) {
        const bool isSelected = i == selected;
        const bool enabled = control.isEnabled() && control.isEnabledForSegmentAtIndex(i);
        const TextAttributes* own = isSelected && chosen ? chosen : normal;
        Ref<UIColor> color = isSelected ? UIColor::whiteColor() : tint;
        if (own && own->foregroundColor) color = own->foregroundColor;
        if (!enabled && color) color = color->colorWithAlphaComponent(color->alpha() * kDisabledAlpha);
        const CGRect segment = CGRectMake(b.origin.x + width * static_cast<CGFloat>(i), b.origin.y, width, b.size.height);
        if (auto image = control.imageForSegmentAtIndex(i)) {
            // Segment pictures are templates unless they ask to keep their own colours.
            if (image->renderingMode() == UIImageRenderingModeAutomatic)
                image = image->imageWithRenderingMode(UIImageRenderingModeAlwaysTemplate);
            const CGSize s = image->size();
            const CGSize fit{std::min(s.width, segment.size.width), std::min(s.height, segment.size.height)};
            drawImage(cr, image, {{CGRectGetMidX(segment) - fit.width / 2, CGRectGetMidY(segment) - fit.height / 2}, fit},
                      UIViewContentModeScaleAspectFit, color);
            continue;
        }
        Ref<UIFont> font = own && own->font ? own->font : normal && normal->font ? normal->font : UIFont::systemFontOfSize(13);
        drawText(cr, control.titleForSegmentAtIndex(i), font, color,
                 {CGRectInset(segment, kTitlePadding, 0), NSTextAlignmentCenter, 1, NSLineBreakByTruncatingTail, true});
    }
}

// drawRect draws into an image context of the view's size at the picture's scale (the
// view's backing store), which is then painted in the view's bounds.
void drawCustom(cairo_t* cr, UIView& view) {
    CGRect b = view.bounds();
    if (b.size.width <= 0 || b.size.height <= 0) return;
    UIGraphicsBeginImageContextWithOptions(b.size, false, pixelScale(cr));
    if (view.needsDisplay()) view.displayIfNeeded();
    else view.drawRect(b);
    Ref<UIImage> picture = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    drawImage(cr, picture, b, UIViewContentModeScaleToFill);
}

void reloadBars(UIView& view) {
    if (auto* bar = dynamic_cast<UINavigationBar*>(&view)) bar->reloadItemViews();
    else if (auto* tabs = dynamic_cast<UITabBar*>(&view)) tabs->reloadItemViews();
    else if (auto* cell = dynamic_cast<UITableViewCell*>(&view)) cell->setNeedsLayoutIfAccessoryChanged();
    for (auto& sub : std::vector<Ref<UIView>>(view.subviews())) reloadBars(*sub);
}

}  // namespace

void prepare(UIView& root) {
    reloadBars(root);
    root.layoutIfNeeded();
}

void draw(cairo_t* cr, UIView& view) {
    if (auto* label = dynamic_cast<UILabel*>(&view)) drawLabel(cr, *label);
    else if (auto* imageView = dynamic_cast<UIImageView*>(&view)) drawImageView(cr, *imageView);
    else if (auto* button = dynamic_cast<UIButton*>(&view)) drawButton(cr, *button);
    else if (auto* bar = dynamic_cast<UINavigationBar*>(&view)) drawNavigationBar(cr, *bar);
    else if (auto* tabs = dynamic_cast<UITabBar*>(&view)) drawTabBar(cr, *tabs);
    else if (auto* field = dynamic_cast<UITextField*>(&view)) drawTextField(cr, *field);
    else if (auto* textView = dynamic_cast<UITextView*>(&view)) drawTextView(cr, *textView);
    else if (auto* scroll = dynamic_cast<UIScrollView*>(&view)) drawWebPage(cr, *scroll);
    else if (auto* effect = dynamic_cast<UIVisualEffectView*>(&view)) drawVisualEffect(cr, *effect);
    else if (auto* dots = dynamic_cast<UIPageControl*>(&view)) drawPageControl(cr, *dots);
    else if (auto* segments = dynamic_cast<UISegmentedControl*>(&view)) drawSegmentedControl(cr, *segments);
    else if (auto* toolbar = dynamic_cast<UIToolbar*>(&view)) drawToolbar(cr, *toolbar);
    if (view.drawsContent()) drawCustom(cr, view);
}

}  // namespace ViewContent
