#pragma once
// The push service's SDK: registered once with the launch options and the API key. Records
// the registration; binding and tags are answered by the later push hand-over.

#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"

class PushSDK : public NSObject {
public:
    static Ref<PushSDK> shared();
    void registerWithOptions(const Json& launchOptions, const std::string& apiKey, int pushMode, const Json& actions,
                             const std::string& category, bool debug);

    using Handler = std::function<void(const Json& result, const Ref<NSError>& error)>;
    void registerDeviceToken(const Bytes& token);
    // The SDK's asynchronous calls keep their handler until the push service answers
    // (answerBind / answerListTags / answerDelTags); a newer call replaces an unanswered one.
    void bindChannelWithCompleteHandler(Handler handler);
    void listTagsWithCompleteHandler(Handler handler);
    void delTags(const std::vector<std::string>& tags, Handler handler);
    void setTags(const std::vector<std::string>& tags, Handler handler);
    bool answerBind(const Json& result, const Ref<NSError>& error = nullptr);
    bool answerListTags(const Json& result, const Ref<NSError>& error = nullptr);
    bool answerDelTags(const Json& result = Json::object(), const Ref<NSError>& error = nullptr);
    // A push payload the app hands over for the service's own bookkeeping (its open report).
    void handleNotification(const Json& userInfo);
    std::vector<Json> handledNotifications;

    bool registered = false;
    Bytes deviceToken;
    std::vector<std::vector<std::string>> deletedTags, setTagLists;
    Json launchOptions;
    std::string apiKey, category;
    int pushMode = 0;
    Json actions;
    bool debug = false;

private:
    static bool answer(Handler& pending, const Json& result, const Ref<NSError>& error);
    Handler bind_, list_, del_;
};
