/*
 * Turns a thread's event loop: posted tasks, timers ordered by fire time, and polled sources.
 * runOnce() is one turn, which drains tasks, fires due timers, drains again, polls the sources
 * and, if nothing ran, sleeps until work or a deadline; runMode() repeats it, while runUntilIdle()
 * and advance() drive tasks and timers without sleeping. Timers and delayed performs keep their
 * place in the loop's shared state and lock its mutex to change it. Tasks, timer blocks and source
 * polls are called with that mutex released, so they may post, cancel or turn the loop again.
 */
#include "platform/foundation/threads/NSRunLoop.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/foundation/threads/RunLoopStallRecord.h"
#include "platform/foundation/time/PlatformClock.h"

namespace {
// Starts as the thread that runs this file's static initialisers; markMainThread() moves the role
// to its caller.
std::atomic<std::thread::id> mainThreadId{std::this_thread::get_id()};

bool modeMatches(const std::set<std::string>& modes, const std::string& mode) {
    if (modes.count(mode)) return true;
    // Common modes cover the default and the tracking mode.
    return modes.count(NSRunLoopCommonModes) && (mode == NSDefaultRunLoopMode || mode == UITrackingRunLoopMode);
}

// A pending delayed perform. It holds its target until the timer fires or the perform is
// cancelled, and its timer weakly, since the loop's timer map already owns that.
struct DelayedPerform {
    Ref<NSObject> target;
    std::string selector;
    Weak<NSTimer> timer;
};
}  // namespace

struct NSRunLoop::State {
    // Recursive, so code that already holds it can call a method that locks it again. The
    // condition variable is the _any kind because the plain one accepts only std::mutex.
    mutable std::recursive_mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> tasks;
    // Valid timers by (fire time, order).
    std::map<std::pair<double, uint64_t>, Ref<NSTimer>> timers;
    // Starts at 1 because order 0 marks a timer that has not been added to a loop. The order also
    // keeps timers with equal fire times apart, first added first.
    uint64_t nextOrder = 1;
    std::vector<std::string> modeStack;
    bool stopped = false;
    std::vector<DelayedPerform> performs;
    struct SourceEntry {
        int id;
        NSRunLoop::Source poll;
        bool waits;
        NSRunLoop::SourceDue due;
    };
    std::vector<SourceEntry> sources;
    int nextSource = 1;
    std::atomic<uint64_t> activity{0};
    // Readable while work is posted and not yet picked up; written only while a source may be
    // waiting on it, so a loop without sources pays no system call per task.
    int wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    std::atomic<bool> hasSources{false};

    // Wakes both kinds of sleeper: a loop without sources waits on the condition variable, one
    // with sources waits on descriptors, which a condition variable cannot interrupt.
    void signal() {
        wake.notify_all();
        if (hasSources && wakeFd >= 0) {
            uint64_t one = 1;
            [[maybe_unused]] ssize_t n = ::write(wakeFd, &one, sizeof one);
        }
    }
    // One read resets the eventfd counter to zero however many writes came before. The descriptor
    // is non-blocking, so reading an unset counter returns at once.
    void clearWake() {
        if (!hasSources || wakeFd < 0) return;
        uint64_t count = 0;
        [[maybe_unused]] ssize_t n = ::read(wakeFd, &count, sizeof count);
    }
    ~State() {
        if (wakeFd >= 0) ::close(wakeFd);
    }
};

NSRunLoop::NSRunLoop() : state_(std::make_unique<State>()) {}
NSRunLoop::~NSRunLoop() = default;

int NSRunLoop::wakeDescriptor() const { return state_->wakeFd; }

// Allocated once and never destroyed, so it can still be used while static objects are torn down.
Ref<NSRunLoop> NSRunLoop::mainRunLoop() {
    static Ref<NSRunLoop>* loop = new Ref<NSRunLoop>(make<NSRunLoop>());
    return *loop;
}

// A secondary thread gets a loop of its own on first use, released when the thread ends. What is
// scheduled there runs only if that thread turns the loop.
Ref<NSRunLoop> NSRunLoop::currentRunLoop() {
    if (NSThread::isMainThread()) return mainRunLoop();
    thread_local Ref<NSRunLoop> loop = make<NSRunLoop>();
    return loop;
}

