/*
 * Registers handlers that all work on one in-memory State, shared through a pointer copied into
 * each of them. The JSON handlers answer through qaAnswer, while the two page handlers build HTML
 * and send it through qaPage. A question goes to the front of one list, which the list handler
 * pages through and the detail page searches by number. A reply goes into a separate list, tied to
 * its question by number alone, and the answer page picks it out again by question and teacher.
 * Each handler takes State's mutex before it touches the state and holds it until its reply is
 * built.
 */
#include "sandbox/api/learning/QaRoutes.h"

#include <mutex>

#include <nlohmann/json.hpp>

namespace {
using nlohmann::json;

constexpr size_t kQaPageSize = 5;
constexpr const char* kQaTeacher = "880001";

// Values are kept as the strings that go out in the list. The two members with defaults come last,
// so a sample row may stop after time.
struct QaQuestion {
    std::string number, subjectId, subjectName, content, picId, integral, status, time;
    bool read = false;
    std::string answerUsers = "0";
};

// Code 1 marks success and 0 a refusal. The refusals below send an empty object as the result and
// put the reason in the message.
SandboxReply qaAnswer(int code, json result, const std::string& message = "") {
    return SandboxReply::json(json{{"code", code}, {"result", std::move(result)}, {"message", message}}.dump());
}

const json& qaSubjectTree() {
    // Built on the first call and constant from then on, which lets askQuestion look up a subject
    // before it takes State's mutex.
    static const json tree = json::array({
        {{"id", 1},
         {"name", "数学"},
         {"pid", "0"},
         {"childs", json::array({{{"id", 101}, {"name", "初中数学"}, {"dname", "初中数学"}, {"pid", "1"}},
                                 {{"id", 102}, {"name", "高中数学"}, {"dname", "高中数学"}, {"pid", "1"}},
                                 {{"id", 103}, {"name", "小学奥数"}, {"dname", "小学奥数"}, {"pid", "1"}}})}},
        {{"id", 2},
         {"name", "英语"},
         {"pid", "0"},
         {"childs", json::array({{{"id", 201}, {"name", "初中英语"}, {"dname", "初中英语"}, {"pid", "2"}},
                                 {{"id", 202}, {"name", "高中英语"}, {"dname", "高中英语"}, {"pid", "2"}}})}},
        {{"id", 3},
         {"name", "物理"},
         {"pid", "0"},
         {"childs", json::array({{{"id", 301}, {"name", "初中物理"}, {"dname", "初中物理"}, {"pid", "3"}},
                                 {{"id", 302}, {"name", "高中物理"}, {"dname", "高中物理"}, {"pid", "3"}}})}},
        {{"id", 4},
         {"name", "化学"},
         {"pid", "0"},
         {"childs", json::array({{{"id", 401}, {"name", "高中化学"}, {"dname", "高中化学"}, {"pid", "4"}}})}},
        {{"id", 5}, {"name", "语文"}, {"pid", "0"}, {"childs", json::array()}},
    });
    return tree;
}

std::string qaSubjectName(const std::string& id) {
    // Only second-level ids count: "201" gives 初中英语, while the top-level "2" gives the empty
    // string that askQuestion turns into a refusal. 语文 has no children, so nothing under it can be
    // chosen.
    for (const auto& first : qaSubjectTree())
        for (const auto& child : first["childs"])
            if (std::to_string(child["id"].get<int>()) == id) return child["dname"].get<std::string>();
    return "";
}

std::string qaEscape(const std::string& s) {
    std::string out;
    // One pass replaces each character once, so the & of an entity just written is not escaped
    // again: a<b becomes a&lt;b. The bytes of multi-byte UTF-8 characters match no case and pass
    // through unchanged.
    for (char c : s) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

SandboxReply qaPage(const std::string& body) {
    SandboxReply out;
    out.contentType = "text/html; charset=utf-8";
    out.body = body;
    return out;
}
}  // namespace

struct QaRoutes::State {
    mutable std::mutex lock;
    long balance = kStartBalance;
    // Starts above the sample numbers 4003 to 4008 and only grows, so a question number is not
    // used twice.
    long nextNumber = 5001;
    std::vector<QaQuestion> questions;  // newest first
    std::vector<QaReply> replies;
    long nextFile = 1;

