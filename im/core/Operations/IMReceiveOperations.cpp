// Receiving: what to ask the server for, storing what it answers, loading older pages.
#include <chrono>
#include <cstdio>
#include <thread>

#include "im/core/Operations/IMOperations.h"
#include "im/core/Service/IMDefaults.h"
#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/IMLog.h"
#include "im/core/Service/VXIMService.h"

namespace {
// Reads the leading whole number of an id: "1200.0001" gives 1200, and empty or non-numeric text
// gives 0. Use it only where the fraction may be dropped.
long asInt(const std::string& s) { return s.empty() ? 0 : std::strtol(s.c_str(), nullptr, 10); }
// Keeps the fraction, so 1200.0001 ranks above 1200; the conversation and group markers that move
// forward are compared this way.
double asNumber(const std::string& s) { return s.empty() ? 0 : std::strtod(s.c_str(), nullptr); }
long asInt(const std::optional<std::string>& s) { return s ? asInt(*s) : 0; }

// The mark is kept per owner id and role, so two accounts on one device do not share it: owner 7
// with role 1 gives "7_1_CMDMessage_MAXID".
std::string userCmdKey(const Ref<User>& o) {
    return std::to_string(o->userId) + "_" + std::to_string(o->userRole) + "_CMDMessage_MAXID";
}
std::string groupCmdKey(const Ref<User>& o, long groupId) {
    return std::to_string(o->userId) + "_" + std::to_string(o->userRole) + "_" + std::to_string(groupId) +
           "_GroupCMDMessage_MAXID";
}
// A bound just above the given id, so that a page ending before the bound still includes that id.
// The text is zero-padded to 15 characters with four decimals: "1200" becomes "0000001200.0001",
// and an empty id becomes "0000000000.0001".
std::string boundAbove(const std::string& maxId) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%015.4lf", asNumber(maxId) + 0.0001);
    return buf;
}
}  // namespace

// ---- Pre-polling ----

void PrePollingOperation::doOperationOnBackground() {
    auto service = imService.lock();
    // Leaving here keeps ran_ false, and the main-thread half then sends no request.
    if (!service || !owner) return;
    // The sleep blocks the queue this operation runs on, so work queued behind it waits too. Zero
    // or less skips the pause.
    if (pauseSeconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(pauseSeconds));
    auto storage = service->imStorage();
    auto dao = storage->messageDao;
    max_msg_id = dao->queryChatLastMsgIdOwnerId(owner->userId, owner->userRole);
    // Commands are not stored as messages by the polling batch, so the newest stored id does not
    // count them; the saved mark does. With 1200 stored and a mark of 1205, the poll asks from
    // 1205. On a tie the stored id stays.
    auto mark = IMDefaults::string(userCmdKey(owner));
    if (asInt(mark) > asInt(max_msg_id)) max_msg_id = *mark;
    // Single-chat and group ids share this one list. A comma follows each id, so two ids read
    // "1201,1203," with the comma left at the end.
    std::string exclusion;
    for (auto& m : dao->queryChatExludeMessagesMaxMsgId(max_msg_id, owner->userId, owner->userRole))
        exclusion += std::to_string(asInt(m->msgId)) + ",";
    Json entries = Json::array();
    for (auto& g : storage->groupMemberDao->loadAllGroups(owner)) {
        std::string j = dao->queryGroupChatLastMsgId(g->groupId, owner->userId, owner->userRole);
        for (auto& m : dao->queryGroupChatExcludeMsgs(g->groupId, j, owner->userId, owner->userRole))
            exclusion += std::to_string(asInt(m->msgId)) + ",";
        // A group with nothing stored is sent as "0" without looking at its command mark.
        // Otherwise the larger of the stored id and the mark is sent, as a whole number.
        std::string last = "0";
        if (!j.empty()) {
            long value = asInt(j);
            auto gmark = IMDefaults::string(groupCmdKey(owner, g->groupId));
            if (asInt(gmark) > value) value = asInt(gmark);
            last = std::to_string(value);
        }
        entries.push_back({{"group_id", std::to_string(g->groupId)}, {"last_msg_id", last}});
    }
    // With no groups the optional stays unset instead of holding an empty array.
    if (!entries.empty()) groups_last_msg_id = entries.dump();
    excludeUserMsgIds = exclusion;
    ran_ = true;
}

