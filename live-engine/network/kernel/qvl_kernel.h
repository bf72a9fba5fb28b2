/*
 * Exposes the kernel as plain functions around an opaque NetworkKernel pointer, so callers need no
 * C++ class definition. Create yields the pointer, Play and Publish yield ids, and Stop, Send and
 * Unpublish take those ids back. Results arrive through the callback table given to Create, and
 * Free ends the pointer's life.
 */
#pragma once
// The network kernel's flat interface: RTMP play and publish on one I/O thread.
#include <cstdint>

struct RTCStreamInfo;
struct FlvMetaInfo;

// The kind of a tag handed to the media callback.
enum KernelMediaKind : int32_t { KernelMediaVideo = 0, KernelMediaAudio = 1, KernelMediaOther = 4 };
// Codes of the status callback.
enum KernelStatus : int32_t { KernelStatusConnectFailed = 1, KernelStatusConnected = 2, KernelStatusTimedOut = 3 };

typedef void (*KernelRawDataCallback)(int32_t playId, const uint8_t* chunk, int32_t length, void* user);
typedef void (*KernelMetaDataCallback)(int32_t playId, int32_t hasVideo, int32_t hasAudio, const FlvMetaInfo* meta, void* user);
typedef void (*KernelMediaCallback)(int32_t playId, int32_t zero, int32_t kind, const uint8_t* body, int32_t length,
                                    uint32_t timestamp, void* user);
typedef void (*KernelStatisticsCallback)(int32_t streamId, const RTCStreamInfo* info, void* user);
typedef void (*KernelStatusCallback)(int32_t streamId, int32_t status, void* user);

// Read only during NetworkKernel_Create, which copies both strings, so the struct and its strings
// may be released afterwards. Either string may be null.
struct KernelConfig {
    int32_t number;
    const char* version;
    uint8_t unused[8];
    const char* name;
    uint8_t flag;
};

// Copied by value at creation; changing the caller's table later has no effect.
struct KernelCallbacks {
    KernelRawDataCallback rawData;
    KernelMetaDataCallback metaData;
    KernelMediaCallback media;
    KernelStatisticsCallback statistics;
    KernelStatusCallback status;
};

class NetworkKernel;

NetworkKernel* NetworkKernel_Create(void* user, const KernelConfig* config, const KernelCallbacks* callbacks);
int32_t NetworkKernel_Play(NetworkKernel* kernel, const char* url, int32_t videoWanted);
void NetworkKernel_Stop(NetworkKernel* kernel, int32_t playId);
// Blocks until the streams are stopped and the network threads have been joined. The pointer is
// invalid afterwards.
void NetworkKernel_Free(NetworkKernel* kernel);
int32_t NetworkKernel_Publish(NetworkKernel* kernel, const char* url);
void NetworkKernel_Send(NetworkKernel* kernel, int32_t publishId, const uint8_t* bytes, uint32_t length, int32_t timestamp,
                        int32_t isHeader);
void NetworkKernel_Unpublish(NetworkKernel* kernel, int32_t publishId);
