// A teacher search reply of 20 teachers with their courses and tags, from the reply's text to
// the teacher models (parse + field-table building): microseconds per reply. No peer figure.
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/common/Report.h"
#include "platform/foundation/Json.h"
#include "search/SearchResultModels.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string sampleReply() {
    Json list = Json::array();
    for (int i = 0; i < 20; ++i) {
        Json courses = Json::array();
        for (int k = 0; k < 3; ++k)
            courses.push_back({{"number", "c" + std::to_string(i * 10 + k)}, {"name", "初中数学一对一辅导"},
                               {"course_type", k % 2 + 1}, {"min_price", 150 + k}, {"approach_str", "老师上门"},
                               {"sales", 12}, {"detail_url", "quorvel://course_detail?number=c1"}});
        list.push_back({{"number", std::to_string(3000 + i)}, {"name", "王老师"},
                        {"avatar", "http://img.quorvel.com/avatar/teacher-01.png"},
                        {"detail_url", "quorvel://teacher_detail?number=3000"}, {"qid", "qid-数学"}, {"is_local", "1"},
                        {"lat", 39.98 + i * 0.001}, {"lng", 116.31}, {"artificial_rank", "0"}, {"courses", courses},
                        {"has_more", "1"}, {"short_introduce", "8年教龄，擅长中考数学提分"},
                        {"organization_name", "学而优教育"}, {"display_area", "海淀区"}, {"distance", "1.2km"},
                        {"score", "4.9"}, {"comment_count", "86"},
                        {"tag", Json::array({{{"name", "名校毕业"}, {"highlight", true}}, {{"name", "教师认证"}, {"highlight", false}}})},
                        {"top_icon_list", Json::array({"http://img.quorvel.com/icon/medal.png"})}, {"online_stat", "1"}});
    }
    return Json{{"code", 1}, {"message", ""}, {"result", {{"teacher_list", list}, {"has_more", 1}, {"next_cursor", 2}}}}.dump();
}

double microsecondsPerReply(const std::string& text, int rounds) {
    size_t built = 0;
    auto start = Clock::now();
    for (int r = 0; r < rounds; ++r) {
        Json reply = Json::parse(text);
        built += SearchTeacherModel::initWithNSArrayDic(reply["result"]["teacher_list"]).size();
    }
    double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (built != static_cast<size_t>(rounds) * 20) std::printf("search: built %zu teachers, expected %d\n", built, rounds * 20);
    return us / rounds;
}

}  // namespace

int main() {
    const std::string text = sampleReply();
    const int rounds = 2000;
    microsecondsPerReply(text, 50);
    const double perReply = microsecondsPerReply(text, rounds);
    std::printf("search: %zu-byte reply of 20 teachers x %d rounds; %.1f us per reply (parse + models)\n", text.size(),
                rounds, perReply);
    bench::row("Teacher search reply to models (20 teachers)", bench::figure(perReply, "us/reply", 1), "n/a", "n/a", "-");
    return 0;
}
