#pragma once
// IM groups and memberships: IMGROUPS holds what all members share, the logged-in user's
// GROUPMEMBER row holds that user's own settings for the group.

#include <string>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/foundation/NSObject.h"

struct GroupFields {
    long rowid = 0;
    long groupId = 0;
    std::string groupName;
    std::string avatar;
    std::string descript;
    long isPublic = 0;
    long maxusers = 0;
    long approval = 0;
    long ownerId = 0;
    long ownerRole = 0;
    long memberCount = 0;
    long status = 0;
    long createTime = 0;
    std::string nameHeader;
    bool isAdmin = false;
    // The logged-in user's membership values.
    long msgStatus = 0;
    long pushStatus = 0;
    bool canLeave = false;
    bool canDisband = false;
    std::string remarkName;
    std::string remarkHeader;
    double joinTime = 0;
    // Message-id markers of the group chat, in memory only.
    std::string lastMessageId;
    std::string startMessageId;
    std::string endMessageId;
};

class Group : public NSObject, public GroupFields {
public:
    Group() = default;
    explicit Group(const GroupFields& f) : GroupFields(f) {}
    // A record of its own with the same values (cached records are never shared).
    Ref<Group> copy() const { return make<Group>(static_cast<const GroupFields&>(*this)); }

    static Ref<Group> fromJson(const Json& json);
    // Every field takes the other's value, markers included.
    void mergeFrom(const Group& other);
};

struct GroupMemberFields {
    long rowid = 0;
    long userId = 0;
    long userRole = 0;
    long groupId = 0;
    bool isAdmin = false;
    double createTime = 0;  // seconds since 1970
    long msgStatus = 0;
    bool canLeave = false;
    bool canDisband = false;
    long pushStatus = 0;
    std::string remarkName;
    std::string remarkHeader;
    double joinTime = 0;  // seconds since 1970
};

class GroupMember : public NSObject, public GroupMemberFields {
public:
    GroupMember() = default;
    explicit GroupMember(const GroupMemberFields& f) : GroupMemberFields(f) {}
    // A record of its own with the same values (cached records are never shared).
    Ref<GroupMember> copy() const { return make<GroupMember>(static_cast<const GroupMemberFields&>(*this)); }
};

class GetGroupMemberModel : public NSObject {
public:
    long groupId = 0;
    long userRole = -1;
    unsigned long page = 1;
    long pageSize = 30;
};
