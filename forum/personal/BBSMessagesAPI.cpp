/*
 * Turns each inbox action into one POST: the public methods pick a path and build the JSON fields,
 * and post hands them to the shared network with both callbacks. The three removal methods meet in
 * requestToRemoveMessagesWithIDString, so the id text alone separates removing some messages from
 * removing all. The callbacks are moved along each step, so a method must not use them after
 * passing them on.
 */
#include "forum/personal/BBSMessagesAPI.h"

#include "forum/personal/BBSMessageSettings.h"
#include "platform/foundation/coding/Json.h"

Ref<VXCNNetRequestOperation> BBSMessagesAPI::post(const std::string& path, const Json& fields, Success success, Failure failure) {
    auto network = BBSNetwork::sharedInstance();
    return network->sendRequest(network->requestParamsWithAPIPath(path, fields, 1), std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSMessagesAPI::requestMessagesWithTheLastMessageID(int64_t lastID, Success success,
                                                                                 Failure failure) {
    return post("/forum/messageList", Json{{"eid", lastID}}, std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSMessagesAPI::requestToMarkMessagesAsReadSuccess(Success success, Failure failure) {
    return post("/message/setStatus", Json{{"is_read", 1}}, std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSMessagesAPI::requestToRemoveMessagesWithIDs(const std::vector<int64_t>& ids, Success success,
                                                                            Failure failure) {
    // An empty list has to stop here, because it would join to the same empty text that
    // requestToRemoveAllMessagesWithSuccess sends.
    if (ids.empty()) {
        if (failure) failure(nullptr, nullptr);
        return nullptr;
    }
    std::string joined;
    // The comma goes before every id but the first, so 7, 8 and 9 become "7,8,9".
    for (int64_t id : ids) joined += (joined.empty() ? "" : ",") + std::to_string(id);
    return requestToRemoveMessagesWithIDString(joined, std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSMessagesAPI::requestToRemoveAllMessagesWithSuccess(Success success, Failure failure) {
    return requestToRemoveMessagesWithIDString(std::string(), std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSMessagesAPI::requestToRemoveMessagesWithIDString(const std::optional<std::string>& ids,
                                                                                 Success success, Failure failure) {
    // A missing value is sent as empty text, so it too asks for the removal of all messages.
    return post("/forum/removeMsg", Json{{"msg_ids", ids.value_or("")}}, std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSMessagesAPI::requestMessageSettingsWithSuccess(Success success, Failure failure) {
    return post("/forum/getMsgOpSwitch", Json::object(), std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSMessagesAPI::requestToUpdateMessageSettings(const Ref<BBSMessageSettings>& settings,
                                                                            Success success, Failure failure) {
    // Null settings send 0. With only the reply switch on, the master value is true, so 1 goes out
    // for all four fields.
    const bool open = settings && settings->allMessageSetting();
    return post("/forum/setMsgOpSwitch", Json{{"field", "1,2,3,4"}, {"open", open ? 1 : 0}}, std::move(success),
                std::move(failure));
}
