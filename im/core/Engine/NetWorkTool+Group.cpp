// The IM HTTP API's group, notice, group-file and storage endpoints, and the two queues on
// which group files travel one at a time.
#include <filesystem>

#include "im/core/Engine/NetWorkTool.h"
#include "im/core/Models/Group.h"
#include "im/core/Service/IMEnvironment.h"

namespace {
// Form values travel as text, so numeric fields are converted here first.
std::string groupNum(long v) { return std::to_string(v); }

// The two shared group-file queues, one transfer at a time each; through the singleton
// registry so that a reset process starts with empty ones.
class GroupFileQueues : public NSObject {
public:
    // A width of 1 makes a second upload wait for the first. Uploads and downloads have separate
    // queues, so one direction does not hold up the other.
    Ref<HTTPOperationQueue> upload = make<HTTPOperationQueue>(1);
    Ref<HTTPOperationQueue> download = make<HTTPOperationQueue>(1);
};
}  // namespace

// Fetch the queue anew for each transfer, as the upload and download methods below do; a kept Ref
// would go on naming the old queue after the registry is reset.
Ref<HTTPOperationQueue> NetWorkTool::getGroupFileUploadQueue() { return Singletons::shared<GroupFileQueues>()->upload; }
Ref<HTTPOperationQueue> NetWorkTool::getGroupFileDownloadQueue() { return Singletons::shared<GroupFileQueues>()->download; }

