#pragma once
// The IM library's client of the IM HTTP API: one operation per endpoint, every request a
// POST form with "auth_token" and "im_version", replies handed on as parsed JSON with
// null-valued keys removed. Handlers run on the main thread.

#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"
#include "platform/foundation/NSError.h"
#include "platform/net/HTTPClient.h"

class IMMessage;

class NetWorkTool {
public:
    using Success = std::function<void(const Json& reply)>;
    // No error when nobody is logged in and nothing was sent.
    using Failure = std::function<void(const Ref<NSError>& error)>;
    using Fields = HTTPFields;

    // The IM API base URL of the current environment (settings "im.apiBaseURL.<env>").
    static std::string baseURL();
    // Sends a form POST to base/path; nullptr (and the failure handler at once) when not
    // logged in. The caller's handlers are passed through unchanged.
    static Ref<HTTPTask> post(const std::string& path, Fields fields, Success success, Failure failure);

    static Ref<HTTPTask> dovantSyncConfig(Success s, Failure f);
    static Ref<HTTPTask> dovantSendMessage(const Ref<IMMessage>& m, Success s, Failure f);
    static Ref<HTTPTask> dovantGetContact(Success s, Failure f);
    static Ref<HTTPTask> dovantPostPollingRequest(long userLastMsgId, const std::string& excludeUserMsgIds,
                                                  const std::optional<std::string>& groupLastMsgIds, long currentGroup,
                                                  Success s, Failure f);
    static Ref<HTTPTask> dovantGetMsg(long eid, long groupId, long uid, long userRole, const std::string& excludeMsgIds,
                                      Success s, Failure f);
    static Ref<HTTPTask> dovantChangeRemarkName(long userId, long userRole, const std::string& remarkName, Success s, Failure f);
    static Ref<HTTPTask> dovantGetUserInfo(long userId, long role, Success s, Failure f);
    static Ref<HTTPTask> dovantAddBlacklist(long userId, long role, Success s, Failure f);
    static Ref<HTTPTask> dovantCancelBlacklist(long userId, long role, Success s, Failure f);
    static Ref<HTTPTask> dovantAddRecentContact(long userId, long role, Success s, Failure f);
    static Ref<HTTPTask> dovantGetGroupProfile(long groupId, Success s, Failure f);
    // Picture and voice uploads of a message; the file must lie inside the chat folder.
    static Ref<HTTPTask> dovantStorageUploadImage(const Ref<IMMessage>& m, Success s, Failure f);
    static Ref<HTTPTask> dovantStorageUploadAudio(const Ref<IMMessage>& m, Success s, Failure f);

    // The absolute path of a body's relative `file` under Library/Caches/Chat, or nothing
    // when it is absolute, climbs out with "..", or resolves outside that folder.
    static std::optional<std::string> chatFilePath(const std::string& relative);

    // Percent-encoding of the websocket parameters (letters, digits and "-._~" stay).
    static std::string URLEncodedString(const std::string& text);
};
