// The service's group calls of the delegate road, their two write-queue operations, the
// result fan-out, and the one completion-block call that stores.
#include "im/core/Engine/BaseResponse.h"
#include "im/core/Operations/IMOperations.h"
#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/IMLog.h"
#include "im/core/Service/VXIMService.h"

using namespace NSError_VXIM;

namespace {
// Given when a response arrives but the service is no longer active: the result is reported as
// failed and nothing is stored, since the session it belonged to has ended.
Ref<NSError> disconnected() { return vxim_errorWithReason("已断开连接"); }
// Given before a request is sent, when the service's getGroup finds nothing for the id.
Ref<NSError> noGroup() { return vxim_errorWithReason("群组不存在"); }
// Carries the code -2, so a delegate can tell a bad argument from the two errors above. The page
// is unsigned, so 0 is the one value below 1.
Ref<NSError> badPage() { return vxim_errorWithReason("page不能小于1", -2); }
}  // namespace

// Merges into the record the service already holds instead of replacing it, so code keeping that
// object sees the new values. Settings that belong to one member, such as msgStatus and canLeave,
// are also copied to the owner's member row if it exists; no row is created here. They are read
// from the record, so the merge must come first.
void VXIMService::storeFetchedGroup(const Ref<Group>& record, const Group& fetched, const Ref<User>& owner) {
    record->mergeFrom(fetched);
    auto storage = imStorage();
    if (owner)
        if (auto m = storage->groupMemberDao->loadMember(owner->userId, owner->userRole, record->groupId)) {
            m->msgStatus = record->msgStatus;
            m->canDisband = record->canDisband;
            m->canLeave = record->canLeave;
            m->remarkHeader = record->remarkHeader;
            m->remarkName = record->remarkName;
            m->pushStatus = record->pushStatus;
            storage->groupMemberDao->insertOrUpdate(m);
        }
    storage->groupDao->insertOrUpdate(record);
}

// Refreshes a group that is already known locally. The owner is captured now, so the member row
// updated later is that of the user who asked. The closure holds the service weakly: if the
// service is gone when the response arrives, nothing is stored and no delegate is told.
void VXIMService::getGroupProfile(long groupId) {
    auto record = getGroup(groupId);
    if (!record) return notifyGetGroupProfile(groupId, nullptr, noGroup());
    auto owner = IMEnvironment::shareInstance()->owner();
    Weak<VXIMService> weak = self<VXIMService>();
    imEngine()->postGetGroupProfile(groupId, [weak, record, owner, groupId](const Ref<Group>& fetched, const Ref<NSError>&) {
        auto me = weak.lock();
        if (!me) return;
        if (!me->bIsServiceActive()) return me->notifyGetGroupProfile(groupId, nullptr, disconnected());
        // The engine's error is not used here, so delegates get this one general text whatever the
        // cause.
        if (!fetched) return me->notifyGetGroupProfile(groupId, nullptr, vxim_errorWithReason("请求失败"));
        me->storeFetchedGroup(record, *fetched, owner);
        // Both notifications come after the store, so a listener that reads the group back finds
        // the new values.
        me->notifyGroupProfileChanged(record);
        me->notifyGetGroupProfile(groupId, record, nullptr);
    });
}

// Local data is removed only after the server has agreed; an error skips the clean-up and goes to
// the delegates as it is.
void VXIMService::leaveGroupWithGroupId(long groupId) {
    if (!getGroup(groupId)) return notifyLeaveGroup(groupId, noGroup());
    auto owner = IMEnvironment::shareInstance()->owner();
    Weak<VXIMService> weak = self<VXIMService>();
    imEngine()->postLeaveGroup(groupId, [weak, owner, groupId](const Ref<NSError>& error) {
        auto me = weak.lock();
        if (!me) return;
        if (!me->bIsServiceActive()) return me->notifyLeaveGroup(groupId, disconnected());
        if (!error && owner) {
            auto c = me->getConversationUserOrGroupId(groupId, -1, owner->userId, owner->userRole, 1);
            // A conversation that is missing or cannot be deleted is only logged. The server has
            // already let the user go, so the member row is removed and the result still counts as
            // success.
            if (c && me->deleteConversation(c, owner)) me->notifyConversationChanged();
            else IMLog::error("Group Manager fail 删除会话失败");
            me->imStorage()->groupMemberDao->deleteGroupMember(groupId, owner);
            me->notifyContactChanged();
        }
        me->notifyLeaveGroup(groupId, error);
    });
}

