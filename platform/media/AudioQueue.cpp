/*
 * Records 16-bit mono sound into buffers that the caller allocates and enqueues. Starting the
 * queue begins a chain of ticks on the main queue; each takes the oldest enqueued buffer, fills it
 * from the microphone source, passes it to the callback on the queue's own thread and times the
 * next tick. The callback normally enqueues the buffer again, which keeps the chain fed. One mutex
 * guards the state these threads share, and a generation number separates one recording from the
 * next. A queue is created first, then given buffers, started, stopped and finally disposed.
 */
#include "platform/media/AudioQueue.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/media/capture/MicrophoneSource.h"
#include "platform/permissions/PermissionProvider.h"

namespace {
struct QueueState {
    AudioStreamBasicDescription format;
    AudioQueueInputCallback callback = nullptr;
    void* userData = nullptr;
    AudioQueueRef owner = nullptr;

    std::mutex mutex;
    // Waiting buffers, oldest first. The pointers are borrowed from `buffers`, so both lists have
    // to be cleared together.
    std::deque<AudioQueueBufferRef> enqueued;
    // Owns every buffer until disposal. Each is allocated on its own, so the pointer given to the
    // caller stays valid when the vector grows.
    std::vector<std::unique_ptr<AudioQueueBuffer>> buffers;
    std::unique_ptr<MicrophoneSource> microphone;
    bool running = false;
    uint64_t generation = 0;  // a new start or a stop makes pending ticks void
    double startedAt = 0;     // platform clock
    // Counted from the latest start. It serves as both the next buffer's time stamp and the base
    // for the next due time.
    uint64_t samplesCaptured = 0;
    bool starved = false;  // a tick found no buffer and waits for the next enqueue
    bool metering = false;
    AudioQueueLevelMeterState level{0, 0};
    dispatch_queue_t thread = dispatch_queue_create("AudioQueue input");
};
}  // namespace

// The caller's handle. Ticks and callbacks hold only weak pointers to the state, so those still
// pending after the handle is deleted find nothing and return.
struct OpaqueAudioQueue {
    std::shared_ptr<QueueState> state = std::make_shared<QueueState>();
};

namespace {
// How many whole samples fit: 3200 bytes at 2 bytes a frame give 1600, and an odd last byte is
// left unused. The lower bound of 1 keeps the division from failing on a zero frame size.
size_t samplesFor(const AudioQueueBuffer& b, const AudioStreamBasicDescription& f) {
    return b.mAudioDataBytesCapacity / std::max(1u, f.mBytesPerFrame);
}

void scheduleTick(const std::shared_ptr<QueueState>& state, uint64_t generation);

// One buffer's worth of time has passed: the first enqueued buffer is filled and handed to
// the callback on the queue's thread. Without a buffer the tick waits for the next enqueue
// (the callback runs on another thread, and the manual clock may have moved on meanwhile), so
// no sample is lost and the clip's length follows the clock exactly.
void tick(const std::shared_ptr<QueueState>& state, uint64_t generation) {
    AudioQueueBufferRef buffer = nullptr;
    size_t count = 0;
    uint64_t startSample = 0;
    {
        std::lock_guard lock(state->mutex);
        // Checking `running` alone is not enough: after a quick stop and start it is true again,
        // and an old tick would run beside the new chain.
        if (!state->running || state->generation != generation) return;
        if (state->enqueued.empty()) {
            state->starved = true;
            return;
        }
        buffer = state->enqueued.front();
        state->enqueued.pop_front();
        count = samplesFor(*buffer, state->format);
        startSample = state->samplesCaptured;
        state->samplesCaptured += count;
        std::vector<int16_t> samples(count);
        state->microphone->read(samples.data(), count);
        memcpy(buffer->mAudioData, samples.data(), count * 2);
        buffer->mAudioDataByteSize = uint32_t(count * 2);
        double sumSquares = 0, peak = 0;
        for (int16_t s : samples) {
            // Scaled to 0..1: -32768 gives exactly 1, 16384 gives 0.5. The level is the root mean
            // square and the peak of this buffer alone.
            double v = std::abs(s / 32768.0);
            sumSquares += v * v;
            peak = std::max(peak, v);
        }
        state->level = {float(count ? std::sqrt(sumSquares / double(count)) : 0), float(peak)};
    }
    {
        std::weak_ptr<QueueState> weak = state;
        // Runs later on another thread, so the recording may have been stopped meanwhile; hence
        // the second check. The lock is released before the callback, because the callback may
        // enqueue or stop, and both take the same mutex.
        dispatch_async(state->thread, [weak, buffer, startSample, generation] {
            auto s = weak.lock();
            if (!s) return;
            {
                std::lock_guard lock(s->mutex);
                if (!s->running || s->generation != generation) return;
            }
            AudioTimeStamp stamp;
            stamp.mSampleTime = double(startSample);
            // Nanoseconds on the platform clock for the buffer's first sample: sample 1600 at
            // 16000 Hz lies 0.1 s after the start.
            stamp.mHostTime = uint64_t((s->startedAt + double(startSample) / s->format.mSampleRate) * 1e9);
            stamp.mFlags = kAudioTimeStampSampleTimeValid | kAudioTimeStampHostTimeValid;
            s->callback(s->userData, s->owner, buffer, &stamp, uint32_t(buffer->mAudioDataByteSize / 2), nullptr);
        });
    }
    // Called after the lock is released, since it locks again. A starved tick returns before this
    // point, so at most one tick is pending per generation.
    scheduleTick(state, generation);
}

// Ticks are timed on the main run loop, so the manual clock paces them in order; the
// callbacks themselves run on the queue's thread.
void scheduleTick(const std::shared_ptr<QueueState>& state, uint64_t generation) {
    double due;
    {
        std::lock_guard lock(state->mutex);
        size_t next = state->enqueued.empty()
                          ? (state->buffers.empty() ? 500 : samplesFor(*state->buffers.front(), state->format))
                          : samplesFor(*state->enqueued.front(), state->format);
        // Counted from the start, not from the previous tick, so delays do not add up. With
        // 1600-sample buffers at 16000 Hz the ticks fall due at 0.1, 0.2 and 0.3 s. If buffers
        // arrive only at 0.35 s, the overdue ones are filled with no wait and the next tick is due
        // at 0.4 s.
        due = state->startedAt + double(state->samplesCaptured + next) / state->format.mSampleRate;
    }
    double wait = std::max(0.0, due - PlatformClock::now());
    std::weak_ptr<QueueState> weak = state;
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(std::llround(wait * NSEC_PER_SEC))), dispatch_get_main_queue(),
                   [weak, generation] {
                       if (auto s = weak.lock()) tick(s, generation);
                   });
}
}  // namespace

