// Contact sync and the library's own command messages.
#include <chrono>
#include <condition_variable>
#include <thread>

#include "im/core/Engine/BaseResponse.h"
#include "im/core/Operations/IMOperations.h"
#include "im/core/Service/IMDefaults.h"
#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/VXIMService.h"
#include "im/core/Storage/IMTables.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/foundation/coding/JsonReader.h"

// ---- Commands ----

bool IMInnerCMDMessageProcessor::processMessage(const Ref<IMMessage>& message, const Ref<VXIMService>& service) {
    // True means that the message was recognised as an internal command and queued, not that it
    // has been carried out. False leaves it to the caller.
    if (!message || !service || message->msg_t != IMMessageTypeCommand) return false;
    auto body = std::dynamic_pointer_cast<IMCmdMessageBody>(message->messageBody);
    // Only a command body with a non-zero type is turned away here. A message without a command
    // body goes on, and the queued operation then does nothing with it.
    if (body && body->type != 0) return false;
    auto system = service->getSystemSecretary();
    // Id and role must both match the system secretary, so a command from any other sender is not
    // executed.
    if (message->sender != system->userId || message->senderRole != system->userRole) return false;
    auto op = service->operation<HandleCmdMessageOperation>();
    op->message = message;
    service->appendOperationAfterContacts(op);
    return true;
}

void HandleCmdMessageOperation::doOperationOnBackground() {
    auto body = message ? std::dynamic_pointer_cast<IMCmdMessageBody>(message->messageBody) : nullptr;
    // Without a command body no action is chosen.
    if (!body) return;
    // The payload is null or an object. An action other than the three below stores no result.
    std::string action = jsonString(body->payload, "action");
    if (action == "contact_info_change") resultSelector_ = dealContactInfoChange(body->payload);
    else if (action == "new_group_notice") resultSelector_ = dealNewGRoupNotice(body->payload);
    else if (action == "update_contact") resultSelector_ = dealUpdateContact();
}

HandleCmdMessageOperation::Result HandleCmdMessageOperation::dealContactInfoChange(const Json& payload) {
    auto service = imService.lock();
    if (!service) return Result::None;
    // The user arrives as JSON text inside the payload and needs a second parse. If it cannot be
    // read, nothing is stored, but the change is still reported.
    Json decoded = jsonParse(jsonText(payload, "user"));
    if (!decoded.is_discarded())
        if (auto user = User::fromJson(decoded)) service->imStorage()->userDao->insertOrUpdateUser(user);
    return Result::ContactChanged;
}

HandleCmdMessageOperation::Result HandleCmdMessageOperation::dealNewGRoupNotice(const Json& payload) {
    Json notice = jsonParse(jsonText(payload, "notice"));
    // An unreadable notice becomes an empty object, has no content, and so ends in the removal
    // branch below.
    if (notice.is_discarded() || !notice.is_object()) notice = Json::object();
    if (!owner) return Result::None;
    // One entry per user and group: user 42 with role 2 and group 9 gives
    // UserId_42_userRole_2_NewGroupNotice_9.
    std::string key = "UserId_" + std::to_string(owner->userId) + "_userRole_" + std::to_string(owner->userRole) +
                      "_NewGroupNotice_" + std::to_string(jsonLong(notice, "group_id"));
    // Empty content deletes the kept notice and notifies nobody.
    if (jsonText(notice, "content").empty()) {
        IMDefaults::remove(key);
        return Result::None;
    }
    bool isNew = true;
    if (auto kept = IMDefaults::string(key)) {
        Json record = jsonParse(*kept);
        // Ids decide what is new: with 5 kept, an incoming 6 is new and another 5 is not. A kept
        // record that cannot be parsed counts as older.
        if (!record.is_discarded() && record.is_object()) isNew = jsonLong(record, "id") < jsonLong(notice, "id");
    }
    notice["ifAutoShow"] = isNew ? "YES" : "NO";
    // Written in both cases, so a changed text under the same id is kept without a new
    // notification.
    IMDefaults::setString(key, notice.dump(2));
    return isNew ? Result::NewGroupNotice : Result::None;
}

