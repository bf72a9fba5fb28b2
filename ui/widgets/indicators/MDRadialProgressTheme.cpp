/*
 * Creates themes and reports thickness changes to observers. Owners are held weakly; entries whose
 * owner has gone are skipped and then purged on the next set.
 */
#include "ui/widgets/indicators/MDRadialProgressTheme.h"

#include <algorithm>

Ref<MDRadialProgressTheme> MDRadialProgressTheme::themeWithName(const std::string&) { return make<MDRadialProgressTheme>(); }

Ref<MDRadialProgressTheme> MDRadialProgressTheme::standardTheme() { return themeWithName("standard"); }

void MDRadialProgressTheme::setThickness(double thickness) {
    thickness_ = thickness;
    // Loops over a copy, since a callback that adds or removes observers would invalidate the
    // iteration.
    auto observers = observers_;
    for (auto& o : observers)
        if (!o.owner.expired()) o.fn();
    std::erase_if(observers_, [](const Observer& o) { return o.owner.expired(); });
}

void MDRadialProgressTheme::observeThickness(const Ref<NSObject>& owner, std::function<void()> fn) {
    if (owner && fn) observers_.push_back({owner, owner.get(), std::move(fn)});
}

void MDRadialProgressTheme::removeThicknessObserver(const NSObject* owner) {
    // Compares addresses without dereferencing them, so it also works for an owner that has
    // already expired.
    std::erase_if(observers_, [owner](const Observer& o) { return o.ownerId == owner; });
}
