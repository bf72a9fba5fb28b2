/*
 * Serves a find-a-teacher flow from fixed tables and from orders kept in memory. newOrder stores
 * the sent form and hands out an order number; teacherList looks the order up by that number,
 * counts the request as a poll and returns the applicants who have arrived by then; orderList
 * shows the same orders newest first without advancing them. The orders live in one State shared
 * by the handlers, and its mutex is held while they are read or changed. The other handlers answer
 * from constants, weekWork also from the platform clock. A table binds paths to handlers, and
 * installFindTeacherRoutes registers its rows.
 */
#include "sandbox/api/teachers/FindTeacherRoutes.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/foundation/time/PlatformClock.h"
#include "sandbox/SandboxPictures.h"
#include "sandbox/SandboxRouteRow.h"
#include "sandbox/SandboxServer.h"

namespace {
using nlohmann::json;

constexpr int kPageSize = 10;

// Today on the platform clock as a day number from 1970-01-01 (a Thursday); the marketplace's
// calendar is Beijing time, whatever the host's zone.
long long today() {
    // The eight hours are added before the division, so the day number steps up at Beijing
    // midnight, which is 16:00 UTC.
    constexpr double kOffset = 8 * 3600, kDay = 86400;
    // floor rather than a bare cast, so that a time before 1970 still rounds down to its own day.
    return static_cast<long long>(std::floor((PlatformClock::now() + kOffset) / kDay));
}

// The Monday of a week cursor's week: 0 = the clock's week, as the real server's calendar starts.
long long weekStart(int week) {
    const long long day = today();
    // Day 0 is a Thursday, three days after a Monday, so (day + 3) % 7 counts the days since
    // Monday: day 4, a Monday, gives 0 and day 10, a Sunday, gives 6. Adding 7 and taking the
    // remainder again keeps the count from going negative for days before 1970.
    return day - ((day + 3) % 7 + 7) % 7 + 7LL * week;
}

// The day number already carries the Beijing shift, so it is turned into a date with gmtime_r; a
// local-time conversion would shift it a second time by the host's zone.
std::tm calendarDay(long long day) {
    const auto t = static_cast<std::time_t>(day * 86400);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return tm;
}

std::string dayText(long long day) {
    // The text is ten characters for a four-digit year, which fits the buffer with its terminator.
    const std::tm tm = calendarDay(day);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &tm);
    return buffer;
}

// "12月28日": month and day without leading zeros.
std::string monthDayText(long long day) {
    const std::tm tm = calendarDay(day);
    return std::to_string(tm.tm_mon + 1) + "月" + std::to_string(tm.tm_mday) + "日";
}

// Sent as "time" by teacherList while an order is still open; a closed order gets 0 instead.
constexpr int kPollMilliseconds = 3000;

// The values are string literals and go into the reply as text, numbers included; only trial is
// converted, to "1" or "0". The sex code is sent as it stands and does not pass through sexName.
struct Applicant {
    const char* number;
    const char* name;
    const char* sex;
    const char* intro;
    const char* avatar;
    const char* distance;
    const char* age;
    const char* price;
    const char* good;
    bool trial;
    const char* message;  // written answer; empty: a voice answer
};

// The list order is the order of arrival, and the list's length decides when an order closes, so
// adding a person here also makes polling last one request longer.
const std::vector<Applicant>& applicants() {
    static const std::vector<Applicant> list = {
        {"80001", "王雅琴", "0", "北师大数学硕士，十年中考辅导经验", "avatar/teacher-11.png", "1.2", "10", "180", "126", true,
         "您好，我擅长初中数学提分，周末都有时间，可以先试听一节课。"},
        {"80003", "张思远", "1", "重点中学在职教师，擅长几何与函数", "avatar/teacher-13.png", "2.6", "6", "150", "58", false, ""},
        {"80007", "孙浩然", "1", "清华在读博士，思路清晰讲解耐心", "avatar/teacher-17.png", "0", "3", "0", "12", false,
         "同学你好，我离你很近，晚上七点以后都可以上课。"},
    };
    return list;
}

// fields starts as JSON null and turns into an object when the first key is assigned. orderJSON
// and teacherList read it with value(), which throws on anything but an object, so an order must
// have at least one field before it is stored.
struct Order {
    json fields;    // what the form sent
    int polls = 0;  // teacherList requests so far
    std::string created;
};

// The mutex guards both containers. Orders are only appended, so an index in byNumber stays right
// for good, whereas a stored pointer would dangle once the vector grew.
struct State {
    std::mutex mutex;
    std::vector<Order> orders;  // oldest first
    std::map<std::string, size_t> byNumber;
};

