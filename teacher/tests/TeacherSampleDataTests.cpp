// The sandbox's sample lists against its teacher pages: every teacher a list shows opens a
// filled page, and no two teachers share an avatar. The lists are the home page's cards and
// recommendations, the search results, the nearby teachers and the applicants of a request.

#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/net/HTTPClient.h"
#include "teacher/tests/TeacherTest.h"

namespace {

class TeacherSampleDataTest : public TeacherTest {
protected:
    nlohmann::json post(const std::string& path, HTTPFields form = {}) {
        HTTPRequest request;
        request.method = "POST";
        request.url = server.baseURL() + path;
        request.form = std::move(form);
        std::optional<HTTPResponse> reply;
        HTTPClient::sharedClient()->start(std::move(request), [&](const HTTPResponse& r) { reply = r; });
        runUntil([&] { return reply.has_value(); }, 30);
        if (!reply) return nlohmann::json();
        return nlohmann::json::parse(std::string(reply->body.begin(), reply->body.end()), nullptr, false);
    }
    // Teacher numbers of a reply: links to the teacher page, the "teacher" of a recommended
    // course, and the rows of a teacher list with their avatars.
    void collect(const nlohmann::json& value, bool teacherRow = false) {
        static const std::regex link(R"(a=student_tec_det&tid=(\w+))");
        if (value.is_string()) {
            std::smatch m;
            const std::string text = value.get<std::string>();
            if (std::regex_search(text, m, link)) numbers.insert(m[1]);
        } else if (value.is_array()) {
            for (const auto& item : value) collect(item, teacherRow);
        } else if (value.is_object()) {
            if (teacherRow && value.contains("number")) {
                const std::string number = value["number"].get<std::string>();
                numbers.insert(number);
                for (const char* key : {"avatar", "avatar_url"})
                    if (value.contains(key)) avatars[value[key].get<std::string>()].insert(number);
            }
            if (value.contains("teacher") && value["teacher"].is_object() && value["teacher"].contains("number"))
                numbers.insert(value["teacher"]["number"].get<std::string>());
            for (const auto& [key, item] : value.items()) collect(item, key == "teacher_list");
        }
    }
    std::set<std::string> numbers;
    std::map<std::string, std::set<std::string>> avatars;  // avatar → the teachers showing it
};

TEST_F(TeacherSampleDataTest, EveryTeacherTheListsShowOpensAFilledPage) {
    ASSERT_GT(server.loadRoutes(QUORVEL_SANDBOX_DATA "/routes/home.json"), 0);
    for (const char* path : {"/student_center/index4", "/teacher/coursePrefer", "/recommend/coursePrefer"}) collect(post(path));
    for (const char* cursor : {"1", "2", "3"}) collect(post("/search/teacher2", {{"next_cursor", cursor}}));
    collect(post("/lbs/aroundTeacher", {{"lat", "39.98"}, {"lng", "116.31"}, {"radius", "5"}}));
    const auto order = post("/seek_teacher/newOrder", {{"subject_id", "100"}});
    const std::string orderNumber = order["result"].value("order_number", "");
    for (int poll = 0; poll < 4; ++poll) collect(post("/seek_teacher/teacherList", {{"order_number", orderNumber}}));
    ASSERT_GE(numbers.size(), 18u);  // ten in the search results, eight nearby

    for (const auto& [avatar, teachers] : avatars) EXPECT_EQ(teachers.size(), 1u) << avatar << " is shown for several teachers";
    for (const auto& number : numbers) {
        auto page = open(number);
        EXPECT_TRUE(page->currentViewController) << "teacher " << number << " has no detail data";
        EXPECT_FALSE(failedView(page)) << number;
        if (page->currentViewController) {
            EXPECT_FALSE(page->teacherDetailHeadView()->nameLabel->text().empty()) << number;
        }
        nav->popViewControllerAnimated(false);
        runUntilIdle();
    }
}

}  // namespace