// Failures are reported straight from the response, success is not: the deletions are queued as an
// operation, and its main-thread half tells the delegates once they are done.
void VXIMService::disbandGroupWithGroupId(long groupId) {
    if (!getGroup(groupId)) return notifyDisbandGroup(groupId, noGroup());
    Weak<VXIMService> weak = self<VXIMService>();
    imEngine()->postDisBandGroup(groupId, [weak, groupId](const Ref<NSError>& error) {
        auto me = weak.lock();
        if (!me) return;
        if (!me->bIsServiceActive()) return me->notifyDisbandGroup(groupId, disconnected());
        if (error) return me->notifyDisbandGroup(groupId, error);
        auto op = me->operation<HandleDisbandGroupOperation>();
        op->groupId = groupId;
        me->writeOperationQueue()->addOperation(op);
    });
}

namespace {
// The completion of a member page: a page goes to the write queue, anything else is told.
VXIMAbstractEngine::MembersBlock memberPageDone(const Weak<VXIMService>& weak, const Ref<GetGroupMemberModel>& model,
                                                long userRole, unsigned long page, long groupId) {
    // The model, when set, decides which delegate method answers. Role, page and group id are kept
    // for failures, where there is no list to read them from.
    return [weak, model, userRole, page, groupId](const Ref<GroupMemberListData>& list, const Ref<NSError>& error) {
        auto me = weak.lock();
        if (!me) return;
        auto tell = [&](const Ref<NSError>& e) {
            if (model) me->notifyGetGroupMembers(nullptr, model, e);
            else me->notifyGetGroupMembers(nullptr, userRole, page, groupId, e);
        };
        if (!me->bIsServiceActive()) return tell(disconnected());
        // If the engine brings neither a list nor an error, an error with code 0 is made here, so
        // delegates do not get null for both.
        if (error || !list) return tell(error ? error : vxim_errorWithReason("", 0));
        auto op = me->operation<HandleGetGroupMemberOperation>(me, list);
        // Null for requests made by id, which makes the operation answer through the overload with
        // role and page.
        op->model = model;
        me->writeOperationQueue()->addOperation(op);
    };
}
}  // namespace

// A null model is dropped without an answer. The page is checked before the group, so page 0 of an
// unknown group reports the page error.
void VXIMService::getGroupMemberWithModel(const Ref<GetGroupMemberModel>& model) {
    if (!model) return;
    if (model->page == 0) return notifyGetGroupMembers(nullptr, model, badPage());
    if (!getGroup(model->groupId)) return notifyGetGroupMembers(nullptr, model, noGroup());
    imEngine()->postGetGroupMembersWithModel(
        model, memberPageDone(self<VXIMService>(), model, model->userRole, model->page, model->groupId));
}

// Checks in the same order as the model form, but the answers repeat role, page and group id, so a
// delegate can match them to its request.
void VXIMService::getGroupMemberWithGroupId(long groupId, long userRole, unsigned long page) {
    if (page == 0) return notifyGetGroupMembers(nullptr, userRole, page, groupId, badPage());
    if (!getGroup(groupId)) return notifyGetGroupMembers(nullptr, userRole, page, groupId, noGroup());
    imEngine()->postGetGroupMembers(groupId, userRole, page,
                                    memberPageDone(self<VXIMService>(), nullptr, userRole, page, groupId));
}

// The new name is applied only once the server has accepted it, so a refusal leaves the record and
// the table as they were. The record found before the request is the one renamed, stored and
// announced.
void VXIMService::changeGroupName(const std::string& name, long groupId) {
    auto record = getGroup(groupId);
    if (!record) return notifyChangeGroupName(name, groupId, noGroup());
    Weak<VXIMService> weak = self<VXIMService>();
    imEngine()->postChangeGroupName(groupId, name, [weak, record, name, groupId](const Ref<NSError>& error) {
        auto me = weak.lock();
        if (!me) return;
        if (!me->bIsServiceActive()) return me->notifyChangeGroupName(name, groupId, disconnected());
        if (error) return me->notifyChangeGroupName(name, groupId, error);
        record->groupName = name;
        me->imStorage()->groupDao->insertOrUpdate(record);
        me->notifyGroupProfileChanged(record);
        me->notifyChangeGroupName(name, groupId, nullptr);
    });
}

// The member row and the group record change together, and only if the owner has a row. Delegates
// hear of success either way, because it is the server's result they are told.
void VXIMService::setGroupMsgStatus(long status, long groupId) {
    auto record = getGroup(groupId);
    if (!record) return notifyChangeMsgStatus(status, groupId, noGroup());
    auto owner = IMEnvironment::shareInstance()->owner();
    Weak<VXIMService> weak = self<VXIMService>();
    imEngine()->postSetGroupMsg(groupId, status, [weak, record, owner, status, groupId](const Ref<NSError>& error) {
        auto me = weak.lock();
        if (!me) return;
        if (!me->bIsServiceActive()) return me->notifyChangeMsgStatus(status, groupId, disconnected());
        if (error) return me->notifyChangeMsgStatus(status, groupId, error);
        auto members = me->imStorage()->groupMemberDao;
        if (owner)
            if (auto m = members->loadMember(owner->userId, owner->userRole, groupId)) {
                m->msgStatus = status;
                record->msgStatus = status;
                members->insertOrUpdate(m);
            }
        me->notifyChangeMsgStatus(status, groupId, nullptr);
    });
}

