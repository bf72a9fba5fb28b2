/*
 * Plays a student's timetable, lesson changes and bought courses from generated samples. Lessons
 * are JSON objects in one list per owner: a timetable request, a detail request or a booking fills
 * a new owner's list with a sample week and fixes that owner's "now" to suit it, and later calls
 * read and change the same list. Times are worked on as UTC+8 wall-clock seconds and stored as
 * text; State's now() turns them back into real epoch seconds. The course list is rebuilt from
 * constants on each request and uses no state. Handlers and public methods take the mutex, while
 * State's own methods expect it to be held.
 */
#include "sandbox/api/learning/ScheduleRoutes.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <map>
#include <mutex>
#include <sstream>

namespace {

using nlohmann::json;

constexpr long long kDeviceOffset = 8 * 3600;  // lesson texts are UTC+8 local times

// Seconds of a local "yyyy-MM-dd[ HH:mm:ss]" as if it were UTC (calendar arithmetic only).
std::optional<long long> localSeconds(const std::string& text) {
    // Zeroed fields make a date without a time mean midnight.
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, text.size() > 10 ? "%Y-%m-%d %H:%M:%S" : "%Y-%m-%d");
    // Empty or malformed text gives nullopt, so callers have to test the result before they use
    // it.
    if (in.fail()) return std::nullopt;
    // timegm ignores the host's time zone and gmtime_r in localText does the same on the way back,
    // so a text survives the round trip whatever zone the machine is set to.
    return static_cast<long long>(timegm(&tm));
}

std::string localText(long long at, const char* format = "%Y-%m-%d %H:%M:%S") {
    const std::time_t t = static_cast<std::time_t>(at);
    std::tm tm{};
    gmtime_r(&t, &tm);
    // Room for the 19 characters of the full format and the closing zero; a longer format would
    // need a larger buffer.
    char buffer[32];
    std::strftime(buffer, sizeof buffer, format, &tm);
    return buffer;
}

long weekdayOf(long long at) {  // 0 = Sunday
    const std::time_t t = static_cast<std::time_t>(at);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return tm.tm_wday;
}

long number(const std::string& text, long fallback) {
    try {
        // Empty text takes the fallback directly; non-numeric and out-of-range text reach it
        // through the exceptions of stol. Trailing characters are ignored, so 12abc gives 12.
        return text.empty() ? fallback : std::stol(text);
    } catch (...) {
        return fallback;
    }
}

SandboxReply scheduleAnswer(long code, const json& result, const std::string& message, const SandboxRequest& r) {
    json reply{{"code", code}, {"result", result}, {"message", message}};
    // The reply is dumped first and then handed to withBase as a whole, together with the request,
    // so handlers can leave the {{base}} marks of the sample data in place.
    return SandboxReply::json(SandboxServer::withBase(reply.dump(), r));
}

json teacher(const char* number, const char* name, const char* avatar) {
    return {{"number", number}, {"name", name}, {"avatar_url", std::string("{{base}}/pictures/") + avatar}};
}

// The sample week: day (0 = Sunday of the middle week), start and end hour:minute, status and
// the fields that make each card differ.
struct SampleLesson {
    int day;
    int startHour, startMinute, endHour, endMinute;
    const char* status;
    // Holds only what differs from the defaults that sampleLessons gives every lesson.
    json extra;
};