OSStatus AudioQueueNewInput(const AudioStreamBasicDescription* inFormat, AudioQueueInputCallback inCallbackProc, void* inUserData,
                            void* inCallbackRunLoop, const char* inCallbackRunLoopMode, uint32_t, AudioQueueRef* outAQ) {
    if (!inFormat || !inCallbackProc || !outAQ) return kAudioQueueErr_InvalidQueueType;
    // Callbacks run on the queue's own thread, so a request for a particular run loop is refused.
    if (inCallbackRunLoop || inCallbackRunLoopMode) return kAudioQueueErr_InvalidQueueType;
    const auto& f = *inFormat;
    // The tick writes `int16_t` samples and counts two bytes for each, so any other layout is
    // turned away here.
    if (f.mFormatID != kAudioFormatLinearPCM || f.mBitsPerChannel != 16 || f.mChannelsPerFrame != 1 || f.mBytesPerFrame != 2 ||
        !(f.mFormatFlags & kLinearPCMFormatFlagIsSignedInteger) || f.mSampleRate < 1 || f.mSampleRate > 192000)
        return kAudioFormatUnsupportedDataFormatError;
    auto* queue = new OpaqueAudioQueue;
    queue->state->format = f;
    queue->state->callback = inCallbackProc;
    queue->state->userData = inUserData;
    queue->state->owner = queue;
    *outAQ = queue;
    return 0;
}

// The buffer starts zeroed and still belongs to the queue; the caller must not free it. It is not
// filled until it is enqueued.
OSStatus AudioQueueAllocateBuffer(AudioQueueRef inAQ, uint32_t inBufferByteSize, AudioQueueBufferRef* outBuffer) {
    if (!inAQ || !outBuffer || inBufferByteSize == 0) return kAudioQueueErr_InvalidBuffer;
    auto& s = *inAQ->state;
    std::lock_guard lock(s.mutex);
    auto buffer = std::make_unique<AudioQueueBuffer>();
    buffer->mAudioDataBytesCapacity = inBufferByteSize;
    buffer->mAudioData = new uint8_t[inBufferByteSize]();
    *outBuffer = buffer.get();
    s.buffers.push_back(std::move(buffer));
    return 0;
}

OSStatus AudioQueueEnqueueBuffer(AudioQueueRef inAQ, AudioQueueBufferRef inBuffer, uint32_t,
                                 const AudioStreamPacketDescription*) {
    if (!inAQ || !inBuffer) return kAudioQueueErr_InvalidBuffer;
    auto& s = *inAQ->state;
    std::lock_guard lock(s.mutex);
    // Compares addresses only, so a foreign pointer is rejected without being read.
    bool ours = std::any_of(s.buffers.begin(), s.buffers.end(), [&](auto& b) { return b.get() == inBuffer; });
    if (!ours) return kAudioQueueErr_InvalidBuffer;
    s.enqueued.push_back(inBuffer);
    // A tick already came due and found nothing, so it is run again at once instead of being
    // timed. Clearing the flag first keeps a second enqueue from starting another chain.
    if (s.starved && s.running) {
        s.starved = false;
        std::weak_ptr<QueueState> weak = inAQ->state;
        uint64_t generation = s.generation;
        dispatch_async(dispatch_get_main_queue(), [weak, generation] {
            if (auto state = weak.lock()) tick(state, generation);
        });
    }
    return 0;
}

