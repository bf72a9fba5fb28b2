#pragma once
// One registry of screen makers, so a screen can be opened by its class name from a library
// that must not include the screen's own: the library that owns a screen registers its maker
// at start-up, a caller makes it by name with the arguments the screen takes. A missing maker,
// or one that takes other arguments, is logged and makes nothing.
//
//   ScreenRegistry::registerMaker<long>("personalCustomizationViewController",
//       [](long type) { auto page = make<personalCustomizationViewController>(); page->type = type; return page; });
//   auto page = ScreenRegistry::makeScreen<long>("personalCustomizationViewController", 0);
//
// Argument types must match exactly (a maker of std::string is not found for a const char*),
// so callers name them, as above.

#include <any>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <type_traits>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/UIViewController.h"

class ScreenRegistry {
public:
    template <class... Args> using Maker = std::function<Ref<UIViewController>(Args...)>;

    // Replaces any maker of that name. Makers live until the singletons are reset.
    // The maker's argument types are named, never deduced: they are the key a caller must match.
    template <class... Args>
    static void registerMaker(const std::string& name, std::type_identity_t<Maker<Args...>> maker) {
        instance()->put(name, std::any(Maker<Args...>(std::move(maker))));
    }
    static void unregisterMaker(const std::string& name);
    static bool hasMaker(const std::string& name);

    // The screen, or nil (logged) when no maker of this name takes these arguments.
    template <class... Args> static Ref<UIViewController> makeScreen(const std::string& name, Args... args) {
        std::any found = instance()->get(name);
        if (!found.has_value()) return missing(name, "no maker registered");
        const auto* maker = std::any_cast<Maker<Args...>>(&found);
        if (!maker) return missing(name, "the maker takes other arguments");
        if (!*maker) return missing(name, "the maker is empty");
        return (*maker)(std::move(args)...);
    }
    // The same, cast to the class the caller expects (nil when it is not one).
    template <class T, class... Args> static Ref<T> makeScreenAs(const std::string& name, Args... args) {
        return std::dynamic_pointer_cast<T>(makeScreen<Args...>(name, std::move(args)...));
    }

private:
    static Ref<ScreenRegistry> instance();
    static Ref<UIViewController> missing(const std::string& name, const char* why);
    void put(const std::string& name, std::any maker);
    std::any get(const std::string& name) const;

    mutable std::mutex lock_;  // makers may be registered from any thread
    std::map<std::string, std::any> makers_;
};