    State() {
        // One sample of every state, and two with photos.
        questions = {
            {"4008", "101", "初中数学", "二次函数 y = x² − 4x + 3 在区间 [0, 3] 上的最大值和最小值怎么求？", "", "50", "0",
             "10分钟前"},
            {"4007", "201", "初中英语", "现在完成时和一般过去时到底怎么区分？老师讲了好几遍还是分不清。", "qa/question-1.png",
             "100", "10", "1小时前", false, "2"},
            {"4006", "301", "初中物理", "为什么冬天摸铁栏杆比摸木头凉？它们温度不是一样的吗？", "", "0", "10", "昨天", true, "3"},
            {"4005", "102", "高中数学", "数列求和的错位相减法什么时候用？", "qa/question-2.png", "150", "20", "3天前", true, "1"},
            {"4004", "401", "高中化学", "氧化还原反应配平有没有简单的方法？", "", "50", "30", "5天前"},
            {"4003", "202", "高中英语", "定语从句里 which 和 that 可以随便换吗？", "", "0", "40", "一周前"},
        };
    }
};

std::shared_ptr<QaRoutes> QaRoutes::install(SandboxServer& server) {
    auto routes = std::make_shared<QaRoutes>();
    routes->state_ = std::make_shared<State>();
    // The handlers capture this pointer and not the QaRoutes object, so the state lives on for as
    // long as either of them holds it.
    auto state = routes->state_;

    server.route("POST", "/wenda/allSubject", [state](const SandboxRequest&) {
        std::lock_guard guard(state->lock);
        bool unread = false;
        // Only status "10" counts here. Among the samples 4007 is unread and 4006 already read, so
        // the flag starts out true.
        for (const auto& q : state->questions) unread = unread || (q.status == "10" && !q.read);
        return qaAnswer(1, {{"wenda_subject_list", qaSubjectTree()},
                            {"additional", {{"integral", state->balance}}},
                            {"read_status", unread},
                            {"totalcount", "12806"},
                            {"replytime", "5"}});
    });
    server.route("POST", "/wenda/askQuestion", [state](const SandboxRequest& r) {
        std::string subject = r.field("subject_id"), content = r.field("content"), pic = r.field("pic");
        // atol gives 0 for an empty or non-numeric field, which then counts as a question without
        // a reward.
        long integral = std::atol(r.field("integral").c_str());
        std::string name = qaSubjectName(subject);
        if (name.empty()) return qaAnswer(0, json::object(), "请选择科目");
        if (content.empty() && pic.empty()) return qaAnswer(0, json::object(), "请填写问题描述");
        if (integral != 0 && integral != 50 && integral != 100 && integral != 150)
            return qaAnswer(0, json::object(), "悬赏学分不正确");
        std::lock_guard guard(state->lock);
        // Check and deduction happen under the same lock, so two requests cannot spend the same
        // credits. From the starting 149 a reward of 150 is refused; one of 100 leaves 49, after
        // which even 50 is too much.
        if (integral > state->balance) return qaAnswer(0, json::object(), "抱歉，学分不足");
        state->balance -= integral;
        // Whatever picture the client names, the question stores the fixed sample path.
        QaQuestion q{std::to_string(state->nextNumber++),
                     subject,
                     name,
                     content,
                     pic.empty() ? "" : "qa/question-1.png",
                     std::to_string(integral),
                     "0",
                     "刚刚"};
        // Inserting at the front keeps the newest-first order that paging relies on. It also
        // shifts every element, so no pointer to a question may be kept once the lock is released.
        state->questions.insert(state->questions.begin(), q);
        std::string info = integral > 0 ? "悬赏学分已冻结，老师解答后发放" : "提问成功，老师很快会来解答";
        return qaAnswer(1, {{"number", q.number}, {"ask_question_data", {{"integral", integral}, {"info", info}}}}, "提问成功");
    });
    server.route("POST", "/wenda/studentQuestionList", [state](const SandboxRequest& r) {
        // The cursor is a page number counted from 1; empty, non-numeric or negative input becomes
        // 1.
        long cursor = std::max(1L, std::atol(r.field("next_cursor").c_str()));
        std::string host = "http://" + r.header("Host");
        std::lock_guard guard(state->lock);
        json list = json::array();
        // With the six samples, cursor 1 starts at 0 and lists items 0 to 4 with has_more 1;
        // cursor 2 starts at 5 and lists the last one with has_more 0. A cursor past the end gives
        // an empty list.
        size_t from = size_t(cursor - 1) * kQaPageSize;
        for (size_t i = from; i < state->questions.size() && i < from + kQaPageSize; ++i) {
            const auto& q = state->questions[i];
            json item{{"number", q.number},
                      {"integral", q.integral},
                      {"content", q.content},
                      {"subject_id", q.subjectId},
                      {"subject_name", q.subjectName},
                      {"display_time", q.time},
                      {"answer_users", q.answerUsers},
                      {"status", q.status},
                      {"read_status", q.read},
                      {"detail_url", host + "/wenda/questionDetail?number=" + q.number}};
            if (!q.picId.empty()) {
                item["pic"] = q.picId;
                item["pic_url"] = host + "/pictures/" + q.picId;
            }
            list.push_back(item);
        }
        bool more = from + kQaPageSize < state->questions.size();
        return qaAnswer(1, {{"question_list", list}, {"next_cursor", cursor + 1}, {"has_more", more ? 1 : 0}});
    });
    server.route("POST", "/wenda/answer", [state](const SandboxRequest& r) {
        // Filled by position, so the order must follow the members of QaReply.
        QaReply reply{r.field("question_number"), r.field("teacher_number"), r.field("content"), r.field("pic"),
                      r.field("audio"),           r.field("audio_length")};
        if (reply.content.empty() && reply.pic.empty() && reply.audio.empty())
            return qaAnswer(0, json::object(), "回复内容不能为空");
        std::lock_guard guard(state->lock);
        bool known = false;
        for (const auto& q : state->questions) known = known || q.number == reply.questionNumber;
        if (!known) return qaAnswer(0, json::object(), "问题不存在");
        // The detail page links to the answer page with this same number, so every reply stored
        // here can be found through that link.
        if (reply.teacherNumber != kQaTeacher) return qaAnswer(0, json::object(), "老师不存在");
        state->replies.push_back(reply);
        return qaAnswer(1, json::object(), "回复成功");
    });
    server.route("POST", "/sandbox/qa/clear", [state](const SandboxRequest&) {
        std::lock_guard guard(state->lock);
        // Replies and balance stay. Since nextNumber is not reset either, a question asked later
        // cannot pick up an old reply.
        state->questions.clear();
        return qaAnswer(1, json::object());
    });
    server.route("GET", "/wenda/questionDetail", [state](const SandboxRequest& r) {
        std::string number = r.field("number");
        std::lock_guard guard(state->lock);
        // Points into the vector, so it is good only while the guard is held. An unknown number
        // still gets a page, with 问题不存在 as its title and an empty subtitle.
        const QaQuestion* found = nullptr;
        for (const auto& q : state->questions)
            if (q.number == number) found = &q;
        std::string title = found ? found->content : "问题不存在";
        std::string answer = "/wenda/questionAnswer?number=" + number + "&teacher_id=" + kQaTeacher;
        // This JSON ends up in a single-quoted attribute, so its quotes have to go through
        // qaEscape; the browser turns the entities back before a script reads data-payload.
        json payload{{"url", answer}, {"teacher_id", kQaTeacher}, {"question_id", number}};
        std::string html =
            "<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
            "content=\"width=device-width\"><title>问题详情</title><link rel=\"stylesheet\" href=\"/pages/style.css\"></head>"
            "<body><header><h1>" +
            qaEscape(title) + "</h1><div class=\"sub\">" +
            qaEscape(found ? found->subjectName + " · 悬赏 " + found->integral + " 学分" : "") +
            "</div></header><section><b>王老师：</b>这道题先画出函数图像，再看区间端点和对称轴。</section>"
            "<div class=\"buttons\"><button data-type=\"toAnswerDetailWindow\" data-payload='" +
            qaEscape(payload.dump()) +
            "'>查看回答</button><button data-type=\"toAnswerPage\">我也要提问</button></div><div id=\"log\"></div>"
            "<script src=\"/pages/kit.js\"></script></body></html>";
        return qaPage(html);
    });
    server.route("GET", "/wenda/questionAnswer", [state](const SandboxRequest& r) {
        std::string number = r.field("number"), teacher = r.field("teacher_id");
        std::lock_guard guard(state->lock);
        std::string thread;
        for (const auto& reply : state->replies) {
            if (reply.questionNumber != number || reply.teacherNumber != teacher) continue;
            // Each reply shows one thing: text wins over a picture, and a picture over audio. The
            // last branch can count on audio, because the answer handler refuses a reply in which
            // all three are empty.
            std::string what = !reply.content.empty() ? qaEscape(reply.content)
                               : !reply.pic.empty()   ? "[图片]"
                                                      : "[语音 " + qaEscape(reply.audioLength) + "\"]";
            thread += "<section><b>我：</b>" + what + "</section>";
        }
        std::string html =
            "<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
            "content=\"width=device-width\"><title>回答详情</title><link rel=\"stylesheet\" href=\"/pages/style.css\"></head>"
            "<body><header><h1>王老师的回答</h1><div class=\"sub\">问题 " +
            qaEscape(number) +
            "</div></header><section><b>王老师：</b>先配方 y = (x − 2)² − 1，对称轴在区间内，最小值 −1，最大值 3。</section>" +
            thread + "<div id=\"log\"></div><script src=\"/pages/kit.js\"></script></body></html>";
        return qaPage(html);
    });
    return routes;
}

std::vector<QaReply> QaRoutes::replies() const {
    std::lock_guard guard(state_->lock);
    // Returns a copy made under the lock, so later replies do not change the caller's list.
    return state_->replies;
}

long QaRoutes::balance() const {
    std::lock_guard guard(state_->lock);
    return state_->balance;
}
