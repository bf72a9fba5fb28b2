#pragma once
// Turns any contact row back into an IM record, for a chat opened from a row that is neither.

#include "chat/model/VXContactInfoProtocol.h"
#include "im/core/Models/Group.h"
#include "im/core/Models/User.h"

class VXExchangeIMModel {
public:
    static Ref<Group> groupWithContact(const VXContactInfoProtocol& contact);
    static Ref<User> userWithContact(const VXContactInfoProtocol& contact);
};