// The envelope shared by these routes: the handlers pass code 1 for success and 0 for a refusal,
// the latter with an empty result and a message to show.
SandboxReply findTeacherReply(long code, const json& result, const std::string& message = "") {
    return SandboxReply::json(json{{"code", code}, {"result", result}, {"message", message}}.dump());
}

// An id outside the table, the empty one included, falls back to "数学", so an order always has a
// subject name to show.
std::string subjectName(const std::string& id) {
    static const std::map<std::string, std::string> names = {
        {"100", "数学"}, {"101", "英语"}, {"102", "语文"}, {"103", "物理"}, {"105", "钢琴"}};
    auto it = names.find(id);
    return it == names.end() ? "数学" : it->second;
}

// The code is compared as a whole string: "8" gives "老师上门", while an empty value or one such as
// "12" matches nothing and gives "不限".
std::string wayName(const std::string& code) {
    if (code == "8") return "老师上门";
    if (code == "4") return "学生上门";
    if (code == "1") return "协商地点";
    if (code == "2") return "在线授课";
    return "不限";
}

std::string sexName(const std::string& code) {
    if (code == "1") return "男";
    if (code == "2") return "女";
    return "不限";
}

// The first poll finds nobody yet (the waiting overlay shows); each later poll brings one more.
size_t arrived(const Order& order) {
    // The test for polls > 0 keeps an order nobody has polled at 0; subtracting first would wrap
    // around in size_t. min stops the count at the table's length however long the polling goes
    // on.
    return std::min<size_t>(order.polls > 0 ? size_t(order.polls - 1) : 0, applicants().size());
}

json applicantJSON(const SandboxServer& server, const Applicant& a) {
    std::string base = server.baseURL();
    // apply_id is the teacher's number with a 9 in front, so "80001" becomes "980001" and the two
    // ids cannot be mistaken for each other.
    json t{{"number", a.number},
           {"apply_id", std::string("9") + a.number},
           {"name", a.name},
           {"sex", a.sex},
           {"short_introduce", a.intro},
           {"avatar_url", SandboxPictures::url(server, a.avatar)},
           {"distance", a.distance},
           {"school_age", a.age},
           {"price", a.price},
           {"great_score_count", a.good},
           {"trial", a.trial ? "1" : "0"},
           {"detail_url", "diziruzeziv://o.c?a=student_tec_det&tid=" + std::string(a.number)},
           {"course_url", "diziruzeziv://o.c?a=student_tec_det&tid=" + std::string(a.number)}};
    // An applicant carries either the written answer or the voice answer with its length, not
    // both; the empty message in the table is what selects the voice.
    if (*a.message) t["message_txt"] = a.message;
    else {
        t["message_audio"] = base + "/media/teacher-intro.mp3";
        t["audio_length"] = "3";
    }
    return t;
}

// The caller must hold the state's mutex, since polls and fields are read here. Reading does not
// raise polls, so listing an order brings no new applicant.
json orderJSON(const SandboxServer& server, const Order& order, const std::string& number) {
    const json& f = order.fields;
    // A key the form did not send reads as an empty string, which the checks below treat the same
    // as one sent empty.
    auto field = [&](const char* key) { return f.value(key, std::string()); };
    size_t count = arrived(order);
    json teachers = json::array();
    for (size_t i = 0; i < count; ++i) teachers.push_back(applicantJSON(server, applicants()[i]));
    // teacher_list holds everyone who has arrived, and status changes from "0" to "1" with the
    // first of them. An order polled three times shows two teachers.
    json o{{"order_number", number},
           {"subject_name", subjectName(field("subject_id"))},
           {"sex", sexName(field("teacher_sex"))},
           {"pay_low_bound", field("pay_low_bound").empty() ? "0" : field("pay_low_bound")},
           {"create_time_str", order.created},
           {"lesson_type", wayName(field("lesson_type"))},
           {"audition", field("audition")},
           {"status", count == 0 ? "0" : "1"},
           {"teacher_count", std::to_string(count)},
           {"teacher_list", teachers}};
    // These keys are left out when empty, unlike pay_low_bound, which is sent as "0". audio_length
    // goes along only when there is audio.
    if (!field("pay_up_bound").empty()) o["pay_up_bound"] = field("pay_up_bound");
    if (!field("location").empty()) o["location"] = field("location");
    if (!field("message_txt").empty()) o["message_txt"] = field("message_txt");
    if (!field("message_audio").empty()) {
        o["message_audio"] = field("message_audio");
        o["audio_length"] = field("audio_length");
    }
    return o;
}

