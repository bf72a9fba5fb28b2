#pragma once
// What a conversation shows in a contact list: the partner's (or group's) name, avatar and
// contact type, read from the IM records on every call.

#include <string>

#include "im/core/Models/Conversation.h"

namespace Conversation_ViewModel {
// The partner's role for a one-to-one chat, 1001 for a group, 1002 for any other chat type.
long getContactType(const Ref<Conversation>& conversation);
// The remark name when set, else the name; a group's name.
std::string getContactName(const Ref<Conversation>& conversation);
std::string getContactRemarkName(const Ref<Conversation>& conversation);
std::string getContactAvatar(const Ref<Conversation>& conversation);
}  // namespace Conversation_ViewModel
