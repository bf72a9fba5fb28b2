#pragma once
// Finding a controller of a class in the navigation stack, returning to the root screen and
// pushing a screen once.
#include <vector>

#include "platform/uikit/controllers/UINavigationController.h"

namespace UIViewController_Navgation {

// The first controller of the navigation stack, counted from the root, that is a T.
template <class T> Ref<T> findViewController(const Ref<UIViewController>& vc) {
    auto nav = vc ? vc->navigationController() : nullptr;
    if (!nav) return nullptr;
    for (auto& c : nav->childViewControllers())
        if (auto t = std::dynamic_pointer_cast<T>(c)) return t;
    return nullptr;
}

// Searching from the last element to the first, the index of the first element of the
// controller's class; -1 when there is none. A class is known at run time only by its name,
// so an element matches when its class is the controller's own.
long indexOfVC(const Ref<UIViewController>& vc, const std::vector<Ref<UIViewController>>& controllers);

// Returns to the root screen on the next turn of the main queue, `vc` held until then.
void gotoNavgationRootViewController(const Ref<UIViewController>& vc);

// Pushes `controller` (always animated).
void gotoVXSingerViewController(const Ref<UIViewController>& vc, const Ref<UIViewController>& controller, bool animation);

}  // namespace UIViewController_Navgation
