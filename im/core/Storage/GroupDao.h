/*
 * Declares the paired stores for groups and their members. Both setters have to be called before
 * use: without the link, loadAllGroups returns nothing and load leaves out the membership fields.
 */
#pragma once
#include <string>
#include <vector>

#include "im/core/Models/Group.h"
#include "im/core/Models/User.h"
#include "im/core/Storage/IMBaseDao.h"

class GroupMemberDao : public IMBaseDao<GroupMember> {
public:
    /* User 7 with role 2 in group 30 gives "7-2-30". The dashes keep 1 and 12 apart from 11 and 2. */
    static std::string getKeyMember(long userId, long userRole, long groupId) {
        return std::to_string(userId) + "-" + std::to_string(userRole) + "-" + std::to_string(groupId);
    }
    void setGroupDao(const Ref<class GroupDao>& groups) { groupDao_ = groups; }
    Ref<GroupMember> loadMember(long userId, long userRole, long groupId);
    void insertOrUpdate(const Ref<GroupMember>& member);
    void deleteGroupMembers(long groupId);
    void deleteGroupMember(long groupId, const Ref<User>& user);
    void deleteUserGroupMember(const Ref<User>& user);
    std::vector<Ref<Group>> loadAllGroups(const Ref<User>& user);

private:
    /* Weak on both sides, so the two DAOs do not keep each other alive. */
    Weak<class GroupDao> groupDao_;
};

class GroupDao : public IMBaseDao<Group> {
public:
    void setMemberDao(const Ref<GroupMemberDao>& members) { memberDao_ = members; }
    Ref<Group> load(long groupId);
    void insertOrUpdate(const Ref<Group>& group);
    void deleteGroup(long groupId);

private:
    Weak<GroupMemberDao> memberDao_;
};
