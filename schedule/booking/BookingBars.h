#pragma once
// What the booking steps draw alike: "prefix%.1f小时" with the number in bold blue, and the 44-point
// bottom bar with its one 120 × 35 button.

#include <string>

#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/controls/UIButton.h"

namespace BookingBars {

Ref<NSAttributedString> hoursText(const std::string& prefix, double hours, CGFloat size);

Ref<UIButton> makeBottomBar(const Ref<UIView>& view, const std::string& title, const std::string& image);
template <class T> Ref<UIButton> addBottomBar(const Ref<UIView>& view, const std::string& title, const std::string& image,
                                              const Ref<T>& target, void (T::*action)()) {
    auto button = makeBottomBar(view, title, image);
    button->addTarget(target, action, UIControlEventTouchUpInside);
    return button;
}

}  // namespace BookingBars