bool NSThread::isMainThread() { return std::this_thread::get_id() == mainThreadId.load(); }
void NSThread::markMainThread() { mainThreadId = std::this_thread::get_id(); }

void NSRunLoop::perform(std::function<void()> task) {
    {
        std::lock_guard lock(state_->mutex);
        state_->tasks.push_back(std::move(task));
    }
    state_->signal();
}

void NSRunLoop::addTimer(const Ref<NSTimer>& timer, const std::string& mode) {
    if (!timer) return;
    {
        std::lock_guard lock(state_->mutex);
        if (!timer->valid_) return;
        timer->modes_.insert(mode);
        // Adding a timer again just widens its modes; it keeps its order and its single map entry.
        // The map key must stay equal to the timer's fireTime_ and order_, as invalidate() and
        // setFireDate() look it up by them.
        if (timer->order_ == 0) {
            timer->order_ = state_->nextOrder++;
            timer->loop_ = self<NSRunLoop>();
            state_->timers.emplace(std::make_pair(timer->fireTime_, timer->order_), timer);
        }
    }
    state_->signal();
}

std::string NSRunLoop::currentMode() const {
    std::lock_guard lock(state_->mutex);
    return state_->modeStack.empty() ? std::string(NSDefaultRunLoopMode) : state_->modeStack.back();
}

void NSRunLoop::pushMode(const std::string& mode) {
    std::lock_guard lock(state_->mutex);
    state_->modeStack.push_back(mode);
}

void NSRunLoop::popMode() {
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->modeStack.empty()) state_->modeStack.pop_back();
    }
    state_->wake.notify_all();  // a mode change is no work for a source
}

bool NSRunLoop::drainTasks() {
    // The tasks queued now, taken one at a time: a task that turns the loop itself (a modal
    // wait, the script driver) runs the ones queued behind it instead of holding them up.
    size_t count;
    {
        std::lock_guard lock(state_->mutex);
        // Counting first bounds the pass: a task that keeps posting itself runs once here and
        // again in the next pass, so timers and sources get their turn.
        count = state_->tasks.size();
    }
    bool ran = false;
    for (size_t i = 0; i < count; ++i) {
        std::function<void()> task;
        {
            std::lock_guard lock(state_->mutex);
            // A task that turned the loop may have run the rest already, leaving fewer than were
            // counted.
            if (state_->tasks.empty()) break;
            task = std::move(state_->tasks.front());
            state_->tasks.pop_front();
        }
        bool timed = RunLoopStallRecord::enabled();
        if (timed) RunLoopStallRecord::beginWork(RunLoopStallRecord::Kind::task, &task.target_type());
        task();
        if (timed) RunLoopStallRecord::endWork();
        state_->activity.fetch_add(1, std::memory_order_relaxed);
        ran = true;
    }
    return ran;
}

// Fires timers due at `now` that match the mode. A due timer of another mode stays in the map and
// fires once its own mode is run.
bool NSRunLoop::fireDueTimers(const std::string& mode, double now) {
    bool fired = false;
    // One timer at a time, earliest first; a firing may add, remove or reschedule timers.
    for (;;) {
        Ref<NSTimer> timer;
        {
            std::lock_guard lock(state_->mutex);
            for (auto it = state_->timers.begin(); it != state_->timers.end(); ++it) {
                // The map is sorted by fire time, so nothing after this entry is due either.
                if (it->first.first > now) break;
                if (!modeMatches(it->second->modes_, mode)) continue;
                timer = it->second;
                state_->timers.erase(it);
                break;
            }
            if (!timer) return fired;
            if (timer->repeats_) {
                // With a fire time of 10, an interval of 1 and now at 13.5, next is 11, then moves
                // on by ceil(2.5) = 3 to 14. At exactly 13 the small addition makes ceil(2) into
                // 3, giving 14 again and not 13, which would still be due.
                double next = timer->fireTime_ + timer->interval_;
                // Missed ticks are skipped, as the platform does: fire once, then stay on schedule.
                if (next <= now) next += std::ceil((now - next) / timer->interval_ + 1e-9) * timer->interval_;
                // Catches rounding that leaves next at or before now; the timer would otherwise be
                // found due again in this same loop.
                if (next <= now) next = now + timer->interval_;
                timer->fireTime_ = next;
                state_->timers.emplace(std::make_pair(timer->fireTime_, timer->order_), timer);
            } else {
                // A one-shot timer is already out of the map and invalid while its block runs, so
                // isValid() is false inside the block.
                timer->valid_ = false;
            }
        }
        fired = true;
        if (!timer->pollsOnly) state_->activity.fetch_add(1, std::memory_order_relaxed);
        // A copy: the block may invalidate its own timer, which drops the stored one.
        auto block = timer->block_;
        bool timed = block && RunLoopStallRecord::enabled();
        if (timed)
            RunLoopStallRecord::beginWork(RunLoopStallRecord::Kind::timer, &block.target_type(),
                                          timer->recordName.empty() ? nullptr : &timer->recordName);
        if (block) block(timer);
        if (timed) RunLoopStallRecord::endWork();
        // Frees what the block captured even if someone still holds the spent timer.
        if (!timer->repeats_) timer->block_ = nullptr;
    }
}

