/*
 * Answers the sandbox's live-lesson requests with sample data. install registers one handler per
 * path; most read a few form fields, build rows from the constant tables and the server's local
 * date, cut out a page where the list has a cursor, and send it through liveAnswer, which wraps
 * the result and fills in the server's address. Few answers depend on stored state: the bell
 * record, its interval and the stream port, set by setBell and setStream and read by handlers
 * under one mutex. categories and subjectCourses are static and return bare rows, so their callers
 * do the wrapping.
 */
#include "sandbox/api/learning/LiveRoutes.h"

#include <ctime>
#include <string>
#include <vector>

#include "sandbox/api/account/AccountRoutes.h"

using nlohmann::json;

namespace {

// Sample addresses hold "{{base}}": the server's own address, known once it runs.
SandboxReply liveAnswer(const SandboxServer* server, long code, const json& result, const std::string& message = "") {
    // The placeholder is replaced in the serialized text, not in the JSON tree, so one pass
    // reaches strings at any depth. The address goes in unescaped and so must hold no quote or
    // backslash.
    std::string body = json{{"code", code}, {"message", message}, {"result", result}}.dump();
    const std::string token = "{{base}}", base = server->baseURL();
    // The search resumes behind the inserted address, so inserted text is not scanned again and
    // the loop ends whatever the address contains.
    for (size_t at = body.find(token); at != std::string::npos; at = body.find(token, at + base.size()))
        body.replace(at, token.size(), base);
    return SandboxReply::json(body);
}

// Reads a form field as a whole decimal number: "12" gives 12, while "12a" gives the fallback
// because stol stops before the end of the text. Range checks are left to the callers.
long liveNumber(const std::string& text, long fallback) {
    try {
        size_t used = 0;
        const long value = std::stol(text, &used);
        return used == text.size() ? value : fallback;
    } catch (...) {
        // stol throws on empty text, on text without a leading number and on overflow, so a
        // missing or absurd field acts like the default.
        return fallback;
    }
}

// The cover is a path below /pictures/; each user of a row puts the address in front.
struct LiveSampleCourse {
    const char* name;
    const char* subject;
    const char* cover;
    const char* teacher;
};
// The generators pick a row by index modulo the table's size, so the table must not be empty, and
// adding or moving a row changes the names in the hall, daily, today and subject lists together.
constexpr LiveSampleCourse kLiveSamples[] = {
    {"初三数学中考冲刺直播班", "初中数学", "course/math-cover.png", "王老师"},
    {"小学英语自然拼读直播课", "小学英语", "course/english-cover.png", "李老师"},
    {"高一物理力学专题", "高中物理", "course/physics-cover.png", "张老师"},
    {"初三化学实验精讲", "初中化学", "course/chemistry-cover.png", "刘老师"},
    {"小学语文阅读理解公开课", "小学语文", "course/chinese-cover.png", "陈老师"},
    {"钢琴启蒙直播小课", "钢琴", "course/piano-cover.png", "杨老师"},
};

// Local midnight of the day `offset` days from today, in seconds since 1970.
long long liveMidnight(long offset) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // The day may run past the end of the month; mktime carries it over, so day 31 of January plus
    // 1 becomes 32 and comes out as 1 February.
    local.tm_mday += static_cast<int>(offset);
    // A negative value makes mktime work out daylight saving for the target day itself; keeping
    // today's flag could shift the result by an hour across a clock change.
    local.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&local));
}