// stoi throws on empty, non-numeric and out-of-range text, and the fallback covers those cases. It
// stops at the first character that is no digit, so "2abc" still reads as 2.
int intField(const SandboxRequest& r, const char* name, int fallback) {
    try {
        return std::stoi(r.field(name));
    } catch (...) {
        return fallback;
    }
}

// The teacher-finding routes, one handler a route; the orders' state is locked where it is read.
struct FindTeacherRouteHandlers {
    static SandboxReply newOrder(State& state, const SandboxServer*, const SandboxRequest& r) {
        if (r.field("subject_id").empty() || r.field("subject_id") == "0")
            return findTeacherReply(0, json::object(), "请选择科目");
        Order order;
        for (const auto& [name, value] : r.fields) order.fields[name] = value;
        // Held from here to the push_back, because the order number, the minute and the index are
        // all derived from orders.size(); two requests in between would otherwise get the same
        // number.
        std::lock_guard lock(state.mutex);
        // The first order is "52011000" and the second "52011001".
        std::string number = "5201" + std::to_string(1000 + state.orders.size());
        std::ostringstream when;
        // The minute runs from 10 to 59 and then starts over, so it is always two digits without
        // padding; the first order reads 09:10.
        when << monthDayText(today()) << " 09:" << (10 + state.orders.size() % 50);
        order.created = when.str();
        // The size before the push_back is the index the order is about to take, so this has to
        // come first.
        state.byNumber[number] = state.orders.size();
        state.orders.push_back(std::move(order));
        return findTeacherReply(1, {{"status", 0}, {"order_number", number}});
    }

    static SandboxReply orderList(State& state, const SandboxServer* host, const SandboxRequest& r) {
        int page = std::max(1, intField(r, "page", 1));
        std::lock_guard lock(state.mutex);
        json list = json::array();
        // The pointers lead into state.orders and hold only while the lock keeps newOrder from
        // growing the vector.
        std::vector<std::pair<std::string, const Order*>> newestFirst;
        for (const auto& [number, index] : state.byNumber) newestFirst.emplace_back(number, &state.orders[index]);
        // Numbers rise with each order, so for numbers of equal length descending text order is
        // newest first.
        std::sort(newestFirst.begin(), newestFirst.end(), [](auto& a, auto& b) { return a.first > b.first; });
        size_t from = size_t(page - 1) * kPageSize;
        for (size_t i = from; i < newestFirst.size() && i < from + kPageSize; ++i)
            list.push_back(orderJSON(*host, *newestFirst[i].second, newestFirst[i].first));
        // Strictly greater, so exactly ten orders fill page 1 and report no further page.
        // next_cursor is page + 1 even then; has_more tells whether it leads anywhere.
        bool more = newestFirst.size() > from + kPageSize;
        return findTeacherReply(1, {{"seek_order_list", list}, {"has_more", more}, {"next_cursor", page + 1}});
    }

    static SandboxReply teacherList(State& state, const SandboxServer* host, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        auto found = state.byNumber.find(r.field("order_number"));
        if (found == state.byNumber.end()) return findTeacherReply(0, json::object(), "需求不存在");
        Order& order = state.orders[found->second];
        // Counted before arrived() is asked, so this request is part of the count: the first poll
        // returns nobody, the second brings 80001, the third 80003 and the fourth 80007.
        ++order.polls;
        // The comma-separated numbers in the request are left out of the reply. A request without
        // them gets everyone who has arrived so far, not just the latest.
        std::set<std::string> known;
        std::stringstream numbers(r.field("teacher_numbers"));
        for (std::string n; std::getline(numbers, n, ',');) known.insert(n);
        json list = json::array();
        for (size_t i = 0; i < arrived(order); ++i)
            if (!known.count(applicants()[i].number)) list.push_back(applicantJSON(*host, applicants()[i]));
        // With three applicants this turns true on the fourth poll, the same one that delivers the
        // last of them, so the closing reply can still carry a teacher.
        bool closed = size_t(order.polls) > applicants().size();
        return findTeacherReply(1,
                                {{"teacher_list", list},
                                 {"more_teacher_list", json::array()},
                                 {"more_teacher", false},
                                 {"status", closed ? 1 : 0},
                                 {"time", closed ? 0 : kPollMilliseconds},
                                 {"seek_head", "正在为您推荐老师"},
                                 {"seek_content", "已通知附近的" + subjectName(order.fields.value("subject_id", "")) + "老师"}});
    }

    static SandboxReply confirmTeacher(State&, const SandboxServer*, const SandboxRequest&) {
        return findTeacherReply(1, json::object(), "已选择该老师");
    }

