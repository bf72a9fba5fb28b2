/*
 * Times stretches of main-thread work, counts them, and keeps details of the long ones for a text
 * report. beginTurn pushes an entry on a stack, beginWork and endWork fill it with pieces of work,
 * and idle or endTurn closes the stretch and passes it to finishTurn, which updates the totals.
 * The stack needs no lock because the code that touches it first checks for the main thread; the
 * totals, step and screen namer can be used from other threads under one mutex. Begin and end
 * calls must pair up and nest.
 */
#include "platform/foundation/threads/RunLoopStallRecord.h"

#include <cxxabi.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/foundation/storage/Settings.h"
#include "platform/foundation/threads/NSRunLoop.h"

namespace {

using StallKind = RunLoopStallRecord::Kind;

struct StallDoneWork {
    StallKind kind;
    const std::type_info* type;
    std::string name;
    double seconds;
};

struct StallRunningWork {
    StallKind kind;
    // Only the pointer is kept, as a type_info lives as long as the program; turning it into text
    // waits until a turn proves long.
    const std::type_info* type;
    std::string name;
    double start;
};

// A turn being timed; a nested one (a task that turns the loop) closes its parent's stretch and
// the parent starts a new one when it ends.
struct StallOpenTurn {
    double start = 0;
    std::vector<StallDoneWork> done;  // the longest kWorkKept
    std::optional<StallRunningWork> running;
    // Set while a Pause is open on this turn, and used to measure how much time to leave out.
    std::optional<double> pausedAt;
    // Set once the stretch has been closed for waiting, so endTurn does not close it a second
    // time.
    bool idle = false;
};

struct StallState {
    // Guards counts, longTurns, step and screenNamer.
    std::mutex mutex;
    RunLoopStallRecord::Counts counts;
    std::vector<RunLoopStallRecord::Turn> longTurns;
    std::string step;
    std::function<std::string()> screenNamer;
    // Touched on the main thread only.
    std::vector<StallOpenTurn> open;
    // True while the screen namer runs, so a long turn that ends inside it does not call the namer
    // again.
    bool naming = false;
};

StallState& stallState() {
    static auto* r = new StallState;  // lives to the end: a turn may end after static destruction began
    return *r;
}

double stallClock() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

std::string stallWorkName(const std::type_info* type) {
    if (!type) return "(unnamed)";
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter; if it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && text ? text.get() : type->name();
    constexpr size_t kLongest = 200;
    if (name.size() > kLongest) name = name.substr(0, kLongest) + "…";
    return name;
}

const char* stallKindName(StallKind kind) {
    switch (kind) {
        case StallKind::task: return "task";
        case StallKind::timer: return "timer";
        case StallKind::source: return "source";
        case StallKind::event: return "event";
    }
    return "work";
}

// The cheap flag comes first, so with the record off the thread is not looked up.
bool recordsThisThread() { return RunLoopStallRecord::enabled() && NSThread::isMainThread(); }

// Keeps `done` sorted longest first and capped at kWorkKept. With 30, 20 and 10 ms kept, a 25 ms
// piece goes in second and the 10 ms one drops out; a 5 ms piece is refused.
void keepLongest(std::vector<StallDoneWork>& done, StallDoneWork work) {
    auto at = std::find_if(done.begin(), done.end(), [&](const StallDoneWork& d) { return d.seconds < work.seconds; });
    if (at == done.end() && done.size() >= RunLoopStallRecord::kWorkKept) return;
    done.insert(at, std::move(work));
    if (done.size() > RunLoopStallRecord::kWorkKept) done.pop_back();
}

void finishTurn(double seconds, std::vector<StallDoneWork> work) {
    StallState& r = stallState();
    bool isLong = seconds > RunLoopStallRecord::kLongTurn;
    RunLoopStallRecord::Turn turn;
    if (isLong) {
        turn.seconds = seconds;
        for (auto& w : work) turn.work.push_back({w.kind, w.name.empty() ? stallWorkName(w.type) : w.name, w.seconds});
        std::function<std::string()> namer;
        {
            // Step and namer are copied under the lock, but the namer is called after its release:
            // the mutex is not recursive, so a namer that came back into this record would
            // deadlock.
            std::lock_guard lock(r.mutex);
            turn.step = r.step;
            namer = r.screenNamer;
        }
        // The namer looks at views; what it does is no turn of its own.
        if (namer && !r.naming) {
            r.naming = true;
            turn.screen = namer();
            r.naming = false;
        }
    }
    std::lock_guard lock(r.mutex);
    ++r.counts.turns;
    // The limits are strict and independent: a 20 ms turn raises only turns and overFrame, a 60 ms
    // turn raises overLong as well.
    if (seconds > RunLoopStallRecord::kFrame) ++r.counts.overFrame;
    r.counts.longest = std::max(r.counts.longest, seconds);
    if (!isLong) return;
    ++r.counts.overLong;
    // Once the list is full, further long turns lose their details but still reach the counts and
    // `longest`.
    if (r.longTurns.size() < RunLoopStallRecord::kLongTurnsKept) r.longTurns.push_back(std::move(turn));
}

// Ends the top turn's stretch at `t`: counted when any work ran in it.
void closeStretch(StallOpenTurn& turn, double t) {
    auto work = std::move(turn.done);
    turn.done.clear();
    // Work still running is credited up to `t` but stays in `running`, so it can go on after a
    // nested turn. A task that runs 40 ms, turns the loop, then runs 10 ms more gives its parent
    // stretches of 40 and 10 ms.
    if (turn.running) keepLongest(work, {turn.running->kind, turn.running->type, turn.running->name, t - turn.running->start});
    if (work.empty()) return;
    finishTurn(t - turn.start, std::move(work));
}

// Moves every start mark to `t`, so the nested turn's time is not charged to the parent. An open
// pause moves too: if the nested turn ends at 50 ms and the pause at 60 ms, only 10 ms are taken
// off.
void reopenStretch(StallOpenTurn& turn, double t) {
    turn.start = t;
    if (turn.running) turn.running->start = t;
    if (turn.pausedAt) turn.pausedAt = t;
}

}  // namespace

