#pragma once
// The read marks: ids of the threads opened during this run of the client, kept in memory only,
// so a restart starts with none read. Ids are texts; a thread's id is its decimal digits.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

class ThreadBrowseHistoryManager : public NSObject {
public:
    static Ref<ThreadBrowseHistoryManager> sharedInstance();

    std::vector<std::string> contentReadArray;
    std::map<std::string, std::vector<std::string>> contentReadDic;

    bool saveShowedItemWithItemID(const std::optional<std::string>& itemID);
    bool isReadWithItemID(const std::optional<std::string>& itemID) const;
    bool saveShowedItemID(const std::optional<std::string>& itemID, const std::optional<std::string>& contentType);
    bool isReadWithItemID(const std::optional<std::string>& itemID, const std::optional<std::string>& contentType) const;
    std::optional<std::vector<std::string>> getAllItemWithContentType(const std::optional<std::string>& contentType) const;
};
