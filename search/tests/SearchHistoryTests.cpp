/*
 * Checks the lists of past search words kept in the user defaults: trimming, order, the limit of
 * ten and the separation by style. Tests write through the shared manager and read back the names
 * newest first; where the stored form itself matters, they look into the defaults directly.
 */
#include <gtest/gtest.h>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/testing/PlatformTest.h"
#include "search/entry/SearchHistoryManager.h"

namespace {

class SearchHistoryTest : public PlatformTest {
protected:
    Ref<SearchHistoryManager> store() { return SearchHistoryManager::shareInstance(); }
    static Ref<SearchHistoryModel> entry(const std::optional<std::string>& name) {
        auto e = make<SearchHistoryModel>();
        e->setName(name);
        return e;
    }
    std::vector<std::string> names(unsigned long style) {
        std::vector<std::string> out;
        // A model without a name shows up as a marker, so a wrongly stored one fails the
        // comparison visibly.
        for (auto& e : store()->getSearchHistoryWithStyle(style)) out.push_back(e->name().value_or("<nil>"));
        return out;
    }
};

using Names = std::vector<std::string>;

TEST_F(SearchHistoryTest, InsertTrimsMovesToNewestAndKeepsTen) {
    store()->insertSearchHistory(entry(" 数学\n"), 0);
    store()->insertSearchHistory(entry("英语"), 0);
    // The first entry was trimmed to the same word, so this one moves it to the front and the list
    // stays at two.
    store()->insertSearchHistory(entry("数学"), 0);
    EXPECT_EQ(names(0), (Names{"数学", "英语"}));
    // Stored oldest first, as dictionaries of one "name".
    EXPECT_EQ(NSUserDefaults::standardUserDefaults()->objectForKey("SearchHistoryKey"),
              Json::parse(R"([{"name":"英语"},{"name":"数学"}])"));

    store()->clearWithStyle(0);
    // Eleven inserts into a list of ten push out the oldest, k1, and leave k11 down to k2.
    for (int i = 1; i <= 11; ++i) store()->insertSearchHistory(entry("k" + std::to_string(i)), 0);
    auto list = names(0);
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list.front(), "k11");
    EXPECT_EQ(list.back(), "k2");
}

TEST_F(SearchHistoryTest, BlankOrNilChangesNothingAndCaseCounts) {
    store()->insertSearchHistory(entry("Math"), 1);
    store()->insertSearchHistory(entry("  \n "), 1);
    store()->insertSearchHistory(entry(std::nullopt), 1);
    store()->insertSearchHistory(nullptr, 1);
    // Differs from the first word only in case, so it is a second entry and not a move.
    store()->insertSearchHistory(entry("math"), 1);
    EXPECT_EQ(names(1), (Names{"math", "Math"}));
    // Setting nothing keeps the previous keyword.
    auto e = entry("物理");
    e->setName(std::nullopt);
    EXPECT_EQ(e->name(), "物理");
}

TEST_F(SearchHistoryTest, StylesAreIndependentListsAndUnknownIsTeachers) {
    EXPECT_TRUE(names(2).empty());
    store()->insertSearchTeacherHistory(entry("张老师"));
    store()->insertSearchClassHistory(entry("奥数"));
    store()->insertSearchOrgnizationHistory(entry("学而思"));
    // No list belongs to style 5, so the teachers' list, style 0, is read.
    EXPECT_EQ(names(5), (Names{"张老师"}));
    store()->clearClassHistory();
    EXPECT_TRUE(names(1).empty());
    EXPECT_EQ(names(0), (Names{"张老师"}));
    EXPECT_EQ(names(2), (Names{"学而思"}));
    EXPECT_TRUE(NSUserDefaults::standardUserDefaults()->objectForKey("ClassSearchHistoryKey").is_null());
    // A stored value that is not a list reads as no list, and the next insert starts a new one.
    NSUserDefaults::standardUserDefaults()->setObject("garbage", "OrgnizationHistoryKey");
    EXPECT_TRUE(names(2).empty());
    store()->insertSearchHistory(entry("新东方"), 2);
    EXPECT_EQ(names(2), (Names{"新东方"}));
}

}  // namespace
