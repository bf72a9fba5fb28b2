/*
 * Runs a messaging session on top of a replaceable engine. Starting stores the user, wires the
 * service into the engine as its delegate and queues the start-up work; stopping cancels the
 * queues and undoes the wiring. Outgoing messages and engine events become operations on serial
 * queues, each carrying the service and the user logged in when it was made. Message, polling and
 * contact events check active_ first, so those that arrive after a stop are dropped. Engine,
 * storage and queues are made when first asked for, and changes leave through the notify methods.
 */
#include "im/core/Service/VXIMService.h"

#include "im/core/Engine/BaseResponse.h"
#include "im/core/Engine/Http/VXIMHttpEngine.h"
#include "im/core/Engine/Socket/VXIMSocketEngine.h"
#include "im/core/Operations/IMOperations.h"
#include "im/core/Service/IMDefaults.h"
#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/IMLog.h"
#include "platform/foundation/threads/Dispatch.h"

VXIMService::~VXIMService() {
    // Reads the member directly, because imEngine() would make an engine just to stop it.
    if (engine_) engine_->stop();
}

// ---- Lazily made members (exactly once, also from two threads) ----

Ref<VXIMAbstractEngine> VXIMService::imEngine() {
    // A socket engine is the default; networkEfficiencyChanged_engine can later put an HTTP engine
    // in its place.
    std::lock_guard<std::recursive_mutex> lock(lazyMutex_);
    if (!engine_) engine_ = make<VXIMSocketEngine>();
    return engine_;
}

// Swaps the pointer and nothing more. For a running service the old engine must be stopped with
// stopEngine before this, and the new one wired with startEngine after it.
void VXIMService::setImEngine(const Ref<VXIMAbstractEngine>& engine) {
    std::lock_guard<std::recursive_mutex> lock(lazyMutex_);
    engine_ = engine;
}

Ref<VXIMStorage> VXIMService::imStorage() {
    // Made once and never replaced: once published it is read without a lock, so that code
    // inside a database transaction never waits for a lock that the storage's making holds.
    if (storageReady_.load(std::memory_order_acquire)) return storage_;
    std::lock_guard<std::mutex> lock(storageMutex_);
    // Tested again under the lock: two threads may both have found the flag false, and the second
    // must take the storage the first one made.
    if (!storage_) {
        storage_ = make<VXIMStorage>();
        // Set after storage_ is assigned. The release here pairs with the acquire above, so a
        // thread that reads true also sees the finished pointer.
        storageReady_.store(true, std::memory_order_release);
    }
    return storage_;
}

// The slot is a reference to one of the queue members, so the new queue is kept there and later
// calls return the same one.
Ref<NSOperationQueue> VXIMService::serialQueue(Ref<NSOperationQueue>& slot) {
    std::lock_guard<std::recursive_mutex> lock(lazyMutex_);
    if (!slot) {
        slot = make<NSOperationQueue>();
        // One operation at a time keeps the work within a queue from overlapping. Operations on
        // different queues can still run side by side.
        slot->setMaxConcurrentOperationCount(1);
    }
    return slot;
}
Ref<NSOperationQueue> VXIMService::readOperationQueue() { return serialQueue(readQueue_); }
Ref<NSOperationQueue> VXIMService::writeOperationQueue() { return serialQueue(writeQueue_); }
// The pointers are copied under the lock but waited on outside it, since a running operation may
// need the same lock, for example through imEngine(). Do not call this from an operation on either
// queue: it would wait for itself.
void VXIMService::waitForStorageWork() {
    Ref<NSOperationQueue> read, write;
    {
        std::lock_guard<std::recursive_mutex> lock(lazyMutex_);
        read = readQueue_;
        write = writeQueue_;
    }
    if (read) read->waitUntilAllOperationsAreFinished();
    // The write queue comes second, so a write that was queued by a read operation is waited for
    // as well.
    if (write) write->waitUntilAllOperationsAreFinished();
}
Ref<NSOperationQueue> VXIMService::sendMessageOperationQueue() { return serialQueue(sendQueue_); }
Ref<NSOperationQueue> VXIMService::receiveMessageOperationQueue() { return serialQueue(receiveQueue_); }
Ref<NSOperationQueue> VXIMService::syncContactsOperationQueue() { return serialQueue(syncQueue_); }
// Shares the serial queue with the contact syncs, so the operation takes its turn behind a sync
// that was queued earlier.
void VXIMService::appendOperationAfterContacts(const Ref<NSOperation>& op) { syncContactsOperationQueue()->addOperation(op); }