// Like the other methods here that go through post, this returns null without a token or base
// address, after calling the failure handler with a null error.
Ref<HTTPTask> NetWorkTool::dovantGetGroupDetail(long groupId, Success s, Failure f) {
    return post("dovant/getGroupProfile2", {{"group_id", groupNum(groupId)}}, s, f);
}
Ref<HTTPTask> NetWorkTool::dovantGetGroupMembers(long groupId, long page, long pageSize, Success s, Failure f) {
    return post("dovant/getGroupMembers",
                {{"group_id", groupNum(groupId)}, {"page", groupNum(page)}, {"page_size", groupNum(pageSize)}}, s, f);
}
// m must not be null, as it is read at once. page goes through std::to_string directly because
// groupNum takes a signed long.
Ref<HTTPTask> NetWorkTool::dovantGetGroupMemberWithModel(const Ref<GetGroupMemberModel>& m, Success s, Failure f) {
    Fields fields{{"group_id", groupNum(m->groupId)}, {"page", std::to_string(m->page)}, {"page_size", groupNum(m->pageSize)}};
    // A role of -1 stands for no filter and leaves the field out; 0 is a value like any other and
    // is sent as "0".
    if (m->userRole != -1) fields.emplace_back("user_role", groupNum(m->userRole));
    return post("dovant/getGroupMembers", fields, s, f);
}
// Asks the same endpoint as the two methods above, with the page size fixed at 20 and the same
// meaning of -1 for userRole.
Ref<HTTPTask> NetWorkTool::dovantGetGroupMemberWithGroupId(long groupId, long userRole, unsigned long page, Success s,
                                                           Failure f) {
    Fields fields{{"group_id", groupNum(groupId)}, {"page", std::to_string(page)}, {"page_size", "20"}};
    if (userRole != -1) fields.emplace_back("user_role", groupNum(userRole));
    return post("dovant/getGroupMembers", fields, s, f);
}
// The receiving user is named by number and role together, as members are elsewhere in these
// calls, so both have to come from the same user.
Ref<HTTPTask> NetWorkTool::dovantTransferGroup(long groupId, long transferId, long transferRole, Success s, Failure f) {
    return post(
        "dovant/transferGroup",
        {{"group_id", groupNum(groupId)}, {"transfer_number", groupNum(transferId)}, {"transfer_role", groupNum(transferRole)}},
        s, f);
}
Ref<HTTPTask> NetWorkTool::dovantSetGroupAvatar(long groupId, long avatar, Success s, Failure f) {
    return post("dovant/setGroupAvatar", {{"group_id", groupNum(groupId)}, {"avatar", groupNum(avatar)}}, s, f);
}
// Sends name and avatar in one request, where dovantChangeGroupNameWithGroupId and
// dovantSetGroupAvatar send one each. The avatar is passed as a number, not as image data.
Ref<HTTPTask> NetWorkTool::dovantSetGroupNameAvatar(long groupId, const std::string& name, long avatar, Success s, Failure f) {
    return post("group/setNameAvatar", {{"group_id", groupNum(groupId)}, {"group_name", name}, {"avatar", groupNum(avatar)}}, s,
                f);
}
// One endpoint serves both directions: status carries the wanted state, so there is no separate
// call to take the admin role away.
Ref<HTTPTask> NetWorkTool::dovantSetGroupAdmin(long groupId, long userNumber, long userRole, long status, Success s, Failure f) {
    return post("group/setAdmin",
                {{"group_id", groupNum(groupId)},
                 {"user_number", groupNum(userNumber)},
                 {"user_role", groupNum(userRole)},
                 {"status", groupNum(status)}},
                s, f);
}
Ref<HTTPTask> NetWorkTool::dovantRemoveGroupMember(long groupId, long userNumber, long userRole, Success s, Failure f) {
    return post("group/removeMember",
                {{"group_id", groupNum(groupId)}, {"user_number", groupNum(userNumber)}, {"user_role", groupNum(userRole)}}, s,
                f);
}
Ref<HTTPTask> NetWorkTool::dovantLeaveGroupWithGroupId(long groupId, Success s, Failure f) {
    return post("dovant/quitGroup", {{"group_id", groupNum(groupId)}}, s, f);
}
Ref<HTTPTask> NetWorkTool::dovantDisbandGroupWithGroupId(long groupId, Success s, Failure f) {
    return post("dovant/dissolveGroup", {{"group_id", groupNum(groupId)}}, s, f);
}
Ref<HTTPTask> NetWorkTool::dovantChangeGroupNameWithGroupId(long groupId, const std::string& name, Success s, Failure f) {
    return post("dovant/setGroupName", {{"group_id", groupNum(groupId)}, {"group_name", name}}, s, f);
}
Ref<HTTPTask> NetWorkTool::dovantSetGroupMsgWithGroupId(long groupId, long msgStatus, Success s, Failure f) {
    return post("dovant/setMsgStatus", {{"group_id", groupNum(groupId)}, {"msg_status", groupNum(msgStatus)}}, s, f);
}
Ref<HTTPTask> NetWorkTool::dovantSetGroupPushStatusWithGroupId(long groupId, long pushStatus, Success s, Failure f) {
    return post("dovant/setPushStatus", {{"group_id", groupNum(groupId)}, {"push_status", groupNum(pushStatus)}}, s, f);
}
Ref<HTTPTask> NetWorkTool::dovantCreateGroupNotice(long groupId, const std::string& content, Success s, Failure f) {
    return post("dovant/createGroupNotice", {{"group_id", groupNum(groupId)}, {"content", content}}, s, f);
}
// Sends the id of a notice as the position, not a page number as the member lists do. last_id and
// page_size are sent even when 0.
Ref<HTTPTask> NetWorkTool::dovantGetGroupNotice(long groupId, long lastId, long pageSize, Success s, Failure f) {
    return post("dovant/getGroupNotice",
                {{"group_id", groupNum(groupId)}, {"last_id", groupNum(lastId)}, {"page_size", groupNum(pageSize)}}, s, f);
}
Ref<HTTPTask> NetWorkTool::dovantRemoveGroupNotice(long noticeId, long groupId, Success s, Failure f) {
    return post("dovant/removeGroupNotice", {{"notice_id", groupNum(noticeId)}, {"group_id", groupNum(groupId)}}, s, f);
}
// The request names no page size, so how many files come back is up to the server.
Ref<HTTPTask> NetWorkTool::dovantGetGroupFiles(long groupId, long lastFileId, Success s, Failure f) {
    return post("group/listFile", {{"group_id", groupNum(groupId)}, {"last_file_id", groupNum(lastFileId)}}, s, f);
}
// No file content is sent here; the request refers to it by storage_id, so the content must
// already be in storage.
Ref<HTTPTask> NetWorkTool::dovantAddGroupFile(long groupId, long storageId, const std::string& fileName, Success s, Failure f) {
    return post("group/addFile", {{"group_id", groupNum(groupId)}, {"storage_id", groupNum(storageId)}, {"filename", fileName}},
                s, f);
}
Ref<HTTPTask> NetWorkTool::dovantPreviewGroupFile(long groupId, long fileId, Success s, Failure f) {
    return post("group/previewFile", {{"group_id", groupNum(groupId)}, {"file_id", groupNum(fileId)}}, s, f);
}
Ref<HTTPTask> NetWorkTool::dovantDeleteGroupFile(long groupId, long fileId, Success s, Failure f) {
    return post("group/deleteFile", {{"group_id", groupNum(groupId)}, {"file_id", groupNum(fileId)}}, s, f);
}