void PrePollingOperation::doAfterOperationOnMain() {
    auto service = imService.lock();
    if (!service || !ran_) return;
    // The open group is read here, at the moment of sending, not when the background part began.
    // The single-chat id loses its fraction on the way out.
    service->imEngine()->postPullRequest(asInt(max_msg_id), excludeUserMsgIds, groups_last_msg_id,
                                         IMEnvironment::shareInstance()->currentChatToGroupId.load());
}

// ---- Polling result ----

bool HandlePollingResultOperation::checkHasUser(long userId, long role, const std::vector<Ref<User>>& users) {
    // A user is identified by id and role together; the same id under another role does not match.
    for (const auto& u : users)
        if (u->userId == userId && u->userRole == role) return true;
    return false;
}

bool HandlePollingResultOperation::checkhasGroup(long groupId, const std::vector<Ref<Group>>& groups) {
    for (const auto& g : groups)
        if (g->groupId == groupId) return true;
    return false;
}

// Called before the batch's messages are handled. When the owner is among the users, the
// environment's profile takes the new name and avatar as well as the stored row.
void HandlePollingResultOperation::updateUsers(const Ref<User>& owner, const std::vector<Ref<User>>& users) {
    auto service = imService.lock();
    for (const auto& u : users) {
        service->imStorage()->userDao->insertOrUpdateUser(u);
        if (u->userId == owner->userId && u->userRole == owner->userRole)
            IMEnvironment::shareInstance()->updateOwnerProfile(u->userId, u->userRole, u->name, u->avatar);
    }
}

void HandlePollingResultOperation::updateGroups(const Ref<User>& owner, const std::vector<Ref<Group>>& groups) {
    auto storage = imService.lock()->imStorage();
    for (const auto& reply : groups) {
        auto g = storage->groupDao->load(reply->groupId);
        // For a known group only these fields are taken from the reply. The start, end and last
        // message ids and pushStatus stay as stored; replacing the whole row would lose the
        // markers this class maintains.
        if (g) {
            g->groupName = reply->groupName;
            g->avatar = reply->avatar;
            g->descript = reply->descript;
            g->isPublic = reply->isPublic;
            g->maxusers = reply->maxusers;
            g->approval = reply->approval;
            g->memberCount = reply->memberCount;
            g->status = reply->status;
        } else {
            g = reply;
        }
        storage->groupDao->insertOrUpdate(g);
        // A group in the reply is taken as one the owner belongs to. The membership row matters
        // beyond this batch, because pre-polling gets its list of groups from groupMemberDao.
        if (!storage->groupMemberDao->loadMember(owner->userId, owner->userRole, g->groupId)) {
            auto member = make<GroupMember>();
            member->groupId = g->groupId;
            member->userId = owner->userId;
            member->userRole = owner->userRole;
            storage->groupMemberDao->insertOrUpdate(member);
        }
    }
}

// Each stored message is one transaction with its conversation: a crash or a failed
// statement leaves either both or neither, never a row that no page shows.
bool HandlePollingResultOperation::dealSendedMessage(const Ref<IMMessage>& m, const Ref<User>& owner) {
    auto service = imService.lock();
    auto storage = service->imStorage();
    // An unknown receiver is skipped but reported as true: false is kept for a failed transaction,
    // which holds back the command marks of the whole batch.
    if (m->chat_t == IMChatTypeSingle ? !checkHasUser(m->receiver, m->receiverRole, model->users)
                                      : !checkhasGroup(m->receiver, model->groups))
        return true;
    return storage->dbHelper->transaction([&] {
        // A message that is already stored still brings its conversation up to date; only the
        // second insert is left out.
        bool stored = storage->messageDao->loadWithMessageId(m->msgId, owner->userId, owner->userRole) != nullptr;
        auto c = storage->conversationDao->loadWithOwnerId(m->sender, m->senderRole, m->receiver, m->receiverRole, m->chat_t);
        if (c) {
            // The last id only moves forward, so an older message arriving late does not pull the
            // conversation back.
            if (asNumber(m->msgId) > asNumber(c->lastMessageId)) {
                c->lastMessageId = m->msgId;
                storage->conversationDao->update(c);
            }
        } else {
            c = make<Conversation>(m->sender, m->senderRole, m->receiver, m->receiverRole, m->msgId, m->chat_t);
            storage->conversationDao->insert(c);
        }
        m->status = 2;
        m->read = 1;
        m->played = 1;
        // Read after the conversation exists, since a new one is inserted just above. The caller
        // also uses this id to load the conversation again, so it is set for already stored
        // messages too.
        m->conversationId = c->rowid;
        m->ownerId = owner->userId;
        m->ownerRole = owner->userRole;
        if (!stored) storage->messageDao->insert(m);
    });
}

