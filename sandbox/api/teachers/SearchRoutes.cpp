/*
 * Answers the searches for teachers, courses and institutions with results computed from their
 * index, so the same request gets the same items again and nothing is stored. A handler reads the
 * keyword and the centre, then hands page() a function that makes the i-th item; page() cuts out
 * the asked page, groups it for the map and adds the filter options. A teacher search may also
 * pass a sort order from teacherNarrowing. The remaining routes return the option lists alone or
 * complete a typed prefix into suggestions.
 */
#include "sandbox/api/teachers/SearchRoutes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <vector>
#include <functional>
#include <cstdlib>
#include <string>

#include "sandbox/api/learning/LiveRoutes.h"

namespace {

using nlohmann::json;

// Three pages of ten make thirty results, indices 0 to 29. The sorted path in page() builds
// exactly this set.
constexpr int kPages = 3;
constexpr int kPerPage = 10;

// The size of kFamily also sets how many different teachers there are: teacherNumber and avatar
// both wrap at it, so results 3, 13 and 23 share one number, name and picture.
const std::array<const char*, 10> kFamily = {"王", "李", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴"};
// The order matters: cover() has its pictures in the same order, and the video categories map 101
// to the first subject, 102 to the second and so on.
const std::array<const char*, 6> kSubjects = {"数学", "英语", "物理", "化学", "语文", "钢琴"};
const std::array<const char*, 4> kAreas = {"海淀区", "朝阳区", "西城区", "东城区"};

// std::atoi gives 0 for empty or non-numeric text, so a missing cursor, like a negative one, means
// page 1.
int cursorOf(const SandboxRequest& r) {
    int cursor = std::atoi(r.field("next_cursor").c_str());
    return cursor < 1 ? 1 : cursor;
}

// Zero counts as not given, so a missing, unreadable or literal 0 coordinate yields the fallback
// and the results still land at a usable centre.
double coordinate(const SandboxRequest& r, const char* name, double fallback) {
    std::string v = r.field(name);
    double d = v.empty() ? 0 : std::atof(v.c_str());
    return d == 0 ? fallback : d;
}

std::string keyword(const SandboxRequest& r) { return r.field("q"); }

// The i-th teacher of a result list is one of the sandbox's ten teachers of kFamily's names
// (880001 to 880010), each with an avatar of its own and a detail page.
std::string teacherNumber(int i) { return std::to_string(880001 + i % static_cast<int>(kFamily.size())); }

std::string avatar(const SandboxServer& server, int i) {
    // Picture numbers run from 1 to 10 and are padded to two digits: index 0 gives "01", index 9
    // gives "10", and index 10 wraps to "01" again.
    const int n = i % static_cast<int>(kFamily.size()) + 1;
    return server.baseURL() + "/pictures/avatar/teacher-" + (n < 10 ? "0" : "") + std::to_string(n) + ".png";
}

std::string teacherLink(int i) { return "diziruzeziv://o.c?a=student_tec_det&tid=" + teacherNumber(i); }

// A course's cover by its subject (kSubjects' order).
std::string cover(const SandboxServer& server, int i) {
    static const std::array<const char*, 6> kCovers = {"math", "english", "physics", "chemistry", "chinese", "piano"};
    return server.baseURL() + "/pictures/course/" + kCovers[i % kCovers.size()] + "-cover.png";
}

// Subjects carry their id under "id", as the server sends them.
json subjectTree() {
    // Children nest up to three levels, and a subject without further children still carries an
    // empty "child" array, so a reader of the second level finds the key on each entry.
    return json::array({
        {{"id", 1},
         {"name", "小学"},
         {"child", json::array({{{"id", 11}, {"name", "小学数学"}, {"child", json::array({{{"id", 111}, {"name", "奥数"}}})}},
                                {{"id", 12}, {"name", "小学英语"}, {"child", json::array()}}})}},
        {{"id", 2},
         {"name", "初中"},
         {"child", json::array({{{"id", 21}, {"name", "初中数学"}, {"child", json::array()}},
                                {{"id", 22}, {"name", "初中物理"}, {"child", json::array()}}})}},
    });
}

// teacherNarrowing compares the request's "sort" with these ids, so a renamed id must change there
// too. "all" has no branch there and leaves the order alone.
json sortList() {
    return json::array({{{"id", "all"}, {"name", "智能排序"}},
                        {{"id", "distance"}, {"name", "距离最近"}},
                        {{"id", "popular"}, {"name", "人气最高"}},
                        {{"id", "price_asc"}, {"name", "价格最低"}}});
}

json nearbyOptions() {
    json areas = json::array();
    // Area ids count from 100 and their single "whole area" item from 1000, so the second area is
    // 100 + 1 = 101 with item 1001.
    for (size_t i = 0; i < kAreas.size(); ++i)
        areas.push_back(
            {{"id", std::to_string(100 + i)},
             {"name", kAreas[i]},
             {"items", json::array({{{"id", std::to_string(1000 + i)}, {"name", "全部" + std::string(kAreas[i])}}})}});
    json all = json::array({{{"id", "near_1km"}, {"name", "1千米"}}, {{"id", "near_3km"}, {"name", "3千米"}}});
    // Put at the front after the loop, so the distance choices come before the named areas.
    areas.insert(areas.begin(), json{{"id", "near"}, {"name", "附近"}, {"items", all}});
    return areas;
}

json course(int teacher, int k, const std::string& q, int type) {
    // A keyword replaces the subject outright, so each course of a search for a subject carries
    // that name. Without one, the subject moves on with both the teacher and the course index.
    std::string subject = q.empty() ? kSubjects[(teacher + k) % kSubjects.size()] : q;
    // Numbers stay unique while a teacher has at most ten courses, since k fills the last digit:
    // teacher 12's course 3 is "c123". The callers here go no higher than k = 4.
    return {{"number", "c" + std::to_string(teacher * 10 + k)},
            {"name", subject + (type == 1   ? "一对一辅导"
                                : type == 2 ? "周末提高班"
                                : type == 3 ? "直播精讲"
                                            : "视频精品课")},
            {"course_type", type},
            {"min_price", 120 + 10 * ((teacher + k) % 8)},
            {"approach_str", k % 2 ? "老师上门" : "在线授课"},
            {"sales", 3 + teacher},
            {"detail_url", "quorvel://course_detail?number=c" + std::to_string(teacher * 10 + k)}};
}

// Makes the i-th teacher. Most fields come from i modulo a small number, which mixes filled and
// empty values over a page, so both kinds of display turn up early. The "distance" text is such a
// value as well and isn't worked out from "lat" and "lng": index 12 reads "4.2km".
json teacher(const SandboxServer& server, int i, const std::string& q, double lat, double lng) {
    json courses = json::array();
    // One to three courses, alternating between types 1 and 2. The teachers with three, where i %
    // 3 is 2, are also the ones whose "has_more" is "1".
    for (int k = 0; k < 1 + i % 3; ++k) courses.push_back(course(i, k, q, k % 2 + 1));
    // Within the thirty results this marks indices 0 and 15, the first of page 1 and the sixth of
    // page 2 when unsorted.
    bool promoted = i % 15 == 0;
    return {
        {"number", teacherNumber(i)},
        {"name", std::string(kFamily[i % kFamily.size()]) + "老师"},
        {"avatar", avatar(server, i)},
        {"detail_url", teacherLink(i)},
        {"qid", "qid-" + q},
        {"is_local", i < 25 ? "1" : "0"},
        {"lat", lat + 0.002 * (i % 7)},
        {"lng", lng + 0.002 * (i % 5)},
        {"artificial_rank", promoted ? "1" : "0"},
        {"artificial_url", promoted ? server.baseURL() + "/sandbox/artificial?n=" + std::to_string(i) : ""},
        {"courses", courses},
        {"has_more", i % 3 == 2 ? "1" : "0"},
        {"short_introduce", std::to_string(3 + i % 12) + "年教龄，擅长" + kSubjects[i % kSubjects.size()] + "提分"},
        {"organization_name", i % 4 == 0 ? "学而优教育" : ""},
        {"display_area", kAreas[i % kAreas.size()]},
        {"distance", std::to_string(1 + i % 9) + "." + std::to_string(i % 10) + "km"},
        {"score", "4." + std::to_string(5 + i % 5)},
        {"comment_count", std::to_string(10 + i * 3)},
        {"tag", json::array({{{"name", "名校毕业"}, {"highlight", i % 2 == 0}}, {{"name", "教师认证"}, {"highlight", false}}})},
        {"top_icon_list", json::array()},
        {"online_stat", i % 2 ? "1" : "0"}};
}

// The order a sort puts the results in; none keeps them as they are.
struct Narrowing {
    // Must be a strict ordering, false for equal items, as std::stable_sort requires. An empty
    // function selects the unsorted path in page().
    std::function<bool(const json&, const json&)> before;
};

// Builds the result object common to the searches. The caller names the keys of the flat list and
// of the map groups, as they differ by route, and item(i) must depend on i alone so that
// separately requested pages fit together.
json page(const SandboxRequest& r, const char* listKey, const std::function<json(int)>& item, const char* groupKey,
          const Narrowing& narrowing = {}) {
    int cursor = cursorOf(r);
    json list = json::array();
    int pages = kPages;
    if (!narrowing.before) {
        // Without a sort just the asked slice is made: cursor 2 gives items 10 to 19.
        for (int i = (cursor - 1) * kPerPage; i < cursor * kPerPage; ++i) list.push_back(item(i));
    } else {
        std::vector<json> all;
        // A sorted page needs the full set first, since the cheapest or nearest teacher may have
        // any index. The stable sort keeps equal items in index order, so none is repeated or lost
        // between pages.
        for (int i = 0; i < kPages * kPerPage; ++i) all.push_back(item(i));
        std::stable_sort(all.begin(), all.end(), narrowing.before);
        // Rounds up: 30 items give (30 + 9) / 10 = 3 pages. The lower bound of 1 covers an empty
        // set.
        pages = std::max(1, static_cast<int>((all.size() + kPerPage - 1) / kPerPage));
        for (size_t i = size_t(cursor - 1) * kPerPage; i < all.size() && i < size_t(cursor) * kPerPage; ++i)
            list.push_back(all[i]);
    }
    json groups = json::array();
    // Up to three groups of three, so a full page of ten groups its first nine items and the tenth
    // appears in the flat list alone. The loop condition ensures that a group has at least one
    // member, whose position becomes the group's.
    for (int g = 0; g < 3 && g * 3 < static_cast<int>(list.size()); ++g) {
        json members = json::array();
        for (int i = g * 3; i < g * 3 + 3 && i < static_cast<int>(list.size()); ++i) members.push_back(list[i]);
        // Reading a missing key through a non-const json adds it as null, so items without
        // coordinates, such as the video category's, give groups with null positions.
        groups.push_back({{"lat", members[0]["lat"]}, {"lng", members[0]["lng"]}, {"list", members}});
    }
    bool more = cursor < pages;
    // On the last page "next_cursor" repeats the current cursor, so a client must stop on
    // "has_more" 0 and not on the cursor.
    json result = {{listKey, list},
                   {groupKey, groups},
                   {"has_more", more ? 1 : 0},
                   {"next_cursor", more ? cursor + 1 : cursor},
                   {"map_mode_bar", {{"title", "地图模式"}, {"content", "查看身边的好老师"}}},
                   {"subject_list", subjectTree()},
                   {"sort_list", sortList()},
                   {"nearby_options", nearbyOptions()}};
    return result;
}

SandboxReply searchReply(const json& result) {
    return SandboxReply::json(json{{"code", 1}, {"message", ""}, {"result", result}}.dump());
}

// The teacher search in the order the bar's "sort" asks: distance, popularity or lowest price
// ("all" keeps the order). The other choices keep every teacher: a shorter list would not
// show the sample data's paging.
Narrowing teacherNarrowing(const SandboxRequest& r) {
    Narrowing n;
    // The sort keys are read back from the finished items. std::atof stops at the unit, so "4.2km"
    // compares as 4.2.
    auto km = [](const json& t) { return std::atof(t.value("distance", "").c_str()); };
    auto price = [](const json& t) {
        // Starts above any real price, so a teacher without courses would sort last.
        int lowest = 1 << 30;
        for (const auto& c : t.value("courses", json::array())) lowest = std::min(lowest, c.value("min_price", 1 << 30));
        return lowest;
    };
    const std::string sort = r.field("sort");
    if (sort == "distance") n.before = [km](const json& a, const json& b) { return km(a) < km(b); };
    else if (sort == "price_asc") n.before = [price](const json& a, const json& b) { return price(a) < price(b); };
    else if (sort == "popular")
        n.before = [](const json& a, const json& b) {
            // Counts are sent as text and are compared as numbers, larger first; as text, "100"
            // would come before "13".
            return std::atoi(a.value("comment_count", "0").c_str()) > std::atoi(b.value("comment_count", "0").c_str());
        };
    // A missing or unknown sort leaves the function empty, and page() keeps the index order.
    return n;
}

}  // namespace

// Handlers keep a plain pointer to the server for its base address, so the server must outlive
// them.
void installSearchRoutes(SandboxServer& server) {
    SandboxServer* s = &server;
    server.route("POST", "/search/teacher2", [s](const SandboxRequest& r) {
        double lat = coordinate(r, "lat", 39.98), lng = coordinate(r, "lng", 116.31);
        std::string q = keyword(r);
        // The lambda may capture the locals by reference because page() calls it before returning
        // and doesn't keep it.
        return searchReply(page(
            r, "teacher_list", [&](int i) { return teacher(*s, i, q, lat, lng); }, "group_teacher_list", teacherNarrowing(r)));
    });
    // Course searches: one-to-one answers with teachers and their one-to-one courses, the other
    // types with single courses; a search without a type is answered as offline classes.
    auto courses = [s](const SandboxRequest& r) {
        // One handler with three shapes of answer: videos of one category, teachers with their
        // one-to-one courses, or single courses. The shape depends on the type and on whether a
        // "subjectId" came with it, so type 4 without a subject falls through to the single
        // courses.
        double lat = coordinate(r, "lat", 39.98), lng = coordinate(r, "lng", 116.31);
        std::string q = keyword(r);
        int asked = std::atoi(r.field("course_type").c_str());
        // Anything outside 1 to 4 becomes 2, so 7 or unreadable text is treated like a missing
        // type.
        int type = asked >= 1 && asked <= 4 ? asked : 2;
        json result;
        const std::string subjectId = r.field("subjectId");
        // The id is clamped to the known subjects: 103 - 101 = 2 picks physics, an id above 106
        // the last subject, and unreadable text the first. The item numbers still carry the id as
        // it was asked.
        if (type == 4 && !subjectId.empty()) {
            // The video catalogue's list of one category (ids 101 on, in kSubjects' order).
            const int subject = std::clamp(std::atoi(subjectId.c_str()) - 101, 0, int(kSubjects.size()) - 1);
            static const std::array<const char*, 4> kTopics = {"基础精讲", "同步提高", "专题突破", "考前冲刺"};
            result = page(
                r, "courde_list",
                [&](int i) {
                    const std::string teacher = std::string(kFamily[i % kFamily.size()]) + "老师";
                    // Every third video, starting with the first, is free. The others cost 39 plus
                    // a step of 20, so index 4 costs 39 + 80 = 119.
                    return json{{"number", "v" + subjectId + "-" + std::to_string(i)},
                                {"name", std::string(kSubjects[size_t(subject)]) + kTopics[i % kTopics.size()] + " 第" +
                                             std::to_string(i + 1) + "讲"},
                                {"photo_url", cover(*s, subject)},
                                {"price", i % 3 == 0 ? 0.0 : 39.0 + 20 * (i % 5)},
                                {"first_info", teacher + " · " + std::to_string(6 + i % 10) + "节"},
                                {"second_info", std::to_string(120 + 37 * i) + "人学习"},
                                {"sub_name", kSubjects[size_t(subject)]},
                                {"course_type", "4"}};
                },
                "group_class_course_list");
        } else if (type == 1) {
            result = page(
                r, "class_course_list",
                [&](int i) {
                    json t = teacher(*s, i, q, lat, lng);
                    json own = json::array();
                    // Replaces the mixed courses made by teacher() with one-to-one courses alone.
                    // The count cycles through 1, 3, 5, 2 and 4, so short and long lists both
                    // appear on the first page.
                    for (int k = 0; k < 1 + (i * 2) % 5; ++k) own.push_back(course(i, k, q, 1));
                    t["courses"] = own;
                    return t;
                },
                "group_class_course_list");
        } else {
            result = page(
                r, "class_course_list",
                [&](int i) {
                    // Starts from the common course fields and then overwrites some: "name" gets a
                    // wording for classes and "course_type" turns from a number into text.
                    // "min_price" stays as course() set it, beside the separate "price".
                    json c = course(i, 0, q, type);
                    const std::string subject = q.empty() ? kSubjects[i % kSubjects.size()] : q;
                    c["photo_url"] = cover(*s, i);
                    c["class_teacher"] = std::string(kFamily[i % kFamily.size()]) + "老师";
                    c["class_score"] = i % 3 == 0 ? "" : "4." + std::to_string(5 + i % 5);
                    // Indices 3, 10, 17 and 24 are free. Elsewhere the price runs from 80 in steps
                    // of 20, and i % 4 == 1 adds a half to give a price with decimals: index 1
                    // costs 80 + 20 + 0.5 = 100.5.
                    c["price"] = i % 7 == 3 ? 0.0 : 80.0 + 20 * (i % 6) + (i % 4 == 1 ? 0.5 : 0);
                    c["display_area"] = kAreas[i % kAreas.size()];
                    c["distance"] = std::to_string(1 + i % 9) + "." + std::to_string(i % 10) + "km";
                    c["arrangement"] = type == 4 ? std::to_string(12 + i % 20) + "课时 · 随到随学"
                                                 : "每周六 09:00-11:00 · 共" + std::to_string(8 + i % 6) + "次课";
                    c["bottom_desc"] = i % 4 == 0 ? "仅剩" + std::to_string(2 + i % 5) + "个名额" : "";
                    c["teacher_number"] = teacherNumber(i);
                    c["qid"] = "qid-" + q;
                    c["name"] = subject + (type == 2 ? "周末提高班" : type == 3 ? "直播精讲班" : "视频精品课");
                    c["course_type"] = std::to_string(type);
                    c["is_local"] = "1";
                    c["artificial_rank"] = i % 15 == 0 ? "1" : "0";
                    c["artificial_url"] = i % 15 == 0 ? s->baseURL() + "/sandbox/artificial?c=" + std::to_string(i) : "";
                    c["lat"] = lat + 0.002 * (i % 7);
                    c["lng"] = lng + 0.002 * (i % 5);
                    return c;
                },
                "group_class_course_list");
        }
        // Reports the type really used, after the default, as a number. For type 4 with a subject,
        // the live courses that follow are added beside the video list and use the same cursor.
        result["course_type"] = type;
        // The live channel asks a subject's live courses under its own list key.
        if (type == 4 && !r.field("subjectId").empty())
            result["live_recommend_course_list"] = LiveRoutes::subjectCourses(s->baseURL(), r.field("subjectId"), cursorOf(r));
        return searchReply(result);
    };
    // Both paths get a copy of the same handler, so a change to the course answers reaches both.
    server.route("POST", "/search/course2", courses);
    server.route("POST", "/search/course3", courses);
    server.route("POST", "/search/organization", [s](const SandboxRequest& r) {
        double lat = coordinate(r, "lat", 39.98), lng = coordinate(r, "lng", 116.31);
        // No sort is passed, so institutions always come in index order.
        return searchReply(page(
            r, "organization_list",
            [&](int i) {
                bool local = i != 7;  // one institution of another city
                // Odd and even indices alternate between two names and their logos: index 1 is
                // number 801 with "org-01.png". The direct hit of "/app" links to that same
                // number, so keep the two in step.
                return json{{"number", std::to_string(800 + i)},
                            {"name", std::string(i % 2 ? "学而优" : "启明星") + "教育"},
                            {"name_campus", std::string(kAreas[i % kAreas.size()]) + "校区"},
                            {"avatar", s->baseURL() + "/pictures/logo/org-0" + std::to_string(2 - i % 2) + ".png"},
                            {"number_of_teacher", std::to_string(8 + i)},
                            {"number_of_comment", std::to_string(20 + 2 * i)},
                            {"distance", std::to_string(1 + i % 6) + ".2km"},
                            {"min_price", std::to_string(99 + 10 * i)},
                            {"detail_url", "quorvel://org_detail?number=" + std::to_string(800 + i)},
                            {"qid", "qid-org"},
                            {"is_local", local ? "1" : "0"},
                            {"lat", lat + 0.003 * (i % 4)},
                            {"lng", lng + 0.003 * (i % 3)},
                            {"artificial_rank", "0"}};
            },
            "group_organization_list"));
    });
    // The suggestion host: words that start with the key, and one institution as a direct hit.
    // The option lists behind the teacher and course filter bars.
    for (const char* path : {"/search/teacherSubjects", "/search/courseSubjects"})
        server.route("POST", path, [](const SandboxRequest&) {
            // The same lists that page() attaches to search results, so the filter bars offer the
            // same choices whether they load from here or from a search.
            return searchReply({{"subject_list", subjectTree()}, {"sort_list", sortList()}});
        });
    // The course lists' picker pages: the subjects and the business areas of a keyword.
    server.route("POST", "/search/getSearchSubjectList", [](const SandboxRequest&) {
        return searchReply({{"subject_list", subjectTree()}});
    });
    server.route("POST", "/search/getSearchBusinessList", [](const SandboxRequest&) {
        return searchReply({{"nearby_options", nearbyOptions()}});
    });
    for (const char* path : {"/search/teacherNearby", "/search/courseNearby"})
        server.route("POST", path, [](const SandboxRequest&) { return searchReply({{"nearby_options", nearbyOptions()}}); });
    server.route("GET", "/app", [s](const SandboxRequest& r) {
        std::string key = r.field("key");
        json words = json::array();
        // An empty key would match each subject, as rfind with position 0 tests for a prefix, so
        // it is skipped. The key "数" matches one subject and yields four words, the bare name
        // first.
        if (!key.empty())
            for (const char* subject : kSubjects)
                if (std::string(subject).rfind(key, 0) == 0)
                    for (const char* tail : {"", "辅导", "老师", "一对一"}) words.push_back(std::string(subject) + tail);
        json result = {{"r", words}};
        // The institution is the same for any matching key. Without suggestions the "direct" key
        // is left out altogether.
        if (!words.empty())
            result["direct"] = {{"type", 4},
                                {"title", "学而优教育"},
                                {"avatar", s->baseURL() + "/pictures/logo/org-01.png"},
                                {"slogan", "专注中小学课外辅导十年"},
                                {"org_count_info", "老师12位 · 评价86条"},
                                {"org_url", "quorvel://org_detail?number=801"}};
        return searchReply(result);
    });
}
