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

#include <memory>
#include <type_traits>

#include "ui/base/ScreenRegistry.h"

template <class... Args> class ScreenKey {
public:
    using Maker = ScreenRegistry::Maker<Args...>;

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
    // The same, cast to the class the caller expects (nil when it is not one).
    template <class T> Ref<T> makeAs(Args... args) const { return std::dynamic_pointer_cast<T>(make(std::move(args)...)); }
    // Whether a maker of exactly this key's types is registered.
    bool registered() const { return ScreenRegistry::takes<Args...>(name); }
};

// A key without its types, for the lists that enumerate every key (the census, the driver).
struct ScreenKeyInfo {
    const char* name;
    const char* owner;
    bool built;
    bool takesNothing;                                // the key has no arguments
    bool (*registered)(const ScreenKeyInfo&);         // a maker of exactly the key's types is registered
    Ref<UIViewController> (*makeWithoutArguments)(const ScreenKeyInfo&);  // nil unless takesNothing
    Ref<UIViewController> (*makeWithNumber)(const ScreenKeyInfo&, long);  // nil unless the key takes one integer

    template <class... Args> static constexpr ScreenKeyInfo of(const ScreenKey<Args...>& key) {
        ScreenKeyInfo info{key.name, key.owner, key.built, sizeof...(Args) == 0,
                           [](const ScreenKeyInfo& i) { return ScreenKey<Args...>(i.name, i.owner, i.built).registered(); },
                           nullptr, nullptr};
        if constexpr (sizeof...(Args) == 0)
            info.makeWithoutArguments = [](const ScreenKeyInfo& i) { return ScreenKey<>(i.name, i.owner, i.built).make(); };
        if constexpr (sizeof...(Args) == 1 && (std::is_integral_v<Args> && ...) && !(std::is_same_v<Args, bool> || ...))
            info.makeWithNumber = [](const ScreenKeyInfo& i, long number) {
                return ScreenKey<Args...>(i.name, i.owner, i.built).make(Args(number)...);
            };
        return info;
    }
};
