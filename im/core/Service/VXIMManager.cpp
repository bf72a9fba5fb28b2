/*
 * Puts a login check in front of the IM service: a call that needs a session looks at the shared
 * environment first, then passes its arguments, and often the owner, on to imService. Login writes
 * the session into the environment before starting the service, and logout stops the service
 * before clearing it. The open chat is kept as three ids in the same environment. Refused calls
 * answer with false, zero, null, nullopt or an error response, or simply do nothing. didInit has
 * to run first, because it creates the service the other methods use.
 */
#include "im/core/Service/VXIMManager.h"

#include "im/core/Engine/BaseResponse.h"
#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/IMLog.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/time/PlatformClock.h"

namespace {
Ref<IMEnvironment> env() { return IMEnvironment::shareInstance(); }
}  // namespace

Ref<VXIMManager> VXIMManager::shareInstance() { return Singletons::shared<VXIMManager>(); }

VXIMManager::~VXIMManager() {
    // Only the main thread waits: the queues' own threads never run into it.
    if (imService && NSThread::isMainThread()) imService->waitForStorageWork();
}

// Logout and a later login stop and restart this same service object, so delegates registered on
// it stay with the object in use.
void VXIMManager::didInit() {
    imService = make<VXIMService>();
    IMLog::logFilePath();  // the day folder is chosen once per process
}

void VXIMManager::setDebugMode(long mode) { env()->debugMode = mode; }

// Takes a short cut when the same session is already running: token, user id and role match and
// the service is active, so only the profile is refreshed and login listeners are told again. User
// 7 with role 0 followed by user 7 with role 2 does not match and goes through a full logout and
// login. A missing token never matches.
void VXIMManager::loginWithOauthToken(const std::optional<std::string>& token, long userId, const std::string& userName,
                                      const std::string& userAvatar, long userRole) {
    auto e = env();
    auto owner = e->owner();
    if (token && e->oAuthToken() == token && owner && owner->userId == userId && owner->userRole == userRole &&
        imService->bIsServiceActive()) {
        e->updateOwnerProfile(userId, userRole, userName, userAvatar);
        imService->notifyIMLoginFinish();
        return;
    }
    // Runs even if nobody was logged in, so the logout notification also precedes a first login.
    logout();
    auto user = make<User>(userId, userRole);
    user->name = userName;
    user->avatar = userAvatar;
    // The environment gets token and owner before the service starts, so work begun by the service
    // finds the session in place.
    e->loginWithOauthToken(token, user);
    imService->startServiceWithOwner(user);
    imService->notifyIMLoginFinish();
}

// The service stops while the environment still holds the session, and listeners are told only
// when both are done.
void VXIMManager::logout() {
    imService->stopService();
    env()->logout();
    imService->notifyIMLogoutFinish();
}

// Overwrites sender, sender role and creation time with the session's values, whatever the caller
// had set. The result says only that the message was handed to the service, not that it was
// delivered.
bool VXIMManager::sendMessage(const Ref<IMMessage>& message) {
    auto owner = env()->owner();
    if (!message) return false;
    if (!env()->isLogin() || !owner) return false;
    message->sender = owner->userId;
    message->senderRole = owner->userRole;
    message->createAt = static_cast<long>(PlatformClock::now());
    imService->sendMessage(message);
    return true;
}

// Unlike sendMessage, this leaves sender and createAt as they are, so a retry does not stamp a new
// time.
bool VXIMManager::retryMessage(const Ref<IMMessage>& message) {
    if (!message) return false;
    if (!env()->isLogin()) return false;
    imService->retryMessage(message);
    return true;
}

// One service method serves both kinds of chat and takes a user or a group, with null for the
// other; the two overloads keep to that.
void VXIMManager::loadMessageFromMinMsgId(const std::string& minMsgId, const Ref<User>& user) {
    if (env()->isLogin() && user) imService->loadMessagesUser(user, nullptr, minMsgId);
}
void VXIMManager::loadMessageFromMinMsgId(const std::string& minMsgId, const Ref<Group>& group) {
    if (env()->isLogin() && group) imService->loadMessagesUser(nullptr, group, minMsgId);
}

// Here -1 marks an unused id. Setting one side must reset the other, or a user and a group would
// both count as the open chat: after startChatToGroup(5) the fields hold -1, -1 and 5.
void VXIMManager::startChatToUserId(long userId, long role) {
    env()->currentChatToUserId = userId;
    env()->currentChatToUserRole = role;
    env()->currentChatToGroupId = -1;
}
void VXIMManager::startChatToGroup(long groupId) {
    env()->currentChatToUserId = -1;
    env()->currentChatToUserRole = -1;
    env()->currentChatToGroupId = groupId;
}
void VXIMManager::stopChat() {
    env()->currentChatToUserId = -1;
    env()->currentChatToUserRole = -1;
    env()->currentChatToGroupId = -1;
    imService->imStorage()->messageDao->clear();
}

std::optional<std::vector<Ref<Conversation>>> VXIMManager::getAllConversation() {
    if (!env()->isLogin()) return std::nullopt;
    return imService->getAllConversationWithOwner(env()->owner());
}

// The last argument picks the kind of conversation, 0 for a user and 1 for a group. The service is
// attached before the conversation is returned.
Ref<Conversation> VXIMManager::getConversationUserId(long userId, long role) {
    auto o = env()->owner();
    if (!env()->isLogin() || !o) return nullptr;
    auto c = imService->getConversationUserOrGroupId(userId, role, o->userId, o->userRole, 0);
    if (c) c->setImService(imService);
    return c;
}

