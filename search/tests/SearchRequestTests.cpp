/*
 * Sends search requests through the API client to the sandbox server and checks both ends: the
 * form fields that arrive and the models parsed from the reply. A filter set is turned into a
 * dictionary, merged with the opener's conditions into the form, and the reply's lists are then
 * read by the model classes. The teacher test also follows the cursor from page to page.
 */
#include <gtest/gtest.h>

#include "network/api/APIClient+Search.h"
#include "network/core/Response.h"
#include "network/tests/NetworkSandboxTest.h"
#include "platform/foundation/coding/Json.h"
#include "search/filterbar/SearchFilterOptionModel.h"
#include "search/filterbar/SearchOrgnizationFilter.h"
#include "search/results/SearchResultModels.h"
#include "search/filterbar/SearchTeacherFilter.h"

namespace {

// The search requests a filter set feeds, against the sandbox's search routes.
class SearchRequestTest : public NetToolTest {
protected:
    void SetUp() override {
        NetToolTest::SetUp();
        store()->setAuth_token("tok");
    }
    // Turns a callback request into a plain call: send gets a success handler that stores the
    // reply, and the loop runs until it has fired. The result is null if it never does, so callers
    // check it before reading.
    Ref<Response> wait(const std::function<void(NetToolSuccess)>& send) {
        Ref<Response> reply;
        bool done = false;
        send([&](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) { reply = r, done = true; });
        EXPECT_TRUE(runUntil([&] { return done; }));
        return reply;
    }
    // Reads the latest request on the path. An absent field gives nullopt, which differs from a
    // field sent with an empty value; the location checks rely on that.
    std::optional<std::string> field(const std::string& path, const std::string& name) {
        auto list = server.requests(path);
        if (list.empty()) return std::nullopt;
        for (auto& [k, v] : list.back().fields)
            if (k == name) return v;
        return std::nullopt;
    }
};

TEST_F(SearchRequestTest, TeacherFormMergesTheSetAndPagesToTheEnd) {
    auto set = make<SearchTeacherFilter>();
    set->updateWithDictinary(Json{{"sex", "1"}});
    // The same name, sex, is in the filter set with another value, to show which of the two
    // reaches the form.
    Json conditions = {{"sex", "0"}, {"from", "home_bar"}};
    std::string cursor = "1";
    int pages = 0;
    long teachers = 0;
    // The bound of 5 ends the loop if has_more never turns false. The expected run is three pages
    // with 30 teachers in total.
    for (bool more = true; more && pages < 5; ++pages) {
        auto reply = wait([&](NetToolSuccess s) {
            APIClient::networkSearchTeacherWithQ("数学", set->toDictinary(), cursor, "110", 0, 0, "search", conditions, s,
                                                 nullptr);
        });
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->code, ResponseCodeSuccess);
        auto list = SearchTeacherModel::initWithNSArrayDic(jsonValue(reply->result, "teacher_list"));
        teachers += static_cast<long>(list.size());
        EXPECT_EQ(SearchTeacherGroupModel::initWithNSArrayDic(jsonValue(reply->result, "group_teacher_list")).size(), 3u);
        more = jsonBool(reply->result, "has_more");
        // Each reply names the cursor for the next request, so the pages can only be fetched in
        // turn.
        cursor = jsonText(reply->result, "next_cursor");
    }
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(teachers, 30);
    // The user's filter wins over a condition of the same name; other conditions are added;
    // the unknown location is left out.
    EXPECT_EQ(field("/search/teacher2", "sex"), "1");
    EXPECT_EQ(field("/search/teacher2", "from"), "home_bar");
    EXPECT_EQ(field("/search/teacher2", "q"), "数学");
    EXPECT_EQ(field("/search/teacher2", "lng"), std::nullopt);
    EXPECT_EQ(field("/search/teacher2", "lat"), std::nullopt);
}

TEST_F(SearchRequestTest, InstitutionFormKeepsTheLocationAndOptionListsParse) {
    auto set = make<SearchOrgnizationFilter>();
    set->mapFilterItem->setValue(true);
    auto reply = wait([&](NetToolSuccess s) {
        APIClient::networkSearchOrgnizationWithQ("", set->toDictinary(), 1, "110", 0, 0, Json(), Json(), s, nullptr);
    });
    ASSERT_TRUE(reply);
    EXPECT_EQ(field("/search/organization", "map_mode"), "1");
    EXPECT_EQ(field("/search/organization", "noLimit"), std::nullopt);
    // The coordinates are 0 and 0 as in the teacher search, yet here they are sent.
    EXPECT_TRUE(field("/search/organization", "lng").has_value());
    auto orgs = SearchOrgnizationModel::initWithNSArrayDic(jsonValue(reply->result, "organization_list"));
    ASSERT_EQ(orgs.size(), 10u);
    // Only entry 7, the eighth of the ten, is checked for not being local.
    EXPECT_FALSE(searchFieldBool(orgs[7]->is_local));
    auto sorts = SearchFilterOptionModel::initWithNSArrayDic(jsonValue(reply->result, "sort_list"));
    ASSERT_FALSE(sorts.empty());
    EXPECT_EQ(sorts[1]->ID, "distance");
    auto near = SearchFilterOptionModel::initWithNSArrayDic(jsonValue(reply->result, "nearby_options"));
    ASSERT_FALSE(near.empty());
    EXPECT_FALSE(near[0]->items.empty());
}

}  // namespace
