#pragma once
// What the two recommend-a-teacher forms (the page and the pop-up) share: the lesson-way list,
// the service call through a hidden web view, and moving a panel clear of the keyboard.

#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/uikit/editing/UITextField.h"

class DropDown;
class UIWebView;

namespace RecommendFormSupport {

// The lesson ways in the order of the list; the endpoint sends each as its code.
const std::vector<std::string>& lessonWays();
inline constexpr CGFloat kLessonWayRowHeight = 35;

// Closes an open list and returns nil; otherwise opens and returns a new one under the field (in
// `inView`) whose chosen row goes into the field. `closed` is told which list has closed, so the
// owner drops it (and not a newer one).
Ref<DropDown> toggleLessonWays(const Ref<DropDown>& open, const Ref<UITextField>& field, const Ref<UIView>& inView,
                               std::function<void(const Ref<DropDown>&)> closed);

// The "phone" of the app information with every blank removed.
std::string serviceNumber();
// Loads "tel:<number>" in the hidden web view (made once, zero frame, never shown) so the
// system asks the user to confirm the call.
void dialServiceNumber(Ref<UIWebView>& webView, const Ref<UIView>& host);

// The keyboard's top edge minus the bottom edge (in window co-ordinates) of the first responder
// under `root`, minus `margin`; 0 when nothing under `root` is being edited.
CGFloat keyboardRoom(const Json& userInfo, const Ref<UIView>& root, CGFloat margin);
// Runs the block inside a view animation with the keyboard's duration and curve.
void animationWithUserInfo(const Json& userInfo, std::function<void()> block);

}  // namespace RecommendFormSupport
