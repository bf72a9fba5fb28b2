// The engine's group, group-file and notice requests. Those of the delegate road are timed
// and pass reply errors through the error-code filter; the completion-block road is not.
#include "im/core/Engine/BaseResponse.h"
#include "im/core/Engine/IMReplyModels.h"
#include "im/core/Engine/NetWorkTool.h"
#include "im/core/Engine/VXIMAbstractEngine.h"
#include "im/core/Models/GroupDetail.h"
#include "platform/foundation/time/PlatformClock.h"

using namespace NSError_VXIM;

namespace {
// The network client hands no error when nothing was sent because nobody is logged in;
// that must never read as a success.
Ref<NSError> groupTransportError(const Ref<NSError>& e) { return e ? e : vxim_loginError(); }
// The code here is 0, the same as a success has, so receivers must judge by whether an error is
// given and not by its code.
Ref<NSError> unreadableReply() { return vxim_errorWithReason("", 0); }
// An envelope with code 0 whose data did not fit also ends up here and gives an error with code 0
// and the server's text.
Ref<NSError> replyError(const Ref<BaseResponse>& r) { return r ? vxim_errorWithReason(r->msg, r->code) : unreadableReply(); }

// The outcome of the completion-block road's reply rules: the envelope on success, else
// the error. Rule A also needs an object as `data`; rule B does not look at it.
struct Outcome {
    Ref<BaseResponse> envelope;
    Ref<NSError> error;
};
// Callers that read fields of data rely on this check. Code 0 with a list as data fails here, with
// an error of code 0, but passes rule B.
Outcome ruleA(const Json& reply) {
    auto r = BaseResponse::fromJson(reply);
    if (r && r->code == 0 && r->data_.is_object()) return {r, nullptr};
    return {nullptr, replyError(r)};
}
Outcome ruleB(const Json& reply) {
    auto r = BaseResponse::fromJson(reply);
    if (r && r->code == 0) return {r, nullptr};
    return {nullptr, replyError(r)};
}

NetWorkTool::Failure failWith(VXIMAbstractEngine::ErrorBlock cb) {
    return [cb](const Ref<NSError>& e) {
        if (cb) cb(groupTransportError(e));
    };
}
// The rule is a plain function pointer, picked per operation. Its error is passed straight on,
// null meaning success; the envelope is dropped, so this suits operations that give back no data.
NetWorkTool::Success succeedBy(Outcome (*rule)(const Json&), VXIMAbstractEngine::ErrorBlock cb) {
    return [rule, cb](const Json& reply) {
        if (cb) cb(rule(reply).error);
    };
}
}  // namespace

// ---- Delegate road ----

namespace {
using Issue = std::function<void(NetWorkTool::Success, NetWorkTool::Failure)>;

// One timed engine request. `accept` gets an envelope with code 0 and answers whether it
// delivered a result; otherwise `fail` gets the error and the code goes to the filter.
void timedRequest(const Ref<VXIMAbstractEngine>& engine, std::function<bool(const Ref<BaseResponse>&)> accept,
                  std::function<void(const Ref<NSError>&)> fail, const Issue& issue) {
    // Taken before the request is issued, so the recorded time includes any wait before sending.
    double t0 = PlatformClock::now();
    // Held weakly: the engine may be gone before the reply. accept and fail run all the same, so
    // the caller still gets an answer; just the timing and the error-code filter are skipped.
    Weak<VXIMAbstractEngine> weak = engine;
    issue(
        [weak, t0, accept, fail](const Json& reply) {
            auto me = weak.lock();
            if (me) me->recordHttpRequestTime(PlatformClock::now() - t0);
            auto r = BaseResponse::fromJson(reply);
            // accept may refuse an envelope with code 0. It must not have called the block by
            // then, because fail calls it next and the caller would hear twice.
            if (r && r->code == 0 && accept(r)) return;
            fail(replyError(r));
            // The filter comes after the caller's own block and gets 0 with an empty text when no
            // envelope could be read.
            if (me) me->callbackErrorCode(r ? r->code : 0, r ? r->msg : "");
        },
        [weak, t0, fail](const Ref<NSError>& e) {
            // No reply means no code for the filter. When nobody is logged in this can run before
            // the post method returns, so callers must be ready for their block inside the call.
            fail(groupTransportError(e));
            if (auto me = weak.lock()) me->recordHttpRequestTime(PlatformClock::now() - t0);
        });
}

// One block serves both ends: accept calls it with null and fail with the error. The data is not
// looked at, as in rule B.
void timedErrorRequest(const Ref<VXIMAbstractEngine>& engine, VXIMAbstractEngine::ErrorBlock cb, const Issue& issue) {
    auto call = [cb](const Ref<NSError>& e) {
        if (cb) cb(e);
    };
    // The comma expression calls the block and then yields true, which keeps timedRequest() from
    // calling fail as well.
    timedRequest(
        engine, [call](const Ref<BaseResponse>&) { return call(nullptr), true; }, call, issue);
}

// The group, role and page of the request are captured by value because the reply may come after
// this function has returned. They are stamped on the list so that the receiver can tell which
// request it answers.
void timedMembersRequest(const Ref<VXIMAbstractEngine>& engine, long groupId, long userRole, unsigned long page,
                         VXIMAbstractEngine::MembersBlock cb, const Issue& issue) {
    timedRequest(
        engine,
        [=](const Ref<BaseResponse>& r) {
            auto list = GroupMemberListData::fromJson(r->data_);
            if (!list) return false;
            list->page = page;
            list->groupId = groupId;
            list->userRole = userRole;
            if (cb) cb(list, nullptr);
            return true;
        },
        [cb](const Ref<NSError>& e) {
            if (cb) cb(nullptr, e);
        },
        issue);
}
}  // namespace

