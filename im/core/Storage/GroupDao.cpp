/*
 * Stores groups and group members in two tables, each behind its own identity cache. A group in
 * memory combines its own row with the membership row of the current owner, so the two DAOs call
 * each other: load asks the member DAO for one member, and loadAllGroups joins both tables and
 * fills the group cache. Each write first looks up the stored record to choose between update and
 * insert, then caches the caller's object. Deletes remove the rows first and the cached records
 * after them.
 */
#include "im/core/Storage/GroupDao.h"

#include "im/core/Service/IMEnvironment.h"
#include "im/core/Storage/IMTables.h"

Ref<Group> GroupDao::load(long groupId) {
    // A cached group is returned as it stands; the membership fields are merged only when the row
    // is read from the table.
    if (auto g = scope_.objectByKey(groupId, true)) return g;
    auto db = dbHelper();
    if (!db) return nullptr;
    auto rows = db->select(IMTables::group(), "groupId = ?", {groupId}, "LIMIT 1");
    if (rows.empty()) return nullptr;
    auto g = rows[0];
    auto owner = IMEnvironment::shareInstance()->owner();
    auto members = memberDao_.lock();
    // Without an owner, a member DAO or a membership row, the group keeps what its own row gave.
    if (owner && members) {
        if (auto m = members->loadMember(owner->userId, owner->userRole, groupId)) {
            g->remarkName = m->remarkName;
            g->remarkHeader = m->remarkHeader;
            g->pushStatus = m->pushStatus;
            g->isAdmin = m->isAdmin;
            g->msgStatus = m->msgStatus;
            g->canLeave = m->canLeave;
            g->canDisband = m->canDisband;
            g->joinTime = m->joinTime;
            g->createTime = static_cast<long>(m->createTime);
        }
    }
    attachEntityKey(groupId, g, true);
    return g;
}

void GroupDao::insertOrUpdate(const Ref<Group>& group) {
    auto db = dbHelper();
    if (!db || !group) return;
    if (auto stored = load(group->groupId)) {
        // The caller's object takes over the stored rowid, so that the update meets the existing
        // row: with a stored rowid of 7, a fresh object with 0 becomes 7.
        group->rowid = stored->rowid;
        db->update(IMTables::group(), *group);
    } else {
        group->rowid = 0;
        db->insert(IMTables::group(), *group);
    }
    // From here on look-ups return the caller's object instead of the one load() may have cached
    // above.
    attachEntityKey(group->groupId, group, true);
}

void GroupDao::deleteGroup(long groupId) {
    if (auto db = dbHelper()) db->execute("DELETE FROM IMGROUPS WHERE groupId = ?", {groupId});
    detach(groupId);
}

Ref<GroupMember> GroupMemberDao::loadMember(long userId, long userRole, long groupId) {
    // The cache key is built from all three ids, the same ones the query filters by, so one user
    // in two groups has two entries.
    auto key = getKeyMember(userId, userRole, groupId);
    if (auto m = scope_.objectByKey(key, true)) return m;
    auto db = dbHelper();
    if (!db) return nullptr;
    auto rows = db->select(IMTables::groupMember(), "groupId = ? AND userId = ? AND userRole = ?", {groupId, userId, userRole},
                           "LIMIT 1");
    if (rows.empty()) return nullptr;
    attachEntityKey(key, rows[0], true);
    return rows[0];
}

void GroupMemberDao::insertOrUpdate(const Ref<GroupMember>& member) {
    auto db = dbHelper();
    if (!db || !member) return;
    if (auto stored = loadMember(member->userId, member->userRole, member->groupId)) {
        member->rowid = stored->rowid;
        db->update(IMTables::groupMember(), *member);
    } else {
        member->rowid = 0;
        db->insert(IMTables::groupMember(), *member);
    }
    attachEntityKey(getKeyMember(member->userId, member->userRole, member->groupId), member, true);
}

