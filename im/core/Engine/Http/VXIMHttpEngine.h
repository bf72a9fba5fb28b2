#pragma once
// The engine that receives by polling the IM HTTP API on a schedule of growing intervals
// and posts messages over HTTP.

#include "im/core/Engine/VXIMAbstractEngine.h"
#include "platform/foundation/threads/NSRunLoop.h"

class VXIMHttpEngine : public VXIMAbstractEngine {
public:
    void start() override;
    void stop() override;
    void syncConfig() override;
    void postMessage(const Ref<IMMessage>& message) override;
    void postPullRequest(long userLastMsgId, const std::string& excludeUserMsgs,
                         const std::optional<std::string>& groupsLastMsgIds, long currentGroup) override;

    void nextPollingAt();
    void resetPollingIndex();
    void handlePollingEvent();
    void checkNetworkQuality();
    long currentInterval() const;

    long pollingIndex = -1;
    long heatBeatIndex = 0;
    bool bIsPollingRequesting = false;
    std::vector<long> im_polling_delta{2, 4, 6, 8, 10};
    Ref<NSTimer> pollingTimer;
};
