// The service's lookups of users, groups and conversations, the built-in users, and the
// black list, remark and contact lookups; plus the records' DB categories.
#include "im/core/Engine/BaseResponse.h"
#include "im/core/Engine/NetWorkTool.h"
#include "im/core/Operations/IMOperations.h"
#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/VXIMService.h"
#include "platform/foundation/threads/Dispatch.h"

// Made on the first call and then shared: the same object comes back until onSyncConfig puts
// another in its place or stopService drops it. The next call after a stop starts again from
// number 100000100 and role 100.
Ref<User> VXIMService::getSystemSecretary() {
    std::lock_guard<std::recursive_mutex> lock(lazyMutex_);
    if (!systemSecretary_) {
        systemSecretary_ = make<User>(100000100, 100);
        systemSecretary_->name = "系统小秘书";
    }
    return systemSecretary_;
}

// Works like getSystemSecretary, with number 100000110 and role 7 as the account used until a
// synced configuration names another one.
Ref<User> VXIMService::getCustomWaiter() {
    std::lock_guard<std::recursive_mutex> lock(lazyMutex_);
    if (!customeWaiter_) {
        customeWaiter_ = make<User>(100000110, 7);
        customeWaiter_->name = "客服";
    }
    return customeWaiter_;
}

// Tries the cheapest sources first: the two built-in users, the logged-in user, the stored row,
// and last a placeholder that is filled in later. Number and role must both match, so the same
// number under two roles means two users. The result is not null on any path, but it may hold
// nothing beyond number and role.
Ref<User> VXIMService::getUser(long userId, long role) {
    auto sys = getSystemSecretary();
    if (sys->userId == userId && sys->userRole == role) return sys;
    auto kefu = getCustomWaiter();
    if (kefu->userId == userId && kefu->userRole == role) return kefu;
    auto owner = IMEnvironment::shareInstance()->owner();
    if (owner && owner->userId == userId && owner->userRole == role) return owner;
    auto users = imStorage()->userDao;
    if (auto stored = users->loadUserAndMarkName(userId, role, owner)) return stored;
    auto placeholder = make<User>(userId, role);
    // Stored before the server is asked, so that a later lookup can find this row and need not
    // send another request.
    users->insertOrUpdateUser(placeholder);
    // Held weakly, so that a request still under way does not keep the service alive.
    Weak<VXIMService> weak = self<VXIMService>();
    auto ask = [weak, userId, role] {
        auto me = weak.lock();
        if (!me) return;
        me->imEngine()->postGetUserInfo(userId, role, [weak, userId, role](const Ref<User>& reply) {
            auto me = weak.lock();
            // A reply that comes after the service has stopped, or without a user, is dropped, and
            // the placeholder row stays as it is.
            if (!me || !me->bIsServiceActive() || !reply) return;
            // The user is looked up again, not captured, so the reply fills whatever record stands
            // for this number and role by now.
            auto record = me->getUser(userId, role);
            record->takeValuesFrom(*reply);
            me->imStorage()->userDao->insertOrUpdateUser(record);
            me->notifyUserInfoChanged(record);
        });
    };
    // The request is made from the main thread. The caller already has the placeholder by the time
    // details arrive; they are announced through notifyUserInfoChanged.
    dispatch_main_async_safe(ask);
    return placeholder;
}

void VXIMService::setUser(const Ref<User>& user) {
    if (user) imStorage()->userDao->insertOrUpdateUser(user);
}