void GroupMemberDao::deleteGroupMembers(long groupId) {
    if (auto db = dbHelper()) db->execute("DELETE FROM GROUPMEMBER WHERE groupId = ?", {groupId});
    scope_.lock();
    std::vector<IdentityKey> keys;
    // The search serves as a plain walk: the callback returns false for each entry, so it visits
    // all of them and only gathers keys. Removing entries inside the callback would change the
    // cache while it is being walked.
    scope_.objectByCondition(
        [&](const IdentityKey& k, const GroupMember& m) {
            if (m.groupId == groupId) keys.push_back(k);
            return false;
        },
        false);
    // The cache lock is already held here, so detach is told not to take it.
    for (const auto& k : keys) detach(k, false);
    scope_.unlock();
}

void GroupMemberDao::deleteGroupMember(long groupId, const Ref<User>& user) {
    if (!user) return;
    if (auto db = dbHelper())
        db->execute("DELETE FROM GROUPMEMBER WHERE groupId = ? AND userId = ? AND userRole = ?",
                    {groupId, user->userId, user->userRole});
    // The cached member goes even when the database is gone.
    detach(getKeyMember(user->userId, user->userRole, groupId));
}

void GroupMemberDao::deleteUserGroupMember(const Ref<User>& user) {
    if (!user) return;
    if (auto db = dbHelper())
        db->execute("DELETE FROM GROUPMEMBER WHERE userId = ? AND userRole = ?", {user->userId, user->userRole});
    scope_.lock();
    std::vector<IdentityKey> keys;
    scope_.objectByCondition(
        [&](const IdentityKey& k, const GroupMember& m) {
            // Id and role must both match, since the same id under another role is a different
            // user. The walk covers every group, because the group is only the last part of the
            // key.
            if (m.userId == user->userId && m.userRole == user->userRole) keys.push_back(k);
            return false;
        },
        false);
    for (const auto& k : keys) detach(k, false);
    scope_.unlock();
}

std::vector<Ref<Group>> GroupMemberDao::loadAllGroups(const Ref<User>& user) {
    auto db = dbHelper();
    auto groups = groupDao_.lock();
    std::vector<Ref<Group>> out;
    if (!db || !user || !groups) return out;
    // Holds the database lock over the table set-up, the join and the caching, so no other
    // thread's statement comes between them.
    db->exclusive([&] {
        // The join is written as plain SQL and names both tables, so both have to exist before it
        // runs.
        db->ensure(IMTables::group());
        db->ensure(IMTables::groupMember());
        auto rows = db->query(
            "SELECT g.rowid, g.groupId, g.groupName, g.avatar, m.canDisband, m.canLeave, m.createTime, m.isAdmin, m.joinTime, "
            "m.msgStatus, m.pushStatus, m.remarkHeader, m.remarkName FROM IMGROUPS g JOIN GROUPMEMBER m ON g.groupId = m.groupId "
            "WHERE m.userId = ? AND m.userRole = ? ORDER BY m.joinTime DESC",
            {user->userId, user->userRole});
        // The group DAO's cache is locked once for the whole loop, after the database lock;
        // attachEntityKey below therefore gets false.
        auto& cache = groups->identityScope();
        cache.lock();
        for (const auto& r : rows) {
            auto g = make<Group>();
            g->rowid = r.rowid;
            // query() takes the first selected column as the rowid, so index 0 is the second
            // column, groupId, and index 11 is remarkName. A change to the SELECT list must move
            // these indexes too.
            g->groupId = r.integer(0);
            g->groupName = r.text(1);
            g->avatar = r.text(2);
            g->canDisband = r.integer(3) != 0;
            g->canLeave = r.integer(4) != 0;
            g->createTime = static_cast<long>(sqlDateFromText(r.text(5)));
            g->isAdmin = r.integer(6) != 0;
            g->joinTime = sqlDateFromText(r.text(7));
            g->msgStatus = r.integer(8);
            g->pushStatus = r.integer(9);
            g->remarkHeader = r.text(10);
            g->remarkName = r.text(11);
            // The membership fields are already filled in, so a later load() of this group is
            // answered from the cache.
            groups->attachEntityKey(g->groupId, g, false);
            out.push_back(g);
        }
        cache.unlock();
    });
    return out;
}