// Returns whether work ran before the sleep. Work that arrives during the sleep is left to the
// next turn, so the result is still false then.
bool NSRunLoop::runOnce(double maxWait, const std::string& mode) {
    // Cleared before the work is looked at: what is posted from here on sets it again.
    state_->clearWake();
    pushMode(mode);
    // Read once: the record's turn opened here is the one closed below.
    bool timed = RunLoopStallRecord::enabled();
    if (timed) RunLoopStallRecord::beginTurn();
    bool ran = drainTasks();
    ran |= fireDueTimers(mode, PlatformClock::now());
    // Drained a second time so that tasks posted by the timers just fired run in this turn.
    ran |= drainTasks();
    ran |= pollSources(0);
    if (timed) RunLoopStallRecord::idle();
    if (!ran && maxWait > 0) {
        std::unique_lock lock(state_->mutex);
        double wait = maxWait;
        // Shortens the sleep to the earliest timer of this mode. A manual clock does not move with
        // real time, so waiting would not bring a timer any closer.
        if (!PlatformClock::isManual()) {
            for (auto& [key, timer] : state_->timers) {
                if (!modeMatches(timer->modes_, mode)) continue;
                wait = std::min(wait, std::max(0.0, key.first - PlatformClock::now()));
                break;
            }
        }
        if (!state_->sources.empty()) {
            // Released because the sources' due and poll functions are about to be called.
            lock.unlock();
            waitOnSources(std::min(wait, sourcesDue()));
        } else if (state_->tasks.empty() && wait > 0 && !state_->stopped) {
            state_->wake.wait_for(lock, std::chrono::duration<double>(wait));
        }
    }
    if (timed) RunLoopStallRecord::endTurn();
    popMode();
    return ran;
}

void NSRunLoop::runMode(const std::string& mode, NSDate beforeDate) {
    {
        std::lock_guard lock(state_->mutex);
        // A stop() made before the run begins is forgotten here; it has to come while the loop is
        // running.
        state_->stopped = false;
    }
    for (;;) {
        {
            std::lock_guard lock(state_->mutex);
            if (state_->stopped) return;
        }
        double left = beforeDate.timeIntervalSinceNow();
        // On the real clock a date already past returns without a turn. On a manual clock one turn
        // is still made before the check below ends the run.
        if (left <= 0 && !PlatformClock::isManual()) return;
        // No sleep lasts longer than 0.25 s, so the stop flag and the date are looked at again at
        // least that often between idle turns.
        runOnce(std::min(std::max(left, 0.0), 0.25), mode);
        if (PlatformClock::isManual() && left <= 0) return;
    }
}

void NSRunLoop::run() { runMode(NSDefaultRunLoopMode, NSDate::distantFuture()); }

void NSRunLoop::stop() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stopped = true;
    }
    state_->signal();
}

// Repeats until a pass finds neither a task nor a due timer. It never sleeps and does not poll
// sources.
void NSRunLoop::runUntilIdle() {
    std::string mode = currentMode();
    // Both run on every pass: a due timer fires even while tasks keep coming.
    for (;;) {
        bool drained = drainTasks();
        bool fired = fireDueTimers(mode, PlatformClock::now());
        if (!drained && !fired) break;
    }
}