OSStatus AudioQueueStart(AudioQueueRef inAQ, const AudioTimeStamp*) {
    if (!inAQ) return kAudioQueueErr_InvalidQueueType;
    auto status = PermissionProvider::forKind(PermissionKindMicrophone)->status;
    // Only a denied or restricted permission stops the start; other states go on.
    if (status == PlatformAuthorizationDenied || status == PlatformAuthorizationRestricted) return kAudioQueueErr_CannotStart;
    auto state = inAQ->state;
    uint64_t generation;
    {
        std::lock_guard lock(state->mutex);
        // Starting a running queue succeeds and leaves the recording, its clock and its sample
        // count untouched.
        if (state->running) return 0;
        auto settings = Settings::shared();
        MicrophoneSource::Tone tone;
        tone.frequency = settings->number("media.microphoneToneHz", tone.frequency);
        state->microphone =
            std::make_unique<MicrophoneSource>(int(state->format.mSampleRate), settings->string("media.microphoneFile"), tone);
        state->running = true;
        generation = ++state->generation;
        state->startedAt = PlatformClock::now();
        state->samplesCaptured = 0;
        state->starved = false;
    }
    scheduleTick(state, generation);
    return 0;
}

// Buffers still enqueued stay so for the next start. The lock is released before waiting for the
// thread, because a pending callback needs it to see that it is void. When called from the
// callback itself the wait is skipped, as the thread would be waiting for itself.
OSStatus AudioQueueStop(AudioQueueRef inAQ, bool) {
    if (!inAQ) return kAudioQueueErr_InvalidQueueType;
    auto state = inAQ->state;
    {
        std::lock_guard lock(state->mutex);
        state->running = false;
        ++state->generation;
        state->level = {0, 0};
    }
    // A callback already under way finishes before the stop returns.
    if (!state->thread->isCurrent()) dispatch_sync(state->thread, [] {});
    return 0;
}

OSStatus AudioQueueDispose(AudioQueueRef inAQ, bool inImmediate) {
    if (!inAQ) return kAudioQueueErr_InvalidQueueType;
    AudioQueueStop(inAQ, inImmediate);
    {
        std::lock_guard lock(inAQ->state->mutex);
        // The sample bytes were allocated apart from the buffer with `new uint8_t[]`, so they are
        // freed here through the same type. Stopping first ensures that no tick is still writing
        // to them.
        for (auto& b : inAQ->state->buffers) delete[] static_cast<uint8_t*>(b->mAudioData);
        inAQ->state->buffers.clear();
        inAQ->state->enqueued.clear();
    }
    // Comes after the lock's scope, since deleting the handle may destroy the state along with its
    // mutex.
    delete inAQ;
    return 0;
}

OSStatus AudioQueueSetProperty(AudioQueueRef inAQ, AudioQueuePropertyID inID, const void* inData, uint32_t inDataSize) {
    if (!inAQ) return kAudioQueueErr_InvalidQueueType;
    if (inID != kAudioQueueProperty_EnableLevelMetering) return kAudioQueueErr_InvalidProperty;
    if (inDataSize != 4 || !inData) return kAudioQueueErr_InvalidPropertySize;
    uint32_t on;
    memcpy(&on, inData, 4);
    std::lock_guard lock(inAQ->state->mutex);
    inAQ->state->metering = on != 0;
    return 0;
}

// `ioDataSize` holds the room in `outData` on entry and the bytes written on success.
OSStatus AudioQueueGetProperty(AudioQueueRef inAQ, AudioQueuePropertyID inID, void* outData, uint32_t* ioDataSize) {
    if (!inAQ) return kAudioQueueErr_InvalidQueueType;
    if (!outData || !ioDataSize) return kAudioQueueErr_InvalidPropertySize;
    auto& s = *inAQ->state;
    std::lock_guard lock(s.mutex);
    if (inID == kAudioQueueProperty_IsRunning || inID == kAudioQueueProperty_EnableLevelMetering) {
        if (*ioDataSize < 4) return kAudioQueueErr_InvalidPropertySize;
        uint32_t v = inID == kAudioQueueProperty_IsRunning ? s.running : s.metering;
        memcpy(outData, &v, 4);
        *ioDataSize = 4;
        return 0;
    }
    if (inID != kAudioQueueProperty_CurrentLevelMeter) return kAudioQueueErr_InvalidProperty;
    if (*ioDataSize < sizeof(AudioQueueLevelMeterState)) return kAudioQueueErr_InvalidPropertySize;
    // Reading the level without switching metering on is refused, as the platform refuses it.
    if (!s.metering) return kAudioQueueErr_InvalidPropertyValue;
    // Levels are measured whether metering is on or not, so the last filled buffer's level is
    // there as soon as it is switched on; after a stop it is zero.
    memcpy(outData, &s.level, sizeof s.level);
    *ioDataSize = sizeof(AudioQueueLevelMeterState);
    return 0;
}