void VXIMAbstractEngine::postGetGroupProfile(long groupId, std::function<void(const Ref<Group>&, const Ref<NSError>&)> cb) {
    // The last lambda captures by reference. That holds because timedRequest() calls it before
    // returning and does not keep it; the handlers it passes on may outlive the call and hold
    // values.
    timedRequest(
        self<VXIMAbstractEngine>(),
        [cb](const Ref<BaseResponse>& r) {
            if (!r->data_.is_object()) return false;
            if (cb) cb(Group::fromJson(r->data_), nullptr);
            return true;
        },
        [cb](const Ref<NSError>& e) {
            if (cb) cb(nullptr, e);
        },
        [&](auto s, auto f) { NetWorkTool::dovantGetGroupProfile(groupId, s, f); });
}

void VXIMAbstractEngine::postLeaveGroup(long groupId, ErrorBlock cb) {
    timedErrorRequest(self<VXIMAbstractEngine>(), std::move(cb),
                      [&](auto s, auto f) { NetWorkTool::dovantLeaveGroupWithGroupId(groupId, s, f); });
}
void VXIMAbstractEngine::postDisBandGroup(long groupId, ErrorBlock cb) {
    timedErrorRequest(self<VXIMAbstractEngine>(), std::move(cb),
                      [&](auto s, auto f) { NetWorkTool::dovantDisbandGroupWithGroupId(groupId, s, f); });
}
void VXIMAbstractEngine::postChangeGroupName(long groupId, const std::string& newName, ErrorBlock cb) {
    timedErrorRequest(self<VXIMAbstractEngine>(), std::move(cb),
                      [&](auto s, auto f) { NetWorkTool::dovantChangeGroupNameWithGroupId(groupId, newName, s, f); });
}
// Uses the same client operation as setGroupMsgStatus(), but is timed and passes reply error codes
// to the filter.
void VXIMAbstractEngine::postSetGroupMsg(long groupId, long msgStatus, ErrorBlock cb) {
    timedErrorRequest(self<VXIMAbstractEngine>(), std::move(cb),
                      [&](auto s, auto f) { NetWorkTool::dovantSetGroupMsgWithGroupId(groupId, msgStatus, s, f); });
}
void VXIMAbstractEngine::postSetGroupPush(long groupId, long pushStatus, ErrorBlock cb) {
    timedErrorRequest(self<VXIMAbstractEngine>(), std::move(cb),
                      [&](auto s, auto f) { NetWorkTool::dovantSetGroupPushStatusWithGroupId(groupId, pushStatus, s, f); });
}
void VXIMAbstractEngine::postGetGroupMembersWithModel(const Ref<GetGroupMemberModel>& model, MembersBlock cb) {
    // Without a model no request is made and the block is not called, so a caller waiting on the
    // block has to pass one.
    if (!model) return;
    // The three values are copied out of the model now, so changing it while the request is under
    // way does not alter what the list is stamped with.
    timedMembersRequest(self<VXIMAbstractEngine>(), model->groupId, model->userRole, model->page, std::move(cb),
                        [&](auto s, auto f) { NetWorkTool::dovantGetGroupMemberWithModel(model, s, f); });
}
void VXIMAbstractEngine::postGetGroupMembers(long groupId, long userRole, unsigned long page, MembersBlock cb) {
    timedMembersRequest(self<VXIMAbstractEngine>(), groupId, userRole, page, std::move(cb),
                        [&](auto s, auto f) { NetWorkTool::dovantGetGroupMemberWithGroupId(groupId, userRole, page, s, f); });
}

// ---- Completion-block road ----

