#include "platform/render/ViewContent.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/render/CairoDrawing.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/TextMeasurer.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIGraphics.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UITabBar.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIView.h"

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
    if (field.leftView && field.leftView->superview().get() == &field) left = std::max(left, CGRectGetMaxX(field.leftView->frame()));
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

void drawLabel(cairo_t* cr, UILabel& label) {
    CGRect b = label.bounds();
    Ref<UIFont> font = label.font() ? label.font()->fontWithSize(label.effectiveFontSize()) : UIFont::systemFontOfSize(17);
    // As many lines as the label allows and its height holds (at least one).
    CGFloat lineHeight = font->lineHeight();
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
    if (label.shadowColor) {
        TextBox shadow = box;
        shadow.rect = CGRectOffset(b, label.shadowOffset.width, label.shadowOffset.height);
        drawText(cr, label.text(), font, label.shadowColor, shadow);
    }
    drawText(cr, label.text(), font, color, box);
}

void drawImageView(cairo_t* cr, UIImageView& view) {
    drawImage(cr, view.displayedImage(), view.bounds(), view.contentMode, view.tintColor());
}

// The title and image are subviews; the background image is the button's own.
void drawButton(cairo_t* cr, UIButton& button) {
    if (auto background = button.currentBackgroundImage())
        drawImage(cr, background, button.bounds(), UIViewContentModeScaleToFill, button.tintColor());
}

// A bar item without a custom view shows its image or its title in the tint colour.
CGFloat drawBarItem(cairo_t* cr, const UIBarButtonItem& item, CGRect slot, bool atLeft, const Ref<UIColor>& tint) {
    if (item.customView) return 0;
    if (item.image) {
        CGSize size = item.image->size();
        CGRect r{{atLeft ? slot.origin.x : CGRectGetMaxX(slot) - size.width, slot.origin.y + (slot.size.height - size.height) / 2},
                 size};
        drawImage(cr, item.image, r, UIViewContentModeScaleToFill, tint);
        return size.width;
    }
    if (item.title.empty()) return 0;
    TextAttributes a = item.titleTextAttributesForState(UIControlStateNormal);
    Ref<UIFont> font = a.font ? a.font : UIFont::systemFontOfSize(17);
    TextBox box{slot, atLeft ? NSTextAlignmentLeft : NSTextAlignmentRight, 1, NSLineBreakByTruncatingTail, true};
    return drawText(cr, item.title, font, a.foregroundColor ? a.foregroundColor : tint, box).size.width;
}

void drawNavigationBar(cairo_t* cr, UINavigationBar& bar) {
    CGRect b = bar.bounds();
    // A bar at the top of the screen also paints the status bar area above it.
    CGFloat above = bar.frame().origin.y > 0 && bar.frame().origin.y <= 20 ? bar.frame().origin.y : 0;
    CGRect back{{b.origin.x, b.origin.y - above}, {b.size.width, b.size.height + above}};
    if (auto image = bar.backgroundImageForBarMetrics(UIBarMetricsDefault)) {
        drawImage(cr, image, back, UIViewContentModeScaleToFill);
    } else if (!bar.backgroundColor()) {
        Ref<UIColor> fill = bar.barTintColor ? bar.barTintColor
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
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_rectangle(cr, b.origin.x, CGRectGetMaxY(b) - 0.5, b.size.width, 0.5);
        cairo_fill(cr);
    }
    auto top = bar.topItem();
    if (!top) return;
    Ref<UIColor> tint = bar.tintColor() ? bar.tintColor() : UIColor::colorWithRed(0, 0.48, 1, 1);
    CGRect left{{b.origin.x + 8, b.origin.y}, {b.size.width / 3 - 8, b.size.height}};
    CGRect right{{b.origin.x + b.size.width * 2 / 3, b.origin.y}, {b.size.width / 3 - 8, b.size.height}};
    if (auto item = top->leftBarButtonItem()) {
        drawBarItem(cr, *item, left, true, tint);
    } else if (bar.showsBackButton()) {
        auto previous = bar.backItem();
        std::string title = previous && previous->backBarButtonItem ? previous->backBarButtonItem->title
                            : previous                              ? previous->title
                                                                    : "";
        if (title.empty()) title = "返回";
        cairo_set_source_rgba(cr, tint->red(), tint->green(), tint->blue(), tint->alpha());
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        CGFloat cy = b.origin.y + b.size.height / 2;
        cairo_move_to(cr, left.origin.x + 9, cy - 10);
        cairo_line_to(cr, left.origin.x + 1.5, cy);
        cairo_line_to(cr, left.origin.x + 9, cy + 10);
        cairo_stroke(cr);
        TextBox box{{{left.origin.x + 16, left.origin.y}, {left.size.width - 16, left.size.height}}, NSTextAlignmentLeft, 1,
                    NSLineBreakByTruncatingTail, true};
        drawText(cr, title, UIFont::systemFontOfSize(17), tint, box);
    }
    if (auto item = top->rightBarButtonItem()) drawBarItem(cr, *item, right, false, tint);
    if (!top->titleView && !top->title.empty()) {
        const TextAttributes& a = bar.titleTextAttributes;
        Ref<UIFont> font = a.font ? a.font : UIFont::boldSystemFontOfSize(17);
        Ref<UIColor> ink = a.foregroundColor ? a.foregroundColor
                           : bar.barStyle == UIBarStyleBlack ? UIColor::whiteColor()
                                                             : UIColor::blackColor();
        CGRect middle{{b.origin.x + b.size.width / 4, b.origin.y + bar.titleAdjustment}, {b.size.width / 2, b.size.height}};
        drawText(cr, top->title, font, ink, {middle, NSTextAlignmentCenter, 1, NSLineBreakByTruncatingTail, true});
    }
}

