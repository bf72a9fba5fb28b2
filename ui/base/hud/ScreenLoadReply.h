#pragma once
// The two closures of a load a screen waits for under its progress HUD: each runs only while the
// screen lives and hides the HUD first. `reply` then hands the screen and the request's own
// arguments to the handler; `failure` lays the failed view over the screen's area, and its
// "重新加载" runs the screen's load again. Requests pass them where they take their reply and
// failure callbacks.

#include <functional>
#include <utility>

#include "platform/uikit/controllers/UIViewController.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"

namespace ScreenLoadReply {

// `handle(screen, args...)`.
template <class Screen, class Handler> auto reply(const Ref<Screen>& screen, Handler handle) {
    return [weak = Weak<Screen>(screen), handle = std::move(handle)](auto&&... args) {
        auto me = weak.lock();
        if (!me) return;
        CustomProgressHUD::hideViewForView(me->view());
        handle(me, std::forward<decltype(args)>(args)...);
    };
}

// `area(screen)`: where the failed view goes, read when the failure comes.
template <class Screen>
auto failure(const Ref<Screen>& screen, std::function<CGRect(const Ref<Screen>&)> area, void (Screen::*load)()) {
    return [weak = Weak<Screen>(screen), area = std::move(area), load](auto&&...) {
        auto me = weak.lock();
        if (!me) return;
        CustomProgressHUD::hideViewForView(me->view());
        auto failed = LoadFailedView::showFailedViewAddedTo(me->view(), area(me));
        if (!failed) return;
        failed->reloadBlock = [weak, load] {
            if (auto page = weak.lock()) (page.get()->*load)();
        };
    };
}

}  // namespace ScreenLoadReply
