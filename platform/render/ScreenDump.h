#pragma once
// The screen as indented text: one line per visible view (class, frame in its superview,
// then what it shows: text, placeholder, image name, accessibility id, control state),
// children two spaces deeper. Numbers are rounded to 0.1 so the dump is stable enough to
// compare in tests and to read in a review.

#include <string>
#include <vector>

#include "platform/uikit/views/UIView.h"

class UIWindow;

namespace ScreenDump {
// The view and its visible subviews.
std::string dumpView(const Ref<UIView>& view);
// Every visible window, lowest level first.
std::string dumpScreen();
}  // namespace ScreenDump

// What a view shows, as a reader names it: used by the dump and by the driver to find
// views by their text.
namespace ViewInfo {
// The text a view shows (a label's text, a button's current title, a field's text or else
// its placeholder, a text view's text); empty for none.
std::string text(const UIView& view);
// The name of the image it shows (an image view's image, a button's current image).
std::string imageName(const UIView& view);
// "highlighted", "selected", "disabled" (joined by '|'), or empty, for controls.
std::string state(const UIView& view);
// Whether the view and all its ancestors are shown (not hidden, alpha ≥ 0.01).
bool isVisible(const UIView& view);
// The application's shown windows, lowest level first (equal levels in the order shown).
std::vector<Ref<UIWindow>> windowsByLevel();
}  // namespace ViewInfo