// ---- Lifecycle ----

void VXIMService::startServiceWithOwner(const Ref<User>& owner) {
    // Set before the engine starts, because events that arrive while this is false are thrown
    // away.
    active_ = true;
    imStorage()->userDao->insertOrUpdateUser(owner);
    startEngine();
    imEngine()->syncConfig();
    auto saved = IMDefaults::getSavedIMSDKVersion();
    // The clean-up is queued on a first start or when the saved version sorts below the current
    // one. The current version is saved at the end, so the next start with the same version skips
    // it.
    if (!saved || std::string(kVXIMSDKVersion) > *saved) {
        auto op = operation<HistoryDirtyDataCleanOperation>();
        readOperationQueue()->addOperation(op);
    }
    imEngine()->syncContacts();
    auto reset = operation<ResetMsgIdOperation>();
    writeOperationQueue()->addOperation(reset);
    IMDefaults::saveIMSDKVersion(kVXIMSDKVersion);
}

// The delegates are set before start(), so that the first events already have a receiver. It works
// on whatever engine is current, which lets an engine switch use it too.
void VXIMService::startEngine() {
    auto engine = imEngine();
    auto me = self<VXIMService>();
    engine->pollingDelegate = me;
    engine->postMessageDelegate = me;
    engine->getMsgDelegate = me;
    engine->synContactDelegate = me;
    engine->syncConfigDelegate = me;
    engine->networkEfficiencyDelegate = me;
    engine->start();
    // The service owns the engine and the engine keeps this callback; a strong reference here
    // would close a circle and neither would be freed.
    Weak<VXIMService> weak = me;
    engine->errCodeFilterCallback = [weak](long code, const std::string& msg) {
        if (auto s = weak.lock()) s->notifyErrorCode(code, msg);
    };
    engine->registerErrorCode(510005);
}

// The counterpart of startEngine: whatever is wired or registered there has to be undone here, or
// a replaced engine could go on reporting to the service.
void VXIMService::stopEngine() {
    auto engine = imEngine();
    engine->stop();
    engine->pollingDelegate.reset();
    engine->postMessageDelegate.reset();
    engine->getMsgDelegate.reset();
    engine->synContactDelegate.reset();
    engine->syncConfigDelegate.reset();
    engine->networkEfficiencyDelegate.reset();
    engine->unregisterErrorCode(510005);
    engine->errCodeFilterCallback = nullptr;
}

// Pending operations are cancelled first, then events are shut out, then the engine stops.
// Cancelling does not interrupt an operation that is already running.
void VXIMService::stopService() {
    readOperationQueue()->cancelAllOperations();
    writeOperationQueue()->cancelAllOperations();
    sendMessageOperationQueue()->cancelAllOperations();
    receiveMessageOperationQueue()->cancelAllOperations();
    syncContactsOperationQueue()->cancelAllOperations();
    active_ = false;
    stopEngine();
    {
        std::lock_guard<std::recursive_mutex> lock(lazyMutex_);
        // Dropped so that the next session starts from the default accounts and not from those
        // named by this session's configuration.
        systemSecretary_.reset();
        customeWaiter_.reset();
    }
    imStorage()->clearSession();
}

void VXIMService::applicationEnterBackground() {
    // Remembers that the engine was halted by going to the background. The delegates stay wired,
    // so coming back needs start() and not the whole of startEngine.
    bIsEnterFromBackground = true;
    imEngine()->stop();
}

void VXIMService::applicationEnterForeground() {
    // Without an earlier move to the background, or after stopService, there is nothing to resume.
    if (!active_ || !bIsEnterFromBackground) return;
    imEngine()->start();
    bIsEnterFromBackground = false;
}

// ---- Work from the facade ----

void VXIMService::sendMessage(const Ref<IMMessage>& message) {
    // Status 1 marks a message on its way; onPostMessageFail_error later sets 3 if it fails.
    message->status = 1;
    message->setImService(self<VXIMService>());
    auto op = operation<SendMsgOperation>();
    op->setMessage(message);
    sendMessageOperationQueue()->addOperation(op);
    notifyWillDeliveryMessage(message);
}

// Differs from sendMessage in the operation used. Both share the send queue, so a retry takes its
// turn among new messages.
void VXIMService::retryMessage(const Ref<IMMessage>& message) {
    message->status = 1;
    message->setImService(self<VXIMService>());
    auto op = operation<RetryMessageOperation>();
    op->setMessage(message);
    sendMessageOperationQueue()->addOperation(op);
    notifyWillDeliveryMessage(message);
}