// Combines two rows: the group itself, and the logged-in user's membership, which supplies the
// remark, the message and push status and the rights to leave or disband. An unknown group is
// stored as a placeholder with just its number, and its profile is fetched afterwards.
Ref<Group> VXIMService::getGroup(long groupId) {
    auto storage = imStorage();
    auto owner = IMEnvironment::shareInstance()->owner();
    if (auto g = storage->groupDao->load(groupId)) {
        auto m = owner ? storage->groupMemberDao->loadMember(owner->userId, owner->userRole, groupId) : nullptr;
        // All six membership fields are written even when there is no owner or no membership row.
        // They then fall back to empty, 0 or false, so values from another member cannot show
        // through.
        g->remarkName = m ? m->remarkName : "";
        g->remarkHeader = m ? m->remarkHeader : "";
        g->msgStatus = m ? m->msgStatus : 0;
        g->canLeave = m ? m->canLeave : false;
        g->canDisband = m ? m->canDisband : false;
        g->pushStatus = m ? m->pushStatus : 0;
        return g;
    }
    auto placeholder = make<Group>();
    placeholder->groupId = groupId;
    storage->groupDao->insertOrUpdate(placeholder);
    Weak<VXIMService> weak = self<VXIMService>();
    dispatch_main_async_safe([weak, placeholder, groupId] {
        auto me = weak.lock();
        if (!me) return;
        me->imEngine()->postGetGroupProfile(groupId, [weak, placeholder](const Ref<Group>& reply, const Ref<NSError>&) {
            auto me = weak.lock();
            // After a stop or a failed fetch the placeholder row remains, and no delegate is
            // called.
            if (!me || !me->bIsServiceActive() || !reply) return;
            // The placeholder went to a caller that may be on another queue: the profile
            // fills a record of its own.
            auto record = placeholder->copy();
            me->storeFetchedGroup(record, *reply, IMEnvironment::shareInstance()->owner());
            me->notifyGroupProfileChanged(record);
        });
    });
    return placeholder;
}

std::vector<Ref<Conversation>> VXIMService::getAllConversationWithOwner(const Ref<User>& owner) {
    if (!owner) return {};
    auto list = imStorage()->conversationDao->loadAllWithOwnerId(owner->userId, owner->userRole);
    // Conversations need the service for their own lookups: without it chatToUser, chatToGroup and
    // lastMessage return null and resetUnReadNum does nothing.
    for (auto& c : list) c->setImService(self<VXIMService>());
    return list;
}

Ref<Conversation> VXIMService::getConversationUserOrGroupId(long id, long role, long ownerId, long ownerRole, long chat_t) {
    // Mind the order: the DAO takes the owner's number and role first and the other side's after
    // them, the reverse of this method's parameters.
    return imStorage()->conversationDao->loadWithOwnerId(ownerId, ownerRole, id, role, chat_t);
}

void VXIMService::insertConversation(const Ref<Conversation>& c) { imStorage()->conversationDao->insert(c); }

// The reset runs later on the write queue, in turn with the other writes, so the count may still
// be the old one when this returns.
void VXIMService::resetConversationUnreadnum(const Ref<Conversation>& c) {
    auto op = operation<ResetConversationUnreadNumOperation>();
    op->conversation = c;
    writeOperationQueue()->addOperation(op);
}

long VXIMService::getAllConversationUnReadNumWithUser(const Ref<User>& user) {
    return user ? imStorage()->sumOfAllConversationUnReadNumOwnerId(user->userId, user->userRole) : 0;
}

// Delegates are told 0 for both figures straight away, without a new count from the database.
void VXIMService::resetAllUnReadNum(const Ref<User>& user) {
    imStorage()->conversationDao->resetAllUnReadNum(user);
    notifyUnReadNumChanged(0, 0);
}

// A soft delete: the row stays, with status 1 and no unread messages, and the messages themselves
// are not touched. clearConversationAndMessage is the one that removes rows.
bool VXIMService::deleteConversation(const Ref<Conversation>& c, const Ref<User>&) {
    c->status = 1;
    c->unReadNum = 0;
    imStorage()->conversationDao->update(c);
    return true;
}

void VXIMService::clearConversationAndMessage() {
    auto owner = IMEnvironment::shareInstance()->owner();
    if (!owner) return;
    auto storage = imStorage();
    // One transaction for both deletions, so a failure halfway does not leave conversations whose
    // messages are partly gone.
    storage->dbHelper->transaction([&] {
        // Messages are found through the rowid of their conversation, so they have to go before
        // the conversation rows do.
        for (auto& c : storage->conversationDao->loadAllNoConditionWithOwnerId(owner->userId, owner->userRole))
            storage->messageDao->deleteAllMessageInConversation(c->rowid);
        storage->conversationDao->deleteAllConversation(owner->userId, owner->userRole);
    });
    storage->messageDao->clear();
    notifyConversationChanged();
}

