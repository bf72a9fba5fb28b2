#pragma once
// The main run loop's long turns: every stretch of main-thread work between two visits to the
// loop is a turn, and each one longer than 50 ms is kept with what ran in it (a task, a timer,
// a source, or work the loop did not start, such as a touch the driver delivers), named by the
// code that posted it, with the step and the screen of the moment. Off (the default) the loop
// pays one relaxed load per turn. Only the main thread's loop is recorded.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

class RunLoopStallRecord {
public:
    static constexpr double kLongTurn = 0.050;
    static constexpr double kFrame = 1.0 / 60;

    enum class Kind { task, timer, source, event };
    struct Work {
        Kind kind = Kind::task;
        std::string name;
        double seconds = 0;
    };
    struct Turn {
        double seconds = 0;
        std::string step, screen;
        std::vector<Work> work;  // the longest first, at most kWorkKept
    };
    struct Counts {
        uint64_t turns = 0, overFrame = 0, overLong = 0;
        double longest = 0;
    };
    static constexpr size_t kWorkKept = 3;
    // Turns over 50 ms kept in full; past it they are only counted.
    static constexpr size_t kLongTurnsKept = 2000;

    // Starts a fresh record (on) or drops it (off).
    static void setEnabled(bool on);
    static bool enabled() { return on_.load(std::memory_order_relaxed); }
    // The setting `runloop.stallRecord` names a file: the record is on, and report() goes there.
    // Answers the file, empty when the setting is off.
    static std::string enableFromSettings();

    // The step a driver is at ("line 12: tap \"搜索\""); kept with each long turn.
    static void setStep(std::string step);
    // Asked at the end of a long turn only: the screen shown then.
    static void setScreenNamer(std::function<std::string()> namer);

    static Counts counts();
    // Every turn over 50 ms kept, in the order they ended.
    static std::vector<Turn> longTurns();
    // The counts and the `count` longest turns with their work, as text.
    static std::string report(size_t count = 10);

    // Main-thread work that no loop turn started (a touch the driver sends): a turn of its own.
    class EventScope {
    public:
        explicit EventScope(std::string name);
        ~EventScope();
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

    private:
        bool open_;
    };
    // Time that is not the client's (the driver rendering a screenshot): left out of the turn it
    // falls in.
    class Pause {
    public:
        Pause();
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        bool open_;
    };

    // The loop's side (NSRunLoop.cpp): a turn and the work inside it. `type` names the work by
    // its callable's type (a lambda's type names the function it was written in); `name` wins
    // when given.
    static void beginTurn();
    // The turn's work is done and the loop waits: nothing from here to endTurn() counts.
    static void idle();
    static void endTurn();
    static void beginWork(Kind kind, const std::type_info* type, const std::string* name = nullptr);
    static void endWork();
    // The work begun was none (a source that found nothing to do).
    static void dropWork();
    // A waiting source's poll: its wait is no work, so only the thread's processor time in it counts.
    static void recordWaitingPoll(double processorSeconds, const std::type_info* type);
    // The calling thread's processor time, in seconds.
    static double threadProcessorTime();

private:
    static inline std::atomic<bool> on_{false};
};
