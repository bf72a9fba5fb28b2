#pragma once
// The few widget-kit services the base screens' lists, HUDs and pop-ups lean on: the width
// factor of the larger phones, and text heights.

#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/UIView.h"

class UIColor;
class UIFont;
class UIImage;
class UILabel;
class UIWindow;

namespace WidgetKit {
// Main screen width ÷ 320 on a scale-3 screen or a scale-2 screen 667 pt high, else 1.
double widthFactor();

// The bounding size of a text in a font within `constraint` (several lines).
CGSize stringSize(const std::string& text, const Ref<UIFont>& font, CGSize constraint);

// The direct subviews of the view that are of the class, in subview order (none for nil).
template <class T> std::vector<Ref<T>> directSubviewsOfClass(const Ref<UIView>& view) {
    std::vector<Ref<T>> found;
    if (!view) return found;
    for (const auto& sub : view->subviews())
        if (auto t = std::dynamic_pointer_cast<T>(sub)) found.push_back(t);
    return found;
}

// The application delegate's window when it has one, else the key window.
Ref<UIWindow> applicationWindow();
Ref<UIWindow> keyWindow();
}  // namespace WidgetKit