// Steps a manual clock from timer to timer, so each block sees its own fire time as the current
// time. From 100 s, advancing by 5 with timers at 102 and 104 sets the clock to 102, 104 and then
// 105, running what is due at each stop.
void NSRunLoop::advance(double seconds) {
    // The clock is a double of seconds since 1970 (steps of about 0.24 µs today) and delays
    // arrive in nanoseconds: what falls due within a microsecond of the target is due at it.
    constexpr double kClockResolution = 1e-6;
    std::string mode = currentMode();
    double target = PlatformClock::now() + seconds;
    runUntilIdle();
    for (;;) {
        auto next = nextFireTime(mode);
        if (!next || *next > target + kClockResolution) break;
        if (*next > PlatformClock::now()) PlatformClock::setManualNow(*next);
        runUntilIdle();
    }
    // The clock is never moved back: a timer within the tolerance may already have taken it
    // slightly past the target.
    if (target > PlatformClock::now()) PlatformClock::setManualNow(target);
    runUntilIdle();
}

std::optional<double> NSRunLoop::nextFireTime(const std::string& mode) const {
    std::lock_guard lock(state_->mutex);
    for (auto& [key, timer] : state_->timers)
        if (modeMatches(timer->modes_, mode)) return key.first;
    return std::nullopt;
}

size_t NSRunLoop::pendingTaskCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->tasks.size();
}

size_t NSRunLoop::timerCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->timers.size();
}

uint64_t NSRunLoop::activityCount() const { return state_->activity.load(std::memory_order_relaxed); }

// Ids count up from 1 and are not reused, so an old id cannot remove a newer source.
int NSRunLoop::addSource(Source poll, bool waits, SourceDue due) {
    std::lock_guard lock(state_->mutex);
    int id = state_->nextSource++;
    state_->sources.push_back({id, std::move(poll), waits, std::move(due)});
    state_->hasSources = true;
    return id;
}

// A pollSources() pass already under way works on its own copy of the list and may still poll the
// removed source once.
void NSRunLoop::removeSource(int id) {
    std::lock_guard lock(state_->mutex);
    std::erase_if(state_->sources, [id](const auto& s) { return s.id == id; });
    state_->hasSources = !state_->sources.empty();
}

bool NSRunLoop::pollSources(double maxWait) {
    std::vector<State::SourceEntry> sources;
    {
        std::lock_guard lock(state_->mutex);
        // Copied so that a poll can add or remove sources without disturbing this pass.
        sources = state_->sources;
    }
    // The wait is shared by the sources that wait on descriptors; the others only look.
    double waiting = static_cast<double>(std::count_if(sources.begin(), sources.end(), [](const auto& s) { return s.waits; }));
    bool ran = false;
    // In the turn each poll is work; in the wait only the processor time of a poll that ran
    // counts, its wait being none.
    bool timed = RunLoopStallRecord::enabled();
    for (auto& source : sources) {
        // With a maxWait of 0.01 and two waiting sources each gets 0.005 s. The division is
        // reached only for a source that waits, so the count is at least 1.
        double share = source.waits ? maxWait / waiting : 0;
        if (!timed) {
            ran |= source.poll(share);
        } else if (maxWait <= 0) {
            RunLoopStallRecord::beginWork(RunLoopStallRecord::Kind::source, &source.poll.target_type());
            bool polled = source.poll(share);
            // A poll that found nothing is no work.
            if (polled) RunLoopStallRecord::endWork();
            else RunLoopStallRecord::dropWork();
            ran |= polled;
        } else {
            // Processor time does not advance while the thread sleeps, so the difference leaves
            // out the part of the poll spent waiting.
            double before = RunLoopStallRecord::threadProcessorTime();
            bool polled = source.poll(share);
            if (polled)
                RunLoopStallRecord::recordWaitingPoll(RunLoopStallRecord::threadProcessorTime() - before,
                                                      &source.poll.target_type());
            ran |= polled;
        }
    }
    // None waits on a descriptor: the wait is spent on the wake descriptor, so the loop neither
    // spins nor holds up work posted meanwhile.
    if (!ran && waiting == 0 && maxWait > 0) {
        // Rounded up to whole milliseconds: 0.0004 s becomes 1 ms, where rounding down would give
        // 0 and return at once.
        pollfd fd{state_->wakeFd, POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(std::ceil(maxWait * 1000)));
    }
    return ran;
}

