#pragma once
// Appearance proxies: settings recorded for a class of view and applied to each of its
// instances (subclasses included) when it first enters a window, before it shows — in the
// order they were recorded. An instance's own later settings win.

#include <functional>
#include <typeinfo>

class UIView;

class UIAppearance {
public:
    // [[T appearance] setX:…] — `setter` runs on every T entering a window from now on.
    template <class T> static void configure(std::function<void(T&)> setter) {
        add([setter = std::move(setter)](UIView& v) {
            if (auto t = dynamic_cast<T*>(&v)) setter(*t);
        });
    }
    // Applies the recorded settings to a view once (the window entry calls this).
    static void applyTo(UIView& view);
    static void reset();

private:
    static void add(std::function<void(UIView&)> setter);
};