HandleCmdMessageOperation::Result HandleCmdMessageOperation::dealUpdateContact() {
    auto service = imService.lock();
    if (!service) return Result::None;
    // The sync is started from the main thread, and the block holds the service until it has run.
    // Nothing has changed yet, hence the result None.
    dispatch_async(dispatch_get_main_queue(), [service] { service->imEngine()->syncContacts(); });
    return Result::None;
}

// The result was chosen on the background queue. The service is held weakly and may be gone by
// now.
void HandleCmdMessageOperation::doAfterOperationOnMain() {
    auto service = imService.lock();
    if (!service) return;
    if (resultSelector_ == Result::ContactChanged) service->notifyContactChanged();
    else if (resultSelector_ == Result::NewGroupNotice) service->notifyNewGroupNotice();
}

// ---- Contact sync ----

void SyncContactOperation::refreshOnMainAndWait() {
    auto service = imService.lock();
    if (!service) return;
    // Shared with the main-thread block, which may run after this returns.
    struct Handshake {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
    };
    auto handshake = std::make_shared<Handshake>();
    dispatch_async(dispatch_get_main_queue(), [handshake, service] {
        service->notifyContactChanged();
        // The listeners have finished before the lock is taken. Setting the flag under the lock
        // means that a block which runs before the wait begins is noticed too.
        std::lock_guard<std::mutex> l(handshake->m);
        handshake->done = true;
        handshake->cv.notify_all();
    });
    std::unique_lock<std::mutex> l(handshake->m);
    // The main thread may be gone at shutdown; do not wait forever then.
    handshake->cv.wait_for(l, std::chrono::seconds(10), [&] { return handshake->done; });
}

// Stores one run of contacts in a single transaction, each as a user row and a contact row. The
// owner_ must be set before, as doOperationOnBackground does.
void SyncContactOperation::executorContacts(const std::vector<Ref<User>>& run, long relation) {
    auto service = imService.lock();
    if (!service || run.empty()) return;
    auto storage = service->imStorage();
    auto db = storage->dbHelperInfo;
    db->transaction([&] {
        // Every contact is a row of its own: one in a role list and in the black list keeps
        // both rows (the table exists since the storage opened).
        for (const auto& u : run) {
            storage->userDao->insertOrUpdateUser(u);
            double created = u->createTime == 0 ? PlatformClock::now() : u->createTime;
            // In this table userId and userRole name the owner, while contactId and contactRole
            // name the contact. The values must follow the column order exactly.
            db->execute(
                "REPLACE INTO IMContacts (contactRole, remarkName, userId, userRole, contactId, createTime, remarkHeader, "
                "relation) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {u->userRole, u->remarkName, owner_->userId, owner_->userRole, u->userId, sqlDateText(created), u->remarkHeader,
                 relation});
        }
    });
}

void SyncContactOperation::batchWriteContacts(const std::vector<Ref<User>>& list, long contactRole, bool needRefresh) {
    auto service = imService.lock();
    if (!service) return;
    // The old rows of the role go first, so contacts missing from the new list disappear. An empty
    // list therefore empties the role.
    service->imStorage()->contactsDao->deleteRole(owner_, contactRole);
    // Rounds up: 65 contacts give 3 batches of 30, 30 and 5, and an empty list gives none.
    size_t batches = (list.size() + 29) / 30;
    for (size_t b = 0; b < batches; ++b) {
        std::vector<Ref<User>> run(list.begin() + b * 30, list.begin() + std::min(list.size(), (b + 1) * 30));
        executorContacts(run, 0);
        // The pause lies between two transactions, so none is held open during it.
        if (batchPauseSeconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(batchPauseSeconds));
        // Only lists of more than 600 contacts refresh on the way. With 25 batches this happens
        // after 90 contacts (b = 2) and after 630 (b = 20).
        if (needRefresh && batches > 20 && (b == 2 || (b != 0 && b % 20 == 0))) refreshOnMainAndWait();
    }
}