void drawTabBar(cairo_t* cr, UITabBar& bar) {
    CGRect b = bar.bounds();
    if (bar.backgroundImage) {
        drawImage(cr, bar.backgroundImage, b, UIViewContentModeScaleToFill);
    } else if (!bar.backgroundColor()) {
        setSource(cr, bar.barTintColor ? bar.barTintColor
                      : bar.barStyle == UIBarStyleBlack ? UIColor::colorWithWhite(0.1, 1)
                                                        : UIColor::colorWithWhite(0.97, 1));
        cairo_rectangle(cr, b.origin.x, b.origin.y, b.size.width, b.size.height);
        cairo_fill(cr);
    }
    if (bar.shadowImage) {
        drawImage(cr, bar.shadowImage, {{b.origin.x, b.origin.y - bar.shadowImage->size().height},
                                        {b.size.width, bar.shadowImage->size().height}}, UIViewContentModeScaleToFill);
    } else {
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_rectangle(cr, b.origin.x, b.origin.y, b.size.width, 0.5);
        cairo_fill(cr);
    }
    Ref<UIColor> tint = bar.selectedImageTintColor ? bar.selectedImageTintColor
                        : bar.tintColor()          ? bar.tintColor()
                                                   : UIColor::colorWithRed(0, 0.48, 1, 1);
    Ref<UIColor> idle = bar.unselectedItemTintColor ? bar.unselectedItemTintColor : UIColor::colorWithWhite(0.57, 1);
    auto selected = bar.selectedItem();
    const auto& items = bar.items();
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        bool on = item == selected;
        CGRect slot = bar.frameForItemAtIndex(i);
        if (on && bar.selectionIndicatorImage) drawImage(cr, bar.selectionIndicatorImage, slot, UIViewContentModeScaleToFill);
        Ref<UIColor> ink = on ? tint : idle;
        Ref<UIImage> image = on && item->selectedImage ? item->selectedImage : item->image;
        CGRect imageRect = CGRectZero;
        if (image) {
            CGSize size = image->size();
            UIEdgeInsets in = item->imageInsets;
            imageRect = {{CGRectGetMidX(slot) - size.width / 2 + in.left - in.right, slot.origin.y + 5 + in.top - in.bottom}, size};
            drawImage(cr, image, imageRect, UIViewContentModeScaleToFill, ink);
        }
        if (!item->title.empty()) {
            TextAttributes a = item->titleTextAttributesForState(on ? UIControlStateSelected : UIControlStateNormal);
            Ref<UIFont> font = a.font ? a.font : UIFont::systemFontOfSize(10);
            CGRect line{{slot.origin.x, CGRectGetMaxY(slot) - 4 - font->lineHeight()}, {slot.size.width, font->lineHeight()}};
            drawText(cr, item->title, font, a.foregroundColor ? a.foregroundColor : ink,
                     {line, NSTextAlignmentCenter, 1, NSLineBreakByTruncatingTail, true});
        }
        if (item->badgeValue) {
            // A red badge over the image's top-right corner; an empty value is a dot.
            auto font = UIFont::systemFontOfSize(13);
            CGFloat w = item->badgeValue->empty() ? 10 : std::max<CGFloat>(18, TextMeasurer::current()->widthOfText(*item->badgeValue, *font) + 10);
            CGFloat h = item->badgeValue->empty() ? 10 : 18;
            CGFloat x = (image ? CGRectGetMaxX(imageRect) : CGRectGetMidX(slot) + 8) - w / 2, y = slot.origin.y + 2;
            cairo_new_path(cr);
            addRoundedRect(cr, CGRectMake(x, y, w, h), h / 2);
            cairo_set_source_rgb(cr, 1, 0.23, 0.19);
            cairo_fill(cr);
            if (!item->badgeValue->empty())
                drawText(cr, *item->badgeValue, font, UIColor::whiteColor(),
                         {CGRectMake(x, y, w, h), NSTextAlignmentCenter, 1, NSLineBreakByTruncatingTail, true});
        }
    }
}

// drawRect draws into an image context of the view's size at the picture's scale (the
// view's backing store), which is then painted in the view's bounds.
void drawCustom(cairo_t* cr, UIView& view) {
    CGRect b = view.bounds();
    if (b.size.width <= 0 || b.size.height <= 0) return;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    CGFloat scale = std::max<CGFloat>(1, std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx)));
    UIGraphicsBeginImageContextWithOptions(b.size, false, scale);
    if (view.needsDisplay()) view.displayIfNeeded();
    else view.drawRect(b);
    Ref<UIImage> picture = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    drawImage(cr, picture, b, UIViewContentModeScaleToFill);
}

}  // namespace

void draw(cairo_t* cr, UIView& view) {
    if (auto* label = dynamic_cast<UILabel*>(&view)) drawLabel(cr, *label);
    else if (auto* imageView = dynamic_cast<UIImageView*>(&view)) drawImageView(cr, *imageView);
    else if (auto* button = dynamic_cast<UIButton*>(&view)) drawButton(cr, *button);
    else if (auto* bar = dynamic_cast<UINavigationBar*>(&view)) drawNavigationBar(cr, *bar);
    else if (auto* tabs = dynamic_cast<UITabBar*>(&view)) drawTabBar(cr, *tabs);
    else if (auto* field = dynamic_cast<UITextField*>(&view)) drawTextField(cr, *field);
    else if (auto* textView = dynamic_cast<UITextView*>(&view)) drawTextView(cr, *textView);
    if (view.drawsContent()) drawCustom(cr, view);
}

}  // namespace ViewContent