Ref<Conversation> HandlePollingResultOperation::dealReceiveChatMessage(const Ref<IMMessage>& m, bool isPolling) {
    auto storage = imService.lock()->imStorage();
    auto env = IMEnvironment::shareInstance();
    // The receiver is the owning side here, the reverse of dealSendedMessage, where the sender is.
    auto c = storage->conversationDao->loadWithOwnerId(m->receiver, m->receiverRole, m->sender, m->senderRole, m->chat_t);
    if (c) {
        if (asNumber(c->lastMessageId) < asNumber(m->msgId)) c->lastMessageId = m->msgId;
    } else {
        c = make<Conversation>(m->receiver, m->receiverRole, m->sender, m->senderRole, m->msgId, m->chat_t);
        // Inserted at once because the message needs the row id. The changes made below reach the
        // store through the update in storeReceivedMessage.
        storage->conversationDao->insert(c);
    }
    m->conversationId = c->rowid;
    // Counted first and taken back below when this chat is open: 3 unread becomes 4, then 3 again.
    // Notifications change neither step, so the two conditions must stay in agreement.
    if (m->msg_t != IMMessageTypeNotification) c->unReadNum += 1;
    // Must come before the open-chat test, which requires status 0. A polled message therefore
    // meets that part of the test, while a get-message reply meets it only if the conversation
    // already had status 0.
    if (isPolling) c->status = 0;
    if (env->isCurrentChatToUser() && c->toId == env->currentChatToUserId && c->toRole == env->currentChatToUserRole &&
        c->status == 0 && m->msg_t != IMMessageTypeNotification)
        c->unReadNum -= 1;
    return c;
}

Ref<Conversation> HandlePollingResultOperation::dealReceiveGroupChatMessage(const Ref<IMMessage>& m, const Ref<User>& owner,
                                                                            const Ref<Group>& g, bool isPolling) {
    auto storage = imService.lock()->imStorage();
    // The unread count is not touched for groups; handleBatch sets it afterwards from the numbers
    // in the reply.
    auto c = storage->conversationDao->loadWithOwnerId(owner->userId, owner->userRole, m->receiver, m->receiverRole, m->chat_t);
    if (c) {
        if (asNumber(c->lastMessageId) < asNumber(m->msgId)) c->lastMessageId = m->msgId;
    } else {
        c = make<Conversation>(owner->userId, owner->userRole, m->receiver, m->receiverRole, m->msgId, m->chat_t);
        // The first message of a new conversation starts the group's range afresh, with both ends
        // on that message. The caller saves the group once the transaction has succeeded.
        if (g) {
            g->startMessageId = m->msgId;
            g->endMessageId = m->msgId;
        }
        storage->conversationDao->insert(c);
    }
    if (isPolling) c->status = 0;
    if (g && asNumber(m->msgId) > asNumber(g->lastMessageId)) g->lastMessageId = m->msgId;
    m->conversationId = c->rowid;
    // Gives 2 only for a stored group whose pushStatus is 1; a group without a row gets 0.
    c->relation = g && g->pushStatus == 1 ? 2 : 0;
    return c;
}

Ref<Conversation> HandlePollingResultOperation::storeReceivedMessage(const Ref<IMMessage>& m, const Ref<User>& owner,
                                                                     bool isPolling) {
    auto storage = imService.lock()->imStorage();
    // The group's markers change only with a stored message.
    auto g = m->chat_t == IMChatTypeSingle ? nullptr : storage->groupDao->load(m->receiver);
    Ref<Conversation> c;
    m->ownerId = owner->userId;
    m->ownerRole = owner->userRole;
    bool stored = storage->dbHelper->transaction([&] {
        // The conversation comes first because it gives the message its conversationId; the insert
        // and the update then complete the same transaction.
        c = m->chat_t == IMChatTypeSingle ? dealReceiveChatMessage(m, isPolling)
                                          : dealReceiveGroupChatMessage(m, owner, g, isPolling);
        storage->messageDao->insert(m);
        storage->conversationDao->update(c);
    });
    // After a failed transaction c may still point to a conversation whose changes were not kept,
    // so it must not be returned.
    if (!stored) return nullptr;
    if (g) storage->groupDao->insertOrUpdate(g);
    return c;
}

