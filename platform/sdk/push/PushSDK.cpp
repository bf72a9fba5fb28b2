/*
 * Keeps what the app passes to the push service in plain fields and notes the app's calls in the
 * SDK journal. Binding, listing and deleting tags each have one slot for a handler, which stays
 * there until the matching answer call takes it out and runs it with the given result and error.
 */
#include "platform/sdk/push/PushSDK.h"

#include "platform/sdk/journal/SDKJournal.h"

Ref<PushSDK> PushSDK::shared() { return Singletons::shared<PushSDK>(); }

void PushSDK::registerWithOptions(const Json& options, const std::string& key, int mode, const Json& acts, const std::string& cat,
                                  bool dbg) {
    registered = true;
    launchOptions = options, apiKey = key, pushMode = mode, actions = acts, category = cat, debug = dbg;
    SDKJournal::shared()->record("push", "registerWithOptions");
}

void PushSDK::registerDeviceToken(const Bytes& token) {
    deviceToken = token;
    SDKJournal::shared()->record("push", "registerDeviceToken");
}

void PushSDK::bindChannelWithCompleteHandler(Handler handler) {
    bind_ = std::move(handler);
    SDKJournal::shared()->record("push", "bindChannel");
}

void PushSDK::listTagsWithCompleteHandler(Handler handler) {
    list_ = std::move(handler);
    SDKJournal::shared()->record("push", "listTags");
}

void PushSDK::delTags(const std::vector<std::string>& tags, Handler handler) {
    // The lists add up while the slot holds one handler: two unanswered delTags calls leave two
    // lists, but just the second handler can be answered.
    deletedTags.push_back(tags);
    del_ = std::move(handler);
    SDKJournal::shared()->record("push", "delTags");
}

void PushSDK::setTags(const std::vector<std::string>& tags, Handler) {
    setTagLists.push_back(tags);
    SDKJournal::shared()->record("push", "setTags");
}

// Returns false when nothing is pending, so answering the same call twice gives true, then false.
// The slot is emptied before the handler runs: a handler may start a new call of the same kind,
// and clearing afterwards would wipe the handler that call had just stored. The explicit nullptr
// is needed because a moved-from std::function is not guaranteed to be empty.
bool PushSDK::answer(Handler& pending, const Json& result, const Ref<NSError>& error) {
    if (!pending) return false;
    auto handler = std::move(pending);
    pending = nullptr;
    handler(result, error);
    return true;
}

bool PushSDK::answerBind(const Json& result, const Ref<NSError>& error) { return answer(bind_, result, error); }
bool PushSDK::answerListTags(const Json& result, const Ref<NSError>& error) { return answer(list_, result, error); }
bool PushSDK::answerDelTags(const Json& result, const Ref<NSError>& error) { return answer(del_, result, error); }

void PushSDK::handleNotification(const Json& userInfo) {
    handledNotifications.push_back(userInfo);
    SDKJournal::shared()->record("push", "handleNotification");
}