Ref<Conversation> VXIMManager::getConversationGroupId(long groupId) {
    auto o = env()->owner();
    if (!env()->isLogin() || !o) return nullptr;
    // A group has no role, so -1 fills that place. Leaving and disbanding a group look its
    // conversation up with the same values.
    auto c = imService->getConversationUserOrGroupId(groupId, -1, o->userId, o->userRole, 1);
    if (c) c->setImService(imService);
    return c;
}

bool VXIMManager::deleteConversation(const Ref<Conversation>& c) {
    if (!env()->isLogin() || !c) return false;
    return imService->deleteConversation(c, env()->owner());
}

// Zero stands both for nothing unread and for nobody logged in.
long VXIMManager::getAllConversationUnreadNum() {
    if (!env()->isLogin()) return 0;
    return imService->getAllConversationUnReadNumWithUser(env()->owner());
}

void VXIMManager::resetAllUnReadNum() {
    if (env()->isLogin()) imService->resetAllUnReadNum(env()->owner());
}

void VXIMManager::clearConversationAndMessage() {
    if (env()->isLogin()) imService->clearConversationAndMessage();
}

Ref<User> VXIMManager::getUser(long userId, long role) { return imService->getUser(userId, role); }
Ref<Group> VXIMManager::getGroup(long groupId) { return imService->getGroup(groupId); }
void VXIMManager::setUser(const Ref<User>& user) {
    if (env()->isLogin() && user) imService->setUser(user);
}
Ref<User> VXIMManager::getSystemSecretary() { return env()->isLogin() ? imService->getSystemSecretary() : nullptr; }
Ref<User> VXIMManager::getCustomWaiter() { return env()->isLogin() ? imService->getCustomWaiter() : nullptr; }

std::optional<std::vector<Ref<Group>>> VXIMManager::getMyGroups() {
    if (!env()->isLogin()) return std::nullopt;
    return imService->getGroupsWithUser(env()->owner());
}
// Each of the three contact lists is closed to one owner role: 0 here, 2 for students, 6 for
// institutions. An owner with role 2 gets the teacher and institution lists but nullopt for
// students.
std::optional<std::vector<Ref<User>>> VXIMManager::getMyTeacherContacts() {
    auto o = env()->owner();
    if (!env()->isLogin() || !o || o->userRole == 0) return std::nullopt;
    return imService->getTeacherContactsWithUser(o);
}
std::optional<std::vector<Ref<User>>> VXIMManager::getMyStudentContacts() {
    auto o = env()->owner();
    if (!env()->isLogin() || !o || o->userRole == 2) return std::nullopt;
    return imService->getStudentContactsWithUser(o);
}
std::optional<std::vector<Ref<User>>> VXIMManager::getMyInstitutionContacts() {
    auto o = env()->owner();
    if (!env()->isLogin() || !o || o->userRole == 6) return std::nullopt;
    return imService->getInstitutionContactsWithUser(o);
}
bool VXIMManager::isMyTeacher(long id) { return env()->isLogin() && imService->hasTeacher(id, env()->owner()); }
bool VXIMManager::isMyInstitution(long id) { return env()->isLogin() && imService->hasInsitituion(id, env()->owner()); }
// Membership is judged by the owner's member record: null means not in the group.
bool VXIMManager::isMyGroup(long id) { return env()->isLogin() && imService->getGroupMember(id, env()->owner()) != nullptr; }

void VXIMManager::addBlackContactId(long id, long role, std::function<void(const Ref<BaseResponse>&)> callback) {
    if (!env()->isLogin()) {
        if (callback) callback(make<BaseResponse>(-404, "请先登录 IM SDK"));
        return;
    }
    imService->addBlackContactId(id, role, env()->owner(), std::move(callback));
}
void VXIMManager::removeBlackContactId(long id, long role, std::function<void(const Ref<BaseResponse>&)> callback) {
    if (!env()->isLogin()) {
        if (callback) callback(make<BaseResponse>(-404, "请先登录 IM SDK"));
        return;
    }
    imService->removeBlackContactId(id, role, env()->owner(), std::move(callback));
}
// Answers null while logged out, where the two black list calls give a response with code -404, so
// this callback must cope with a null response.
void VXIMManager::addRecentContactId(long id, long role, std::function<void(const Ref<BaseResponse>&)> callback) {
    if (!env()->isLogin()) {
        if (callback) callback(nullptr);
        return;
    }
    imService->addRecentContactId(id, role, std::move(callback));
}
// The wrapper turns the service's plain vector into the optional the caller expects, and nullopt
// is left for the logged-out case. Without a callback the service is not asked at all.
void VXIMManager::getBlackList(std::function<void(const std::optional<std::vector<Ref<User>>>&)> callback) {
    if (!env()->isLogin()) {
        if (callback) callback(std::nullopt);
        return;
    }
    if (!callback) return;
    imService->getAllBlackOwner(env()->owner(), [callback](const std::vector<Ref<User>>& list) { callback(list); });
}
// While logged out this returns without running the callback, so a caller must not wait for it.
void VXIMManager::setRemarkName(const std::string& remarkName, const Ref<User>& user,
                                std::function<void(const std::string&, long, const std::string&)> callback) {
    if (!env()->isLogin()) return;
    imService->setRemarkName(remarkName, user, std::move(callback));
}

void VXIMManager::applicationDidBecomeActive() { imService->applicationEnterForeground(); }
void VXIMManager::applicationDidEnterBackgroud() { imService->applicationEnterBackground(); }
