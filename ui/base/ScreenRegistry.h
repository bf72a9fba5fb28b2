#pragma once
// One registry of screen makers, so a screen can be opened from a library that must not include
// the screen's own: the library that owns a screen registers its maker at start-up, a caller
// makes it with the arguments the screen takes. Both go through the screen's typed key
// (ui/base/ScreenKey.h, the keys in ui/base/ScreenKeys.h), so a maker or a call of other argument
// types does not compile; the by-name reads here serve the census of the registrations.
//
// A missing maker is logged and makes nothing.

#include <any>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/controllers/UIViewController.h"

template <class... Args> class ScreenKey;

class ScreenRegistry {
public:
    template <class... Args> using Maker = std::function<Ref<UIViewController>(Args...)>;

    static void unregisterMaker(const std::string& name);
    static bool hasMaker(const std::string& name);
    // Whether the maker of that name takes exactly these argument types.
    template <class... Args> static bool takes(const std::string& name) {
        std::any found = instance()->get(name);
        return found.has_value() && std::any_cast<Maker<Args...>>(&found) != nullptr;
    }
    // Every name a maker is registered under, in name order.
    static std::vector<std::string> registeredNames();

private:
    template <class... Args> friend class ScreenKey;

    // Replaces any maker of that name. Makers live until the singletons are reset.
    template <class... Args> static void registerMaker(const std::string& name, Maker<Args...> maker) {
        instance()->put(name, std::any(std::move(maker)));
    }
    // The screen, or nil (logged) when no maker of this name takes these arguments. `built` says
    // whether the screen's owner has landed: an unbuilt screen is told apart in the log.
    template <class... Args> static Ref<UIViewController> makeScreen(const std::string& name, bool built, Args... args) {
        std::any found = instance()->get(name);
        if (!found.has_value()) return missing(name, built ? "no maker registered" : "not built yet");
        const auto* maker = std::any_cast<Maker<Args...>>(&found);
        if (!maker) return missing(name, "the maker takes other arguments");
        if (!*maker) return missing(name, "the maker is empty");
        return (*maker)(std::move(args)...);
    }

    static Ref<ScreenRegistry> instance();
    static Ref<UIViewController> missing(const std::string& name, const char* why);
    void put(const std::string& name, std::any maker);
    std::any get(const std::string& name) const;

    mutable std::mutex lock_;  // makers may be registered from any thread
    std::map<std::string, std::any> makers_;
};
