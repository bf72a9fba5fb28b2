#pragma once
// The engine's frame loop: the animations of every view by key, stepped at 60 frames a second
// by a timer on the main run loop while any runs.

#include <map>
#include <string>
#include <vector>

#include "platform/foundation/threads/NSRunLoop.h"
#include "ui/base/popups/SpringAnimation.h"

class SpringAnimator : public NSObject {
public:
    static Ref<SpringAnimator> shared();
    static constexpr double kFrameInterval = 1.0 / 60;

    void add(const Ref<UIView>& view, const Ref<SpringAnimation>& animation, const std::string& key);
    Ref<SpringAnimation> find(const Ref<UIView>& view, const std::string& key) const;
    void removeAll(const Ref<UIView>& view);
    ~SpringAnimator() override;

private:
    struct Entry {
        Weak<UIView> view;
        std::map<std::string, Ref<SpringAnimation>> animations;
    };
    void tick();
    static void stopped(const Ref<SpringAnimation>& animation, bool finished);
    std::map<const UIView*, Entry> entries_;
    Ref<NSTimer> timer_;
    double lastTick_ = 0;
};
