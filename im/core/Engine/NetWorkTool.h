#pragma once
// The IM library's client of the IM HTTP API: one operation per endpoint, every request a
// POST form with "auth_token" and "im_version", replies handed on as parsed JSON with
// null-valued keys removed. Handlers run on the main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/foundation/NSError.h"
#include "platform/net/HTTPClient.h"

class IMMessage;
class GetGroupMemberModel;

class NetWorkTool {
public:
    using Success = std::function<void(const Json& reply)>;
    // No error when nobody is logged in and nothing was sent.
    using Failure = std::function<void(const Ref<NSError>& error)>;
    using Fields = HTTPFields;
    // Progress: (bytes in this step, bytes so far, bytes expected or -1).
    using Progress = std::function<void(unsigned long, int64_t, int64_t)>;

    // The IM API base URL of the current environment (settings "im.apiBaseURL.<env>").
    static std::string baseURL();
    // Sends a form POST to base/path; nullptr (and the failure handler at once) when not
    // logged in. The caller's handlers are passed through unchanged.
    static Ref<HTTPTask> post(const std::string& path, Fields fields, Success success, Failure failure);
    // The request of base/path with "auth_token", the fields and "im_version"; nothing when
    // nobody is logged in or the environment has no address.
    static std::optional<HTTPRequest> formRequest(const std::string& path, Fields fields);
    // Sends on the client (or on `queue`), reads the reply as JSON and calls one handler.
    static Ref<HTTPTask> send(HTTPRequest request, Success success, Failure failure,
                              const Ref<HTTPOperationQueue>& queue = nullptr, Progress uploadProgress = nullptr);

    static Ref<HTTPTask> dovantSyncConfig(Success s, Failure f);
    static Ref<HTTPTask> dovantSendMessage(const Ref<IMMessage>& m, Success s, Failure f);
    static Ref<HTTPTask> dovantGetContact(Success s, Failure f);
    static Ref<HTTPTask> dovantPostPollingRequest(long userLastMsgId, const std::string& excludeUserMsgIds,
                                                  const std::optional<std::string>& groupLastMsgIds, long currentGroup, Success s,
                                                  Failure f);
    static Ref<HTTPTask> dovantGetMsg(long eid, long groupId, long uid, long userRole, const std::string& excludeMsgIds,
                                      Success s, Failure f);
    static Ref<HTTPTask> dovantChangeRemarkName(long userId, long userRole, const std::string& remarkName, Success s, Failure f);
    static Ref<HTTPTask> dovantGetUserInfo(long userId, long role, Success s, Failure f);
    static Ref<HTTPTask> dovantAddBlacklist(long userId, long role, Success s, Failure f);
    static Ref<HTTPTask> dovantCancelBlacklist(long userId, long role, Success s, Failure f);
    static Ref<HTTPTask> dovantAddRecentContact(long userId, long role, Success s, Failure f);
    static Ref<HTTPTask> dovantGetGroupProfile(long groupId, Success s, Failure f);
    static Ref<HTTPTask> dovantGetGroupDetail(long groupId, Success s, Failure f);
    static Ref<HTTPTask> dovantGetGroupMembers(long groupId, long page, long pageSize, Success s, Failure f);
    static Ref<HTTPTask> dovantGetGroupMemberWithModel(const Ref<GetGroupMemberModel>& model, Success s, Failure f);
    static Ref<HTTPTask> dovantGetGroupMemberWithGroupId(long groupId, long userRole, unsigned long page, Success s, Failure f);
    static Ref<HTTPTask> dovantTransferGroup(long groupId, long transferId, long transferRole, Success s, Failure f);
    static Ref<HTTPTask> dovantSetGroupAvatar(long groupId, long avatar, Success s, Failure f);
    static Ref<HTTPTask> dovantSetGroupNameAvatar(long groupId, const std::string& name, long avatar, Success s, Failure f);
    static Ref<HTTPTask> dovantSetGroupAdmin(long groupId, long userNumber, long userRole, long status, Success s, Failure f);
    static Ref<HTTPTask> dovantRemoveGroupMember(long groupId, long userNumber, long userRole, Success s, Failure f);
    static Ref<HTTPTask> dovantLeaveGroupWithGroupId(long groupId, Success s, Failure f);
    static Ref<HTTPTask> dovantDisbandGroupWithGroupId(long groupId, Success s, Failure f);
    static Ref<HTTPTask> dovantChangeGroupNameWithGroupId(long groupId, const std::string& name, Success s, Failure f);
    static Ref<HTTPTask> dovantSetGroupMsgWithGroupId(long groupId, long msgStatus, Success s, Failure f);
    static Ref<HTTPTask> dovantSetGroupPushStatusWithGroupId(long groupId, long pushStatus, Success s, Failure f);
    static Ref<HTTPTask> dovantCreateGroupNotice(long groupId, const std::string& content, Success s, Failure f);
    static Ref<HTTPTask> dovantGetGroupNotice(long groupId, long lastId, long pageSize, Success s, Failure f);
    static Ref<HTTPTask> dovantRemoveGroupNotice(long noticeId, long groupId, Success s, Failure f);
    static Ref<HTTPTask> dovantGetGroupFiles(long groupId, long lastFileId, Success s, Failure f);
    static Ref<HTTPTask> dovantAddGroupFile(long groupId, long storageId, const std::string& fileName, Success s, Failure f);
    static Ref<HTTPTask> dovantPreviewGroupFile(long groupId, long fileId, Success s, Failure f);
    static Ref<HTTPTask> dovantDeleteGroupFile(long groupId, long fileId, Success s, Failure f);

    // The group picture upload (multipart "attachment", "image/*"), started at once.
    static Ref<HTTPTask> dovantUploadFaceImage(const std::string& fileName, const std::string& filePath, Success s, Failure f);
    // Group files travel one at a time per direction, in the order started.
    static Ref<HTTPTask> dovantUploadGroupFile(const std::string& fileType, const std::string& filePath,
                                               const std::string& fileName, Success s, Failure f, Progress progress);
    // Streams the body to a file beside `filePath` and puts it in place only when complete:
    // a failed or cancelled download leaves nothing partial there. Any status outside 2xx fails.
    static Ref<HTTPTask> dovantDownloadGroupFile(const std::string& fileURL, const std::string& filePath, std::function<void()> s,
                                                 Failure f, Progress progress);
    static Ref<HTTPOperationQueue> getGroupFileUploadQueue();
    static Ref<HTTPOperationQueue> getGroupFileDownloadQueue();

    // Picture and voice uploads of a message; the file must lie inside the chat folder.
    static Ref<HTTPTask> dovantStorageUploadImage(const Ref<IMMessage>& m, Success s, Failure f);
    static Ref<HTTPTask> dovantStorageUploadAudio(const Ref<IMMessage>& m, Success s, Failure f);

    // The absolute path of a body's relative `file` under Library/Caches/Chat, or nothing
    // when it is absolute, climbs out with "..", or resolves outside that folder.
    static std::optional<std::string> chatFilePath(const std::string& relative);

    // Percent-encoding of the websocket parameters (letters, digits and "-._~" stay).
    static std::string URLEncodedString(const std::string& text);
};
