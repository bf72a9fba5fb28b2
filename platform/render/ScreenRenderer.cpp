// The screen as a whole: kept apart from the view renderer so that drawing single views
// needs no application.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/time/NSDateFormatter.h"
#include "platform/render/CairoDrawing.h"
#include "platform/render/KeyboardDrawing.h"
#include "platform/render/ScreenDump.h"
#include "platform/render/ViewRenderer.h"
#include "platform/render/ViewContent.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"

namespace {
// Above every window while a text input is first responder, as the phone's keyboard window.
void drawKeyboardPanel(cairo_t* cr) {
    auto keyboard = UIKeyboard::shared();
    if (!keyboard->isVisible()) return;
    auto input = keyboard->inputView(), accessory = keyboard->accessoryView();
    for (const auto& view : {accessory, input})
        if (view) {
            ViewContent::prepare(*view);
            ViewRenderer::drawLayer(cr, view->layer());
        }
    if (input) return;
    CGRect panel = keyboard->frame();
    if (accessory) {
        CGFloat bar = accessory->frame().size.height;
        panel.origin.y += bar;
        panel.size.height -= bar;
    }
    KeyboardDrawing::drawKeys(cr, panel, keyboard->layout(), keyboard->returnKeyType());
}
}  // namespace

void ViewRenderer::drawStatusBar(cairo_t* cr, CGFloat width) {
    auto app = UIApplication::sharedApplication();
    if (app->isStatusBarHidden()) return;
    CGRect bar = app->statusBarFrame();
    if (bar.size.height <= 0) bar = CGRectMake(0, 0, width, 20);
    bool light = app->statusBarStyle() == UIStatusBarStyleLightContent;
    Ref<UIColor> ink = light ? UIColor::whiteColor() : UIColor::blackColor();
    // The clock as the device shows it, in the time zone of the device.
    auto formatter = make<NSDateFormatter>();
    formatter->setDateFormat("H:mm");
    std::string clock = formatter->stringFromDate(NSDate::date());
    auto font = UIFont::boldSystemFontOfSize(12);
    CairoDrawing::TextBox box{bar, NSTextAlignmentCenter, 1, NSLineBreakByClipping, true};
    CairoDrawing::drawText(cr, clock, font, ink, box);
    // Signal dots on the left, a battery on the right.
    CairoDrawing::setSource(cr, ink);
    for (int i = 0; i < 5; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, bar.origin.x + 8 + i * 7, bar.origin.y + bar.size.height / 2, 2.7, 0, 2 * M_PI);
    }
    cairo_fill(cr);
    CGFloat bx = bar.origin.x + bar.size.width - 32, by = bar.origin.y + (bar.size.height - 9) / 2;
    cairo_rectangle(cr, bx + 0.5, by + 0.5, 22, 8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, bx + 2, by + 2, 19, 5);
    cairo_rectangle(cr, bx + 23, by + 3, 1.5, 3);
    cairo_fill(cr);
}

void ViewRenderer::drawScreen(cairo_t* cr) {
    CGRect b = UIScreen::mainScreen()->bounds();
    // What no window covers is black, as on the device.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // The status bar stands at its own level: windows above it (alerts) cover it too.
    bool barDrawn = false;
    for (auto& window : ViewInfo::windowsByLevel()) {
        if (!barDrawn && window->windowLevel > UIWindowLevelStatusBar) {
            drawStatusBar(cr, b.size.width);
            barDrawn = true;
        }
        ViewContent::prepare(*window);
        drawLayer(cr, window->layer());
    }
    if (!barDrawn) drawStatusBar(cr, b.size.width);
    drawKeyboardPanel(cr);
}

Ref<UIImage> ViewRenderer::renderScreen(CGFloat scale) {
    auto screen = UIScreen::mainScreen();
    if (scale <= 0) scale = screen->scale();
    CGRect b = screen->bounds();
    int w = std::max(1, static_cast<int>(std::lround(b.size.width * scale)));
    int h = std::max(1, static_cast<int>(std::lround(b.size.height * scale)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    drawScreen(cr);
    cairo_destroy(cr);
    Ref<UIImage> image = CairoDrawing::imageOfSurface(surface, scale);
    cairo_surface_destroy(surface);
    return image;
}
