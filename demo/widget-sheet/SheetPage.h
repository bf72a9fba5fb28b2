#pragma once
// A page of the widget sheet: a demo-only program that shows the widget kit, which no client
// screen shows on its own yet, with realistic texts and the sandbox's pictures. Each widget
// group adds one file under pages/ with
//
//   SHEET_PAGE("carousel", [](SheetContext& sheet) {
//       auto banner = make<...>(CGRectMake(0, 64, 375, 150));
//       banner->setImageURL(sheet.picture("banner/spring-math.png"));
//       sheet.canvas->addSubview(banner);
//       sheet.settle(0.5);   // let pictures load and animations run
//   });
//
// The program shows each page's canvas (375 × 667 points, white, in a key window of its own)
// in name order, then writes <out>/<name>.png and <out>/<name>.txt (the screen dump).

#include <functional>
#include <string>

#include "platform/uikit/views/UIView.h"
#include "platform/uikit/UIWindow.h"

struct SheetContext {
    Ref<UIWindow> window;
    Ref<UIView> canvas;       // the page's white 375 × 667 surface, the window's root view
    std::string pictureBase;  // "<sandbox>/pictures/"
    // The address of a picture of sandbox/data/pictures.txt.
    std::string picture(const std::string& name) const { return pictureBase + name; }
    // Runs the main loop for `seconds` of real time (pictures arrive, timers and animations run).
    std::function<void(double seconds)> settle;
};

using SheetBuilder = std::function<void(SheetContext&)>;

// Adds a page; the name is its files' name. Returns true so it can initialise a static.
bool registerSheetPage(const std::string& name, SheetBuilder builder);

#define SHEET_PAGE_JOIN2(a, b) a##b
#define SHEET_PAGE_JOIN(a, b) SHEET_PAGE_JOIN2(a, b)
#define SHEET_PAGE(name, ...) static const bool SHEET_PAGE_JOIN(sheetPage_, __LINE__) = registerSheetPage(name, __VA_ARGS__)