void HandlePollingResultOperation::handleBatch(bool isPolling) {
    auto service = imService.lock();
    if (!service || !owner || !model) return;
    auto storage = service->imStorage();
    // Users and groups are stored before the messages, because the message steps load the group
    // row for its markers, pushStatus and command key.
    updateUsers(owner, model->users);
    updateGroups(owner, model->groups);
    // The command marks are written once the batch's messages are stored: a mark above a
    // message that is not stored yet would make the next poll skip it.
    std::map<std::string, std::string> marks;
    bool allStored = true;
    for (const auto& m : model->msgs) {
        if (m->msg_t == IMMessageTypeCommand) {
            std::optional<std::string> key;
            if (m->chat_t == IMChatTypeSingle) key = userCmdKey(owner);
            else if (m->chat_t == IMChatTypeGroup) {
                auto g = storage->groupDao->load(m->receiver);
                key = groupCmdKey(owner, g ? g->groupId : 0);
            }
            // Compares with the mark already gathered in this batch, or with the saved one if
            // there is none yet, so the highest id wins in any order: with 100 saved, ids 105 and
            // 103 leave 105.
            if (key && asInt(marks.count(*key) ? marks[*key] : IMDefaults::string(*key).value_or("")) < asInt(m->msgId))
                marks[*key] = m->msgId;
            // Created even when the library takes the command itself, so the app can be told of an
            // empty command list.
            if (!cmdMessages) cmdMessages.emplace();
            if (!IMInnerCMDMessageProcessor::processMessage(m, service)) {
                auto body = std::dynamic_pointer_cast<IMCmdMessageBody>(m->messageBody);
                // The library's own commands come only from the system sender; a copy from
                // anyone else is neither carried out nor passed on.
                if (!body || body->type == 0) IMLog::error("IM command refused: not from the system sender");
                else cmdMessages->push_back(m);
            }
            continue;
        }
        Ref<Conversation> c;
        // The owner's own messages add nothing to the unread count and are not announced as new.
        // Role counts here too: the same id under another role is a received message.
        if (m->sender == owner->userId && m->senderRole == owner->userRole) {
            if (!dealSendedMessage(m, owner)) {
                allStored = false;
                continue;
            }
            // Zero means that the message was skipped for an unknown receiver, and there is no
            // conversation to load.
            if (m->conversationId > 0) c = storage->conversationDao->loadWithConversationId(m->conversationId);
        } else {
            // Without this check a message delivered twice would be counted as unread twice and
            // announced again.
            if (storage->messageDao->loadWithMessageId(m->msgId, owner->userId, owner->userRole)) continue;
            bool known = m->chat_t == IMChatTypeSingle ? checkHasUser(m->sender, m->senderRole, model->users)
                                                       : checkhasGroup(m->receiver, model->groups);
            // Skipped without clearing allStored, so an unknown sender or group does not hold back
            // the marks.
            if (!known) continue;
            c = storeReceivedMessage(m, owner, isPolling);
            if (!c) {
                // Not stored and not told: the next poll asks for it again.
                allStored = false;
                continue;
            }
            if (!receiveNewMessages) receiveNewMessages.emplace();
            receiveNewMessages->push_back(m);
        }
        // Keeps the smallest id per group among the messages that got this far, own ones included;
        // ids 125, 120 and 130 leave 120. Received duplicates have already been passed over.
        if (m->chat_t == IMChatTypeGroup && c) {
            auto key = std::to_string(c->toId);
            auto it = groupMinMessage.find(key);
            if (it == groupMinMessage.end() || asInt(m->msgId) < asInt(it->second)) groupMinMessage[key] = m->msgId;
        }
    }
    // One failed message holds back the marks of every conversation in the batch, so the same
    // commands may come again with a later poll.
    if (allStored)
        for (const auto& [key, msgId] : marks) IMDefaults::setString(key, msgId);
    else if (!marks.empty()) IMLog::error("IM command marks kept back: a message of the batch was not stored");
    // The reply's number replaces the count instead of adding to it. This runs after the message
    // loop so that a conversation created by this batch is found; groups without one are skipped.
    for (const auto& u : model->unread_number) {
        if (auto c = storage->conversationDao->loadWithOwnerId(owner->userId, owner->userRole, u->group_id, -1, 1)) {
            c->unReadNum = u->num;
            storage->conversationDao->update(c);
        }
    }
    for (const auto& [groupText, smallest] : groupMinMessage) {
        auto g = storage->groupDao->load(asInt(groupText));
        if (!g) continue;
        g->endMessageId = smallest;
        g->lastMessageId = storage->messageDao->queryMaxMsgIdGroupChat(g->groupId, owner->userId, owner->userRole);
        // With start 100 and a batch of 120 to 130, the range stays 100 to 120 and last becomes
        // 130. If start is already 120, as for a conversation this batch created with 120, start
        // and end both move to 130.
        if (asInt(g->startMessageId) >= asInt(g->endMessageId)) {
            g->startMessageId = g->lastMessageId;
            g->endMessageId = g->lastMessageId;
        }
        storage->groupDao->insertOrUpdate(g);
    }
    if (receiveNewMessages)
        for (auto& m : *receiveNewMessages) m->setImService(service);
    // Summed after the writes above, so both totals include this batch.
    allUnReadNum = storage->sumOfAllConversationUnReadNumOwnerId(owner->userId, owner->userRole);
    otherUnReadNum = storage->conversationDao->sumOfAllUnReadNumBeenHiden(owner);
    ran_ = true;
}

