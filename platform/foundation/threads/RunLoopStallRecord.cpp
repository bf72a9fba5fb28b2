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

using Kind = RunLoopStallRecord::Kind;

struct DoneWork {
    Kind kind;
    const std::type_info* type;
    std::string name;
    double seconds;
};

struct RunningWork {
    Kind kind;
    const std::type_info* type;
    std::string name;
    double start;
};

// A turn being timed; a nested one (a task that turns the loop) closes its parent's stretch and
// the parent starts a new one when it ends.
struct OpenTurn {
    double start = 0;
    std::vector<DoneWork> done;  // the longest kWorkKept
    std::optional<RunningWork> running;
    std::optional<double> pausedAt;
    bool idle = false;
};

struct Record {
    std::mutex mutex;
    RunLoopStallRecord::Counts counts;
    std::vector<RunLoopStallRecord::Turn> longTurns;
    std::string step;
    std::function<std::string()> screenNamer;
    // Touched on the main thread only.
    std::vector<OpenTurn> open;
    bool naming = false;
};

Record& record() {
    static auto* r = new Record;  // lives to the end: a turn may end after static destruction began
    return *r;
}

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

std::string nameOf(const std::type_info* type) {
    if (!type) return "(unnamed)";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && text ? text.get() : type->name();
    constexpr size_t kLongest = 200;
    if (name.size() > kLongest) name = name.substr(0, kLongest) + "…";
    return name;
}

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::task: return "task";
        case Kind::timer: return "timer";
        case Kind::source: return "source";
        case Kind::event: return "event";
    }
    return "work";
}

bool onMainThread() { return RunLoopStallRecord::enabled() && NSThread::isMainThread(); }

void keep(std::vector<DoneWork>& done, DoneWork work) {
    auto at = std::find_if(done.begin(), done.end(), [&](const DoneWork& d) { return d.seconds < work.seconds; });
    if (at == done.end() && done.size() >= RunLoopStallRecord::kWorkKept) return;
    done.insert(at, std::move(work));
    if (done.size() > RunLoopStallRecord::kWorkKept) done.pop_back();
}