void VXIMAbstractEngine::getGroupDetail(long groupId, std::function<void(const Ref<NSError>&, const Ref<GroupDetail>&)> cb) {
    // Here the request goes to the client directly: no time is recorded, and a reply error reaches
    // just the block.
    NetWorkTool::dovantGetGroupDetail(
        groupId,
        [cb](const Json& reply) {
            auto o = ruleA(reply);
            if (cb) cb(o.error, o.envelope ? GroupDetail::fromJson(o.envelope->data_) : nullptr);
        },
        [cb](const Ref<NSError>& e) {
            if (cb) cb(groupTransportError(e), nullptr);
        });
}

void VXIMAbstractEngine::getGroupMembers(
    long groupId, long page, long pageSize,
    std::function<void(const Ref<NSError>&, const std::optional<std::vector<Ref<GroupDetailMember>>>&, bool, bool, bool)> cb) {
    NetWorkTool::dovantGetGroupMembers(
        groupId, page, pageSize,
        [cb](const Json& reply) {
            auto o = ruleA(reply);
            if (!cb) return;
            // On failure the flags are false and the list is absent, so they say nothing about the
            // group; the error has to be looked at first.
            if (!o.envelope) return cb(o.error, std::nullopt, false, false, false);
            const Json& d = o.envelope->data_;
            // The flags after the list are has_more, is_admin and is_major, in that order. All
            // three are bool, so a swap would compile.
            cb(nullptr, jsonModelList<GroupDetailMember>(d, "list"), jsonBool(d, "has_more"), jsonBool(d, "is_admin"),
               jsonBool(d, "is_major"));
        },
        [cb](const Ref<NSError>& e) {
            if (cb) cb(groupTransportError(e), std::nullopt, false, false, false);
        });
}

void VXIMAbstractEngine::transferGroup(long groupId, long transferId, long transferRole, ErrorBlock cb) {
    // Judged by the code alone. The block is copied into both handlers, of which the client calls
    // one.
    NetWorkTool::dovantTransferGroup(groupId, transferId, transferRole, succeedBy(ruleB, cb), failWith(cb));
}
void VXIMAbstractEngine::setGroupAvatar(long groupId, long avatar, ErrorBlock cb) {
    // Rule A, unlike the transfer above: code 0 without an object as data is reported as an error
    // here.
    NetWorkTool::dovantSetGroupAvatar(groupId, avatar, succeedBy(ruleA, cb), failWith(cb));
}
void VXIMAbstractEngine::setGroupNameAvatar(long groupId, const std::string& groupName, long avatar, ErrorBlock cb) {
    NetWorkTool::dovantSetGroupNameAvatar(groupId, groupName, avatar, succeedBy(ruleA, cb), failWith(cb));
}
void VXIMAbstractEngine::setGroupAdmin(long groupId, long userNumber, long userRole, long status, ErrorBlock cb) {
    NetWorkTool::dovantSetGroupAdmin(groupId, userNumber, userRole, status, succeedBy(ruleB, cb), failWith(cb));
}
void VXIMAbstractEngine::removeGroupMember(long groupId, long userNumber, long userRole, ErrorBlock cb) {
    NetWorkTool::dovantRemoveGroupMember(groupId, userNumber, userRole, succeedBy(ruleB, cb), failWith(cb));
}
// An unreadable envelope fails here too: only a reply that says code 0 is a success.
void VXIMAbstractEngine::setGroupMsgStatus(long status, long groupId, ErrorBlock cb) {
    // The client takes the group first and this method the status first. Both are long, so a swap
    // would compile and address the wrong group.
    NetWorkTool::dovantSetGroupMsgWithGroupId(groupId, status, succeedBy(ruleB, cb), failWith(cb));
}
void VXIMAbstractEngine::deleteGroupFile(long groupId, long fileId, ErrorBlock cb) {
    NetWorkTool::dovantDeleteGroupFile(groupId, fileId, succeedBy(ruleB, cb), failWith(cb));
}
void VXIMAbstractEngine::createGroupNotice(long groupId, const std::string& content, ErrorBlock cb) {
    NetWorkTool::dovantCreateGroupNotice(groupId, content, succeedBy(ruleB, cb), failWith(cb));
}
void VXIMAbstractEngine::removeGroupNotice(long noticeId, long groupId, ErrorBlock cb) {
    // The notice comes before the group in both signatures, whereas deleteGroupFile() has the
    // group first.
    NetWorkTool::dovantRemoveGroupNotice(noticeId, groupId, succeedBy(ruleB, cb), failWith(cb));
}

void VXIMAbstractEngine::getGroupFiles(
    long groupId, long lastFileId,
    std::function<void(const Ref<NSError>&, const std::optional<std::vector<Ref<GroupFile>>>&)> cb) {
    NetWorkTool::dovantGetGroupFiles(
        groupId, lastFileId,
        [cb](const Json& reply) {
            auto o = ruleA(reply);
            if (!cb) return;
            if (!o.envelope) return cb(o.error, std::nullopt);
            auto page = GroupListFile::fromJson(o.envelope->data_);
            // A null error with no list is possible when the page cannot be read, so the block has
            // to test the list apart from the error.
            cb(nullptr, page ? page->list : std::nullopt);
        },
        [cb](const Ref<NSError>& e) {
            if (cb) cb(groupTransportError(e), std::nullopt);
        });
}