// Takes the local midnight of the middle week's Sunday. If that is the 9th, day -4 falls on the
// 5th and day 8 on the 17th, so the weeks before and after have a lesson too.
std::vector<json> sampleLessons(long long sunday) {
    const json zhang = teacher("880001", "张老师", "avatar/teacher-03.png");
    const json li = teacher("880002", "李老师", "avatar/teacher-02.png");
    const std::vector<SampleLesson> rows = {
        {-4, 9, 0, 11, 0, "50", {{"course_name", "初二数学同步提高"}, {"use_plat_ensure", "1"}}},
        {0, 15, 0, 17, 0, "60", {{"course_name", "初二数学同步提高"}}},
        {1, 9, 30, 11, 30, "20", {{"course_name", "初二数学同步提高"}, {"lesson_way_name", "在线授课"}, {"is_mobile_live", "0"}}},
        {1, 13, 30, 15, 0, "101", {{"course_name", "几何专项"}, {"user", li}}},
        {1, 16, 0, 17, 30, "10", {{"course_name", "英语口语"}, {"user", li}}},
        {2, 19, 0, 21, 0, "30", {{"course_name", "物理竞赛班"}, {"is_class", true}}},
        {3, 8, 0, 10, 0, "40", {{"course_name", "初二数学同步提高"}, {"use_plat_ensure", "1"}}},
        {4, 14, 0, 16, 0, "101", {{"course_name", "几何专项"}, {"user", li}, {"disabled", "0"}}},
        {5, 19, 0, 20, 30, "80", {{"course_name", "英语口语"}}},
        {6, 8, 0, 9, 0, "10", {{"course_name", "初二数学同步提高"}}},
        {6, 9, 30, 10, 30, "60", {{"course_name", "几何专项"}, {"user", li}}},
        {6, 11, 0, 12, 0, "92", {{"course_name", "英语口语"}}},
        {8, 9, 0, 11, 0, "20", {{"course_name", "初二数学同步提高"}}},
    };
    std::vector<json> lessons;
    int serial = 0;
    for (const auto& row : rows) {
        const long long day = sunday + static_cast<long long>(row.day) * 86400;
        // Serials follow the row order from L2612001 on. A button in sampleCourses names L2612004,
        // the fourth row, so putting a row in before it would break that link.
        json lesson{{"serial_number", "L" + std::to_string(2612000 + ++serial)},
                    {"status", row.status},
                    {"is_class", false},
                    {"start_time", localText(day + row.startHour * 3600 + row.startMinute * 60)},
                    {"end_time", localText(day + row.endHour * 3600 + row.endMinute * 60)},
                    {"lesson_way_name", "学生上门"},
                    {"is_mobile_live", "1"},
                    {"use_plat_ensure", "0"},
                    {"user", zhang},
                    {"purchase_id", "S-P1"},
                    {"max_hours", "2"},
                    {"update_reserve_times", "0"},
                    {"disabled", "0"},
                    {"button", {{"is_appeal", true}}},
                    {"live_status", "0"},
                    {"live_url", "{{base}}/m/live/classroom"},
                    {"course_type", "1"}};
        // Merged last so that a row's own values replace the defaults, as the fourth row's user
        // replaces zhang.
        for (auto it = row.extra.begin(); it != row.extra.end(); ++it) lesson[it.key()] = it.value();
        lessons.push_back(lesson);
    }
    return lessons;
}

const char* dayPart(long long at) {
    // Only the hour decides: 13:30 is hour 13 and so afternoon, and 19:00 is already night. The
    // names returned must match the three keys the timetable handler creates for a day.
    const long hour = static_cast<long>((at % 86400) / 3600);
    return hour < 13 ? "morning" : hour < 19 ? "afternoon" : "night";
}