void RunLoopStallRecord::setEnabled(bool on) {
    StallState& r = stallState();
    {
        std::lock_guard lock(r.mutex);
        r.counts = {};
        r.longTurns.clear();
    }
    // The stack belongs to the main thread, so a call from elsewhere leaves it alone. After
    // clearing, the end calls of turns already under way find it empty and return.
    if (NSThread::isMainThread()) r.open.clear();
    on_.store(on, std::memory_order_relaxed);
}

std::string RunLoopStallRecord::enableFromSettings() {
    std::string file = Settings::shared()->string("runloop.stallRecord");
    // An empty setting does not switch off a record that was enabled some other way.
    if (!file.empty()) setEnabled(true);
    return file;
}

void RunLoopStallRecord::setStep(std::string step) {
    if (!enabled()) return;
    std::lock_guard lock(stallState().mutex);
    stallState().step = std::move(step);
}

void RunLoopStallRecord::setScreenNamer(std::function<std::string()> namer) {
    // Stored even while the record is off, unlike the step, so the namer can be set before
    // enabling.
    std::lock_guard lock(stallState().mutex);
    stallState().screenNamer = std::move(namer);
}

RunLoopStallRecord::Counts RunLoopStallRecord::counts() {
    std::lock_guard lock(stallState().mutex);
    return stallState().counts;
}

std::vector<RunLoopStallRecord::Turn> RunLoopStallRecord::longTurns() {
    std::lock_guard lock(stallState().mutex);
    return stallState().longTurns;
}

std::string RunLoopStallRecord::report(size_t count) {
    Counts c = counts();
    auto turns = longTurns();
    // Sorts a copy; the stable sort leaves equally long turns in the order they ended.
    std::stable_sort(turns.begin(), turns.end(), [](const Turn& a, const Turn& b) { return a.seconds > b.seconds; });
    if (turns.size() > count) turns.resize(count);
    char line[256];
    // Guards against dividing by zero before the first turn; 3 of 200 turns over a frame gives
    // 1.50%.
    double share = c.turns ? 100.0 * double(c.overFrame) / double(c.turns) : 0;
    std::snprintf(line, sizeof line, "main-thread turns %llu, over 16.7 ms %llu (%.2f%%), over 50 ms %llu, longest %.1f ms\n",
                  static_cast<unsigned long long>(c.turns), static_cast<unsigned long long>(c.overFrame), share,
                  static_cast<unsigned long long>(c.overLong), c.longest * 1000);
    std::string text = line;
    for (const auto& turn : turns) {
        std::snprintf(line, sizeof line, "%8.1f ms", turn.seconds * 1000);
        text += line;
        // Step, screen and work names are appended as strings, so the 256-byte buffer cannot cut
        // them short.
        text += "  step: " + (turn.step.empty() ? std::string("-") : turn.step);
        text += "  screen: " + (turn.screen.empty() ? std::string("-") : turn.screen) + "\n";
        for (const auto& w : turn.work) {
            std::snprintf(line, sizeof line, "           %8.1f ms %s ", w.seconds * 1000, stallKindName(w.kind));
            text += line + w.name + "\n";
        }
    }
    return text;
}