// Seconds until the nearest source wants a poll, or infinity if none says, which leaves the
// caller's own limit in force. The due functions are called on copies, outside the lock.
double NSRunLoop::sourcesDue() const {
    std::vector<NSRunLoop::SourceDue> dues;
    {
        std::lock_guard lock(state_->mutex);
        for (auto& source : state_->sources)
            if (source.due) dues.push_back(source.due);
    }
    double soonest = std::numeric_limits<double>::infinity();
    for (auto& due : dues) soonest = std::min(soonest, std::max(0.0, due()));
    return soonest;
}

void NSRunLoop::waitOnSources(double wait) {
    // A source due now gives 0, so there is no wait and the next turn polls it.
    if (wait <= 0) return;
    size_t waiting;
    {
        std::lock_guard lock(state_->mutex);
        waiting = static_cast<size_t>(
            std::count_if(state_->sources.begin(), state_->sources.end(), [](const auto& s) { return s.waits; }));
    }
    // One source waiting on its descriptors (the wake descriptor among them), or none (the wait
    // is spent on the wake descriptor): one wait, ended by its events, posted work or the
    // deadline, whichever comes first. Several cannot wait together on descriptors they do not
    // share, so they take turns in short slices.
    if (waiting <= 1) {
        pollSources(wait);
        return;
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wait);
    for (;;) {
        double left = std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count();
        // With 0.03 s left and two waiting sources, a slice is 0.01 s, shared as 0.005 s each.
        // Posted work is noticed between slices, so it can be held up for about one slice.
        if (left <= 0 || pendingTaskCount() > 0 || pollSources(std::min(left, 0.01))) break;
    }
}

// Drops tasks, timers and delayed performs and marks the timers invalid, so references held
// elsewhere report it. Registered sources stay.
void NSRunLoop::reset() {
    std::deque<std::function<void()>> tasks;
    std::map<std::pair<double, uint64_t>, Ref<NSTimer>> timers;
    std::vector<DelayedPerform> performs;
    {
        std::lock_guard lock(state_->mutex);
        tasks.swap(state_->tasks);
        timers.swap(state_->timers);
        performs.swap(state_->performs);
        state_->modeStack.clear();
        state_->stopped = false;
        for (auto& [key, timer] : timers) timer->valid_ = false;
    }
    // Captured objects are destroyed here, outside the lock.
}

// ---- NSTimer

NSTimer::NSTimer(double interval, bool repeats, Block block)
    : interval_(interval > 0 ? interval : 0.0001),
      repeats_(repeats),
      block_(std::move(block)) {
    // The fire time uses the interval as given, so 0 is due at once. The stored interval has a
    // floor of 0.0001 instead, as fireDueTimers() divides by it and a repeating timer must move
    // forward.
    fireTime_ = PlatformClock::now() + std::max(interval, 0.0);
}

Ref<NSTimer> NSTimer::timerWithTimeInterval(double interval, bool repeats, Block block) {
    return make<NSTimer>(interval, repeats, std::move(block));
}

Ref<NSTimer> NSTimer::scheduledTimerWithTimeInterval(double interval, bool repeats, Block block) {
    auto timer = timerWithTimeInterval(interval, repeats, std::move(block));
    // Goes on the calling thread's loop and in the default mode only, so it pauses while the loop
    // runs in the tracking mode.
    NSRunLoop::currentRunLoop()->addTimer(timer, NSDefaultRunLoopMode);
    return timer;
}

// The caller needs its own reference to the timer: erasing the map entry drops the loop's, and
// block_ is still used afterwards.
void NSTimer::invalidate() {
    // Declared before the lock so that it is destroyed after the unlock; the captured objects'
    // destructors then run without the mutex. Emptying block_ also breaks a cycle when the block
    // holds its own timer.
    Block dropped;
    if (auto loop = loop_.lock()) {
        std::lock_guard lock(loop->state_->mutex);
        if (!valid_) return;
        valid_ = false;
        loop->state_->timers.erase({fireTime_, order_});
        dropped.swap(block_);
    } else {
        valid_ = false;
        dropped.swap(block_);
    }
}

bool NSTimer::isValid() const {
    if (auto loop = loop_.lock()) {
        std::lock_guard lock(loop->state_->mutex);
        return valid_;
    }
    return valid_;
}

// Fires by hand without touching the schedule: a repeating timer keeps its next fire time, while a
// one-shot is invalidated so the loop does not fire it again.
void NSTimer::fire() {
    if (!isValid()) return;
    auto me = self<NSTimer>();
    auto block = block_;
    if (block) block(me);
    if (!repeats_) invalidate();
}