// Does not look the group up first, unlike the other delegate calls here. An id with no local data
// is still sent, and the local updates that find no match are skipped.
void VXIMService::setGroupPushStatus(long status, long groupId) {
    auto owner = IMEnvironment::shareInstance()->owner();
    Weak<VXIMService> weak = self<VXIMService>();
    imEngine()->postSetGroupPush(groupId, status, [weak, owner, status, groupId](const Ref<NSError>& error) {
        auto me = weak.lock();
        if (!me) return;
        if (!me->bIsServiceActive()) return me->notifyChangeGroupPushStatus(status, groupId, disconnected());
        if (error) return me->notifyChangeGroupPushStatus(status, groupId, error);
        auto storage = me->imStorage();
        if (owner)
            if (auto m = storage->groupMemberDao->loadMember(owner->userId, owner->userRole, groupId)) {
                m->pushStatus = status;
                storage->groupMemberDao->insertOrUpdate(m);
            }
        // IMGROUPS has no such column: the value lives on the cached object and the row.
        if (auto g = storage->groupDao->load(groupId)) g->pushStatus = status;
        // The result goes out before the conversation is touched, so a delegate that reads the
        // relation inside this call still sees the old one. Without an owner the work ends after
        // it.
        me->notifyChangeGroupPushStatus(status, groupId, nullptr);
        if (!owner) return;
        if (auto c = storage->conversationDao->loadWithOwnerId(owner->userId, owner->userRole, groupId, 0, 1)) {
            // Status 1 gives relation 2 and status 0 gives relation 0. Any other status leaves the
            // relation alone, though the row is still written and listeners are still told.
            if (status == 1) c->relation = 2;
            else if (status == 0) c->relation = 0;
            storage->conversationDao->update(c);
            me->notifyConversationChanged();
        }
    });
}

// The callback runs first with the server's result, even if the service is gone by then. The local
// update follows only if there was no error, the service still exists and an owner is set.
void VXIMService::setGroupMsgStatus(long status, long groupId, VXIMAbstractEngine::ErrorBlock callback) {
    Weak<VXIMService> weak = self<VXIMService>();
    imEngine()->setGroupMsgStatus(status, groupId, [weak, status, groupId, callback](const Ref<NSError>& error) {
        if (callback) callback(error);
        auto me = weak.lock();
        if (error || !me) return;
        auto owner = IMEnvironment::shareInstance()->owner();
        if (!owner) return;
        auto storage = me->imStorage();
        auto group = storage->groupDao->load(groupId);
        auto c = me->getConversationUserOrGroupId(groupId, -1, owner->userId, owner->userRole, 1);
        // Status 3 is the only silent value: it sets the relation to 2 and pushStatus to 1. Status
        // 1, for example, sets both to 0.
        bool silent = status == 3;
        if (c) {
            c->relation = silent ? 2 : 0;
            storage->conversationDao->update(c);
        }
        if (group) {
            group->pushStatus = silent ? 1 : 0;
            storage->groupDao->insertOrUpdate(group);
        }
        me->notifyConversationChanged();
    });
}

// ---- Fan-out ----

void VXIMService::notifyGetGroupProfile(long groupId, const Ref<Group>& group, const Ref<NSError>& error) {
    // On success the error is null and the group is set, on failure the reverse. The id is sent in
    // both cases, so a delegate can match the answer to its request.
    for (auto& d : groupManagerDelegates.snapshot()) d->onGetGroupProfileResult_groupId_group(error, groupId, group);
}
void VXIMService::notifyLeaveGroup(long groupId, const Ref<NSError>& error) {
    for (auto& d : groupManagerDelegates.snapshot()) d->onLeaveGroupResult_groupId(error, groupId);
}
void VXIMService::notifyDisbandGroup(long groupId, const Ref<NSError>& error) {
    for (auto& d : groupManagerDelegates.snapshot()) d->onDisbandGroupResult_groupId(error, groupId);
}
void VXIMService::notifyChangeGroupName(const std::string& name, long groupId, const Ref<NSError>& error) {
    for (auto& d : groupManagerDelegates.snapshot()) d->onChangeGroupNameResult_newName_groupId(error, name, groupId);
}
// The unnamed model only selects this overload and is not passed on: after a failure delegates get
// a null list and the error, without a page or group id.
void VXIMService::notifyGetGroupMembers(const Ref<GroupMemberListData>& list, const Ref<GetGroupMemberModel>&,
                                        const Ref<NSError>& error) {
    for (auto& d : groupManagerDelegates.snapshot()) d->onGetGroupMemberResult_members(error, list);
}
void VXIMService::notifyGetGroupMembers(const Ref<GroupMemberListData>& list, long userRole, unsigned long page, long groupId,
                                        const Ref<NSError>& error) {
    for (auto& d : groupManagerDelegates.snapshot()) {
        // A role of -1 selects the delegate method without a role; any other value, such as 0 or
        // 2, is passed along.
        if (userRole == -1) d->onGetGroupMemberResult_members_page_groupId(error, list, static_cast<long>(page), groupId);
        else d->onGetGroupMemberResult_members_userRole_page_groupId(error, list, userRole, static_cast<long>(page), groupId);
    }
}
void VXIMService::notifyChangeMsgStatus(long status, long groupId, const Ref<NSError>& error) {
    for (auto& d : groupManagerDelegates.snapshot()) d->onChangeMsgStatusResult_msgStatus_groupId(error, status, groupId);
}
void VXIMService::notifyChangeGroupPushStatus(long status, long groupId, const Ref<NSError>& error) {
    for (auto& d : groupManagerDelegates.snapshot()) d->onChangePushStatusResult_pushStatus_groupId(error, status, groupId);
}