void RunLoopStallRecord::beginTurn() {
    if (!recordsThisThread()) return;
    auto& open = stallState().open;
    double t = stallClock();
    // The parent closes at the same `t` at which the nested turn starts, so no time falls between
    // them or counts twice. An idle parent has closed already.
    if (!open.empty() && !open.back().idle) closeStretch(open.back(), t);
    open.push_back(StallOpenTurn{t, {}, std::nullopt, std::nullopt, false});
}

void RunLoopStallRecord::idle() {
    if (!recordsThisThread()) return;
    auto& open = stallState().open;
    if (open.empty() || open.back().idle) return;
    closeStretch(open.back(), stallClock());
    open.back().idle = true;
}

void RunLoopStallRecord::endTurn() {
    if (!recordsThisThread()) return;
    auto& open = stallState().open;
    // Empty when recording was switched on in the middle of a turn, whose begin was therefore not
    // seen.
    if (open.empty()) return;
    double t = stallClock();
    if (!open.back().idle) closeStretch(open.back(), t);
    open.pop_back();
    if (!open.empty()) reopenStretch(open.back(), t);
}

void RunLoopStallRecord::beginWork(Kind kind, const std::type_info* type, const std::string* name) {
    if (!recordsThisThread()) return;
    auto& open = stallState().open;
    if (open.empty() || open.back().idle) return;
    open.back().running = StallRunningWork{kind, type, name ? *name : std::string(), stallClock()};
}

void RunLoopStallRecord::endWork() {
    if (!recordsThisThread()) return;
    auto& open = stallState().open;
    if (open.empty() || !open.back().running) return;
    auto& turn = open.back();
    auto work = std::move(*turn.running);
    turn.running.reset();
    keepLongest(turn.done, {work.kind, work.type, std::move(work.name), stallClock() - work.start});
}

void RunLoopStallRecord::dropWork() {
    // Nothing goes into `done`, so a stretch holding only dropped work is not counted as a turn.
    if (!recordsThisThread()) return;
    auto& open = stallState().open;
    if (!open.empty()) open.back().running.reset();
}

void RunLoopStallRecord::recordWaitingPoll(double processorSeconds, const std::type_info* type) {
    if (!recordsThisThread()) return;
    // Bypasses the stack and counts as a turn by itself: a poll that slept 30 ms and computed for
    // 2 ms is a 2 ms turn.
    finishTurn(processorSeconds, {{StallKind::source, type, "", processorSeconds}});
}

double RunLoopStallRecord::threadProcessorTime() {
    timespec ts{};
    // This clock stands still while the thread sleeps, so the difference of two readings leaves
    // out waiting.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// `open_` remembers whether this scope began a turn, so a scope made while recording was off ends
// nothing, even if recording has been switched on since.
RunLoopStallRecord::EventScope::EventScope(std::string name) : open_(recordsThisThread()) {
    if (!open_) return;
    beginTurn();
    beginWork(Kind::event, nullptr, &name);
}

RunLoopStallRecord::EventScope::~EventScope() {
    if (!open_) return;
    // The work must end first, so that its time is in `done` when endTurn closes the stretch.
    endWork();
    endTurn();
}

RunLoopStallRecord::Pause::Pause() : open_(recordsThisThread()) {
    if (!open_) return;
    auto& open = stallState().open;
    // Only the outermost of nested pauses measures; an inner one clears its flag, so the same time
    // is not taken off twice.
    if (!open.empty() && !open.back().idle && !open.back().pausedAt) open.back().pausedAt = stallClock();
    else open_ = false;
}

RunLoopStallRecord::Pause::~Pause() {
    if (!open_) return;
    auto& open = stallState().open;
    if (open.empty() || !open.back().pausedAt) return;
    double left = stallClock() - *open.back().pausedAt;
    open.back().pausedAt.reset();
    // Moving the starts forward removes the pause: a turn begun at 0, paused from 20 to 70 ms and
    // ended at 90 ms counts as 40 ms, which is not long.
    open.back().start += left;
    if (open.back().running) open.back().running->start += left;
}
