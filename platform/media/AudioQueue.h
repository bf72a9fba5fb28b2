#pragma once
// Audio input queues in the shape of the platform's C interface: 16-bit linear PCM from the
// microphone stand-in, delivered in the buffers the caller enqueues, one buffer's worth of
// samples at a time as the platform clock passes, on the queue's own thread. The microphone
// is the WAV file of the setting "media.microphoneFile" (empty: a tone of
// "media.microphoneToneHz", 440 by default); access is the microphone permission provider's.

#include <cstdint>

#include "platform/media/AVAudioSession.h"

struct AudioStreamBasicDescription {
    double mSampleRate = 0;
    uint32_t mFormatID = 0;
    uint32_t mFormatFlags = 0;
    uint32_t mBytesPerPacket = 0;
    uint32_t mFramesPerPacket = 0;
    uint32_t mBytesPerFrame = 0;
    uint32_t mChannelsPerFrame = 0;
    uint32_t mBitsPerChannel = 0;
    uint32_t mReserved = 0;
};

enum : uint32_t {
    kAudioFormatLinearPCM = 0x6c70636d,  // 'lpcm'
    kLinearPCMFormatFlagIsSignedInteger = 1u << 2,
    kLinearPCMFormatFlagIsPacked = 1u << 3,
};

struct AudioTimeStamp {
    double mSampleTime = 0;
    uint64_t mHostTime = 0;  // nanoseconds on the platform clock
    uint32_t mFlags = 0;
};
enum : uint32_t { kAudioTimeStampSampleTimeValid = 1, kAudioTimeStampHostTimeValid = 2 };

struct AudioStreamPacketDescription {
    int64_t mStartOffset;
    uint32_t mVariableFramesInPacket;
    uint32_t mDataByteSize;
};

struct AudioQueueBuffer {
    uint32_t mAudioDataBytesCapacity = 0;
    void* mAudioData = nullptr;
    uint32_t mAudioDataByteSize = 0;
    void* mUserData = nullptr;
    uint32_t mPacketDescriptionCapacity = 0;
    AudioStreamPacketDescription* mPacketDescriptions = nullptr;
    uint32_t mPacketDescriptionCount = 0;
};
using AudioQueueBufferRef = AudioQueueBuffer*;

struct OpaqueAudioQueue;
using AudioQueueRef = OpaqueAudioQueue*;

using AudioQueuePropertyID = uint32_t;
enum : AudioQueuePropertyID {
    kAudioQueueProperty_IsRunning = 0x6171726e,            // 'aqrn'
    kAudioQueueProperty_EnableLevelMetering = 0x61716d65,  // 'aqme'
    kAudioQueueProperty_CurrentLevelMeter = 0x61716d76,    // 'aqmv'
};

// Per channel, linear 0…1.
struct AudioQueueLevelMeterState {
    float mAveragePower;
    float mPeakPower;
};

enum : OSStatus {
    kAudioQueueErr_InvalidBuffer = -66687,
    kAudioQueueErr_InvalidQueueType = -66682,
    kAudioQueueErr_InvalidProperty = -66680,
    kAudioQueueErr_InvalidPropertySize = -66679,
    kAudioQueueErr_InvalidPropertyValue = -66678,
    kAudioQueueErr_CannotStart = -66681,
    kAudioQueueErr_InvalidRunState = -66668,
    kAudioFormatUnsupportedDataFormatError = 0x666d743f,  // 'fmt?'
};

using AudioQueueInputCallback = void (*)(void* inUserData, AudioQueueRef inAQ, AudioQueueBufferRef inBuffer,
                                         const AudioTimeStamp* inStartTime, uint32_t inNumberPacketDescriptions,
                                         const AudioStreamPacketDescription* inPacketDescs);

// `runLoop` and `runLoopMode` must be null: callbacks come on the queue's own thread.
OSStatus AudioQueueNewInput(const AudioStreamBasicDescription* inFormat, AudioQueueInputCallback inCallbackProc, void* inUserData,
                            void* inCallbackRunLoop, const char* inCallbackRunLoopMode, uint32_t inFlags, AudioQueueRef* outAQ);
OSStatus AudioQueueAllocateBuffer(AudioQueueRef inAQ, uint32_t inBufferByteSize, AudioQueueBufferRef* outBuffer);
OSStatus AudioQueueEnqueueBuffer(AudioQueueRef inAQ, AudioQueueBufferRef inBuffer, uint32_t inNumPacketDescs,
                                 const AudioStreamPacketDescription* inPacketDescs);
// The microphone permission provider decides: refused or restricted access does not start.
OSStatus AudioQueueStart(AudioQueueRef inAQ, const AudioTimeStamp* inStartTime);
// Once this returns no callback runs any more (an immediate stop; a deferred one is the same
// here, as nothing is buffered ahead).
OSStatus AudioQueueStop(AudioQueueRef inAQ, bool inImmediate);
OSStatus AudioQueueDispose(AudioQueueRef inAQ, bool inImmediate);
OSStatus AudioQueueSetProperty(AudioQueueRef inAQ, AudioQueuePropertyID inID, const void* inData, uint32_t inDataSize);
// ioDataSize holds the room given and gets the size written.
OSStatus AudioQueueGetProperty(AudioQueueRef inAQ, AudioQueuePropertyID inID, void* outData, uint32_t* ioDataSize);
