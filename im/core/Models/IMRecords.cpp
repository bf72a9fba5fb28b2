// JSON forms of the IM records (users, groups).
#include "im/core/Models/Group.h"
#include "im/core/Models/LegacyContacts.h"
#include "im/core/Models/User.h"
#include "platform/foundation/coding/Json.h"

namespace {
// The record type is a parameter so that a RecentContactModel is created as such and can take its
// extra field afterwards. The relation is not read here and stays 0.
template <class U> Ref<U> userFromJson(const Json& json) {
    if (!json.is_object()) return nullptr;
    auto u = make<U>();
    // Presence decides, not the value: with user_number 5 and org_id 7 the id is 5, and with
    // org_id 7 alone it is 7.
    u->userId = jsonHas(json, "user_number") ? jsonLong(json, "user_number") : jsonLong(json, "org_id");
    u->userRole = jsonLong(json, "user_role");
    u->name = jsonText(json, "user_name");
    u->avatar = jsonText(json, "avatar");
    u->nameHeader = jsonText(json, "name_header");
    u->remarkName = jsonText(json, "remark_name");
    u->remarkHeader = jsonText(json, "remark_header");
    u->originType = jsonLong(json, "origin_type");
    // Contact sync replaces a 0 here with the current time when it stores the contact.
    u->createTime = jsonDouble(json, "create_time");
    return u;
}
}  // namespace

Ref<User> User::fromJson(const Json& json) { return userFromJson<User>(json); }

Ref<RecentContactModel> RecentContactModel::fromJson(const Json& json) {
    auto u = userFromJson<RecentContactModel>(json);
    // The shared reader gives nullptr for JSON that is no object, hence the check.
    if (u) u->updateTime = jsonLong(json, "update_time");
    return u;
}

// Copies field by field and leaves out rowid, so this record keeps its own row. A field added to
// UserFields must be added here as well. The relation is taken too, so values from a freshly
// parsed user reset it to 0.
void User::takeValuesFrom(const User& o) {
    userId = o.userId;
    userRole = o.userRole;
    name = o.name;
    avatar = o.avatar;
    nameHeader = o.nameHeader;
    remarkName = o.remarkName;
    remarkHeader = o.remarkHeader;
    originType = o.originType;
    createTime = o.createTime;
    relation = o.relation;
}

Ref<Group> Group::fromJson(const Json& json) {
    if (!json.is_object()) return nullptr;
    auto g = make<Group>();
    g->groupId = jsonLong(json, "group_id");
    g->groupName = jsonText(json, "group_name");
    g->avatar = jsonText(json, "avatar");
    g->descript = jsonText(json, "description");
    g->isPublic = jsonLong(json, "is_public");
    g->maxusers = jsonLong(json, "maxusers");
    g->approval = jsonLong(json, "approval");
    g->ownerId = jsonLong(json, "owner_id");
    g->ownerRole = jsonLong(json, "owner_role");
    g->memberCount = jsonLong(json, "membercount");
    g->status = jsonLong(json, "status");
    g->createTime = jsonLong(json, "create_time");
    g->nameHeader = jsonText(json, "name_header");
    // Stored in the sense the group detail screens read it: non-zero is an administrator.
    g->isAdmin = jsonLong(json, "is_admin") != 0;
    g->msgStatus = jsonLong(json, "msg_status");
    g->pushStatus = jsonLong(json, "push_status");
    g->canLeave = jsonLong(json, "can_quit") != 0;
    g->canDisband = jsonLong(json, "can_dismiss") != 0;
    g->remarkName = jsonText(json, "remark_name");
    g->remarkHeader = jsonText(json, "remark_header");
    // Contact sync takes the current time for the membership when this is 0.
    g->joinTime = jsonDouble(json, "join_time");
    return g;
}

// Assigns the whole field struct at once, so new fields of GroupFields are merged without a change
// here. The row number is saved first because that assignment overwrites it.
void Group::mergeFrom(const Group& o) {
    long keepRow = rowid;
    static_cast<GroupFields&>(*this) = o;
    rowid = keepRow;  // the row stays this record's
}