// Bypasses post because a file has to be added between building the form and sending it, and so
// repeats post's handling of a missing token or address. filePath goes into the request as it
// stands, while chat uploads resolve theirs through chatFilePath.
Ref<HTTPTask> NetWorkTool::dovantUploadFaceImage(const std::string& fileName, const std::string& filePath, Success s, Failure f) {
    auto request = formRequest("storage/uploadImage", {});
    if (!request) {
        if (f) f(nullptr);
        return nullptr;
    }
    request->files.push_back({"attachment", filePath, fileName, "image/*"});
    // The request is moved out here, so the file must be attached before this and request not used
    // after it.
    return send(std::move(*request), std::move(s), std::move(f));
}

// Works like dovantUploadFaceImage but waits its turn on the upload queue and can report progress.
// The returned task may therefore not have begun its transfer yet.
Ref<HTTPTask> NetWorkTool::dovantUploadGroupFile(const std::string& fileType, const std::string& filePath,
                                                 const std::string& fileName, Success s, Failure f, Progress progress) {
    auto request = formRequest("storage/uploadFile", {{"attachment", fileType}});
    if (!request) {
        if (f) f(nullptr);
        return nullptr;
    }
    request->files.push_back({"attachment", filePath, fileName, fileType});
    return send(std::move(*request), std::move(s), std::move(f), getGroupFileUploadQueue(), std::move(progress));
}

// Builds its own GET because formRequest makes API form posts and send parses the reply as JSON,
// while this body goes to filePath. That is also why the success handler takes no argument.
Ref<HTTPTask> NetWorkTool::dovantDownloadGroupFile(const std::string& fileURL, const std::string& filePath,
                                                   std::function<void()> s, Failure f, Progress progress) {
    // No token is fetched on this path, so the login state is asked for directly; a null error
    // reports its absence, as in post.
    if (!IMEnvironment::shareInstance()->isLogin()) {
        if (f) f(nullptr);
        return nullptr;
    }
    HTTPRequest request;
    request.method = "GET";
    // The file's own address with only the common field: its host need not see the token.
    request.url = HTTPURLByAppendingQuery(fileURL, {{"im_version", IMEnvironment::getCurrentVersion()}});
    request.timeout = 60;
    request.downloadPath = filePath;
    HTTPTask::ProgressHandler down;
    if (progress)
        down = [progress](const HTTPProgress& p) {
            // An unknown total is passed on as -1: totalExpected 0 gives -1, while 4096 stays
            // 4096.
            progress(static_cast<unsigned long>(p.bytes), p.totalBytes, p.totalExpected > 0 ? p.totalExpected : -1);
        };
    // Copies both handlers, since it runs after this method has returned.
    auto done = [s, f](const HTTPResponse& r) {
        if (r.error) {
            if (f) f(r.error);
            return;
        }
        // A reply such as 404 can arrive without a transport error, so the status is tested
        // separately: 200 to 299 succeed, and 404 gives the error text "Request failed: 404" with
        // statusCode 404.
        if (r.statusCode < 200 || r.statusCode > 299) {
            auto e = NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorBadServerResponse,
                                              "Request failed: " + std::to_string(r.statusCode));
            e->statusCode = r.statusCode;
            if (f) f(e);
            return;
        }
        if (s) s();
    };
    // The third argument is the upload progress handler, which send fills; a download leaves it
    // null and passes its own as the fourth.
    return getGroupFileDownloadQueue()->start(std::move(request), done, nullptr, down);
}
