// A teacher search reply of 20 teachers with their courses and tags, from the reply's text to
// the teacher models (the client's JSON reader, then field-table building), and from the text to
// the laid-out result list: each teacher's card header and its course rows filled and laid out at
// the screen's width with the real text measurer, the cards' icon strips built: microseconds per
// reply. The layout run's reply carries no picture addresses, so it measures parsing and layout,
// not downloads. No peer figure.
// Usage: bench_search [layout rounds]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/common/Report.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/coding/JsonReader.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/uikit/UIScreen.h"
#include "search/results/SearchResultModels.h"
#include "search/cards/SearchTeacherBContentCell.h"
#include "search/cards/SearchTeacherHeadView.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTeachers = 20;

std::string sampleReply(bool pictures) {
    const std::string avatar = pictures ? "http://img.quorvel.com/avatar/teacher-01.png" : "";
    const Json icons = pictures ? Json::array({"http://img.quorvel.com/icon/medal.png"}) : Json::array({"", ""});
    Json list = Json::array();
    for (int i = 0; i < kTeachers; ++i) {
        Json courses = Json::array();
        for (int k = 0; k < 3; ++k)
            courses.push_back({{"number", "c" + std::to_string(i * 10 + k)},
                               {"name", "初中数学一对一辅导"},
                               {"course_type", k % 2 + 1},
                               {"min_price", 150 + k},
                               {"approach_str", "老师上门"},
                               {"sales", 12},
                               {"detail_url", "quorvel://course_detail?number=c1"}});
        list.push_back(
            {{"number", std::to_string(3000 + i)},
             {"name", "王老师"},
             {"avatar", avatar},
             {"detail_url", "quorvel://teacher_detail?number=3000"},
             {"qid", "qid-数学"},
             {"is_local", "1"},
             {"lat", 39.98 + i * 0.001},
             {"lng", 116.31},
             {"artificial_rank", "0"},
             {"courses", courses},
             {"has_more", "1"},
             {"short_introduce", "8年教龄，擅长中考数学提分"},
             {"organization_name", "学而优教育"},
             {"display_area", "海淀区"},
             {"distance", "1.2km"},
             {"score", "4.9"},
             {"comment_count", "86"},
             {"tag", Json::array({{{"name", "名校毕业"}, {"highlight", true}}, {{"name", "教师认证"}, {"highlight", false}}})},
             {"top_icon_list", icons},
             {"online_stat", "1"}});
    }
    return Json{{"code", 1}, {"message", ""}, {"result", {{"teacher_list", list}, {"has_more", 1}, {"next_cursor", 2}}}}.dump();
}

std::vector<Ref<SearchTeacherModel>> parse(const std::string& text) {
    Json reply = jsonParse(text);
    return SearchTeacherModel::initWithNSArrayDic(reply["result"]["teacher_list"]);
}

double microsecondsPerReply(const std::string& text, int rounds) {
    size_t built = 0;
    auto start = Clock::now();
    for (int r = 0; r < rounds; ++r) built += parse(text).size();
    double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (built != static_cast<size_t>(rounds) * kTeachers)
        std::printf("search: built %zu teachers, expected %d\n", built, rounds * kTeachers);
    return us / rounds;
}

// The views a list reuses as it scrolls: one header and one course row, filled for each teacher
// and course in turn, as a table's dequeued views are.
struct ListViews {
    Ref<SearchTeacherHeadView> header = make<SearchTeacherHeadView>(std::string(SearchTeacherHeadView::kReuseIdentifier));
    Ref<SearchTeacherBContentCell> row =
        make<SearchTeacherBContentCell>(UITableViewCellStyleDefault, std::string(SearchTeacherBContentCell::kReuseIdentifier));
};

double microsecondsPerLaidOutReply(const std::string& text, int rounds, ListViews& views, long& laidOut) {
    const CGFloat width = UIScreen::mainScreen()->bounds().size.width;
    auto loop = NSRunLoop::mainRunLoop();
    laidOut = 0;
    auto start = Clock::now();
    for (int r = 0; r < rounds; ++r) {
        for (auto& teacher : parse(text)) {
            views.header->setFrame(CGRect{0, 0, width, SearchTeacherHeadView::heightWithData(teacher)});
            views.header->setData(teacher);
            views.header->layoutIfNeeded();
            views.header->teacherBContentView()->layoutIfNeeded();
            ++laidOut;
            if (!teacher->courses.is_array()) continue;
            for (auto& course : teacher->courses) {
                views.row->setFrame(CGRect{0, 0, width, SearchTeacherBContentCell::heightWithData(course)});
                views.row->setDic(course);
                views.row->layoutIfNeeded();
                ++laidOut;
            }
        }
        // The cards build their icon strips on the next turn of the main queue.
        while (loop->pendingTaskCount() > 0) loop->runOnce(0);
    }
    double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    return us / rounds;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string text = sampleReply(true);
    const int rounds = 2000;
    microsecondsPerReply(text, 50);
    const double perReply = microsecondsPerReply(text, rounds);
    std::printf("search: %zu-byte reply of %d teachers x %d rounds; %.1f us per reply (parse + models)\n", text.size(), kTeachers,
                rounds, perReply);
    bench::row("Teacher search reply to models (20 teachers)", bench::figure(perReply, "us/reply", 1), "n/a", "n/a", "-");

    char home[] = "/tmp/bench-search-XXXXXX";
    if (!mkdtemp(home)) return 1;
    PlatformHome::setPath(home);
    PlatformClock::useManual(1772416800.0);
    NSThread::markMainThread();
    const std::string plain = sampleReply(false);
    const int layoutRounds = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 100;
    ListViews views;
    long laidOut = 0;
    microsecondsPerLaidOutReply(plain, 5, views, laidOut);
    const double perLaidOut = microsecondsPerLaidOutReply(plain, layoutRounds, views, laidOut);
    std::filesystem::remove_all(home);
    const long expected = static_cast<long>(layoutRounds) * kTeachers * 4;
    if (laidOut != expected) std::printf("search: laid out %ld views, expected %ld\n", laidOut, expected);
    std::printf("search: %d rounds of %d cards and %d course rows; %.1f us per reply (parse + models + layout)\n", layoutRounds,
                kTeachers, kTeachers * 3, perLaidOut);
    bench::row("Teacher search reply laid out as result cards (20 teachers, 60 course rows)",
               bench::figure(perLaidOut, "us/reply", 1), "n/a", "n/a", "-");
    return 0;
}