// Bought courses: every button type, by kind (ctype 1 one-to-one, 2 class, 4 trial; 3 video)
// and learning state (group 0 learning, 1 to evaluate, 2 over, 3 appealed).
json sampleCourses() {
    auto button = [](int type, const char* text, json extra = json::object()) {
        json b{{"type", type}, {"text", text}};
        for (auto it = extra.begin(); it != extra.end(); ++it) b[it.key()] = it.value();
        return b;
    };
    auto course = [](const char* id, const char* name, const char* type, int group, const char* tag, int learned, int total,
                     json buttons, const char* tips) {
        // The filter in studentCourse2 depends on these forms: group is a number and compared
        // directly, while course_type is text and converted first.
        return json{{"purchase_id", id},
                    {"course_name", name},
                    {"course_type", type},
                    {"group", group},
                    {"tag", tag},
                    {"lesson_learned", std::to_string(learned)},
                    {"lesson_total", std::to_string(total)},
                    {"teacher_user_number", "880001"},
                    {"teacher_display_name", "张老师"},
                    {"teacher_avatar", "{{base}}/pictures/avatar/teacher-03.png"},
                    {"course_number", std::string("CN") + id},
                    {"order_url", std::string("{{base}}/pages/order.html?purchase_id=") + id},
                    {"buttons", buttons},
                    {"tips", tips}};
    };
    // Lists of one button or none go through json::array. Braces around a single json value can be
    // taken as a copy of that value, which would send an object where the other courses send an
    // array.
    return json::array({
        course(
            "S-P1", "初二数学同步提高", "1", 0, "一对一", 3, 10,
            {button(2, "查看地址", {{"address", "116.404,39.915"}, {"location", "北京市东城区"}}), button(4, "联系老师"),
             // A learning button whose link is the lesson waiting for the student's confirmation.
             button(5, "确认课时", {{"entry_url", "diziruzeziv://o.c?a=student_lessons_need_confirm&serial_number=L2612004"}})},
            "下次上课 周一 09:30"),
        course("S-P2", "物理竞赛班", "2", 0, "班课", 6, 12,
               {button(1, "进入课堂", {{"entry_url", "{{base}}/m/live/classroom"}, {"entry_class", "0"}}),
                button(8, "回放", {{"entry_url", ""}})},
               "<b>今晚</b> 19:00 开课"),
        course("S-P3", "几何专项", "1", 1, "一对一", 10, 10, json::array({button(3, "去评价")}), "课程已学完，快去评价吧"),
        course("S-P4", "英语口语试听", "4", 0, "试听课", 0, 0, json::array(), ""),
        course("S-P5", "初中化学在线课", "2", 0, "班课", 12, 10,
               {button(1, "进入课堂", {{"entry_url", "{{base}}/m/live/classroom"}}),
                button(5, "学习资料", {{"entry_url", "{{base}}/m/learn"}}), button(7, "已结课")},
               "已完成全部课程"),
        course("S-P6", "高一数学提高", "1", 2, "一对一", 20, 20,
               json::array({button(6, "学习报告", {{"entry_url", "{{base}}/m/learn"}})}), "课程已结束"),
        course("S-P7", "语文阅读", "1", 3, "一对一", 2, 10, json::array({button(4, "联系老师")}), "申诉处理中"),
    });
}

}  // namespace

struct ScheduleRoutes::State {
    mutable std::mutex mutex;
    // An entry counts as seeded once it exists, even with an empty list.
    std::map<std::string, std::vector<json>> byUser;  // by owner
    std::map<std::string, long long> present;         // the owner's "now", local seconds
    Links links;
    long booked = 0;

    // Without a link the token itself is the key. The linked function runs with the mutex held, so
    // it must not call back into ScheduleRoutes. Lists are filed under the key valid at the time,
    // so linking belongs before the first request.
    std::string ownerOf(const std::string& token) const { return links.ownerOf ? links.ownerOf(token) : token; }
    // Seeded on the first timetable request around the middle week of its window.
    std::vector<json>& lessonsOf(const std::string& token, std::optional<long long> windowStart = std::nullopt) {
        const std::string owner = ownerOf(token);
        auto found = byUser.find(owner);
        if (found != byUser.end()) return found->second;
        auto& list = byUser[owner];
        // Without a window the new list stays empty and no "now" is set. As the entry then exists,
        // later calls return it as it stands.
        if (windowStart) {
            // The window is taken to start on the Sunday one week before the sample week, so a
            // window from the 2nd puts the samples around the 9th.
            const long long sunday = *windowStart + 7 * 86400;
            list = sampleLessons(sunday);
            present[owner] = sunday + 86400 + 10 * 3600;  // Monday 10:00 of that week
        }
        return list;
    }
    // A request that may come before any timetable: the sample week is the current one.
    std::vector<json>& seededLessonsOf(const std::string& token) {
        if (byUser.count(ownerOf(token))) return lessonsOf(token);
        // Shifted by the offset first, so that the remainder below cuts at midnight in UTC+8 and
        // not at midnight UTC.
        const long long today = static_cast<long long>(std::time(nullptr)) + kDeviceOffset;
        const long long midnight = today - today % 86400;
        // Goes back to the Sunday before last week's end, since lessonsOf adds seven days again.
        // On a Wednesday, weekday 3, the window starts ten days ago and the sample Sunday is three
        // days ago.
        return lessonsOf(token, midnight - (weekdayOf(midnight) + 7) * 86400);
    }
    json* find(const std::string& token, const std::string& serial) {
        // The pointer returned leads into the owner's vector. It holds only under the mutex and
        // until a lesson is inserted or the list is replaced.
        for (auto& lesson : lessonsOf(token))
            if (lesson.value("serial_number", "") == serial) return &lesson;
        return nullptr;
    }
    long long now(const std::string& token) const {
        auto found = present.find(ownerOf(token));
        // The stored value is local wall-clock time, so the offset comes off to give epoch seconds
        // like those of std::time. An owner without a seeded week gets the real clock.
        if (found != present.end()) return found->second - kDeviceOffset;
        return static_cast<long long>(std::time(nullptr));
    }
};

