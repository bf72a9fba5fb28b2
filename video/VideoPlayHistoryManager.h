#pragma once
// The play-history store, made once. Until the video subsystem lands it holds no entries.

#include "platform/foundation/NSObject.h"

class VideoPlayHistoryManager : public NSObject {
public:
    static Ref<VideoPlayHistoryManager> shareInstance();
};
