/*
 * Gives the rest of the client a C-callable way to run the engine: one opaque handle, integer
 * stream ids, and plain structs and callbacks. RTCEngine_Create yields the handle that the other
 * functions take first, and RTCEngine_Destroy ends its use. Results come back two ways: events are
 * pushed through the message callback, while stream statistics are read on demand with
 * RTCEngine_GetStreamInfo into a block the caller provides.
 */
#pragma once
// The live engine's flat interface: the only way into the engine from the rest of the client.
#include <cstdint>

extern "C" {

// Codes of the message callback (values are what the bridge receives).
enum RTCEngineMessageCode : int32_t {
    RTCEngineMessageDelayMeasured = 0,
    RTCEngineMessageFirstVideoTag = 17,
    RTCEngineMessageConnected = 100,
    RTCEngineMessageConnectFailed = 101,
    RTCEngineMessagePlaybackStarted = 200,
    RTCEngineMessageNotPlaying = 201,   // connected but nothing plays; also any other kernel status
    RTCEngineMessageStalled = 202,      // second parameter: the engine's stall count
    RTCEngineMessageStallSwitch = 203,  // a stall lasted a whole play-switch interval
    RTCEngineMessageFrameDrawn = 65297,
};

// Runs on whichever engine thread sends the message, and without the engine's callback lock.
// Replacing the callback therefore does not wait for a call in progress, so userData has to
// outlive such a call.
typedef void (*RTCEngineMessageCallback)(void* userData, int32_t code, int32_t param1, int32_t param2);

struct RTCStreamInfo {
    uint32_t connectStatus;
    char connectIp[128];
    uint32_t totalBytes;
    uint32_t dropBytes;
    uint32_t upKbits;
    uint32_t audioTotalBytes;
    uint32_t audioDropBytes;
    uint32_t audioUpKbits;
    uint32_t videoTotalBytes;
    uint32_t videoDropBytes;
    uint32_t videoUpKbits;
    uint32_t currentBytesPerSecond;
    uint32_t droppedFrames;
    uint32_t maxBytesPerSecond;
    uint32_t bufferTimeMax;
    uint32_t liveDelay;
    int32_t videoBufferLength;
    uint32_t videoBufferByteLength;
    uint32_t videoBytesPerSecond;
    uint32_t videoLossRate;
    uint32_t videoCodec;
    int32_t audioBufferLength;
    uint32_t audioBufferByteLength;
    uint32_t audioBytesPerSecond;
    uint32_t audioLossRate;
    uint32_t audioCodec;
};

void* RTCEngine_Create();
int32_t RTCEngine_Destroy(void* engine);
void RTCEngine_SetMessageCallback(void* engine, RTCEngineMessageCallback callback, void* userData);
void RTCEngine_SetUserId(void* engine, int32_t userId);
int32_t RTCEngine_SetAVBufferTime(void* engine, int32_t milliseconds);
int32_t RTCEngine_SetSwitchConfig(void* engine, int32_t firstSwitchLimit, int32_t firstSwitchOffset, int32_t playSwitchLimit,
                                  int32_t playSwitchOffset);
int32_t RTCEngine_PlayAV(void* engine, const char* url, int32_t flags, int32_t remoteId, const char* publishIp,
                         int32_t publishPort);
int32_t RTCEngine_StopAV(void* engine, int32_t playId);
int32_t RTCEngine_SetRenderView(void* engine, int32_t playId, void* view, int64_t origin, int64_t size);
int32_t RTCEngine_StopVideo(void* engine, int32_t playId);
int32_t RTCEngine_NeedVideo(void* engine, int32_t playId);
int32_t RTCEngine_StartPublishAV(void* engine);
int32_t RTCEngine_StopPublishAV(void* engine);
int32_t RTCEngine_AttachAudio(void* engine, const char* url, int32_t unused);
int32_t RTCEngine_DetachAudio(void* engine, int32_t publishId);
int32_t RTCEngine_GetStreamInfo(void* engine, int32_t playId, RTCStreamInfo* info);
}

// Four bytes of status, 128 of address text and 24 further four-byte fields: 4 + 128 + 96 = 228,
// with no padding. Adding, resizing or reordering a field breaks readers that rely on the layout;
// a reorder alone would pass this check.
static_assert(sizeof(RTCStreamInfo) == 228, "the statistics block is shared by layout");