    static SandboxReply showPhotos(State&, const SandboxServer* host, const SandboxRequest&) {
        struct Photo {
            const char* id;
            const char* name;
            const char* picture;
        };
        const Photo album[] = {{"31", "课堂板书", "teacher/album-blackboard.png"},
                               {"32", "获奖证书", "photo/certificate.png"},
                               {"33", "上课现场", "photo/classroom.png"},
                               {"34", "教材讲义", "photo/lesson.png"},
                               {"35", "市级优秀教师", "teacher/album-award.png"}};
        json photos = json::array();
        for (const Photo& p : album)
            photos.push_back(
                {{"id", p.id}, {"name", p.name}, {"img", SandboxPictures::url(*host, p.picture)}, {"create_time", "2016-09-01"}});
        return findTeacherReply(1, {{"photos", photos}});
    }

    static SandboxReply usableTime(State&, const SandboxServer*, const SandboxRequest& r) {
        if (r.field("user_id").empty()) return findTeacherReply(0, json::object(), "缺少老师编号");
        // Weekday evenings on Monday and Wednesday, the weekend afternoons and all of Sunday.
        const json off{{"morning", false}, {"afternoon", false}, {"evening", false}};
        // Wednesday's afternoon and evening are the strings "0" and "1" while the other slots are
        // booleans, so whoever parses this reply meets both forms.
        json week{{"monday", {{"morning", false}, {"afternoon", false}, {"evening", true}}},
                  {"tuesday", off},
                  {"wednesday", {{"morning", false}, {"afternoon", "0"}, {"evening", "1"}}},
                  {"thursday", off},
                  {"friday", off},
                  {"saturday", {{"morning", true}, {"afternoon", true}, {"evening", false}}},
                  {"sunday", {{"morning", true}, {"afternoon", true}, {"evening", true}}}};
        return findTeacherReply(1,
                                {{"usable_time", week}, {"leave_words", "工作日晚上和周末全天都可以上课，提前一天预约即可。"}});
    }

    static SandboxReply weekWork(State&, const SandboxServer*, const SandboxRequest& r) {
        int week = 0;
        try {
            // The week is held to 0 to 7, and text that is no number leaves it at 0, the current
            // week.
            week = std::clamp(std::stoi(r.field("week")), 0, 7);
        } catch (...) {}
        // Mornings free on even days, evenings on odd ones; the weekend afternoons always.
        json slots = json::array();
        // Three slots a day from Monday on: i / 3 is the day and i % 3 the morning, afternoon or
        // evening.
        for (int i = 0; i < 21; ++i) {
            const int day = i / 3, part = i % 3;
            // For part 0 the slot is open when day + week is even, for part 2 when it is odd. In
            // week 0 Monday has its morning open and its evening closed, Tuesday the reverse; week
            // 1 swaps them.
            const bool open = part == 1 ? day >= 5 : (part == 0) == ((day + week) % 2 == 0);
            slots.push_back({{"flags", open}, {"index", i}, {"reserve_info", json::array()}});
        }
        const long long monday = weekStart(week);
        // This week the teacher already teaches two lessons on Monday morning and one on Saturday afternoon.
        if (week == 0) {
            auto lesson = [monday](int day, const char* start, const char* end, const char* name) {
                const std::string date = dayText(monday + day) + " ";
                return json{{"start_time", date + start}, {"end_time", date + end}, {"course_name", name}};
            };
            // Slot 0 is Monday morning, and slot 16 below is Saturday afternoon: 16 / 3 = 5 and 16
            // % 3 = 1. The flags of both slots stay as the loop set them.
            slots[0]["reserve_info"] = {lesson(0, "08:30:00", "10:00:00", "初二数学同步提高"),
                                        lesson(0, "10:30:00", "11:30:00", "几何专项")};
            // A list of one, said as such: compilers differ on what a braced single json means.
            slots[16]["reserve_info"] = json::array({lesson(5, "14:00:00", "16:00:00", "期末冲刺")});
        }
        // Both ends are formatted on their own, so a week across a year's end reads right:
        // "12月28日-1月3日".
        const std::string title = monthDayText(monday) + "-" + monthDayText(monday + 6);
        // previous_cursor is -1 in week 0 to say there is nothing before it, and has_more turns
        // false at week 7, the last one the clamp lets through.
        return findTeacherReply(1, {{"usabletime", slots},
                                    {"week_info", {{"title", title}, {"start_day", dayText(monday)}}},
                                    {"next_cursor", week + 1},
                                    {"previous_cursor", week == 0 ? -1 : week - 1},
                                    {"has_more", week < 7}});
    }

