#pragma once
// A screen maker for tests of callers: registered through a screen's key, so it takes the real
// argument types, it keeps the arguments of every call and makes a plain base screen titled
// with the key's name, so a test sees what was asked for and where the screen went without the
// screen's own library.
//
//   RecordingScreenMaker chat(kChatViewController);

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ui/base/screens/BaseViewController.h"
#include "ui/base/ScreenKeys.h"

template <class... Args> class RecordingScreenMaker {
public:
    explicit RecordingScreenMaker(const ScreenKey<Args...>& key) : state_(std::make_shared<State>()) {
        auto state = state_;
        state->name = key.name;
        key.registerMaker([state](Args... args) -> Ref<UIViewController> {
            state->calls.emplace_back(args...);
            auto screen = make<BaseViewController>();
            screen->UIViewController::setTitle(state->name);
            state->made.push_back(screen);
            return screen;
        });
    }

    const std::vector<std::tuple<Args...>>& calls() const { return state_->calls; }
    // The screens made, oldest first.
    const std::vector<Ref<BaseViewController>>& made() const { return state_->made; }

private:
    struct State {
        std::string name;
        std::vector<std::tuple<Args...>> calls;
        std::vector<Ref<BaseViewController>> made;
    };
    std::shared_ptr<State> state_;
};