// The day `offset` days from today as "yyyy-MM-dd".
std::string liveDateText(long offset) {
    const std::time_t day = static_cast<std::time_t>(liveMidnight(offset));
    std::tm local{};
    localtime_r(&day, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// "yyyy-MM-dd" → days from today, none for another text or a day outside the hall's five.
std::optional<long> hallOffsetOf(const std::string& date) {
    // Compares finished texts instead of parsing, so just the exact zero-padded form matches and
    // an empty field gives none. The days are worked out anew on each call, so the window moves on
    // at local midnight.
    for (long offset = 0; offset < 5; ++offset)
        if (date == liveDateText(offset)) return offset;
    return std::nullopt;
}

// A sample classroom: the teacher's window in the corner, then the stream the sandbox names
// ("stream=fetch"), shown.
constexpr const char* kClassroomQuery =
    "/live/lesson?cmds=initPlayer,playAV,showVideo"
    "&initPlayer=%7B%22width%22%3A375%2C%22height%22%3A211%2C%22ratio%22%3A0.4%7D"
    "&playAV=%7B%22audioOnly%22%3A0%7D&showVideo=%7B%7D&stream=fetch&course=";

// The hall's course `index` of day `offset`: every third free, the first of today live, the
// button by turns sign-up, signed-up and enter-the-classroom.
json hallCourse(long offset, long index) {
    // Adding the day to the index shifts the names from day to day: day 1, index 2 takes row 3,
    // and day 4, index 6 wraps from 10 to row 4.
    const auto& sample = kLiveSamples[static_cast<size_t>(offset + index) % std::size(kLiveSamples)];
    static const char* const kButtons[] = {"立即报名", "已报名", "进入教室"};
    const std::string button = kButtons[static_cast<size_t>(index) % 3];
    // Courses start two hours apart from 9:00; with seven a day the last, index 6, starts at 21:00
    // and still ends before midnight.
    const long hour = 9 + index * 2;
    char time[32];
    std::snprintf(time, sizeof time, "%02ld:00", hour);
    const bool free = index % 3 == 0;
    // The day sits in the hundreds and the index below it, so day 2, index 4 is "L3204". Numbers
    // stay distinct between days as long as a day has at most 100 courses.
    const std::string number = "L" + std::to_string(3000 + offset * 100 + index);
    // Begin and end are millisecond counts sent as text. A course lasts 5400 seconds, so index 1
    // runs from 11:00 to 12:30. The classroom query ends in "course=", which is why the number is
    // simply appended to it in button_url.
    return {{"schedule_begin", std::to_string((liveMidnight(offset) + hour * 3600) * 1000)},
            {"schedule_end", std::to_string((liveMidnight(offset) + hour * 3600 + 5400) * 1000)},
            {"number", number},
            {"total_pay", 100 + index * 7},
            {"photo_url", std::string("{{base}}/pictures/") + sample.cover},
            {"name", sample.name},
            {"is_living", offset == 0 && index == 0},
            {"price", free ? "0" : std::to_string(49 + index * 30)},
            {"detail_url", ""},
            {"course_type", 5},
            {"first_info", std::to_string(30 + index * 11) + "人已报名"},
            {"second_info", time},
            {"button_msg", button},
            {"sub_id", std::to_string(200 + index)},
            {"sub_name", sample.subject},
            {"arrangement", std::string(sample.teacher) + " · 共" + std::to_string(4 + index) + "节"},
            {"qid", "q-hall"},
            {"button_url", button == "进入教室" ? std::string("{{base}}") + kClassroomQuery + number
                                                : "{{base}}/pages/course-enrol.html?course=" + number}};
}

// The live channel's subjects: one category page each, found by the course search.
struct ChannelSubject {
    long id;
    const char* name;
    const char* cover;
};
// The id ties three things together: it is the category id in the channel's strip, the key
// subjectCourses looks up, and the leading digits of that subject's course numbers. Changing it
// here changes all three.
constexpr ChannelSubject kChannelSubjects[] = {
    {101, "数学", "course/math-cover.png"}, {102, "英语", "course/english-cover.png"}, {103, "物理", "course/physics-cover.png"}};

// The categories by page type: "1" the live channel's (the recommendation, today and tomorrow
// by date, then the subjects); any other the course list's seven tabs.
json liveCategoryList(const std::string& pageType) {
    json list = json::array();
    // The helper captures the list by reference and appends to it, so the order of the calls is
    // the order of the tabs.
    auto add = [&](long id, long tag, const std::string& name, const std::string& date) {
        list.push_back({{"id", id}, {"tag", tag}, {"name", name}, {"date_time", date}});
    };
    if (pageType == "1") {
        add(1, 2, "推荐", "");
        add(2, 3, "今天", liveDateText(0));
        add(3, 3, "明天", liveDateText(1));
        // Subjects carry their own ids from the table with a shared tag of 1 and no date; the two
        // day tabs above are the entries that carry one, in the form hallOffsetOf accepts back.
        for (const auto& subject : kChannelSubjects) add(subject.id, 1, subject.name, "");
        return list;
    }
    const char* const names[] = {"推荐", "小学", "初中", "高中", "考研", "留学", "兴趣"};
    for (long i = 0; i < 7; ++i) add(i + 1, i + 1, names[i], "");
    return list;
}

// The channel's banners of day `offset`: three today, two tomorrow, none later.
json liveBanners(long offset) {
    const char* const pictures[] = {"banner/exam-sprint.png", "banner/english-trial.png", "banner/spring-math.png"};
    // The day also shifts the first picture: today shows pictures 0, 1 and 2, tomorrow 1 and 2.
    // The ids restart at 1 each day, so they identify a banner only within its day.
    const long count = offset == 0 ? 3 : offset == 1 ? 2 : 0;
    json list = json::array();
    for (long i = 0; i < count; ++i)
        list.push_back({{"icon", std::string("{{base}}/pictures/") + pictures[(offset + i) % 3]}, {"id", i + 1}});
    return list;
}

// The live courses recommended to the city the live lists ask for; another city has none.
constexpr const char* kRecommendCity = "12213";
// Unlike the generated courses, these rows are copied out as written. The price is a number here,
// while hallCourse sends its price as text; the course type is text here and a number there.
struct RecommendSample {
    const char *number, *name, *cover, *courseType, *arrangement, *subject;
    long price;
    const char *status, *bottom, *second, *first;
    bool living;
};
constexpr RecommendSample kRecommended[] = {
    {"L3001", "初三数学中考冲刺直播班", "course/math-cover.png", "3", "王丽华 · 12月20日 19:00开课", "初中数学", 199, "1",
     "已报名32人", "王丽华 · 19:00-20:30", "32人已报名", true},
    {"L3002", "少儿英语自然拼读直播课", "course/english-cover.png", "3", "李明 · 每周六 10:00", "少儿英语", 0, "1", "免费试听",
     "李明 · 每周六 10:00", "免费试听", false},
    {"L3003", "高中物理力学专题", "course/physics-cover.png", "2", "张伟 · 12课时", "高中物理", 880, "104", "已满班",
     "张伟 · 12课时", "已满班", false},
    {"L3004", "钢琴入门（成人零基础）", "course/piano-cover.png", "4", "陈静 · 24节视频", "钢琴", 99, "1", "98%好评",
     "陈静 · 24节视频", "98%好评", false},
};

json recommendedCourses(const std::string& city) {
    json list = json::array();
    // An unknown or empty city gets an empty array, not null, so the answer keeps its list.
    if (city != kRecommendCity) return list;
    for (const auto& c : kRecommended)
        list.push_back({{"number", c.number},
                        {"name", c.name},
                        {"photo_url", std::string("{{base}}/pictures/") + c.cover},
                        {"course_type", c.courseType},
                        {"arrangement", c.arrangement},
                        {"sub_name", c.subject},
                        {"price", c.price},
                        {"status", c.status},
                        {"bottom_msg", c.bottom},
                        {"second_info", c.second},
                        {"first_info", c.first},
                        {"is_living", c.living}});
    return list;
}

// The daily list's course `index` of day `offset`: every third free, the first of today live.
json dailyCourse(long offset, long index) {
    // The names move on by two rows a day: day 2, index 3 gives 7 and wraps to row 1.
    const auto& sample = kLiveSamples[static_cast<size_t>(offset * 2 + index) % std::size(kLiveSamples)];
    const long hour = 8 + index;
    char time[48];
    std::snprintf(time, sizeof time, "%02ld:00-%02ld:30 · %s", hour, hour + 1, sample.teacher);
    // Indexes 0, 3 and 6 are free. The price below must stay a number, because the daily handler
    // reads it back as a long to tell free from paid.
    const bool free = index % 3 == 0;
    return {{"number", "D" + std::to_string(5000 + offset * 100 + index)},
            {"name", std::string(sample.name) + " 第" + std::to_string(index + 1) + "讲"},
            {"photo_url", std::string("{{base}}/pictures/") + sample.cover},
            {"course_type", "3"},
            {"is_living", offset == 0 && index == 0},
            {"price", free ? 0 : 39 + index * 10},
            {"first_info", std::to_string(20 + index * 7) + "人已报名"},
            {"second_info", time},
            {"sub_name", sample.subject}};
}

// Today's lesson `index` of a price kind (2 free, 3 paid).
json todayCourse(long kind, long index) {
    // Twelve lessons run over six samples, so each name comes twice within a kind; the lecture
    // number in the name, index plus 1, tells the two apart.
    const auto& sample = kLiveSamples[static_cast<size_t>(index) % std::size(kLiveSamples)];
    const long hour = 8 + index;
    char info[48];
    std::snprintf(info, sizeof info, "今天 %02ld:00 开课", hour);
    // The letter keeps the kinds apart at the same index: index 3 is "F4003" when free and "P4003"
    // when paid. The same number goes into the course_id of the detail link.
    const std::string number = (kind == 2 ? "F" : "P") + std::to_string(4000 + index);
    return {{"number", number},
            {"course_type", 5},
            {"is_living", index == 0},
            {"photo_url", std::string("{{base}}/pictures/") + sample.cover},
            {"name", std::string(sample.name) + (kind == 2 ? "（免费）" : "") + " 第" + std::to_string(index + 1) + "讲"},
            {"detail_url", "diziruzeziv://o.c?a=course_detail&course_id=" + number},
            {"price", kind == 2 ? "0" : std::to_string(59 + index * 10)},
            {"first_info", sample.teacher},
            {"second_info", info},
            {"qid", "q-today"}};
}

// The student's current and upcoming courses: every button kind, the classroom once open and
// once not yet (entry_class false).
json currentCourses() {
    // Builds the three fields shared by all buttons; the extra fields some kinds need are added to
    // the returned object afterwards.
    auto button = [](long type, const char* text, const std::string& url) {
        return json{{"type", type}, {"text", text}, {"entry_url", url}};
    };
    // Both classroom buttons have the same type and text and a filled address; entry_class alone
    // says whether the room is open, so a client cannot judge by the address.
    json open = button(1, "进入教室", std::string("{{base}}") + kClassroomQuery + "C2001");
    open["entry_class"] = true;
    json closed = button(1, "进入教室", std::string("{{base}}") + kClassroomQuery + "C2003");
    closed["entry_class"] = false;
    // The place button has no address to open. It carries a coordinate pair and a readable
    // location instead.
    json map = button(2, "查看地址", "");
    map["address"] = "116.3,39.9";
    map["location"] = "北京市海淀区中关村大街1号";
    // Between them the three cards show button types 1 to 6: the first has 1 and 4, the second 1,
    // 2 and 3, the third 5 and 6. Dropping a card drops its kinds from the sample.
    return json::array({
        {{"purchase_id", "LP1"},
         {"status", "1"},
         {"teacher_user_number", "880001"},
         {"teacher_display_name", "王老师"},
         {"teacher_avatar", "{{base}}/pictures/avatar/teacher-01.png"},
         {"tag", "直播"},
         {"course_name", "初三数学中考冲刺直播班"},
         {"course_number", "C2001"},
         {"course_type", "3"},
         {"lesson_total", "12"},
         {"lesson_learned", "5"},
         {"order_url", "{{base}}/pages/order.html?purchase=LP1"},
         {"tips", "第6课 正在上课"},
         {"buttons", json::array({open, button(4, "老师主页", "")})}},
        {{"purchase_id", "LP2"},
         {"status", "1"},
         {"teacher_user_number", "880002"},
         {"teacher_display_name", "李老师"},
         {"teacher_avatar", "{{base}}/pictures/avatar/teacher-02.png"},
         {"tag", "班课"},
         {"course_name", "小学英语自然拼读直播课"},
         {"course_number", "C2003"},
         {"course_type", "2"},
         {"lesson_total", "8"},
         {"lesson_learned", "2"},
         {"order_url", "{{base}}/pages/order.html?purchase=LP2"},
         {"tips", "第3课 今天 19:00 开始"},
         {"buttons", json::array({closed, map, button(3, "评价", "")})}},
        {{"purchase_id", "LP3"},
         {"status", "1"},
         {"teacher_user_number", "880003"},
         {"teacher_display_name", "张老师"},
         {"teacher_avatar", "{{base}}/pictures/avatar/teacher-03.png"},
         {"tag", "一对一"},
         {"course_name", "高一物理力学专题"},
         {"course_number", "C2004"},
         {"course_type", "1"},
         {"lesson_total", "10"},
         {"lesson_learned", "9"},
         {"order_url", "{{base}}/pages/order.html?purchase=LP3"},
         {"tips", "第10课 明天 10:00 开始"},
         {"buttons", json::array({button(5, "课程资料", "{{base}}/pages/teacher.html"),
                                  button(6, "上课须知", "{{base}}/pages/teacher.html")})}},
    });
}

// The replays of the bought live courses, by course number: media id, lesson number, time,
// description and the date until which each can be watched (the second has no description,
// the third no date).
struct LiveReplaySample {
    // An absent description is an empty string and an absent expiry is a null pointer.
    // liveReplayList dereferences the description, so that one must not be null.
    const char* course;
    const char* media;
    const char* index;
    const char* time;
    const char* description;
    const char* expire;
    const char* file;
};
constexpr LiveReplaySample kLiveReplays[] = {
    {"CNS-P2", "RM-2101", "1", "03月02日 19:00-20:30", "牛顿运动定律与受力分析", "2027-03-02到期", "video/lesson-low.mp4"},
    {"CNS-P2", "RM-2102", "2", "03月09日 19:00-20:30", "", "2027-03-09到期", "video/lesson-high.mp4"},
    {"CNS-P2", "RM-2103", "3", "03月16日 19:00-20:30", "动量守恒与碰撞问题", nullptr, "video/lesson-low.mp4"},
};

// Lets the replay handler tell a course without recordings, which is refused, from one whose list
// can be sent.
bool liveCourseHasReplays(const std::string& course) {
    for (const auto& replay : kLiveReplays)
        if (course == replay.course) return true;
    return false;
}

json liveReplayList(const std::string& course) {
    json list = json::array();
    for (const auto& replay : kLiveReplays) {
        if (course != replay.course) continue;
        json row{{"video_index", replay.index}, {"schedule_time", replay.time}, {"media_id", replay.media}};
        // Both optional keys are left out entirely when there is no value, not sent as empty or
        // null: the second recording lacks description, the third expire_date.
        if (*replay.description) row["description"] = replay.description;
        if (replay.expire) row["expire_date"] = replay.expire;
        list.push_back(row);
    }
    return list;
}

// Both course and recording must match, so a media id sent with another course finds nothing. The
// pointer leads into the constant table, so it stays valid and must not be freed; null means no
// match.
const LiveReplaySample* liveReplayOf(const std::string& course, const std::string& media) {
    for (const auto& replay : kLiveReplays)
        if (course == replay.course && media == replay.media) return &replay;
    return nullptr;
}

}  // namespace

// Connects the routes to the server. The account object may be null; bellFor then gives every
// student the idle answer. The stream and reminder handlers hold a shared pointer to the result,
// so its state lives as long as they do, even if the caller drops its own.
std::shared_ptr<LiveRoutes> LiveRoutes::install(SandboxServer& server, std::shared_ptr<AccountRoutes> accounts) {
    auto routes = std::make_shared<LiveRoutes>();
    routes->accounts_ = std::move(accounts);
    // The handlers keep this plain pointer, so the server must outlive them. The address is asked
    // for at each request, not here.
    SandboxServer* host = &server;
    server.route("GET", "/sandbox/live/stream", [routes](const SandboxRequest&) {
        std::lock_guard lock(routes->mutex_);
        // The port is checked and read under the same lock, so a setStream call from another
        // thread cannot clear it in between.
        if (!routes->streamPort_) return SandboxReply::json(R"({"error":"no live stream"})", 404);
        return SandboxReply::json(
            json{{"playIp", "127.0.0.1"}, {"playPort", *routes->streamPort_}, {"streamName", "lesson"}}.dump());
    });
    server.route("POST", "/student_center/getFutureAndProcessingCourses",
                 [routes, host](const SandboxRequest& r) { return liveAnswer(host, 1, routes->bellFor(r.field("auth_token"))); });
    server.route("POST", "/student_center/getFutureAndProcessingCoursesList", [host](const SandboxRequest&) {
        return liveAnswer(host, 1, {{"course_list", currentCourses()}});
    });
    server.route("POST", "/student_center/liveToday", [host](const SandboxRequest& r) {
        const long kind = liveNumber(r.field("price_type"), 1);
        const long cursor = liveNumber(r.field("next_cursor"), 0);  // 0: the first page
        // All prices list the free and the paid lessons by turns.
        std::vector<json> rows;
        // Kind 2 drops the paid rows and kind 3 the free ones; any other value keeps both, giving
        // F4000, P4000, F4001 and so on. The list is built whole before the page is cut, so the
        // cursor counts pages of the filtered list.
        for (long i = 0; i < kTodayPerKind; ++i) {
            if (kind != 3) rows.push_back(todayCourse(2, i));
            if (kind != 2) rows.push_back(todayCourse(3, i));
        }
        json list = json::array();
        const long from = cursor * kTodayPage;
        for (long i = from; i < static_cast<long>(rows.size()) && i < from + kTodayPage; ++i)
            list.push_back(rows[static_cast<size_t>(i)]);
        // One kind has 12 rows: cursor 0 shows ten and 10 < 12 reports more, cursor 1 shows the
        // last two. Both kinds make 24 rows and three pages.
        const bool more = from + kTodayPage < static_cast<long>(rows.size());
        return liveAnswer(
            host, 1,
            {{"live_today",
              {{"list", list}, {"has_more", more}, {"next_cursor", cursor + 1}, {"beg_time", liveMidnight(0) * 1000}}}});
    });
    server.route("POST", "/student_center/liveHouse", [host](const SandboxRequest& r) {
        const std::string date = r.field("date_time");
        // This is today's midnight in milliseconds, whichever day is asked for, so the client can
        // work out the hall's days from it.
        const long long begin = liveMidnight(0) * 1000;
        if (date.empty())  // the client learns the server's day first
            return liveAnswer(
                host, 1,
                {{"live_today", {{"beg_time", begin}, {"has_more", false}, {"next_cursor", 1}, {"list", json::array()}}}});
        // A date outside the five days is refused with code 0 and a message, unlike the missing
        // date above, which succeeds with an empty list.
        const auto offset = hallOffsetOf(date);
        if (!offset) return liveAnswer(host, 0, json::object(), "日期不在直播课安排内");
        // The fourth day has no course yet.
        const long count = *offset == 3 ? 0 : kHallCoursesPerDay;
        // Pages count from 1 here, while today's lessons count from 0. Raising smaller values to 1
        // keeps the first index from going negative.
        const long cursor = std::max(1L, liveNumber(r.field("next_cursor"), 1));
        json list = json::array();
        // Seven courses in pages of five: cursor 1 gives indexes 0 to 4 and has_more, since 5 < 7;
        // cursor 2 gives 5 and 6 and ends, since 10 is not below 7. A later cursor gives an empty
        // list.
        for (long i = (cursor - 1) * kHallPage; i < count && i < cursor * kHallPage; ++i) list.push_back(hallCourse(*offset, i));
        return liveAnswer(
            host, 1,
            {{"live_today",
              {{"beg_time", begin}, {"has_more", cursor * kHallPage < count}, {"next_cursor", cursor + 1}, {"list", list}}}});
    });
    server.route("POST", "/live/recommend", [host](const SandboxRequest& r) {
        return liveAnswer(
            host, 1,
            {{"has_more", 0}, {"next_cursor", 1}, {"live_recommend_course_list", recommendedCourses(r.field("city_id"))}});
    });
    server.route("POST", "/live/bannerList", [host](const SandboxRequest& r) {
        // An unknown or missing day is no error here: the answer succeeds with an empty banner
        // list, where the daily list refuses the same date.
        const auto offset = hallOffsetOf(r.field("date_time"));
        return liveAnswer(host, 1, {{"live_banner_list", offset ? liveBanners(*offset) : json::array()}});
    });
    server.route("POST", "/live/liveDaily", [host](const SandboxRequest& r) {
        const auto offset = hallOffsetOf(r.field("date_time"));
        if (!offset) return liveAnswer(host, 0, json::object(), "日期不在直播课安排内");
        const long kind = liveNumber(r.field("price_type"), 1);  // 1 all, 2 free, 3 paid
        std::vector<json> rows;
        for (long i = 0; i < kDailyCourses; ++i) {
            json course = dailyCourse(*offset, i);
            const bool free = course["price"].get<long>() == 0;
            // Kind 1 keeps everything, 2 the free rows, and any other value the paid ones. Of the
            // nine courses three are free and six paid.
            if (kind == 1 || (kind == 2) == free) rows.push_back(course);
        }
        const long cursor = std::max(1L, liveNumber(r.field("next_cursor"), 1));
        json list = json::array();
        // Paging comes after the filter, so pages are full until the last: all nine courses split
        // into 4, 4 and 1, the paid ones into 4 and 2, and the free ones fit on one page.
        for (long i = (cursor - 1) * kDailyPage; i < static_cast<long>(rows.size()) && i < cursor * kDailyPage; ++i)
            list.push_back(rows[static_cast<size_t>(i)]);
        const bool more = cursor * kDailyPage < static_cast<long>(rows.size());
        // begin_time is the midnight of the requested day, as text, where the hall sends today's
        // midnight as a number.
        return liveAnswer(host, 1,
                          {{"live_daily_list", list},
                           {"has_more", more},
                           {"next_cursor", cursor + 1},
                           {"begin_time", std::to_string(liveMidnight(*offset) * 1000)}});
    });
    server.route("POST", "/live/getLiveReplay", [host](const SandboxRequest& r) {
        const std::string course = r.field("course_number");
        // The refusal still carries an array, so the result has the same type in both cases.
        if (!liveCourseHasReplays(course)) return liveAnswer(host, 0, json::array(), "该课程暂无回放");
        return liveAnswer(host, 1, liveReplayList(course));
    });
    server.route("POST", "/live/getLiveReplayInfo", [host](const SandboxRequest& r) {
        const auto* replay = liveReplayOf(r.field("course_number"), r.field("media_id"));
        // An unknown recording and a video type other than "2" get the same answer, so the message
        // does not tell which of the two was at fault.
        if (!replay || r.field("video_type") != "2") return liveAnswer(host, 0, json::object(), "回放不存在或已过期");
        return liveAnswer(
            host, 1,
            {{"video_id", replay->media},
             {"init_pic", "{{base}}/pictures/course/physics-cover.png"},
             {"play_info", {{"low", {{"definition", "标清"}, {"url", std::string("{{base}}/media/") + replay->file}}}}}});
    });
    return routes;
}

// The optional has three cases: none returns to the answer by student, a JSON null silences the
// bell but keeps the given interval, and a record is sent to every student. The interval is used
// just while a value is set.
void LiveRoutes::setBell(std::optional<json> record, long intervalMs) {
    std::lock_guard lock(mutex_);
    bell_ = std::move(record);
    bellInterval_ = intervalMs;
}

void LiveRoutes::setStream(std::optional<uint16_t> rtmpPort) {
    std::lock_guard lock(mutex_);
    streamPort_ = rtmpPort;
}

// The mutex is held throughout, including the account lookup, so that lookup must not call back
// into setBell, setStream or this method: the mutex is not recursive.
json LiveRoutes::bellFor(const std::string& token) {
    std::lock_guard lock(mutex_);
    // A set bell wins over the student check, so even the demo student gets the override. For a
    // JSON null the app_bell key is left out.
    if (bell_) {
        json result{{"interval", bellInterval_}};
        if (!bell_->is_null()) result["app_bell"] = *bell_;
        return result;
    }
    if (accounts_ && accounts_->userOfToken(token) == "1001")
        return {{"interval", 30000},
                {"app_bell",
                 {{"teacher_avatar", "{{base}}/pictures/avatar/teacher-01.png"},
                  {"status", "processing"},
                  {"status_text", "上课中"},
                  {"url", "diziruzeziv://o.c?a=app_bell&status_text=%25E4%25B8%258A%25E8%25AF%25BE%25E4%25B8%25AD"}}}};
    // Everyone else gets no bell and is told to poll half as often, every 60 seconds instead of
    // 30.
    return {{"interval", 60000}};
}

json LiveRoutes::categories(const std::string& pageType) { return liveCategoryList(pageType); }

// The rows do not pass through liveAnswer here, so the picture address is built from the given
// base URL instead of the placeholder, which nobody would be sure to replace.
json LiveRoutes::subjectCourses(const std::string& baseURL, const std::string& subjectId, long cursor) {
    json list = json::array();
    const ChannelSubject* subject = nullptr;
    for (const auto& candidate : kChannelSubjects)
        if (subjectId == std::to_string(candidate.id)) subject = &candidate;
    // An unknown subject or a cursor below 1 gives an empty array; pages count from 1.
    if (!subject || cursor < 1) return list;
    // The courses are generated without an end: every cursor from 1 up yields a full page of four.
    // For subject 102, cursor 2 covers indexes 4 to 7, numbered S10204 to S10207, and index 5 is
    // the free one because 5 % 4 is 1.
    for (long i = (cursor - 1) * kSubjectPage; i < cursor * kSubjectPage; ++i) {
        const auto& sample = kLiveSamples[static_cast<size_t>(i) % std::size(kLiveSamples)];
        char info[48];
        std::snprintf(info, sizeof info, "每周%s 19:00 · 共%ld节", i % 2 ? "六" : "三", 6 + i);
        list.push_back({{"number", "S" + std::to_string(subject->id * 100 + i)},
                        {"name", std::string(subject->name) + "直播精讲 第" + std::to_string(i + 1) + "期"},
                        {"photo_url", baseURL + "/pictures/" + subject->cover},
                        {"course_type", "4"},
                        {"is_living", i == 0},
                        {"price", i % 4 == 1 ? 0 : 59 + i * 20},
                        {"first_info", std::string(sample.teacher) + " · " + std::to_string(15 + i * 3) + "人已报名"},
                        {"second_info", info},
                        {"sub_name", subject->name}});
    }
    return list;
}
