#pragma once
// The unsent text of one chat, kept per chat partner and per logged-in IM user in the object
// store "ContactModel.sqlite". Logged out, the owner counts as 0 with role 0. Saves and
// deletions are queued on the store's queue, so a caller never waits for the disk; a lookup
// asked after them sees them.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSObject.h"

class VXChatDraft : public NSObject {
public:
    int64_t userId = 0;       // the partner: a user number, or a group id
    int32_t userRole = 0;     // -1 for a group
    int64_t ownerUserId = 0;  // the IM owner
    long ownerUserRole = 0;
    std::string content;
    NSDate updateTime;

    // The current owner's draft for the partner, or null.
    static Ref<VXChatDraft> conversationDraftForUserId(int64_t userId, int32_t userRole);
    // Found or made, with the new content; its save queued before it returns.
    static Ref<VXChatDraft> persistNewDraftForUserId(int64_t userId, int32_t userRole, const std::string& content);
    void updateContent(const std::string& text);
    // Removes the record from the store (queued after its saves).
    void deleteDraft();

private:
    // The draft's row, 0 before its first save lands: read and written on the store's queue.
    std::shared_ptr<std::atomic<int64_t>> rowid_ = std::make_shared<std::atomic<int64_t>>(0);
    void save();
};