    static SandboxReply articlesList(State&, const SandboxServer* host, const SandboxRequest& r) {
        struct Article {
            const char* number;
            const char* headline;
            const char* source;
            int covers;
            const char* date;
            const char* likes;
        };
        static const Article articles[] = {
            {"7101", "初二数学如何从七十分提到九十分？三个习惯最关键", "王老师", 1, "2026-12-10", "128"},
            {"7102", "几何辅助线的五种常见作法，一张图看懂", "王老师", 3, "2026-12-06", "96"},
            {"7103", "期末复习时间表：四周计划帮孩子查漏补缺", "王老师", 0, "2026-12-01", "57"},
            {"7104", "函数图像总画错？先弄清这两个概念", "王老师", 1, "2026-11-25", "43"},
            {"7105", "家长如何陪孩子做错题本", "王老师", 2, "2026-11-18", "31"},
        };
        constexpr int kArticlesPerPage = 3;
        int page = 1;
        try {
            page = std::max(1, std::stoi(r.field("next_cursor")));
        } catch (...) {}
        // Covers are taken from the front of this array, so an article's covers count must not
        // exceed its three entries.
        const char* const pictures[] = {"photo/lesson.png", "photo/classroom.png", "photo/certificate.png"};
        json list = json::array();
        const int total = static_cast<int>(std::size(articles));
        // Page 1 covers indexes 0 to 2 and page 2 indexes 3 and 4, where min cuts the page short;
        // a later page starts past the end and gives an empty list.
        for (int i = (page - 1) * kArticlesPerPage; i < std::min(total, page * kArticlesPerPage); ++i) {
            const Article& a = articles[i];
            json covers = json::array();
            for (int k = 0; k < a.covers; ++k) covers.push_back(SandboxPictures::url(*host, pictures[k]));
            list.push_back({{"article_number", a.number},
                            {"headline", a.headline},
                            {"subhead", a.source},
                            {"covers", covers},
                            {"cover", a.covers > 0 ? covers[0] : json("")},
                            {"url", host->baseURL() + "/pages/news-article.html?id=" + a.number},
                            {"like_times", a.likes},
                            {"create_at", a.date}});
        }
        const bool more = page * kArticlesPerPage < total;
        return findTeacherReply(
            1, {{"title", "王老师的文章"}, {"article_list", list}, {"has_more", more}, {"next_cursor", page + 1}});
    }

    static SandboxReply recommend(State&, const SandboxServer*, const SandboxRequest& r) {
        // Only the length is tested, eleven bytes; the characters are not looked at.
        if (r.field("mobile").size() != 11) return findTeacherReply(0, json::object(), "请输入正确的手机号");
        return findTeacherReply(1, json::object(), "提交成功，课程顾问会尽快联系您");
    }
};

using FindTeacherRouteHandler = SandboxReply (*)(State& state, const SandboxServer* host, const SandboxRequest& r);
// The handlers share one signature, with or without use for the state or host, so that plain
// function pointers fit in one table. A new route needs a handler and a row here.
const SandboxRouteRow<FindTeacherRouteHandler> kFindTeacherRoutes[] = {
    {"POST", "/seek_teacher/newOrder", &FindTeacherRouteHandlers::newOrder},
    {"POST", "/seek_teacher/orderList", &FindTeacherRouteHandlers::orderList},
    {"POST", "/seek_teacher/teacherList", &FindTeacherRouteHandlers::teacherList},
    {"POST", "/seek_teacher/confirmTeacher", &FindTeacherRouteHandlers::confirmTeacher},
    {"POST", "/teacher/showPhotos", &FindTeacherRouteHandlers::showPhotos},
    {"POST", "/teacher/usableTime", &FindTeacherRouteHandlers::usableTime},
    {"POST", "/teacher/weekWork", &FindTeacherRouteHandlers::weekWork},
    {"POST", "/teacher/articlesList", &FindTeacherRouteHandlers::articlesList},
    {"POST", "/teacher/recommend", &FindTeacherRouteHandlers::recommend},
};
}  // namespace

void installFindTeacherRoutes(SandboxServer& server) {
    // Each route's lambda holds a share of this state, so it lives as long as the routes do. The
    // server is held by bare pointer and must outlive them.
    auto state = std::make_shared<State>();
    const SandboxServer* host = &server;
    for (const auto& route : kFindTeacherRoutes)
        server.route(route.method, route.path,
                     [state, host, handle = route.handle](const SandboxRequest& r) { return handle(*state, host, r); });
}
