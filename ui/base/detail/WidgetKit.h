#pragma once
// The few services the base screens' HUDs and pop-ups lean on: text bounds, subviews by class
// and the application's window. (The width factor is ui/widgets/VXScreenFactor.)

#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/views/UIView.h"

class UIColor;
class UIFont;
class UIImage;
class UILabel;
class UIWindow;

namespace WidgetKit {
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