NSDate NSTimer::fireDate() const {
    if (auto loop = loop_.lock()) {
        std::lock_guard lock(loop->state_->mutex);
        return NSDate(fireTime_);
    }
    return NSDate(fireTime_);
}

void NSTimer::setFireDate(NSDate date) {
    auto loop = loop_.lock();
    // Not on a loop yet, so there is no map entry to move; addTimer() will use the new time as the
    // key.
    if (!loop) {
        fireTime_ = date.timeIntervalSince1970();
        return;
    }
    {
        std::lock_guard lock(loop->state_->mutex);
        if (!valid_) return;
        auto it = loop->state_->timers.find({fireTime_, order_});
        Ref<NSTimer> me = it != loop->state_->timers.end() ? it->second : self<NSTimer>();
        // The fire time is part of the key, so the entry is removed under the old time before the
        // field changes, then inserted again with the same order.
        if (it != loop->state_->timers.end()) loop->state_->timers.erase(it);
        fireTime_ = date.timeIntervalSince1970();
        loop->state_->timers.emplace(std::make_pair(fireTime_, order_), me);
    }
    // The loop may be sleeping until the old fire time and has to work out its wait again.
    loop->state_->signal();
}

// ---- Delayed performs

void NSRunLoop::addDelayedPerform(const Ref<NSObject>& target, const std::string& selector, double delay,
                                  std::function<void()> action) {
    // Weak, because the loop owns the timer and the timer owns this block; a strong reference
    // would close the circle and keep the loop alive.
    Weak<NSRunLoop> weakLoop = self<NSRunLoop>();
    auto timer = NSTimer::timerWithTimeInterval(delay, false, [weakLoop, action](const Ref<NSTimer>& t) {
        if (auto loop = weakLoop.lock()) {
            std::vector<DelayedPerform> done;  // released outside the lock
            std::lock_guard lock(loop->state_->mutex);
            auto& list = loop->state_->performs;
            // The entry is removed before the action runs, so an action that schedules the same
            // selector again leaves just the new entry. Partitioning may reorder the list, which
            // is harmless as entries are found by timer or target.
            auto it = std::partition(list.begin(), list.end(), [&](const DelayedPerform& p) { return p.timer.lock() != t; });
            done.assign(std::make_move_iterator(it), std::make_move_iterator(list.end()));
            list.erase(it, list.end());
        }
        action();
    });
    if (RunLoopStallRecord::enabled()) timer->recordName = target->className() + "." + selector;
    {
        std::lock_guard lock(state_->mutex);
        // Listed before the timer is added, so the firing finds its entry to remove.
        state_->performs.push_back({target, selector, timer});
    }
    addTimer(timer, NSDefaultRunLoopMode);
}

// The target is compared by address and never dereferenced; a null selector matches every perform
// of that target.
void NSRunLoop::cancelDelayedPerforms(const NSObject* target, const std::string* selector) {
    std::vector<DelayedPerform> cancelled;
    {
        std::lock_guard lock(state_->mutex);
        auto& list = state_->performs;
        auto it = std::partition(list.begin(), list.end(), [&](const DelayedPerform& p) {
            return !(p.target.get() == target && (!selector || p.selector == *selector));
        });
        cancelled.assign(std::make_move_iterator(it), std::make_move_iterator(list.end()));
        list.erase(it, list.end());
    }
    // Invalidated after the lock is released, so the actions' captured objects are freed outside
    // it, and so are the targets when `cancelled` goes.
    for (auto& p : cancelled)
        if (auto t = p.timer.lock()) t->invalidate();
}

void NSObject::performSelector(const std::string& selector, double delay, std::function<void()> action) {
    // The perform belongs to the calling thread's loop. The cancel calls below search their own
    // caller's loop, so they must come from the same thread to find it.
    NSRunLoop::currentRunLoop()->addDelayedPerform(self(), selector, delay, std::move(action));
}

void NSObject::cancelPreviousPerformRequestsWithTarget(const NSObject* target) {
    NSRunLoop::currentRunLoop()->cancelDelayedPerforms(target, nullptr);
}

void NSObject::cancelPreviousPerformRequestsWithTarget(const NSObject* target, const std::string& selector) {
    NSRunLoop::currentRunLoop()->cancelDelayedPerforms(target, &selector);
}
