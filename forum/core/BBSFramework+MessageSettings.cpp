#include "forum/core/BBSFramework.h"
#include "forum/personal/BBSMessageSettings.h"
#include "forum/personal/BBSMessagesAPI.h"
#include "platform/foundation/coding/Json.h"

namespace {
constexpr const char* kLoadMessageSettingsFailed = "加载社区消息设置失败";
constexpr const char* kUpdateMessageSettingsFailed = "更改社区消息设置失败";
}  // namespace

void BBSFramework::loadMessageSettingsWithCallback(MessageSettingsCallback callback) {
    auto shared = std::make_shared<MessageSettingsCallback>(std::move(callback));
    BBSMessagesAPI::requestMessageSettingsWithSuccess(
        [shared](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            Ref<BBSMessageSettings> settings;
            const Json& result = jsonValue(reply, "result");
            if (jsonLong(reply, "code") == 1 && result.is_object()) settings = BBSMessageSettings::initWithDic(result);
            if (!*shared) return;
            if (settings) (*shared)(settings, true, std::nullopt);
            else (*shared)(nullptr, false, kLoadMessageSettingsFailed);
        },
        [shared](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (*shared) (*shared)(nullptr, false, kLoadMessageSettingsFailed);
        });
}

void BBSFramework::updateMessageSettings(const Ref<BBSMessageSettings>& settings, MessageSettingsCallback callback) {
    auto shared = std::make_shared<MessageSettingsCallback>(std::move(callback));
    BBSMessagesAPI::requestToUpdateMessageSettings(
        settings,
        [shared, settings](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            if (!*shared) return;
            if (jsonLong(reply, "code") == 1) (*shared)(settings, true, std::nullopt);
            else (*shared)(settings, false, kUpdateMessageSettingsFailed);
        },
        [shared, settings](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (*shared) (*shared)(settings, false, kUpdateMessageSettingsFailed);
        });
}