void finish(double seconds, std::vector<DoneWork> work) {
    Record& r = record();
    bool isLong = seconds > RunLoopStallRecord::kLongTurn;
    RunLoopStallRecord::Turn turn;
    if (isLong) {
        turn.seconds = seconds;
        for (auto& w : work) turn.work.push_back({w.kind, w.name.empty() ? nameOf(w.type) : w.name, w.seconds});
        std::function<std::string()> namer;
        {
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
    if (seconds > RunLoopStallRecord::kFrame) ++r.counts.overFrame;
    r.counts.longest = std::max(r.counts.longest, seconds);
    if (!isLong) return;
    ++r.counts.overLong;
    if (r.longTurns.size() < RunLoopStallRecord::kLongTurnsKept) r.longTurns.push_back(std::move(turn));
}

// Ends the top turn's stretch at `t`: counted when any work ran in it.
void closeStretch(OpenTurn& turn, double t) {
    auto work = std::move(turn.done);
    turn.done.clear();
    if (turn.running) keep(work, {turn.running->kind, turn.running->type, turn.running->name, t - turn.running->start});
    if (work.empty()) return;
    finish(t - turn.start, std::move(work));
}

void reopenStretch(OpenTurn& turn, double t) {
    turn.start = t;
    if (turn.running) turn.running->start = t;
    if (turn.pausedAt) turn.pausedAt = t;
}

}  // namespace

void RunLoopStallRecord::setEnabled(bool on) {
    Record& r = record();
    {
        std::lock_guard lock(r.mutex);
        r.counts = {};
        r.longTurns.clear();
    }
    if (NSThread::isMainThread()) r.open.clear();
    on_.store(on, std::memory_order_relaxed);
}


std::string RunLoopStallRecord::enableFromSettings() {
    std::string file = Settings::shared()->string("runloop.stallRecord");
    if (!file.empty()) setEnabled(true);
    return file;
}

void RunLoopStallRecord::setStep(std::string step) {
    if (!enabled()) return;
    std::lock_guard lock(record().mutex);
    record().step = std::move(step);
}

void RunLoopStallRecord::setScreenNamer(std::function<std::string()> namer) {
    std::lock_guard lock(record().mutex);
    record().screenNamer = std::move(namer);
}

RunLoopStallRecord::Counts RunLoopStallRecord::counts() {
    std::lock_guard lock(record().mutex);
    return record().counts;
}

std::vector<RunLoopStallRecord::Turn> RunLoopStallRecord::longTurns() {
    std::lock_guard lock(record().mutex);
    return record().longTurns;
}

std::string RunLoopStallRecord::report(size_t count) {
    Counts c = counts();
    auto turns = longTurns();
    std::stable_sort(turns.begin(), turns.end(), [](const Turn& a, const Turn& b) { return a.seconds > b.seconds; });
    if (turns.size() > count) turns.resize(count);
    char line[256];
    double share = c.turns ? 100.0 * double(c.overFrame) / double(c.turns) : 0;
    std::snprintf(line, sizeof line,
                  "main-thread turns %llu, over 16.7 ms %llu (%.2f%%), over 50 ms %llu, longest %.1f ms\n",
                  static_cast<unsigned long long>(c.turns), static_cast<unsigned long long>(c.overFrame), share,
                  static_cast<unsigned long long>(c.overLong), c.longest * 1000);
    std::string text = line;
    for (const auto& turn : turns) {
        std::snprintf(line, sizeof line, "%8.1f ms", turn.seconds * 1000);
        text += line;
        text += "  step: " + (turn.step.empty() ? std::string("-") : turn.step);
        text += "  screen: " + (turn.screen.empty() ? std::string("-") : turn.screen) + "\n";
        for (const auto& w : turn.work) {
            std::snprintf(line, sizeof line, "           %8.1f ms %s ", w.seconds * 1000, kindName(w.kind));
            text += line + w.name + "\n";
        }
    }
    return text;
}

void RunLoopStallRecord::beginTurn() {
    if (!onMainThread()) return;
    auto& open = record().open;
    double t = now();
    if (!open.empty() && !open.back().idle) closeStretch(open.back(), t);
    open.push_back(OpenTurn{t, {}, std::nullopt, std::nullopt, false});
}

void RunLoopStallRecord::idle() {
    if (!onMainThread()) return;
    auto& open = record().open;
    if (open.empty() || open.back().idle) return;
    closeStretch(open.back(), now());
    open.back().idle = true;
}

void RunLoopStallRecord::endTurn() {
    if (!onMainThread()) return;
    auto& open = record().open;
    if (open.empty()) return;
    double t = now();
    if (!open.back().idle) closeStretch(open.back(), t);
    open.pop_back();
    if (!open.empty()) reopenStretch(open.back(), t);
}

void RunLoopStallRecord::beginWork(Kind kind, const std::type_info* type, const std::string* name) {
    if (!onMainThread()) return;
    auto& open = record().open;
    if (open.empty() || open.back().idle) return;
    open.back().running = RunningWork{kind, type, name ? *name : std::string(), now()};
}

void RunLoopStallRecord::endWork() {
    if (!onMainThread()) return;
    auto& open = record().open;
    if (open.empty() || !open.back().running) return;
    auto& turn = open.back();
    auto work = std::move(*turn.running);
    turn.running.reset();
    keep(turn.done, {work.kind, work.type, std::move(work.name), now() - work.start});
}

void RunLoopStallRecord::dropWork() {
    if (!onMainThread()) return;
    auto& open = record().open;
    if (!open.empty()) open.back().running.reset();
}

void RunLoopStallRecord::recordWaitingPoll(double processorSeconds, const std::type_info* type) {
    if (!onMainThread()) return;
    finish(processorSeconds, {{Kind::source, type, "", processorSeconds}});
}

double RunLoopStallRecord::threadProcessorTime() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

RunLoopStallRecord::EventScope::EventScope(std::string name) : open_(onMainThread()) {
    if (!open_) return;
    beginTurn();
    beginWork(Kind::event, nullptr, &name);
}

RunLoopStallRecord::EventScope::~EventScope() {
    if (!open_) return;
    endWork();
    endTurn();
}

RunLoopStallRecord::Pause::Pause() : open_(onMainThread()) {
    if (!open_) return;
    auto& open = record().open;
    if (!open.empty() && !open.back().idle && !open.back().pausedAt) open.back().pausedAt = now();
    else open_ = false;
}

RunLoopStallRecord::Pause::~Pause() {
    if (!open_) return;
    auto& open = record().open;
    if (open.empty() || !open.back().pausedAt) return;
    double left = now() - *open.back().pausedAt;
    open.back().pausedAt.reset();
    open.back().start += left;
    if (open.back().running) open.back().running->start += left;
}
