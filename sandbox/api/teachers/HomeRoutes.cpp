/*
 * Answers the home screen's article feed and the banners over a subject's categories, both from
 * constant tables. For the feed, the route turns the sent cursor into a page number and newsPage
 * scans the whole article table, picking the channel's entries for that page and working out
 * whether a further page exists. The category route filters its own banner table by subject.
 * Nothing changes between requests, so there is no lock; the server is used only to register the
 * routes and to build picture addresses.
 */
#include "sandbox/api/teachers/HomeRoutes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// number must start with one extra character, because newsPage drops the first one to form the
// article's link.
struct NewsArticle {
    const char* channel;
    // Counted from 1, and a channel's pages must follow without a gap, since newsPage announces
    // cursor + 1 whenever a higher page exists.
    int page;
    const char* number;
    const char* headline;
    std::vector<const char*> covers;  // picture names under /pictures/
    const char* subhead;
    // Kept as text because an entry may be shortened for display, such as "1.2万".
    const char* likes;
    const char* date;
};

// One row for each channel a banner shows in, so the same banner is repeated under several
// channels. Rows of a channel are sent in table order.
struct NewsBanner {
    const char* channel;
    const char* picture;
    const char* link;
    const char* name;
};

// Each channel's articles by page; a channel's last page is the highest page it lists.
const std::vector<NewsArticle>& newsArticles() {
    // Built on the first call and kept for the whole run, so the reference returned stays valid.
    // Within a page, articles are sent in the order written here.
    static const std::vector<NewsArticle> articles = {
        {"1", 1, "a0101", "开学第一课：如何给孩子定一个好的学习计划", {"course/math-cover.png"}, "学习方法", "412", "2026-03-05"},
        {"1", 1, "a0102", "小升初择校，家长最常问的十个问题", {}, "升学资讯", "233", "2026-03-05"},
        {"1",
         1,
         "a0103",
         "一张图看懂今年各区中考分数线变化",
         {"banner/exam-sprint.png", "banner/english-trial.png", "banner/spring-math.png"},
         "中考资讯",
         "1.2万",
         "2026-03-04"},
        {"1", 1, "a0104", "英语口语怎么练？外教给出的三条建议", {"course/english-cover.png"}, "学习方法", "98", "2026-03-04"},
        {"1", 1, "a0105", "孩子沉迷手机，不如和他一起做这几件事", {}, "亲子沟通", "76", "2026-03-03"},
        {"1", 2, "a0106", "物理实验题满分的答题模板", {"course/physics-cover.png"}, "学习方法", "54", "2026-03-02"},
        {"1", 2, "a0107", "寒假过后如何快速找回学习状态", {}, "学习方法", "31", "2026-03-01"},
        {"1", 2, "a0108", "钢琴、舞蹈、美术：兴趣班怎么选不踩坑", {"course/piano-cover.png"}, "艺术培训", "140", "2026-02-28"},
        {"1", 2, "a0109", "高考志愿填报前必须弄清的五个概念", {}, "高考资讯", "66", "2026-02-27"},
        {"5",
         1,
         "a1001",
         "中考数学压轴题解题思路：三步拆解动点问题",
         {"course/math-cover.png"},
         "学习头条 · 数学",
         "128",
         "2026-03-02"},
        {"5", 1, "a1002", "家长必读：孩子写作业拖拉怎么办", {}, "家庭教育", "56", "2026-03-01"},
        {"5",
         1,
         "a1003",
         "北京中考新政解读，这些变化考生要知道",
         {"banner/exam-sprint.png", "banner/spring-math.png", "banner/english-trial.png"},
         "升学资讯",
         "302",
         "2026-02-28"},
        {"5", 1, "a1004", "英语听力提分的五个习惯", {"course/english-cover.png"}, "学习方法", "97", "2026-02-27"},
        {"5", 1, "a1005", "钢琴考级前一个月该怎么练", {}, "艺术", "21", "2026-02-26"},
        {"3",
         1,
         "a0301",
         "新高考选科组合怎么定，看这一篇就够了",
         {"course/chemistry-cover.png"},
         "升学指导",
         "208",
         "2026-03-03"},
        {"3", 1, "a0302", "重点高中自主招生考什么", {}, "升学指导", "87", "2026-03-01"},
        {"3", 1, "a0303", "初升高衔接：暑假先补哪一科", {"course/physics-cover.png"}, "升学指导", "45", "2026-02-25"},
        {"7", 1, "a0701", "不吼不叫陪孩子写作业的四个办法", {}, "亲子沟通", "530", "2026-03-04"},
        {"7", 1, "a0702", "孩子考试紧张，家长能做什么", {"course/chinese-cover.png"}, "亲子沟通", "119", "2026-03-02"},
        {"7", 1, "a0703", "每天二十分钟亲子阅读，坚持一年的变化", {}, "亲子沟通", "64", "2026-02-24"},
        {"9", 1, "a0901", "高考数学最后一百天复习安排", {"course/math-cover.png"}, "高考资讯", "301", "2026-03-03"},
        {"9", 1, "a0902", "作文素材积累：今年值得关注的五个话题", {}, "高考资讯", "95", "2026-02-26"},
        {"11", 1, "a1101", "英国本科申请时间线一览", {"course/english-cover.png"}, "留学规划", "42", "2026-03-01"},
        {"11", 1, "a1102", "雅思和托福该考哪一个", {}, "留学规划", "38", "2026-02-22"},
        {"12", 1, "a1201", "美术联考前的最后冲刺", {}, "艺术培训", "27", "2026-02-27"},
        {"12", 1, "a1202", "学钢琴的孩子，乐理从几岁开始", {"course/piano-cover.png"}, "艺术培训", "33", "2026-02-20"},
    };
    return articles;
}

