/*
 * Stores unsent chat text in an SQLite table, doing the database work on the object store's queue.
 * Writes are queued and return at once, while a lookup waits its turn behind them. A draft and its
 * queued writes share one row number, which tells a save whether to insert or update and a
 * deletion whether there is a row to remove.
 */
#include "chat/draft/VXChatDraft.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "im/core/Service/IMEnvironment.h"
#include "platform/foundation/NSLog.h"
#include "platform/sdk/objectstore/ObjectStore.h"

namespace {

// On the store's queue only.
SQLite::Database* draftStore(SQLite::Database* db) {
    // Without a database the callers simply give up. The table is created on demand, so whichever
    // access comes first can rely on it.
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

// One write, queued on the store's queue after every earlier one and saved there as a batch of
// its own; a failed save is logged, never reported.
template <class F> void writeDraft(F body) {
    ObjectStore::shared()->perform([body = std::move(body)](SQLite::Database* store) {
        try {
            auto* db = draftStore(store);
            if (!db) return;
            // If the body throws, the batch is destroyed uncommitted, which rolls its changes
            // back; the catch keeps the exception from escaping into the store's queue.
            SQLite::Transaction batch(*db);
            body(*db);
            batch.commit();
        } catch (const std::exception& e) {
            NSLog("chat draft save failed: {}", e.what());
        }
    });
}

}  // namespace

Ref<VXChatDraft> VXChatDraft::conversationDraftForUserId(int64_t userId, int32_t userRole) {
    // The owner is read before the work is handed over, so the query is for the user logged in at
    // the time of asking.
    const auto [ownerId, ownerRole] = currentOwner();
    Ref<VXChatDraft> found;
    // Capturing locals by reference works only because performAndWait returns after the block has
    // run. The owner values are copied by name since C++17 lambdas cannot capture structured
    // bindings.
    ObjectStore::shared()->performAndWait([&, ownerId = ownerId, ownerRole = ownerRole](SQLite::Database* store) {
        try {
            auto* db = draftStore(store);
            if (!db) return;
            SQLite::Statement st(*db,
                                 "SELECT rowid, content, updateTime FROM VXChatDraft WHERE userId = ? AND userRole = ?"
                                 " AND ownerUserId = ? AND ownerUserRole = ? LIMIT 1");
            st.bind(1, userId);
            st.bind(2, userRole);
            st.bind(3, ownerId);
            st.bind(4, static_cast<int64_t>(ownerRole));
            // No row leaves the result null, and so does a database error, so a caller cannot tell
            // the two apart.
            if (!st.executeStep()) return;
            auto draft = make<VXChatDraft>();
            // Carrying the row number over makes the next save update this row instead of
            // inserting another.
            draft->rowid_->store(st.getColumn(0).getInt64());
            draft->userId = userId;
            draft->userRole = userRole;
            draft->ownerUserId = ownerId;
            draft->ownerUserRole = ownerRole;
            draft->content = st.getColumn(1).getString();
            draft->updateTime = NSDate(st.getColumn(2).getDouble());
            found = draft;
        } catch (const std::exception& e) {
            NSLog("chat draft lookup failed: {}", e.what());
        }
    });
    return found;
}

Ref<VXChatDraft> VXChatDraft::persistNewDraftForUserId(int64_t userId, int32_t userRole, const std::string& content) {
    // This lookup waits for saves queued earlier, so a draft just written for the same partner is
    // found and reused.
    auto draft = conversationDraftForUserId(userId, userRole);
    if (!draft) {
        draft = make<VXChatDraft>();
        draft->userId = userId;
        draft->userRole = userRole;
        // save stores the owner fields as they are, so a new draft needs them filled in here or
        // later lookups for this owner would miss it.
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
    // What the draft holds now is what is saved, whenever the queue comes to it; its row, made by
    // the first save, is known to the saves and deletion queued after it.
    writeDraft([row = rowid_, userId = userId, userRole = userRole, ownerUserId = ownerUserId, ownerUserRole = ownerUserRole,
                content = content, updateTime = updateTime.timeIntervalSince1970()](SQLite::Database& db) {
        // Tested on the queue, not when save is called. Two quick saves of a new draft are both
        // queued while the number is 0; the first inserts and stores, say, 7, and the second then
        // updates row 7.
        if (row->load() == 0) {
            // There is no column list, so the six values must keep the column order of the CREATE
            // TABLE in draftStore.
            SQLite::Statement st(db, "INSERT INTO VXChatDraft VALUES (?, ?, ?, ?, ?, ?)");
            st.bind(1, userId);
            st.bind(2, userRole);
            st.bind(3, ownerUserId);
            st.bind(4, static_cast<int64_t>(ownerUserRole));
            st.bind(5, content);
            st.bind(6, updateTime);
            st.exec();
            row->store(db.getLastInsertRowid());
            return;
        }
        SQLite::Statement st(db, "UPDATE VXChatDraft SET content = ?, updateTime = ? WHERE rowid = ?");
        st.bind(1, content);
        st.bind(2, updateTime);
        st.bind(3, row->load());
        st.exec();
    });
}

void VXChatDraft::deleteDraft() {
    writeDraft([row = rowid_](SQLite::Database& db) {
        // 0 means no row is known, so there is nothing to delete. Going back to 0 afterwards lets
        // a later save of the same object insert a fresh row.
        if (row->load() == 0) return;
        SQLite::Statement st(db, "DELETE FROM VXChatDraft WHERE rowid = ?");
        st.bind(1, row->load());
        st.exec();
        row->store(0);
    });
}