void HandlePollingResultOperation::doOperationOnBackground() { handleBatch(true); }

void HandlePollingResultOperation::doAfterOperationOnMain() {
    auto service = imService.lock();
    if (!service || !ran_) return;
    if (receiveNewMessages) {
        // The conversation change is announced before the messages themselves. Unread totals
        // follow even when the poll brought nothing new.
        service->notifyConversationChanged();
        service->notifyReceiveNewMessages(*receiveNewMessages);
    }
    if (cmdMessages) service->notifyCmdMessages(*cmdMessages);
    service->notifyUnReadNumChanged(allUnReadNum, otherUnReadNum);
}

// ---- Get-message result ----

void HandleGetMsgOperation::doOperationOnBackground() {
    auto service = imService.lock();
    if (!service || !owner) return;
    // Without a model the page is still read from the store. Passing false leaves the status of
    // the conversations as it was.
    if (model) handleBatch(false);
    auto storage = service->imStorage();
    bool group = groupId > 0;
    conversation = storage->conversationDao->loadWithOwnerId(owner->userId, owner->userRole, group ? groupId : userId, userRole,
                                                             group ? 1 : 0);
    if (!conversation) return;
    conversation->setImService(service);
    // The server was asked for the page before the bound's whole number, or for its newest page
    // when that is nought. A bound below one (a first message of this device, not sent yet, in a
    // store that held none) asked for the newest page, which may carry messages that came after
    // the bound was taken: the page shown is then the newest here as well.
    std::string bound =
        asInt(minMsgId) <= 0 ? boundAbove(storage->messageDao->queryMaxMsgIdInConversation(conversation->rowid)) : minMsgId;
    if (model) {
        // Each reply replaces the id of the conversation's first message, and a reply without info
        // clears it; LoadMoreMessagesOperation takes an empty value as not known and asks the
        // server.
        conversation->firstMsgId = model->info ? model->info->firstMsgId : std::string();
        storage->conversationDao->update(conversation);
    }
    messages = storage->messageDao->loadMoreMessageWithConversationId(conversation->rowid, bound);
    // Compared as text, so both ids must be written alike. A page starting at the conversation's
    // first message, or an empty page, has nothing older.
    hasMore = !messages.empty() && messages.front()->msgId != conversation->firstMsgId;
    for (auto& m : messages) m->setImService(service);
}

void HandleGetMsgOperation::doAfterOperationOnMain() {
    auto service = imService.lock();
    // An empty page is still reported, as long as the conversation exists; this is also what tells
    // the app that there is no more.
    if (!service || !conversation) return;
    service->notifyLoadMoreMessages(messages, conversation, hasMore);
}

// ---- Loading older messages ----

std::string LoadMoreMessagesOperation::excutorExcludeMessageIds(const std::vector<Ref<IMMessage>>& page) {
    // Also gives every message of the page its service, including those with status 3 that are
    // left out of the list. Commas stand only between ids, as in "1201,1203".
    auto service = imService.lock();
    std::string out;
    for (const auto& m : page) {
        if (service) m->setImService(service);
        if (m->status == 3) continue;
        if (!out.empty()) out += ",";
        out += std::to_string(asInt(m->msgId));
    }
    return out;
}

std::string LoadMoreMessagesOperation::bound() {
    // A bound from the caller is used unchanged. Otherwise the page starts from the newest stored
    // message, which needs the conversation to be loaded already.
    if (minMsgId) return *minMsgId;
    return boundAbove(imService.lock()->imStorage()->messageDao->queryMaxMsgIdInConversation(conversation->rowid));
}