void VXIMService::loadMessagesUser(const Ref<User>& user, const Ref<Group>& group, const std::string& minMsgId) {
    auto op = operation<LoadMoreMessagesOperation>();
    op->chatToUser = user;
    op->chatToGroup = group;
    // An empty id leaves the operation's field as it was built.
    if (!minMsgId.empty()) op->minMsgId = minMsgId;
    readOperationQueue()->addOperation(op);
}

// ---- Engine events ----

void VXIMService::onPostMessageSucc_result(const Ref<IMMessage>& m, const Ref<SendMsgModel>& model) {
    if (!active_) return;
    auto op = operation<HandlePostMessageSuccOperation>();
    op->setMessage(m);
    op->model = model;
    sendMessageOperationQueue()->addOperation(op);
}

// The middle step for messages with a file: the upload has finished, its address goes into the
// body, and now the message itself is posted.
void VXIMService::onPostMessageAchiveSucc_result(const Ref<IMMessage>& m, const Ref<PostAchiveModel>& model) {
    if (!active_) return;
    // Type and body class must both fit before the address is set; other messages go on unchanged.
    if (auto img = std::dynamic_pointer_cast<IMImgMessageBody>(m->messageBody); img && m->msg_t == IMMessageTypeImage)
        img->url = model->url;
    if (auto audio = std::dynamic_pointer_cast<IMAudioMessageBody>(m->messageBody); audio && m->msg_t == IMMessageTypeVoice)
        audio->url = model->url;
    // Saved before posting, so the row has the address even if the post then fails.
    imStorage()->messageDao->update(m);
    imEngine()->postMessage(m);
}

void VXIMService::onPostMessageFail_error(const Ref<IMMessage>& m, const Ref<NSError>& error) {
    if (!active_) return;
    m->status = 3;
    imStorage()->messageDao->update(m);
    // Without an error object the delegates get code -3 and no text.
    notifyDeliverMessage(m, error ? error->code : -3,
                         error ? std::optional<std::string>(error->localizedDescription) : std::nullopt);
}

void VXIMService::onShouldStartPolling() {
    if (!active_) return;
    auto op = operation<PrePollingOperation>();
    readOperationQueue()->addOperation(op);
}

void VXIMService::onPollingFinish(const Ref<PollingResultModel>& result) {
    if (!active_ || !result) return;
    auto op = operation<HandlePollingResultOperation>();
    op->model = result;
    receiveMessageOperationQueue()->addOperation(op);
}

void VXIMService::onGetMsgSucc(const std::string& minMsgId, long userId, long userRole, long groupId,
                               const Ref<PollingResultModel>& result, bool isFirstGetMsg) {
    if (!active_) return;
    auto op = operation<HandleGetMsgOperation>();
    op->model = result;
    op->minMsgId = minMsgId;
    op->userId = userId;
    op->userRole = userRole;
    op->groupId = groupId;
    op->isFirstGetMsg = isFirstGetMsg;
    receiveMessageOperationQueue()->addOperation(op);
}

void VXIMService::onGetMsgFail(const std::string& minMsgId, long userId, long userRole, long groupId, bool isFirstGetMsg) {
    // A failure takes the same road as a success, with a null result. That is why onGetMsgSucc,
    // unlike onPollingFinish, lets a null result through, and HandleGetMsgOperation has to expect
    // one.
    onGetMsgSucc(minMsgId, userId, userRole, groupId, nullptr, isFirstGetMsg);
}

void VXIMService::didSyncContacts(const Ref<MyContactsModel>& model) {
    if (!active_) return;
    auto op = operation<SyncContactOperation>();
    op->model = model;
    syncContactsOperationQueue()->addOperation(op);
}

void VXIMService::onSyncConfig(const Ref<SyncConfigModel>& model) {
    if (!model) return;
    // A reply that lacks an account keeps the one in use. The built-in users are read on
    // every queue, so a changed one replaces the old whole.
    auto replaced = [](const Ref<User>& old, long id, long role) {
        // Copying keeps the name. If the configuration gives number 200 and role 100, the
        // secretary keeps its name and getUser(200, 100) now finds it.
        auto u = old->copy();
        u->userId = id;
        u->userRole = role;
        return u;
    };
    auto sys = getSystemSecretary();
    auto kefu = getCustomWaiter();
    std::lock_guard<std::recursive_mutex> lock(lazyMutex_);
    if (model->systemSecretary) systemSecretary_ = replaced(sys, model->systemSecretary->number, model->systemSecretary->role);
    if (model->customWaiter) customeWaiter_ = replaced(kefu, model->customWaiter->number, model->customWaiter->role);
}

