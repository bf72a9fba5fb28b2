#include "forum/groups/BBSGroupsAPI.h"

#include <cstdint>
#include <limits>

namespace {
Json applicationInteger(const Json& fields, const char* key) {
    const Json& value = jsonValue(fields, key);
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number()) return static_cast<int64_t>(value.get<double>());
    if (value.is_string()) {
        if (auto n = jsonAsLong(value)) return static_cast<int64_t>(*n);
    }
    return std::numeric_limits<int64_t>::max();
}
}  // namespace

Ref<VXCNNetRequestOperation> BBSGroupsAPI::managerApplication(const Json& fields, BBSNetwork::Success success,
                                                              BBSNetwork::Failure failure) {
    if (!fields.is_object() || fields.empty()) return nullptr;
    const Json parameters{{"user_id", applicationInteger(fields, "userID")},
                          {"user_role", applicationInteger(fields, "userRole")},
                          {"group_id", applicationInteger(fields, "groupID")},
                          {"realname", jsonText(fields, "realName")},
                          {"id_card_number", jsonText(fields, "idNumber")},
                          {"storage_id", applicationInteger(fields, "storageID")},
                          {"words", jsonText(fields, "words")}};
    auto network = BBSNetwork::sharedInstance();
    return network->sendRequest(network->requestParamsWithAPIPath("/permission/moderation_request", parameters, 1),
                                std::move(success), std::move(failure));
}