const std::vector<NewsBanner>& newsBanners() {
    static const std::vector<NewsBanner> banners = {
        {"1", "banner/spring-math.png", "http://m.quorvel.com/activity/spring-math", "春季数学提分"},
        {"1", "banner/english-trial.png", "http://m.quorvel.com/activity/english-trial", "外教英语免费试听"},
        {"5", "banner/exam-sprint.png", "http://mnews.quorvel.com/article/1003", "中考冲刺专题"},
        {"5", "banner/spring-math.png", "http://m.quorvel.com/activity/spring-math", "春季数学提分"},
        {"3", "banner/exam-sprint.png", "http://mnews.quorvel.com/article/0301", "新高考选科专题"},
    };
    return banners;
}

struct SubjectBanner {
    int subject;
    const char* picture;
    const char* link;
};

// The banner over each top subject's categories; a subject without one gets an empty list.
const std::vector<SubjectBanner>& subjectBanners() {
    static const std::vector<SubjectBanner> banners = {
        {1, "banner/spring-math.png", "http://m.quorvel.com/activity/spring-math"},
        {2, "banner/exam-sprint.png", "http://m.quorvel.com/activity/exam-sprint"},
        {3, "banner/gaokao-sprint.png", "http://m.quorvel.com/activity/gaokao-sprint"},
        {4, "banner/piano-teacher.png", "http://m.quorvel.com/activity/piano-teacher"},
        {5, "banner/english-trial.png", "http://m.quorvel.com/activity/english-trial"},
    };
    return banners;
}

// The envelope for both routes here, always with code 1: unknown channels and subjects are
// answered with empty lists, not with an error.
SandboxReply success(const json& result) {
    return SandboxReply::json(json{{"code", 1}, {"message", ""}, {"result", result}}.dump());
}

// cursor is the page wanted and must be at least 1, which the route sees to. A channel without
// articles, or a page past its last, gives an empty list with has_more false.
json newsPage(const SandboxServer& server, const std::string& channel, int cursor) {
    const std::string pictures = server.baseURL() + "/pictures/";
    json list = json::array();
    int lastPage = 0;
    for (const auto& a : newsArticles()) {
        if (channel != a.channel) continue;
        // Taken before the page filter below, so that articles of the other pages count too; after
        // it, lastPage could never exceed cursor and has_more would stay false.
        lastPage = std::max(lastPage, a.page);
        if (a.page != cursor) continue;
        // Made an array explicitly so that an article without pictures sends [] and not null.
        json covers = json::array();
        for (const char* c : a.covers) covers.push_back(pictures + c);
        // The link uses the number without its first character, so "a0101" leads to article/0101,
        // while article_number and qid ("nq-a0101") keep it whole.
        list.push_back({{"article_number", a.number},
                        {"headline", a.headline},
                        {"covers", covers},
                        {"subhead", a.subhead},
                        {"url", "http://mnews.quorvel.com/article/" + std::string(a.number).substr(1)},
                        {"like_times", a.likes},
                        {"create_at", a.date},
                        {"qid", std::string("nq-") + a.number},
                        {"search_form", "channel"}});
    }
    json result{{"article_list", list}};
    // Banners go out with the first page only, and the key is left out altogether for a channel
    // without any, such as "7".
    if (cursor == 1) {
        json banners = json::array();
        for (const auto& b : newsBanners())
            if (channel == b.channel) banners.push_back({{"imgUrl", pictures + b.picture}, {"webUrl", b.link}, {"name", b.name}});
        if (!banners.empty()) result["banner_list"] = banners;
    }
    // Channel "1" has two pages: cursor 1 gives has_more true and next_cursor 2, cursor 2 gives
    // false and 0. The route reads a sent 0 as page 1, so has_more, not the cursor, marks the end.
    const bool more = cursor < lastPage;
    result["has_more"] = more;
    result["next_cursor"] = more ? cursor + 1 : 0;
    return result;
}

}  // namespace

void installHomeRoutes(SandboxServer& server) {
    // The handlers keep this bare pointer, so the server must outlive its routes.
    SandboxServer* s = &server;
    server.route("POST", "/news/body", [s](const SandboxRequest& r) {
        // atoi gives 0 for a missing or non-numeric cursor; that and negative values are taken as
        // page 1 below.
        const int asked = std::atoi(r.field("next_cursor").c_str());
        return success(newsPage(*s, r.field("channel_id"), asked < 1 ? 1 : asked));
    });
    server.route("POST", "/search/getcategorybanner", [s](const SandboxRequest& r) {
        const int subject = std::atoi(r.field("subjectid").c_str());
        // Unlike the feed, banner_list is always sent here; a subject without a row, or an
        // unreadable id read as 0, gets an empty array.
        json banners = json::array();
        for (const auto& b : subjectBanners())
            if (b.subject == subject) banners.push_back({{"thumb", s->baseURL() + "/pictures/" + b.picture}, {"url", b.link}});
        return success(json{{"banner_list", banners}});
    });
}