// ---- Black list, remarks, recent contacts, lookups ----

namespace {
// Shared by adding (add is true) and removing. The server is asked first and the local list
// follows its answer; the caller's callback runs after that in either case, also when the server
// refused or the service is gone.
void changeBlack(const Ref<VXIMService>& service, bool add, long contactId, long contactRole, const Ref<User>& owner,
                 std::function<void(const Ref<BaseResponse>&)> callback) {
    Weak<VXIMService> weak = service;
    auto done = [weak, add, contactId, contactRole, owner, callback](const Ref<NSError>& error, const Ref<BaseResponse>& reply) {
        auto me = weak.lock();
        // Marked locally only when the server agreed.
        if (me && !error && reply && reply->code == 0) {
            auto storage = me->imStorage();
            auto user = storage->userDao->loadUser(contactId, contactRole);
            // A contact that was never stored can still be marked: a bare record with number and
            // role stands in for it.
            if (!user) user = make<User>(contactId, contactRole);
            if (add) storage->contactsDao->addBlack(user, owner);
            else storage->contactsDao->removeBlack(user, owner);
        }
        if (callback) callback(reply);
    };
    if (add) service->imEngine()->postAddBlacklist(contactId, contactRole, done);
    else service->imEngine()->postCancelBlacklist(contactId, contactRole, done);
}
}  // namespace

void VXIMService::addBlackContactId(long contactId, long contactRole, const Ref<User>& owner,
                                    std::function<void(const Ref<BaseResponse>&)> callback) {
    changeBlack(self<VXIMService>(), true, contactId, contactRole, owner, std::move(callback));
}

void VXIMService::removeBlackContactId(long contactId, long contactRole, const Ref<User>& owner,
                                       std::function<void(const Ref<BaseResponse>&)> callback) {
    changeBlack(self<VXIMService>(), false, contactId, contactRole, owner, std::move(callback));
}

// The list is read on a background queue and delivered on the main one. The block holds the
// storage itself, so the read can finish even if the service goes away meanwhile.
void VXIMService::getAllBlackOwner(const Ref<User>& owner, std::function<void(const std::vector<Ref<User>>&)> callback) {
    if (!callback) return;
    auto storage = imStorage();
    dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [storage, owner, callback] {
        auto list = storage->contactsDao->loadAllBlack(owner);
        dispatch_async(dispatch_get_main_queue(), [callback, list] { callback(list); });
    });
}

// Nothing changes locally until the server answers with code 0. Any other code goes to the
// callback and leaves the user and the store as they were. If the service has stopped by then, the
// callback is not called.
void VXIMService::setRemarkName(const std::string& remarkName, const Ref<User>& user,
                                std::function<void(const std::string&, long, const std::string&)> callback) {
    if (!user) return;
    Weak<VXIMService> weak = self<VXIMService>();
    imEngine()->postChangeRemarkName(
        remarkName, user->userId, user->userRole,
        [weak, user, callback](const std::string& name, const std::optional<std::string>& header, long code,
                               const std::string& msg) {
            auto me = weak.lock();
            if (!me || !me->bIsServiceActive()) return;
            if (code != 0) {
                if (callback) callback(name, code, msg);
                return;
            }
            auto owner = IMEnvironment::shareInstance()->owner();
            user->remarkName = name;
            // A reply without a header clears the old one, so that name and header belong
            // together.
            user->remarkHeader = header.value_or("");
            me->imStorage()->contactsDao->insertOrUpdateContact(user, owner);
            // The conversation list is refreshed just when it shows this user: there must be a
            // conversation with chat_t 0 whose status is 0. One marked by deleteConversation has
            // status 1 and needs no refresh.
            if (owner)
                if (auto c = me->getConversationUserOrGroupId(user->userId, user->userRole, owner->userId, owner->userRole, 0);
                    c && c->status == 0)
                    me->notifyConversationChanged();
            if (callback) callback(name, 0, msg);
        });
}

