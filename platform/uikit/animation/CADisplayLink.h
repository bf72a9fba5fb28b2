#pragma once
// Calls its target on every frame (60 a second on the platform clock) while added to a run
// loop and not paused; the target is held weakly.

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/controls/UITargetAction.h"

class CADisplayLink : public NSObject {
public:
    static constexpr double kFrameInterval = 1.0 / 60;

    template <class T> static Ref<CADisplayLink> displayLinkWithTarget(const Ref<T>& target, void (T::*action)()) {
        auto link = make<CADisplayLink>();
        link->action_ = UITargetAction::make(target, action);
        return link;
    }
    template <class T, class S>
    static Ref<CADisplayLink> displayLinkWithTarget(const Ref<T>& target, void (T::*action)(const Ref<S>&)) {
        auto link = make<CADisplayLink>();
        link->action_ = UITargetAction::make(target, action);
        return link;
    }

    void addToRunLoop(const Ref<NSRunLoop>& loop, const std::string& mode);
    void removeFromRunLoop(const Ref<NSRunLoop>& loop, const std::string& mode);
    void invalidate();
    bool paused = false;
    long frameInterval = 1;             // frames between calls
    long preferredFramesPerSecond = 0;  // 0: every frame
    double timestamp() const { return timestamp_; }
    double duration() const { return kFrameInterval; }
    ~CADisplayLink() override;

private:
    void tick();
    UITargetAction action_;
    Ref<NSTimer> timer_;
    double timestamp_ = 0;
    long frames_ = 0;
};
