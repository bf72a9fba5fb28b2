#include "chat/draft/VXChatDraft.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "im/core/Service/IMEnvironment.h"
#include "platform/foundation/NSLog.h"
#include "platform/sdk/objectstore/ObjectStore.h"

namespace {

SQLite::Database* draftStore() {
    auto* db = ObjectStore::shared()->database();
    if (!db) return nullptr;
    db->exec(
        "CREATE TABLE IF NOT EXISTS VXChatDraft (userId INTEGER, userRole INTEGER, ownerUserId INTEGER,"
        " ownerUserRole INTEGER, content TEXT, updateTime REAL)");
    return db;
}

std::pair<int64_t, long> currentOwner() {
    auto owner = IMEnvironment::shareInstance()->owner();
    if (!owner) return {0, 0};
    return {owner->userId, owner->userRole};
}

// One write, saved before it returns; a failed save is logged, never reported.
template <class F> void writeDraft(F&& body) {
    try {
        auto* db = draftStore();
        if (!db) return;
        SQLite::Transaction batch(*db);
        body(*db);
        batch.commit();
    } catch (const std::exception& e) {
        NSLog("chat draft save failed: {}", e.what());
    }
}

}  // namespace

Ref<VXChatDraft> VXChatDraft::conversationDraftForUserId(int64_t userId, int32_t userRole) {
    try {
        auto* db = draftStore();
        if (!db) return nullptr;
        const auto [ownerId, ownerRole] = currentOwner();
        SQLite::Statement st(*db,
                             "SELECT rowid, content, updateTime FROM VXChatDraft WHERE userId = ? AND userRole = ?"
                             " AND ownerUserId = ? AND ownerUserRole = ? LIMIT 1");
        st.bind(1, userId);
        st.bind(2, userRole);
        st.bind(3, ownerId);
        st.bind(4, static_cast<int64_t>(ownerRole));
        if (!st.executeStep()) return nullptr;
        auto draft = make<VXChatDraft>();
        draft->rowid_ = st.getColumn(0).getInt64();
        draft->userId = userId;
        draft->userRole = userRole;
        draft->ownerUserId = ownerId;
        draft->ownerUserRole = ownerRole;
        draft->content = st.getColumn(1).getString();
        draft->updateTime = NSDate(st.getColumn(2).getDouble());
        return draft;
    } catch (const std::exception& e) {
        NSLog("chat draft lookup failed: {}", e.what());
        return nullptr;
    }
}

Ref<VXChatDraft> VXChatDraft::persistNewDraftForUserId(int64_t userId, int32_t userRole, const std::string& content) {
    auto draft = conversationDraftForUserId(userId, userRole);
    if (!draft) {
        draft = make<VXChatDraft>();
        draft->userId = userId;
        draft->userRole = userRole;
        std::tie(draft->ownerUserId, draft->ownerUserRole) = currentOwner();
    }
    draft->content = content;
    draft->updateTime = NSDate::date();
    draft->save();
    return draft;
}

void VXChatDraft::updateContent(const std::string& text) {
    content = text;
    updateTime = NSDate::date();
    save();
}

void VXChatDraft::save() {
    writeDraft([this](SQLite::Database& db) {
        if (rowid_ == 0) {
            SQLite::Statement st(db, "INSERT INTO VXChatDraft VALUES (?, ?, ?, ?, ?, ?)");
            st.bind(1, userId);
            st.bind(2, userRole);
            st.bind(3, ownerUserId);
            st.bind(4, static_cast<int64_t>(ownerUserRole));
            st.bind(5, content);
            st.bind(6, updateTime.timeIntervalSince1970());
            st.exec();
            rowid_ = db.getLastInsertRowid();
            return;
        }
        SQLite::Statement st(db, "UPDATE VXChatDraft SET content = ?, updateTime = ? WHERE rowid = ?");
        st.bind(1, content);
        st.bind(2, updateTime.timeIntervalSince1970());
        st.bind(3, rowid_);
        st.exec();
    });
}

void VXChatDraft::deleteDraft() {
    if (rowid_ == 0) return;
    writeDraft([this](SQLite::Database& db) {
        SQLite::Statement st(db, "DELETE FROM VXChatDraft WHERE rowid = ?");
        st.bind(1, rowid_);
        st.exec();
    });
    rowid_ = 0;
}