ScheduleRoutes::ScheduleRoutes(SandboxServer& server) : state_(std::make_shared<State>()) {
    auto state = state_;
    server.route("POST", "/lesson/studentSchedule", [state](const SandboxRequest& r) {
        std::lock_guard lock(state->mutex);
        const auto start = localSeconds(r.field("start_time")), end = localSeconds(r.field("end_time"));
        if (!start || !end || *end < *start) return scheduleAnswer(0, json::object(), "日期不正确", r);
        const std::string token = r.field("auth_token");
        // Only an owner's first window places the sample week; later windows just filter the list
        // that is there.
        const auto& lessons = state->lessonsOf(token, *start);
        std::map<std::string, json> days;
        for (const auto& lesson : lessons) {
            const auto at = localSeconds(lesson.value("start_time", ""));
            // The end date counts in full, hence the extra day: with start and end on the same
            // date the window covers 24 hours.
            if (!at || *at < *start || *at >= *end + 86400) continue;
            const std::string date = localText(*at, "%Y-%m-%d");
            // A date seen for the first time yields a null value, which is then given all three
            // parts, so unused ones go out as empty arrays. The map also puts the days in order,
            // as yyyy-MM-dd text sorts by date.
            auto& day = days[date];
            if (day.is_null())
                day = {{"date", date}, {"morning", json::array()}, {"afternoon", json::array()}, {"night", json::array()}};
            day[dayPart(*at)].push_back(lesson);
        }
        json list = json::array();
        for (auto& [date, day] : days) list.push_back(day);
        return scheduleAnswer(
            1,
            {{"schedule_list", list}, {"sys_time", state->now(token)}, {"has_teacher", true}, {"has_lesson", !lessons.empty()}},
            "", r);
    });
    server.route("POST", "/lesson/getDetail", [state](const SandboxRequest& r) {
        std::lock_guard lock(state->mutex);
        const std::string token = r.field("auth_token");
        // Has to run before find, which does not seed a new owner by itself and would have nothing
        // to search.
        state->seededLessonsOf(token);
        auto* lesson = state->find(token, r.field("number"));
        if (!lesson) return scheduleAnswer(0, json::object(), "约课不存在", r);
        return scheduleAnswer(1, {{"content", *lesson}, {"sys_time", state->now(token)}}, "", r);
    });
    // Each action moves the status from the states that allow it.
    struct Move {
        const char* path;
        const char* key;
        std::vector<std::string> from;
        const char* to;
        const char* done;
        const char* refused;
        bool withReason;
        std::vector<long> reasons;
    };
    const std::vector<Move> moves = {
        {"/lesson/setStudentConfirmReserve", "lesson_id", {"101"}, "20", "已确认约课", "该约课当前不能确认", false, {}},
        {"/lesson/setPayLesson", "serial_number", {"40"}, "50", "已确认上课", "该课程当前不能确认", false, {}},
        {"/lesson/setStudentCancelLesson",
         "lesson_id",
         {"10", "101", "20"},
         "80",
         "已取消约课",
         "该约课当前不能取消",
         true,
         {1, 2, 3, 100}},
        {"/lesson/studentAppeal",
         "serial_number",
         {"30", "40", "50", "81"},
         "90",
         "申诉已提交",
         "该课程当前不能申诉",
         true,
         {1, 2, 3, 4, 100}},
    };
    for (const auto& move : moves) {
        // The lambda copies the move, because the table is local to the constructor and the
        // handler runs after it has returned.
        server.route("POST", move.path, [state, move](const SandboxRequest& r) {
            std::lock_guard lock(state->mutex);
            auto* lesson = state->find(r.field("auth_token"), r.field(move.key));
            if (!lesson) return scheduleAnswer(0, json::object(), "约课不存在", r);
            // A missing or unreadable reason becomes -1, which is in none of the lists and is
            // therefore refused.
            if (move.withReason &&
                std::find(move.reasons.begin(), move.reasons.end(), number(r.field("reason"), -1)) == move.reasons.end())
                return scheduleAnswer(0, json::object(), "请选择原因", r);
            const std::string status = lesson->value("status", "");
            if (std::find(move.from.begin(), move.from.end(), status) == move.from.end())
                return scheduleAnswer(0, json::object(), move.refused, r);
            // The sample L2612007 has status "40" and use_plat_ensure "1", so paying it gives
            // "50"; with "0" the same step would give "60", from which studentAppeal does not
            // start.
            std::string to = move.to;
            // Paying a lesson without the platform's guarantee leaves no appeal.
            if (std::string(move.path) == "/lesson/setPayLesson" && lesson->value("use_plat_ensure", "0") == "0") to = "60";
            (*lesson)["status"] = to;
            if (move.withReason) (*lesson)["reason_text"] = r.field("reason_text");
            json result{{"order_lesson", {{"status", to}}}};
            if (move.withReason) result["badge"] = 1;
            return scheduleAnswer(1, result, move.done, r);
        });
    }
    server.route("POST", "/lesson/updateReserveTime", [state](const SandboxRequest& r) {
        std::unique_lock lock(state->mutex);
        const std::string token = r.field("auth_token");
        auto* lesson = state->find(token, r.field("lesson_id"));
        if (!lesson) return scheduleAnswer(0, json::object(), "约课不存在", r);
        const auto start = localSeconds(r.field("start_time")), end = localSeconds(r.field("end_time"));
        if (!start || !end || *end <= *start) return scheduleAnswer(0, json::object(), "上课时间不正确", r);
        // A clash answers 2000 and changes nothing. The same request with force set to 1 skips
        // this check.
        if (r.field("force") != "1") {
            for (const auto& other : state->lessonsOf(token)) {
                // find and lessonsOf lead to the same vector, so comparing addresses is enough to
                // leave out the lesson being moved.
                if (&other == lesson) continue;
                const auto a = localSeconds(other.value("start_time", "")), b = localSeconds(other.value("end_time", ""));
                // Touching ends do not clash: next to a lesson from 9:00 to 11:00, a new start at
                // 11:00 passes and one at 10:30 is caught.
                if (a && b && *a < *end && *start < *b)
                    return scheduleAnswer(2000, json::object(), "该时间段您已有其他课程，确定修改吗？", r);
            }
        }
        (*lesson)["start_time"] = localText(*start);
        (*lesson)["end_time"] = localText(*end);
        (*lesson)["status"] = "10";
        // Everything the callback needs is copied while the lock is held, since another request
        // may change the list as soon as it is released. The lesson pointer must not be used after
        // that.
        const std::string purchase = lesson->value("purchase_id", ""), serial = lesson->value("serial_number", "");
        auto moved = state->links.lessonMoved;
        // The order routes take their own lock: this one is let go first.
        lock.unlock();
        if (moved) moved(purchase, serial, localText(*start), localText(*end));
        return scheduleAnswer(1, json::object(), "修改成功，等待老师确认", r);
    });
    server.route("POST", "/order/studentCourse2", [](const SandboxRequest& r) {
        const long ctype = number(r.field("ctype"), 0), group = number(r.field("group"), 0);
        const long page = std::max(1L, number(r.field("next_cursor"), 1));
        json matching = json::array();
        bool toEvaluate = false;
        for (const auto& course : sampleCourses()) {
            // Noted before the filters, as the banner is shown in group 0 but depends on courses
            // in group 1.
            if (course["group"] == 1) toEvaluate = true;
            if (course["group"] != group) continue;
            // A ctype of 0, also the value for an empty field, lets every type through. Group 0
            // with ctype 2 leaves S-P2 and S-P5.
            if (ctype != 0 && number(course["course_type"].get<std::string>(), 0) != ctype) continue;
            matching.push_back(course);
        }
        json listed = json::array();
        // Pages count from 1, so page 1 starts at index 0. A page past the end gives an empty
        // list.
        for (long i = (page - 1) * kCoursePageSize; i < static_cast<long>(matching.size()) && i < page * kCoursePageSize; ++i)
            listed.push_back(matching[static_cast<size_t>(i)]);
        json result{{"course_list", listed},
                    {"next_cursor", page + 1},
                    {"has_more", static_cast<long>(matching.size()) > page * kCoursePageSize},
                    {"top_banner", {{"has_comment", toEvaluate && group == 0}, {"text", "你有课程待评价，去评价 >"}}}};
        return scheduleAnswer(1, result, "", r);
    });
}

