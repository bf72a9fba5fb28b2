#pragma once
// A screen maker for tests of callers: registered through a screen's key, so it takes the real
// argument types, it keeps the arguments of every call and makes a plain base screen titled
// with the key's name, so a test sees what was asked for and where the screen went without the
// screen's own library. The fields an opener may leave out (a delegate) are kept apart from
// the arguments every call gives.
//
//   RecordingScreenMaker chat(kChatViewController);

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ui/base/screens/BaseViewController.h"
#include "ui/base/ScreenKeys.h"

template <class... Args> class RecordingScreenMaker {
    using Key = ScreenKey<Args...>;
    template <size_t... I> static auto headOf(std::index_sequence<I...>)
        -> std::tuple<std::tuple_element_t<I, std::tuple<Args...>>...>;

public:
    // The arguments every call gives, in the key's order.
    using Call = decltype(headOf(std::make_index_sequence<Key::kRequiredArguments>()));

    explicit RecordingScreenMaker(const Key& key) : state_(std::make_shared<State>()) {
        auto state = state_;
        state->name = key.name;
        key.registerMaker([state](Args... args) -> Ref<UIViewController> {
            auto all = std::forward_as_tuple(args...);
            [&]<size_t... I>(std::index_sequence<I...>) { state->calls.emplace_back(std::get<I>(all)...); }
            (std::make_index_sequence<Key::kRequiredArguments>());
            if constexpr (Key::kTakesOpenerFields) state->fields.push_back(std::get<Key::kRequiredArguments>(all));
            auto screen = make<BaseViewController>();
            screen->UIViewController::setTitle(state->name);
            state->made.push_back(screen);
            return screen;
        });
    }

    const std::vector<Call>& calls() const { return state_->calls; }
    // The openers' fields of every call, when the key takes them.
    const auto& fields() const { return state_->fields; }
    // The screens made, oldest first.
    const std::vector<Ref<BaseViewController>>& made() const { return state_->made; }

private:
    struct NoFields {};
    using Fields = std::conditional_t<Key::kTakesOpenerFields, typename Key::Last, NoFields>;
    struct State {
        std::string name;
        std::vector<Call> calls;
        std::vector<Fields> fields;
        std::vector<Ref<BaseViewController>> made;
    };
    std::shared_ptr<State> state_;
};
