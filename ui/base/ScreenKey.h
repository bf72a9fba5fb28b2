#pragma once
// The typed key of a screen that other libraries open: its class name, the folder that owns
// it, whether that owner has landed, and the argument types its one maker takes. The owner
// registers the maker through the key and callers make the screen through it, so neither can
// use another argument list:
//
//   kSelectCityViewController.registerMaker([](Weak<UIViewController> parent) -> Ref<UIViewController> { ... });
//   pushScreen(kSelectCityViewController.make(self<HomeViewController>()));
//
// Every key is declared once in ui/base/ScreenKeys.h; a screen not built yet logs and shows
// nothing when it is asked for.
//
// A key's last argument may be the fields its openers set on the screen (a delegate, a first
// text): a struct for which kOpenerFields is specialised true, next to its definition (so no
// type needs to be complete to tell). The maker always receives it; an opener that sets none of
// its fields leaves it out.

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "ui/base/ScreenRegistry.h"

// Whether T is a struct of the fields openers set, which a call may leave out.
template <class T> inline constexpr bool kOpenerFields = false;

namespace detail {
template <class... Args> struct LastScreenArgument { using type = void; };
template <class First, class... Rest> struct LastScreenArgument<First, Rest...> {
    using type = std::tuple_element_t<sizeof...(Rest), std::tuple<First, Rest...>>;
};
}  // namespace detail

template <class... Args> class ScreenKey {
public:
    using Maker = ScreenRegistry::Maker<Args...>;
    using Last = typename detail::LastScreenArgument<Args...>::type;
    // Whether the last argument is the openers' fields, which a call may leave out.
    static constexpr bool kTakesOpenerFields = kOpenerFields<Last>;
    // The arguments every call gives.
    static constexpr std::size_t kRequiredArguments = sizeof...(Args) - (kTakesOpenerFields ? 1 : 0);

    const char* name;
    const char* owner;  // the folder that builds the screen and registers its maker
    bool built;         // false until the owner lands: then it has no maker

    constexpr ScreenKey(const char* name, const char* owner, bool built) : name(name), owner(owner), built(built) {}

    // Replaces any maker of this key. Makers live until the singletons are reset.
    void registerMaker(std::type_identity_t<Maker> maker) const {
        ScreenRegistry::registerMaker<Args...>(name, std::move(maker));
    }
    // The screen, or nil (logged) when no maker is registered.
    Ref<UIViewController> make(Args... args) const {
        return ScreenRegistry::makeScreen<Args...>(name, built, std::move(args)...);
    }
    // The same with the openers' fields left as they start.
    template <class... Given>
    requires(kTakesOpenerFields && sizeof...(Given) == kRequiredArguments) Ref<UIViewController> make(Given&&... given)
    const { return make(std::forward<Given>(given)..., Last{}); }
    // The same, cast to the class the caller expects (nil when it is not one).
    template <class T> Ref<T> makeAs(Args... args) const { return std::dynamic_pointer_cast<T>(make(std::move(args)...)); }
    template <class T, class... Given>
    requires(kTakesOpenerFields && sizeof...(Given) == kRequiredArguments) Ref<T> makeAs(Given&&... given)
    const { return std::dynamic_pointer_cast<T>(make(std::forward<Given>(given)...)); }
    // Whether a maker of exactly this key's types is registered.
    bool registered() const { return ScreenRegistry::takes<Args...>(name); }
};

// A key without its types, for the lists that enumerate every key (the census, the driver).
struct ScreenKeyInfo {
    const char* name;
    const char* owner;
    bool built;
    bool takesNothing;                                                    // the key has no arguments
    bool (*registered)(const ScreenKeyInfo&);                             // a maker of exactly the key's types is registered
    Ref<UIViewController> (*makeWithoutArguments)(const ScreenKeyInfo&);  // nil unless takesNothing
    Ref<UIViewController> (*makeWithNumber)(const ScreenKeyInfo&, long);  // nil unless the key takes one integer

    template <class... Args> static constexpr ScreenKeyInfo of(const ScreenKey<Args...>& key) {
        using Key = ScreenKey<Args...>;
        ScreenKeyInfo info{key.name,
                           key.owner,
                           key.built,
                           Key::kRequiredArguments == 0,
                           [](const ScreenKeyInfo& i) { return Key(i.name, i.owner, i.built).registered(); },
                           nullptr,
                           nullptr};
        if constexpr (Key::kRequiredArguments == 0)
            info.makeWithoutArguments = [](const ScreenKeyInfo& i) { return Key(i.name, i.owner, i.built).make(); };
        using First = std::tuple_element_t<0, std::tuple<Args..., void>>;
        if constexpr (Key::kRequiredArguments == 1 && std::is_integral_v<First> && !std::is_same_v<First, bool>)
            info.makeWithNumber = [](const ScreenKeyInfo& i, long number) {
                return Key(i.name, i.owner, i.built).make(First(number));
            };
        return info;
    }
};