void SyncContactOperation::doOperationOnBackground() {
    auto service = imService.lock();
    // The helper methods read owner_, so it is set before any of them runs.
    owner_ = owner;
    if (!service || !owner_ || !model) return;
    auto storage = service->imStorage();
    auto info = storage->dbHelperInfo;
    // Collects one membership of the owner for each group, to replace the stored ones further
    // down.
    std::vector<Ref<GroupMember>> members;
    for (size_t i = 0; i < model->groupList.size(); ++i) {
        auto g = model->groupList[i];
        storage->groupDao->insertOrUpdate(g);
        auto m = make<GroupMember>();
        m->userId = owner_->userId;
        m->userRole = owner_->userRole;
        m->groupId = g->groupId;
        m->msgStatus = g->msgStatus;
        m->isAdmin = g->isAdmin;
        m->canLeave = g->canLeave;
        m->canDisband = g->canDisband;
        m->pushStatus = g->pushStatus;
        m->createTime = static_cast<double>(g->createTime);
        m->remarkName = g->remarkName;
        m->remarkHeader = g->remarkHeader;
        m->joinTime = g->joinTime == 0 ? PlatformClock::now() : g->joinTime;
        if (i == 0) storage->groupMemberDao->insertOrUpdate(m);
        members.push_back(m);
    }
    // Muted groups: their conversations are counted apart.
    auto muted = info->query("SELECT rowid, groupId FROM GROUPMEMBER WHERE userId = ? AND userRole = ? AND pushStatus = 1",
                             {owner_->userId, owner_->userRole});
    for (const auto& r : muted)
        storage->dbHelper->execute(
            "UPDATE CONVERSATION SET relation = 2 WHERE toId = ? AND chat_t = 1 AND ownerId = ? AND ownerRole = ?",
            {r.integer(0), owner_->userId, owner_->userRole});
    storage->conversationDao->clear();
    // Deleting and inserting in one transaction keeps a failure in between from leaving the owner
    // without memberships. Groups missing from the reply lose their row.
    info->transaction([&] {
        info->execute("DELETE FROM GROUPMEMBER WHERE userId = ? AND userRole = ?", {owner_->userId, owner_->userRole});
        for (auto& m : members) {
            // The first member has already been through insertOrUpdate, so the row number is reset
            // before the insert.
            m->rowid = 0;
            info->insert(IMTables::groupMember(), *m);
        }
    });
    // The rows were replaced by direct SQL and not through this dao, so it is cleared once the
    // transaction is over.
    storage->groupMemberDao->clear();
    batchWriteContacts(model->organizationList, 6, false);
    batchWriteContacts(model->teacherList, 0, false);
    // Must be counted before batchWriteContacts, which deletes the role first and would make the
    // count 0 every time. Refreshes on the way thus happen only if no students were stored before.
    bool staged = storage->contactsDao->countRole(owner_, 2) == 0;
    batchWriteContacts(model->studentList, 2, staged);
    auto me = std::static_pointer_cast<SyncContactOperation>(shared_from_this());
    // Reports the role lists before the black list is written. The base class posts the same
    // finish again once this method returns.
    dispatch_async(dispatch_get_main_queue(), [me] { me->doAfterOperationOnMain(); });
    storage->contactsDao->removeAllBlack(owner_);
    // Relation 2 marks the rows of the black list, while the role lists are written with 0. With
    // an empty list only the removal above takes effect.
    executorContacts(model->blackList, 2);
    storage->contactsDao->clear();
    // Reached only when the whole sync went through, not after the early return at the top.
    ran_ = true;
}

// Does not look at ran_, so listeners are told even when the background part returned early.
void SyncContactOperation::doAfterOperationOnMain() {
    if (auto service = imService.lock()) service->notifyContactChanged();
}