void VXIMService::addRecentContactId(long contactId, long contactRole, std::function<void(const Ref<BaseResponse>&)> callback) {
    NetWorkTool::dovantAddRecentContact(
        contactId, contactRole,
        [callback](const Json& reply) {
            if (callback) callback(BaseResponse::fromJson(reply));
        },
        [callback](const Ref<NSError>&) {
            if (callback) callback(nullptr);
        });
}

// The contact lookups tell kinds apart by role: 0 for teachers, 2 for students, 6 for
// institutions. A temporary user serves as the key, so hasTeacher(5, owner) looks for number 5
// with role 0.
bool VXIMService::hasTeacher(long teacherId, const Ref<User>& owner) {
    return imStorage()->contactsDao->hasContactOwner(owner, make<User>(teacherId, 0));
}
bool VXIMService::hasInsitituion(long institutionId, const Ref<User>& owner) {
    return imStorage()->contactsDao->hasContactOwner(owner, make<User>(institutionId, 6));
}
Ref<GroupMember> VXIMService::getGroupMember(long groupId, const Ref<User>& owner) {
    return owner ? imStorage()->groupMemberDao->loadMember(owner->userId, owner->userRole, groupId) : nullptr;
}
std::vector<Ref<Group>> VXIMService::getGroupsWithUser(const Ref<User>& owner) {
    return imStorage()->groupMemberDao->loadAllGroups(owner);
}
std::vector<Ref<User>> VXIMService::getTeacherContactsWithUser(const Ref<User>& owner) {
    return imStorage()->contactsDao->loadAll(owner, 0);
}
std::vector<Ref<User>> VXIMService::getStudentContactsWithUser(const Ref<User>& owner) {
    return imStorage()->contactsDao->loadAll(owner, 2);
}
std::vector<Ref<User>> VXIMService::getInstitutionContactsWithUser(const Ref<User>& owner) {
    return imStorage()->contactsDao->loadAll(owner, 6);
}

// ---- IMMessage(DB), Conversation(DB) ----

Ref<User> IMMessage::getSenderUser() {
    // A message that was not given a service has nobody to ask and returns null.
    auto s = imService();
    return s ? s->getUser(sender, senderRole) : nullptr;
}
Ref<User> IMMessage::getReceiverUser() {
    auto s = imService();
    return s ? s->getUser(receiver, receiverRole) : nullptr;
}
// Takes the receiver's number as a group number without looking at the chat type. Call it for
// group messages: for any other, getGroup would store a placeholder group under a user's number.
Ref<Group> IMMessage::getReceiverGroup() {
    auto s = imService();
    return s ? s->getGroup(receiver) : nullptr;
}
// The row is written on the first change alone, so repeated calls cost nothing. Without a service
// the flag changes in memory but is not saved.
void IMMessage::markRead() {
    if (read == 1) return;
    read = 1;
    if (auto s = imService()) s->imStorage()->messageDao->update(std::static_pointer_cast<IMMessage>(shared_from_this()));
}
void IMMessage::markPlayed() {
    if (played == 1) return;
    played = 1;
    if (auto s = imService()) s->imStorage()->messageDao->update(std::static_pointer_cast<IMMessage>(shared_from_this()));
}

Ref<User> Conversation::chatToUser() {
    auto s = imService();
    return chat_t == IMChatTypeGroup || !s ? nullptr : s->getUser(toId, toRole);
}
// In a single chat toId is a user's number, so the type is tested before getGroup can store a
// placeholder under it.
Ref<Group> Conversation::chatToGroup() {
    auto s = imService();
    return chat_t == IMChatTypeSingle || !s ? nullptr : s->getGroup(toId);
}
// Read from the database on each call. The message is given the service so that its own lookups
// work and markRead can save.
Ref<IMMessage> Conversation::lastMessage() {
    auto s = imService();
    if (!s) return nullptr;
    auto m = s->imStorage()->messageDao->loadWithMessageId(lastMessageId, ownerId, ownerRole);
    if (m) m->setImService(s);
    return m;
}
// The count in this object is left alone here; the queued operation does the reset. A count of 0
// queues nothing.
void Conversation::resetUnReadNum() {
    if (unReadNum == 0) return;
    if (auto s = imService()) s->resetConversationUnreadnum(std::static_pointer_cast<Conversation>(shared_from_this()));
}
