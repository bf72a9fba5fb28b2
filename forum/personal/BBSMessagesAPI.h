#pragma once
// The forum inbox's requests: the list after the last message shown ("eid", 0 for the first
// page), marking every message read, and removing messages by id or all of them (an empty
// "msg_ids"), and the message switches. All are POSTs through the forum's network layer; none judges the reply's code.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forum/core/BBSNetwork.h"

class BBSMessageSettings;

class BBSMessagesAPI {
public:
    using Success = BBSNetwork::Success;
    using Failure = BBSNetwork::Failure;

    static Ref<VXCNNetRequestOperation> requestMessagesWithTheLastMessageID(int64_t lastID, Success success, Failure failure);
    static Ref<VXCNNetRequestOperation> requestToMarkMessagesAsReadSuccess(Success success, Failure failure);
    // An empty list sends nothing: the failure runs at once, without an error.
    static Ref<VXCNNetRequestOperation> requestToRemoveMessagesWithIDs(const std::vector<int64_t>& ids, Success success,
                                                                       Failure failure);
    static Ref<VXCNNetRequestOperation> requestToRemoveAllMessagesWithSuccess(Success success, Failure failure);
    static Ref<VXCNNetRequestOperation> requestToRemoveMessagesWithIDString(const std::optional<std::string>& ids,
                                                                            Success success, Failure failure);
    // The switches; the update sends only the master value, for all four fields at once.
    static Ref<VXCNNetRequestOperation> requestMessageSettingsWithSuccess(Success success, Failure failure);
    static Ref<VXCNNetRequestOperation> requestToUpdateMessageSettings(const Ref<BBSMessageSettings>& settings, Success success,
                                                                       Failure failure);

private:
    static Ref<VXCNNetRequestOperation> post(const std::string& path, const Json& fields, Success success, Failure failure);
};
