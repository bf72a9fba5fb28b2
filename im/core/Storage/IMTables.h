#pragma once
// The column tables of the IM records: which property goes to which column, and of what
// SQL type. Every column bears its property's name.

#include "im/core/Models/Contacts.h"
#include "im/core/Models/Conversation.h"
#include "im/core/Models/Group.h"
#include "im/core/Models/IMMessage.h"
#include "im/core/Models/User.h"
#include "im/core/Storage/IMDatabase.h"

namespace IMTables {
const SqlTable<Conversation>& conversation();
const SqlTable<IMMessage>& message();
const SqlTable<User>& user();
const SqlTable<Contacts>& contacts();
const SqlTable<Group>& group();
const SqlTable<GroupMember>& groupMember();
// The mapper's JSON value form {"DB_Type": "DB_Type_JSON", "DB_Value": v}; "" for null.
std::string jsonValueForm(const Json& value);
Json fromJsonValueForm(const std::string& text);
}  // namespace IMTables
