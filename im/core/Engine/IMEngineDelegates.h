/*
 * Declares the callbacks by which an engine hands on what came of its work: posted messages,
 * contacts, polling, fetched messages, configuration and network level. The methods are pure
 * virtual, so a receiver implements an interface whole or stays abstract. The virtual destructors
 * let an implementer be destroyed through an interface pointer.
 */
#pragma once
// The six protocols through which an engine reports to the service.

#include <string>

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"

// Forward declarations are enough here because the methods only take references to a Ref of these
// types; implementers include the full headers.
class IMMessage;
class SendMsgModel;
class PostAchiveModel;
class MyContactsModel;
class PollingResultModel;
class SyncConfigModel;
class VXIMAbstractEngine;

class IMEnginePostMessageDelegate {
public:
    virtual ~IMEnginePostMessageDelegate() = default;
    virtual void onPostMessageSucc_result(const Ref<IMMessage>&, const Ref<SendMsgModel>&) = 0;
    virtual void onPostMessageFail_error(const Ref<IMMessage>&, const Ref<NSError>&) = 0;
    virtual void onPostMessageAchiveSucc_result(const Ref<IMMessage>&, const Ref<PostAchiveModel>&) = 0;
};
class IMEngineSynContactDelegate {
public:
    virtual ~IMEngineSynContactDelegate() = default;
    virtual void didSyncContacts(const Ref<MyContactsModel>&) = 0;
};
class IMEnginePollingDelegate {
public:
    virtual ~IMEnginePollingDelegate() = default;
    virtual void onShouldStartPolling() = 0;
    virtual void onPollingFinish(const Ref<PollingResultModel>&) = 0;
};
class IMEngineGetMessageDelegate {
public:
    virtual ~IMEngineGetMessageDelegate() = default;
    // Both outcomes repeat the ids of the query and isFirstGetMsg, so a receiver can match an
    // answer to its request without keeping state; the failure carries no error.
    virtual void onGetMsgSucc(const std::string& minMsgId, long userId, long userRole, long groupId,
                              const Ref<PollingResultModel>& result, bool isFirstGetMsg) = 0;
    virtual void onGetMsgFail(const std::string& minMsgId, long userId, long userRole, long groupId, bool isFirstGetMsg) = 0;
};
class IMEngineSyncConfigDelegate {
public:
    virtual ~IMEngineSyncConfigDelegate() = default;
    virtual void onSyncConfig(const Ref<SyncConfigModel>&) = 0;
};
class IMEngineNetworkEfficiencyDelegate {
public:
    virtual ~IMEngineNetworkEfficiencyDelegate() = default;
    virtual void networkEfficiencyChanged_engine(long level, const Ref<VXIMAbstractEngine>& engine) = 0;
};
