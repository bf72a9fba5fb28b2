#pragma once
// The searched keywords, one list per search style (0 teachers, 1 courses, 2 institutions), kept
// in the standard user defaults oldest first, at most maxHistory entries, names unique.
// Main thread only; every change writes through at once.

#include <vector>

#include "platform/foundation/NSObject.h"
#include "search/entry/SearchHistoryModel.h"

class SearchHistoryManager : public NSObject {
public:
    static Ref<SearchHistoryManager> shareInstance();

    long maxHistory = 10;
    long getMaxHistory() const { return maxHistory; }
    void setMaxHistory(long value) { maxHistory = value; }

    // Newest first.
    std::vector<Ref<SearchHistoryModel>> getSearchHistoryWithStyle(unsigned long style) const;
    // An entry already listed moves to the newest place; the oldest drops out past maxHistory.
    void insertSearchHistory(const Ref<SearchHistoryModel>& entry, unsigned long style);
    void clearWithStyle(unsigned long style);

    // The teachers list.
    std::vector<Ref<SearchHistoryModel>> getSearchHistory() const { return getSearchHistoryWithStyle(0); }
    void insertSearchHistory(const Ref<SearchHistoryModel>& entry) { insertSearchHistory(entry, 0); }
    void clearHistory() { clearWithStyle(0); }
    std::vector<Ref<SearchHistoryModel>> getSearchTeacherHistory() const { return getSearchHistoryWithStyle(0); }
    void insertSearchTeacherHistory(const Ref<SearchHistoryModel>& entry) { insertSearchHistory(entry, 0); }
    void clearTeacherHistory() { clearWithStyle(0); }
    std::vector<Ref<SearchHistoryModel>> getSearchClassHistory() const { return getSearchHistoryWithStyle(1); }
    void insertSearchClassHistory(const Ref<SearchHistoryModel>& entry) { insertSearchHistory(entry, 1); }
    void clearClassHistory() { clearWithStyle(1); }
    std::vector<Ref<SearchHistoryModel>> getSearchOrgnizationHistory() const { return getSearchHistoryWithStyle(2); }
    void insertSearchOrgnizationHistory(const Ref<SearchHistoryModel>& entry) { insertSearchHistory(entry, 2); }
    void clearOrgnizationHistory() { clearWithStyle(2); }

    // The user-defaults key of a style's list; any unknown style is the teachers list.
    static const char* keyForStyle(unsigned long style);
};
