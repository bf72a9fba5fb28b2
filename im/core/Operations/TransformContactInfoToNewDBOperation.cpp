#include "im/core/Operations/TransformContactInfoToNewDBOperation.h"

#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/VXIMService.h"

namespace {
bool hasTable(IMDatabase& db, const std::string& name) {
    auto v = db.scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {name});
    return std::holds_alternative<long>(v) && std::get<long>(v) > 0;
}

// Copies the named columns row by row, NULL staying NULL, every value bound.
void copy(IMDatabase& from, IMDatabase& to, const std::string& source, const std::string& target,
          const std::vector<std::string>& columns, const std::vector<std::pair<std::string, SqlValue>>& fixed = {}) {
    if (!hasTable(from, source) || !hasTable(to, target)) return;
    std::string list, marks;
    for (const auto& c : columns) {
        list += (list.empty() ? "\"" : ", \"") + c + "\"";
        marks += marks.empty() ? "?" : ", ?";
    }
    std::string targetList = list;
    for (const auto& [c, v] : fixed) {
        targetList += ", \"" + c + "\"";
        marks += ", ?";
    }
    auto rows = from.query("SELECT rowid, " + list + " FROM \"" + source + "\"", {});
    for (const auto& r : rows) {
        SqlValues binds = r.values;
        for (const auto& [c, v] : fixed) binds.push_back(v);
        to.execute("INSERT INTO \"" + target + "\" (" + targetList + ") VALUES (" + marks + ")", binds);
    }
}
}  // namespace

void TransformContactInfoToNewDBOperation::transformUserTable(IMDatabase& from) {
    copy(from, *imService.lock()->imStorage()->dbHelperInfo, "USERS", "USERS",
         {"avatar", "userRole", "userId", "name", "nameHeader"});
}

void TransformContactInfoToNewDBOperation::transformContactsTable(IMDatabase& from) {
    auto owner = IMEnvironment::shareInstance()->owner();
    long role = owner ? owner->userRole : 2;
    std::string table = role == 0 ? "TEACHERCONTACTS" : role == 6 ? "INSTITUTIONCONTACTS" : "STUDENTCONTACTS";
    long mark = role == 0 ? 0 : role == 6 ? 6 : 2;
    copy(from, *imService.lock()->imStorage()->dbHelperInfo, table, "IMContacts",
         {"userId", "contactId", "contactRole", "createTime", "remarkName", "remarkHeader"}, {{"userRole", SqlValue(mark)}});
}

void TransformContactInfoToNewDBOperation::transformGroupTable(IMDatabase& from) {
    copy(from, *imService.lock()->imStorage()->dbHelperInfo, "IMGROUPS", "IMGROUPS",
         {"groupId", "groupName", "avatar", "descript", "isPublic", "maxusers", "approval", "ownerId", "ownerRole", "memberCount",
          "status", "createTime", "nameHeader", "isAdmin"});
}

void TransformContactInfoToNewDBOperation::transformGroupMemberTable(IMDatabase& from) {
    copy(from, *imService.lock()->imStorage()->dbHelperInfo, "GROUPMEMBER", "GROUPMEMBER",
         {"userId", "userRole", "groupId", "isAdmin", "createTime", "msgStatus", "canLeave", "canDisband", "pushStatus",
          "remarkName", "remarkHeader", "joinTime"});
}

void TransformContactInfoToNewDBOperation::doOperationOnBackground() {
    auto service = imService.lock();
    if (!service) return;
    auto storage = service->imStorage();
    auto& from = *storage->dbHelper;
    from.exclusive([&] {
        storage->dbHelperInfo->transaction([&] {
            transformUserTable(from);
            transformContactsTable(from);
            transformGroupTable(from);
            transformGroupMemberTable(from);
        });
    });
    storage->clearSession();
}