// ---- Operations ----

HandleGetGroupMemberOperation::HandleGetGroupMemberOperation(const Ref<VXIMService>& service, Ref<GroupMemberListData> list)
    : listData(std::move(list)) {
    // Both halves of the operation lock this reference again, so waiting in the queue does not
    // keep the service alive, while running does.
    imService = service;
}

// Stores one fetched page of members and swaps the fetched users for the stored ones, which the
// main-thread half then hands to the delegates.
void HandleGetGroupMemberOperation::doOperationOnBackground() {
    auto service = imService.lock();
    if (!service || isCancelled() || !listData) return;
    auto storage = service->imStorage();
    std::vector<Ref<User>> stored;
    for (const auto& u : listData->list) {
        if (!u) continue;
        // Only missing members get a row. An existing one is left alone, because it can hold
        // settings such as msgStatus that this step does not bring.
        if (!storage->groupMemberDao->loadMember(u->userId, u->userRole, listData->groupId)) {
            auto m = make<GroupMember>();
            m->userId = u->userId;
            m->userRole = u->userRole;
            m->groupId = listData->groupId;
            storage->groupMemberDao->insertOrUpdate(m);
        }
        auto user = storage->userDao->loadUser(u->userId, u->userRole);
        // A known user keeps its object and its other fields; only avatar, name and nameHeader
        // come from the page. An unknown user is stored as fetched.
        if (user) {
            user->avatar = u->avatar;
            user->name = u->name;
            user->nameHeader = u->nameHeader;
        } else {
            user = u;
        }
        stored.push_back(user);
        storage->userDao->insertOrUpdateUser(user);
    }
    // Null entries are gone from the new list: a page of 20 with one null ends up with 19 users.
    listData->list = stored;
    // Set last, so the main-thread half reports success only after the whole page has been gone
    // through.
    ran_ = true;
}

// Role, page and group id are taken from the list itself, not from the request. If the operation
// was cancelled or the service is gone, no delegate is told.
void HandleGetGroupMemberOperation::doAfterOperationOnMain() {
    auto service = imService.lock();
    if (!service || !ran_ || isCancelled()) return;
    if (model) service->notifyGetGroupMembers(listData, model, nullptr);
    else service->notifyGetGroupMembers(listData, listData->userRole, listData->page, listData->groupId, nullptr);
}

// Queued only after the server has confirmed. The member rows are deleted by group id alone, not
// just the owner's as when leaving. The flags carry what changed over to the main-thread half.
void HandleDisbandGroupOperation::doOperationOnBackground() {
    auto service = imService.lock();
    if (!service || isCancelled()) return;
    auto owner = IMEnvironment::shareInstance()->owner();
    if (owner)
        if (auto c = service->getConversationUserOrGroupId(groupId, -1, owner->userId, owner->userRole, 1)) {
            service->deleteConversation(c, owner);
            hasConversationChanged = true;
        }
    service->imStorage()->groupMemberDao->deleteGroupMembers(groupId);
    hasContactsChanged = true;
    ran_ = true;
}

// Conversation and contact listeners are told before the result, so the delegates hear of the
// disbanding last, when the local data is already gone.
void HandleDisbandGroupOperation::doAfterOperationOnMain() {
    auto service = imService.lock();
    if (!service || !ran_ || isCancelled()) return;
    if (hasConversationChanged) service->notifyConversationChanged();
    if (hasContactsChanged) service->notifyContactChanged();
    service->notifyDisbandGroup(groupId, nullptr);
}