namespace {
// Shared by the group file and picture uploads. A failure gives id 0 and no url, so the id is to
// be used just when the error is null.
NetWorkTool::Success uploaded(VXIMAbstractEngine::UploadBlock cb) {
    return [cb](const Json& reply) {
        auto o = ruleA(reply);
        if (!cb) return;
        if (!o.envelope) return cb(o.error, 0, std::nullopt);
        const Json& d = o.envelope->data_;
        cb(nullptr, jsonLong(d, "id"), jsonOptString(d, "url"));
    };
}
NetWorkTool::Failure uploadFailed(VXIMAbstractEngine::UploadBlock cb) {
    return [cb](const Ref<NSError>& e) {
        if (cb) cb(groupTransportError(e), 0, std::nullopt);
    };
}
}  // namespace

Ref<HTTPTask> VXIMAbstractEngine::uploadGroupFile(const std::string& fileType, const std::string& filePath,
                                                  const std::string& fileName, UploadBlock cb, Progress progress) {
    // progress has one taker and is moved, while cb goes into two handlers and is copied. Group
    // files wait in a queue for their turn; the picture upload below starts at once.
    return NetWorkTool::dovantUploadGroupFile(fileType, filePath, fileName, uploaded(cb), uploadFailed(cb), std::move(progress));
}

Ref<HTTPTask> VXIMAbstractEngine::uploadImageFile(const std::string& fileName, const std::string& filePath, UploadBlock cb) {
    return NetWorkTool::dovantUploadFaceImage(fileName, filePath, uploaded(cb), uploadFailed(cb));
}

void VXIMAbstractEngine::addGroupFile(long groupId, long storageId, const std::string& fileName,
                                      std::function<void(const Ref<NSError>&, const Ref<GroupFile>&)> cb) {
    NetWorkTool::dovantAddGroupFile(
        groupId, storageId, fileName,
        [cb](const Json& reply) {
            auto o = ruleA(reply);
            // The new file sits one level down, under "file" in data, unlike the upload replies,
            // whose fields are read from data itself.
            if (cb) cb(o.error, o.envelope ? GroupFile::fromJson(jsonObject(o.envelope->data_, "file")) : nullptr);
        },
        [cb](const Ref<NSError>& e) {
            if (cb) cb(groupTransportError(e), nullptr);
        });
}

Ref<HTTPTask> VXIMAbstractEngine::downloadGroupFile(const std::string& fileURL, const std::string& filePath, ErrorBlock cb,
                                                    Progress progress) {
    // A finished download brings no reply envelope, so neither rule applies: completion itself is
    // the success, and by then the file is in place at filePath.
    return NetWorkTool::dovantDownloadGroupFile(
        fileURL, filePath,
        [cb] {
            if (cb) cb(nullptr);
        },
        failWith(cb), std::move(progress));
}

void VXIMAbstractEngine::previewGroupFile(long groupId, long fileId,
                                          std::function<void(const Ref<NSError>&, const std::optional<std::string>&)> cb) {
    NetWorkTool::dovantPreviewGroupFile(
        groupId, fileId,
        [cb](const Json& reply) {
            auto o = ruleA(reply);
            // The url is optional even on success, so the block has to test both arguments.
            if (cb) cb(o.error, o.envelope ? jsonOptString(o.envelope->data_, "url") : std::nullopt);
        },
        [cb](const Ref<NSError>& e) {
            if (cb) cb(groupTransportError(e), std::nullopt);
        });
}

void VXIMAbstractEngine::getGroupNotice(
    long groupId, long lastId, long pageSize,
    std::function<void(const Ref<NSError>&, bool, const std::optional<std::vector<Ref<GroupNotice>>>&, bool)> cb) {
    NetWorkTool::dovantGetGroupNotice(
        groupId, lastId, pageSize,
        [cb](const Json& reply) {
            auto o = ruleA(reply);
            if (!cb) return;
            if (!o.envelope) return cb(o.error, false, std::nullopt, false);
            const Json& d = o.envelope->data_;
            // The two flags stand on either side of the list here, is_admin before and has_more
            // after, unlike getGroupMembers(), where has_more comes first and all flags follow the
            // list.
            cb(nullptr, jsonBool(d, "is_admin"), jsonModelList<GroupNotice>(d, "notice_list"), jsonBool(d, "has_more"));
        },
        [cb](const Ref<NSError>& e) {
            if (cb) cb(groupTransportError(e), false, std::nullopt, false);
        });
}