// Level 3 leads to the HTTP engine; level 1 or 2 leads back to a socket engine, but only when an
// HTTP engine reported it. So level 2 from a socket engine changes nothing.
void VXIMService::networkEfficiencyChanged_engine(long level, const Ref<VXIMAbstractEngine>& engine) {
    bool fromHttp = std::dynamic_pointer_cast<VXIMHttpEngine>(engine) != nullptr;
    if (fromHttp && (level == 1 || level == 2)) {
        // The order matters: stopEngine works on the current engine, so it must run before the
        // swap, and startEngine must run after it to wire the new one.
        stopEngine();
        setImEngine(make<VXIMSocketEngine>());
        startEngine();
    } else if (level == 3) {
        stopEngine();
        setImEngine(make<VXIMHttpEngine>());
        startEngine();
    }
}

// ---- Fan-out ----

void VXIMService::notifyConversationChanged() {
    // Here and in the methods below, the loop runs over a snapshot, so a delegate may register
    // others while it is being called. The calls run on the caller's thread, and a slow delegate
    // holds the caller up.
    for (auto& d : conversationDelegates.snapshot()) d->didConversationDidChanged();
}
void VXIMService::notifyReceiveNewMessages(const std::vector<Ref<IMMessage>>& list) {
    for (auto& d : receiveNewMessageDelegates.snapshot()) d->didReceiveNewMessages(list);
}
void VXIMService::notifyWillDeliveryMessage(const Ref<IMMessage>& m) {
    for (auto& d : deliveredMessageDelegates.snapshot()) d->willDeliveryMessage(m);
}
void VXIMService::notifyDeliverMessage(const Ref<IMMessage>& m, long code, const std::optional<std::string>& error) {
    for (auto& d : deliveredMessageDelegates.snapshot()) d->didDeliveredMessage_errorCode_error(m, code, error);
}
void VXIMService::notifyCmdMessages(const std::vector<Ref<IMMessage>>& list) {
    for (auto& d : cmdMessageDelegates.snapshot()) d->didReceiveCommand(list);
}
void VXIMService::notifyContactChanged() {
    for (auto& d : contactChangedDelegates.snapshot()) d->didMyContactsChanged();
}
void VXIMService::notifyNewGroupNotice() {
    for (auto& d : groupNoticeDelegates.snapshot()) d->didNewGroupNotice();
}
void VXIMService::notifyLoadMoreMessages(const std::vector<Ref<IMMessage>>& list, const Ref<Conversation>& c, bool hasMore) {
    for (auto& d : loadMoreMessagesDelegates.snapshot()) d->didLoadMessages_conversation_hasMore(list, c, hasMore);
}
void VXIMService::notifyPreLoadMessages(const std::vector<Ref<IMMessage>>& list, const Ref<Conversation>& c) {
    for (auto& d : loadMoreMessagesDelegates.snapshot()) d->didPreLoadMessages_conversation(list, c);
}
void VXIMService::notifyRecentContactsChanged(const std::vector<Ref<User>>& list) {
    for (auto& d : recentContactsDelegates.snapshot()) d->didLoadRecentContacts(list);
}
void VXIMService::notifyUserInfoChanged(const Ref<User>& u) {
    for (auto& d : userInfoDelegates.snapshot()) d->didUserInfoChanged(u);
}
void VXIMService::notifyGroupProfileChanged(const Ref<Group>& g) {
    for (auto& d : groupInfoDelegates.snapshot()) d->didGroupProfileChanged(g);
}
void VXIMService::notifyErrorCode(long code, const std::string& msg) {
    for (auto& d : disconnectionStateDelegates.snapshot()) d->didDisconnectionServer_errMsg(code, msg);
}
void VXIMService::notifyIMLoginFinish() {
    for (auto& d : imLoginLogoutDelegates.snapshot()) d->didIMManagerLoginFinish();
}
void VXIMService::notifyIMLogoutFinish() {
    for (auto& d : imLoginLogoutDelegates.snapshot()) d->didIMManagerLogoutFinish();
}
void VXIMService::notifyUnReadNumChanged(long total, long other) {
    for (auto& d : imUnReadNumChangedDelegates.snapshot()) d->didUnReadNumChanged_otherUnReadNum(total, other);
}