void LoadMoreMessagesOperation::doOperationOnBackground() {
    auto service = imService.lock();
    if (!service || !owner) return;
    // Must be noted before the loading methods run, because they fill in minMsgId and a first load
    // could no longer be told apart.
    bIsFristLoad = !minMsgId.has_value();
    // When both are set, the user takes precedence over the group here and in the choice of
    // loading method.
    long other = chatToUser ? chatToUser->userId : (chatToGroup ? chatToGroup->groupId : 0);
    long otherRole = chatToUser ? chatToUser->userRole : 0;
    conversation = service->imStorage()->conversationDao->loadWithOwnerId(owner->userId, owner->userRole, other, otherRole,
                                                                          chatToUser ? 0 : 1);
    if (conversation) conversation->setImService(service);
    if (chatToUser) doLoadChatMessageOperation();
    else doLoadGroupChatMessageOperation();
    ran_ = true;
}

void LoadMoreMessagesOperation::doLoadChatMessageOperation() {
    // Nothing is stored for this chat, so only the server can answer; minMsgId stays unset on a
    // first load and goes out as empty text.
    if (!conversation) {
        hasMore = false;
        needPreLoad = false;
        needGetMsg = true;
        excludeIds = "";
        return;
    }
    auto dao = imService.lock()->imStorage()->messageDao;
    std::string smallest = dao->queryMinMsgIdInConversation(conversation->rowid);
    std::string b = bound();
    preMessages = dao->loadMoreMessageWithConversationId(conversation->rowid, b);
    excludeIds = excutorExcludeMessageIds(preMessages);
    // Where the history begins is not known yet, so the stored page is shown at once and the
    // server is asked as well. The bound is kept so that the request starts from the same place as
    // that page.
    if (conversation->firstMsgId.empty()) {
        hasMore = needPreLoad = needGetMsg = true;
        if (!minMsgId) minMsgId = b;
        return;
    }
    bool full = static_cast<long>(preMessages.size()) == kIMMessagePageSize;
    // The oldest stored message is the first of the conversation, so the store alone can answer.
    // More remains only if the page is full and does not begin with that first message.
    if (conversation->firstMsgId == smallest) {
        messages = preMessages;
        needPreLoad = needGetMsg = false;
        hasMore = full && preMessages.front()->msgId != conversation->firstMsgId;
        return;
    }
    hasMore = true;
    needPreLoad = false;
    // The beginning is known but not stored. A full page is shown without the server; a short one
    // is not shown early, and the server is asked, with the stored ids excluded.
    if (full) {
        messages = preMessages;
        needGetMsg = false;
    } else {
        needGetMsg = true;
        if (!minMsgId) minMsgId = b;
    }
}

void LoadMoreMessagesOperation::doLoadGroupChatMessageOperation() {
    if (!conversation) {
        needPreLoad = false;
        needGetMsg = true;
        return;
    }
    auto dao = imService.lock()->imStorage()->messageDao;
    std::string b = bound();
    preMessages = dao->loadMoreMessageWithConversationId(conversation->rowid, b);
    excludeIds = excutorExcludeMessageIds(preMessages);
    // Groups ask the server every time. The stored page is shown meanwhile on a first load, or
    // when the first message is not known; when scrolling back with it known, nothing is shown
    // early.
    needPreLoad = conversation->firstMsgId.empty() || bIsFristLoad;
    needGetMsg = true;
    if (!minMsgId) minMsgId = b;
}

void LoadMoreMessagesOperation::doAfterOperationOnMain() {
    auto service = imService.lock();
    if (!service || !ran_) return;
    // The stored page is announced before the request goes out, so it can appear ahead of the
    // answer.
    if (needPreLoad) service->notifyPreLoadMessages(preMessages, conversation);
    if (needGetMsg)
        service->imEngine()->postGetMsgLastMsgId(minMsgId.value_or(""), chatToGroup ? chatToGroup->groupId : 0,
                                                 chatToUser ? chatToUser->userId : 0, chatToUser ? chatToUser->userRole : 0,
                                                 excludeIds.value_or(""), bIsFristLoad);
    // Reached with a result only for a single chat answered wholly from the store; in the other
    // cases messages was not filled here.
    if (chatToUser && !needPreLoad && !needGetMsg) service->notifyLoadMoreMessages(messages, conversation, hasMore);
}