std::vector<json> ScheduleRoutes::lessons(const std::string& token) const {
    std::lock_guard lock(state_->mutex);
    // Hands out a copy. No window is passed, so this call does not place a sample week.
    return state_->lessonsOf(token);
}

void ScheduleRoutes::setLessons(const std::string& token, std::vector<json> lessons) {
    std::lock_guard lock(state_->mutex);
    // Replaces the whole list and, by creating the entry, keeps the samples from being placed
    // later. The owner's "now" is left alone, so without an earlier seeding it is the real clock.
    state_->byUser[state_->ownerOf(token)] = std::move(lessons);
}

void ScheduleRoutes::link(Links links) {
    std::lock_guard lock(state_->mutex);
    state_->links = std::move(links);
}

std::string ScheduleRoutes::book(const std::string& token, const json& order, const json& lesson) {
    std::lock_guard lock(state_->mutex);
    // Seeds first, so that a booking made before any timetable request joins the sample week
    // instead of standing alone in the list.
    auto& lessons = state_->seededLessonsOf(token);
    const auto start = localSeconds(lesson.value("start_time", "")), end = localSeconds(lesson.value("end_time", ""));
    // An empty string tells the caller that nothing was booked; the serial counter has not moved
    // yet.
    if (!start || !end) return "";
    std::ostringstream hours;
    // Prints the shortest form, in keeping with the samples: two hours give "2" and ninety minutes
    // "1.5".
    hours << static_cast<double>(*end - *start) / 3600;
    // One counter serves all owners, starting at L2613001, apart from the sample serials, which
    // repeat from owner to owner.
    const std::string serial = "L" + std::to_string(2613000 + ++state_->booked);
    json booked{{"serial_number", serial},
                {"status", "10"},
                {"is_class", false},
                {"start_time", localText(*start)},
                {"end_time", localText(*end)},
                {"course_name", order.value("course_name", "")},
                {"lesson_way_name", "学生上门"},
                {"is_mobile_live", "1"},
                {"use_plat_ensure", "0"},
                {"user", order.value("user", json::object())},
                {"purchase_id", order.value("purchase_id", "")},
                {"max_hours", hours.str()},
                {"update_reserve_times", "0"},
                {"disabled", "0"},
                {"button", {{"is_appeal", false}}},
                {"live_status", "0"},
                {"course_type", order.value("course_type", "1")}};
    // In time order, as the timetable lists them.
    auto at = std::find_if(lessons.begin(), lessons.end(),
                           [&](const json& other) { return other.value("start_time", "") > booked.value("start_time", ""); });
    // The times share one fixed-width format, so comparing them as text compares them in time. A
    // lesson with an equal start goes after those already there. The insert may move the whole
    // vector, which ends any pointer from find.
    lessons.insert(at, std::move(booked));
    return serial;
}
