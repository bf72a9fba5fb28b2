#pragma once
// Requests of the forum's group screens that the forum core sends too.

#include "forum/core/BBSNetwork.h"

class BBSGroupsAPI {
public:
    // "/permission/moderation_request": the integers userID, userRole, groupID, the texts
    // realName, idNumber, words and the integer storageID of the dictionary; a missing integer
    // goes as the largest signed 64-bit integer, a missing text as empty. Nil for a nil or empty
    // dictionary.
    static Ref<VXCNNetRequestOperation> managerApplication(const Json& fields, BBSNetwork::Success success,
                                                           BBSNetwork::Failure failure);
};
