#pragma once
// The main run loop: FIFO tasks posted from any thread, timers by due time on the platform
// clock, and run-loop modes. A timer fires only while the loop runs in one of its modes;
// main-queue tasks run in every mode.

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSObject.h"

inline constexpr const char* NSDefaultRunLoopMode = "kCFRunLoopDefaultMode";
inline constexpr const char* NSRunLoopCommonModes = "kCFRunLoopCommonModes";
inline constexpr const char* UITrackingRunLoopMode = "UITrackingRunLoopMode";

class NSRunLoop;

class NSTimer : public NSObject {
public:
    using Block = std::function<void(const Ref<NSTimer>&)>;

    NSTimer(double interval, bool repeats, Block block);

    // Made and added to the current run loop in the default mode; the first tick comes one
    // interval after creation.
    static Ref<NSTimer> scheduledTimerWithTimeInterval(double interval, bool repeats, Block block);
    // Target/action form; the timer keeps its target, as the platform's does.
    template <class T> static Ref<NSTimer> scheduledTimerWithTimeInterval(double interval, const Ref<T>& target,
                                                                          void (T::*action)(const Ref<NSTimer>&), bool repeats) {
        return scheduledTimerWithTimeInterval(interval, repeats,
                                              [target, action](const Ref<NSTimer>& t) { ((*target).*action)(t); });
    }
    // Made but not scheduled: add it with NSRunLoop::addTimer.
    static Ref<NSTimer> timerWithTimeInterval(double interval, bool repeats, Block block);

    void invalidate();
    bool isValid() const;
    // Fires now (the repeating schedule is left as it is; a one-shot timer is invalidated).
    void fire();
    NSDate fireDate() const;
    // Moving the fire date to the distant future pauses a timer; back to now resumes it.
    void setFireDate(NSDate date);
    double timeInterval() const { return interval_; }
    bool repeats() const { return repeats_; }
    // A timer that only looks for news (a status poll): its ticks are not work that may change
    // the screen, so a display stays idle through them. What a tick finds it posts to the loop
    // as a task, which is.
    bool pollsOnly = false;
    // The timer's name in the main loop's stall record (a delayed perform: its target's class
    // and selector); without one its block's type names it.
    std::string recordName;

private:
    friend class NSRunLoop;
    double interval_;
    bool repeats_;
    Block block_;
    double fireTime_ = 0;
    bool valid_ = true;
    uint64_t order_ = 0;
    std::set<std::string> modes_;
    Weak<NSRunLoop> loop_;
};

class NSRunLoop : public NSObject {
public:
    // The loop of the thread that runs the application; it lives for the whole process.
    static Ref<NSRunLoop> mainRunLoop();
    // The main loop on the main thread, a thread-local loop elsewhere.
    static Ref<NSRunLoop> currentRunLoop();

    // Posts a task, from any thread; tasks run in order in every mode.
    void perform(std::function<void()> task);
    void addTimer(const Ref<NSTimer>& timer, const std::string& mode);

    // The mode the loop currently runs in (default when not inside a run call).
    std::string currentMode() const;

    // Runs ready tasks and due timers once, waiting at most `maxWait` real seconds for work
    // on the real clock (no waiting on the manual clock). Returns whether anything ran.
    bool runOnce(double maxWait = 0, const std::string& mode = NSDefaultRunLoopMode);
    // Runs in `mode` until `date` (real clock) or stop().
    void runMode(const std::string& mode, NSDate beforeDate);
    void run();
    void stop();

    // Manual clock: runs what is ready now, again and again, until nothing is left.
    void runUntilIdle();
    // Manual clock: moves time forward by `seconds`, firing timers in due order, each with
    // the clock standing at its own due time, and running the tasks they post.
    void advance(double seconds);
    // Enters a mode for the code that follows (the tracking mode while a finger drags),
    // until popMode(); nested entries stack.
    void pushMode(const std::string& mode);
    void popMode();

    // Earliest due time among the valid timers that can fire in `mode`.
    std::optional<double> nextFireTime(const std::string& mode) const;
    size_t pendingTaskCount() const;
    size_t timerCount() const;
    // Grows by one for every task run and every timer fired (a polling one excepted): what may
    // have changed the screen. A display redraws when it moved, so a loop with nothing to do draws nothing.
    uint64_t activityCount() const;

    // The loop side of NSObject::performSelector / cancelPreviousPerformRequestsWithTarget.
    void addDelayedPerform(const Ref<NSObject>& target, const std::string& selector, double delay, std::function<void()> action);
    void cancelDelayedPerforms(const NSObject* target, const std::string* selector);

    // An outside event loop turned by this one (a library's own main context), so its
    // callbacks run on this thread. `poll` dispatches what is ready, waiting at most the given
    // real seconds, and answers whether anything ran. Sources stay across reset(). A source that
    // does not `wait` (it only looks whether it has work) is given no share of the wait. `due`
    // answers in how many real seconds the source has work of its own (a deferred frame), or
    // infinity: the loop's wait ends then, so no source needs the loop to wake in slices.
    using Source = std::function<bool(double maxWait)>;
    using SourceDue = std::function<double()>;
    int addSource(Source poll, bool waits = true, SourceDue due = nullptr);
    void removeSource(int id);
    // Turns readable when work is posted to the loop (a task, a timer, stop()): a source that
    // waits on descriptors of its own adds this one, so posted work never waits for the
    // source's time-out. The loop clears it; a source only watches it.
    int wakeDescriptor() const;

    // Drops every task and timer (between tests).
    void reset();

    struct State;
    NSRunLoop();
    ~NSRunLoop() override;

private:
    friend class NSTimer;
    bool fireDueTimers(const std::string& mode, double now);
    bool drainTasks();
    bool pollSources(double maxWait);
    void waitOnSources(double wait);
    double sourcesDue() const;
    std::unique_ptr<State> state_;
};

class NSThread {
public:
    static bool isMainThread();
    // Marks the calling thread as the main thread (the application's entry does this).
    static void markMainThread();
};
