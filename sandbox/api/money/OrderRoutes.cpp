#include "sandbox/api/money/OrderRoutes.h"

#include <cmath>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <map>
#include <mutex>

#include "sandbox/SandboxRouteRow.h"

struct OrderRoutes::State {
    mutable std::mutex mutex;
    bool withSamples = true;
    nlohmann::json samples = nlohmann::json::array();
    std::map<std::string, std::vector<nlohmann::json>> byUser;  // newest first
    std::vector<std::string> refunds;
    std::map<std::string, std::vector<nlohmann::json>> lessons;  // by purchase id, in time order
    std::map<std::string, bool> lightning;                       // by "token/teacher"
    long serial = 0;
    Links links;

    std::vector<nlohmann::json>& ordersOf(const std::string& token) {
        const std::string owner = links.ownerOf ? links.ownerOf(token) : token;
        auto found = byUser.find(owner);
        if (found != byUser.end()) return found->second;
        auto& orders = byUser[owner];
        if (withSamples)
            for (const auto& sample : samples) {
                auto order = withState(sample, nextId());
                // A sample's lessons are kept beside it: the lists do not carry them.
                if (order.contains("lessons")) {
                    lessons[order["purchase_id"]] = order["lessons"].get<std::vector<nlohmann::json>>();
                    order.erase("lessons");
                }
                orders.push_back(order);
            }
        return orders;
    }
    std::string nextId() { return "20261217" + std::to_string(100000 + ++serial); }
    nlohmann::json* find(const std::string& token, const std::string& purchase) {
        for (auto& order : ordersOf(token))
            if (order.value("purchase_id", "") == purchase) return &order;
        return nullptr;
    }

    // Status text and the row's one button follow the status.
    static void applyStatus(nlohmann::json& order, const std::string& status) {
        struct Row {
            const char* status;
            const char* name;
            const char* button;
        };
        static const Row rows[] = {
            {"wait_for_pay", "待支付", "pay"},    {"pay_success", "进行中", "reserve"}, {"wait_for_comment", "待评价", "comment"},
            {"normal_over", "已结束", "reorder"}, {"canceled", "已取消", "reorder"},    {"closed", "已关闭", "show_appeal"},
            {"pay_failed", "支付失败", "pay"},    {"appealing", "申诉中", "hide"},
        };
        order["status"] = status;
        for (const auto& row : rows) {
            if (status != row.status) continue;
            order["status_name"] = row.name;
            nlohmann::json button{{"type", row.button}, {"disabled", false}};
            if (status == "pay_success") button["disabled"] = order.value("available_hours", "0") == "0";
            if (status == "closed") button["appeal_result_text"] = order.value("appeal_result_text", "");
            order["button"] = button;
        }
    }
    // A payment's end: paid orders get their hours to book.
    static void settle(nlohmann::json& order, const std::string& result) {
        if (result == "pay_success") order["available_hours"] = order.value("hours", "0");
        applyStatus(order, result);
    }
    static nlohmann::json withState(nlohmann::json order, const std::string& id) {
        if (!order.contains("purchase_id")) order["purchase_id"] = id;
        const std::string purchase = order["purchase_id"];
        order["order_detail_url"] = "{{base}}/pages/order.html?purchase_id=" + purchase;
        applyStatus(order, order.value("status", "wait_for_pay"));
        return order;
    }
};

namespace {

SandboxReply orderAnswer(long code, const nlohmann::json& result, const std::string& message, const SandboxRequest& r) {
    nlohmann::json reply{{"code", code}, {"result", result}, {"message", message}};
    return SandboxReply::json(SandboxServer::withBase(reply.dump(), r));
}

// The statuses each list type shows; type 1 shows every order.
bool inList(long type, const std::string& status) {
    switch (type) {
        case 2: return status == "wait_for_pay";
        case 3: return status == "pay_success";
        case 4: return status == "wait_for_comment";
        default: return true;
    }
}

long orderNumber(const std::string& text, long fallback) {
    try {
        return text.empty() ? fallback : std::stol(text);
    } catch (...) {
        return fallback;
    }
}

// Seconds of a lesson time: "yyyy-MM-dd HH:mm:ss" or a number of seconds; none when neither.
std::optional<long long> seconds(const std::string& text) {
    if (text.empty()) return std::nullopt;
    if (text.find('-') == std::string::npos) {
        try {
            return std::stoll(text);
        } catch (...) {
            return std::nullopt;
        }
    }
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
    if (in.fail()) return std::nullopt;
    return static_cast<long long>(timegm(&tm));
}

std::string timeText(long long at) {
    const std::time_t t = static_cast<std::time_t>(at);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &tm);
    return buffer;
}

std::string hoursText(double hours) {
    std::ostringstream out;
    out << hours;
    return out.str();
}

}  // namespace

// The order routes, one handler a route; each locks the state for what it reads and writes.
struct OrderRoutes::Handlers {
    static SandboxReply studentOrderList3(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        const auto& orders = state.ordersOf(r.field("auth_token"));
        const long type = orderNumber(r.field("status"), 1);
        const long page = std::max(1L, orderNumber(r.field("next_cursor"), 1));
        nlohmann::json listed = nlohmann::json::array();
        std::map<std::string, long> counts;
        long matching = 0;
        for (const auto& order : orders) {
            const std::string status = order.value("status", "");
            ++counts[status];
            if (!inList(type, status)) continue;
            if (matching >= (page - 1) * kPageSize && matching < page * kPageSize) listed.push_back(order);
            ++matching;
        }
        const bool more = matching > page * kPageSize;
        nlohmann::json result{
            {"order_list", listed},
            {"has_more", more ? 1 : 0},
            {"next_cursor", page + 1},
            {"additional", {{"t2", counts["pay_success"]}, {"t3", counts["wait_for_pay"]}, {"t4", counts["wait_for_comment"]}}}};
        return orderAnswer(1, result, "", r);
    }

    // What the teacher's product page posts when the student buys.
    static SandboxReply create(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        const std::string hours = r.field("hours").empty() ? "1" : r.field("hours");
        const std::string price = r.field("price").empty() ? "150" : r.field("price");
        const std::string total = std::to_string(orderNumber(hours, 1) * orderNumber(price, 150));
        nlohmann::json order{{"status", "wait_for_pay"},
                             {"course_id", r.field("course_id")},
                             {"course_name", r.field("course_name").empty() ? "一对一辅导" : r.field("course_name")},
                             {"course_type", "1"},
                             {"course_type_name", "一对一"},
                             {"lesson_way", r.field("lesson_way")},
                             {"hours", hours},
                             {"use_hours", "0"},
                             {"available_hours", "0"},
                             {"price", price},
                             {"total_prices", total},
                             {"pay_money", total},
                             {"course_tips", "购买后可随时约课"},
                             {"user", {{"number", r.field("teacher_number")}, {"name", r.field("teacher_name")}}}};
        auto& orders = state.ordersOf(r.field("auth_token"));
        auto made = State::withState(order, state.nextId());
        orders.insert(orders.begin(), made);
        if (state.links.orderMade) state.links.orderMade(r.field("auth_token"), made);
        return orderAnswer(1, {{"purchase_id", made["purchase_id"]}}, "下单成功", r);
    }

    static SandboxReply confirm(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        auto* order = state.find(r.field("auth_token"), r.field("purchase_id"));
        const std::string result = r.field("result").empty() ? "pay_success" : r.field("result");
        if (!order || (result != "pay_success" && result != "pay_failed"))
            return orderAnswer(0, nlohmann::json::object(), "订单不存在", r);
        State::settle(*order, result);
        return orderAnswer(1, nlohmann::json::object(), "", r);
    }

    static SandboxReply studentCancelOrder(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        auto* order = state.find(r.field("auth_token"), r.field("purchase_id"));
        const std::string status = order ? order->value("status", "") : "";
        if (status != "wait_for_pay" && status != "pay_success")
            return orderAnswer(0, nlohmann::json::object(), "该订单当前不能取消", r);
        const bool paid = status == "pay_success";
        if (paid) {
            state.refunds.push_back(r.field("purchase_id"));
            (*order)["available_hours"] = "0";
        }
        (*order)["cancel_reason"] = r.field("reason");
        State::applyStatus(*order, "canceled");
        return orderAnswer(1, nlohmann::json::object(), paid ? "订单已取消，款项将退回" : "订单已取消", r);
    }

    static SandboxReply studentAppealOrder(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        auto* order = state.find(r.field("auth_token"), r.field("purchase_id"));
        if (!order || order->value("status", "") != "pay_success")
            return orderAnswer(0, nlohmann::json::object(), "该订单当前不能申诉", r);
        (*order)["appeal_reason"] = r.field("reason");
        (*order)["appeal_result_text"] = "经核实，老师已同意退还未上课时的费用，款项将退回至原支付渠道。";
        State::applyStatus(*order, "closed");
        return orderAnswer(1, nlohmann::json::object(), "申诉已提交", r);
    }

    static SandboxReply studentOrderDetail(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        const std::string purchase = r.field("purchase_id");
        auto* order = state.find(r.field("auth_token"), purchase);
        if (!order) return orderAnswer(0, nlohmann::json::object(), "订单不存在", r);
        const long page = std::max(1L, orderNumber(r.field("next_cursor"), 1));
        const auto& all = state.lessons[purchase];
        nlohmann::json listed = nlohmann::json::array();
        for (size_t i = static_cast<size_t>((page - 1) * kPageSize); i < all.size() && listed.size() < kPageSize; ++i)
            listed.push_back(all[i]);
        const bool more = static_cast<long>(all.size()) > page * kPageSize;
        nlohmann::json result{
            {"purchase_detail", *order}, {"lesson_list", listed}, {"has_more", more ? 1 : 0}, {"next_cursor", page + 1}};
        return orderAnswer(1, result, "", r);
    }

    // Booking lessons against a paid order's hours: each lesson (the first and its repeats, `interval`
    // days apart) takes its length from the hours left; a booking beyond them is refused whole.
    static SandboxReply setStudentReserveLesson(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        const std::string purchase = r.field("purchase_id");
        auto* order = state.find(r.field("auth_token"), purchase);
        if (!order || order->value("status", "") != "pay_success")
            return orderAnswer(0, nlohmann::json::object(), "该订单当前不能约课", r);
        const auto start = seconds(r.field("start_time")), end = seconds(r.field("end_time"));
        if (!start || !end || *end <= *start) return orderAnswer(0, nlohmann::json::object(), "上课时间不正确", r);
        const long lessons = 1 + std::max(0L, orderNumber(r.field("repeat_times"), 0));
        const long interval = std::max(1L, orderNumber(r.field("interval"), 7));
        const double each = static_cast<double>(*end - *start) / 3600;
        const double available = std::strtod(order->value("available_hours", "0").c_str(), nullptr);
        if (each * static_cast<double>(lessons) > available + 1e-9)
            return orderAnswer(0, nlohmann::json::object(), "剩余课时不足", r);
        auto& history = state.lessons[purchase];
        for (long i = 0; i < lessons; ++i) {
            const long long shift = static_cast<long long>(i) * interval * 86400;
            nlohmann::json lesson{{"serial_number", std::to_string(history.size() + 1)},
                                  {"start_time", timeText(*start + shift)},
                                  {"end_time", timeText(*end + shift)},
                                  {"length", std::to_string(std::llround(each * 60))},
                                  {"status", "wait_for_confirm"},
                                  {"status_name", "待确认"}};
            // The timetable shows the lesson under the number it gives it.
            if (state.links.lessonBooked)
                if (auto serial = state.links.lessonBooked(r.field("auth_token"), *order, lesson); !serial.empty())
                    lesson["serial_number"] = serial;
            history.push_back(std::move(lesson));
        }
        const double used = std::strtod(order->value("use_hours", "0").c_str(), nullptr) + each * static_cast<double>(lessons);
        (*order)["use_hours"] = hoursText(used);
        (*order)["available_hours"] = hoursText(available - each * static_cast<double>(lessons));
        State::applyStatus(*order, "pay_success");
        return orderAnswer(1, nlohmann::json::object(), "约课成功，等待老师确认", r);
    }

    // Lightning booking for a teacher: the sign is kept per user and teacher.
    static SandboxReply qreserveLesson(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        const std::string teacher = r.field("teacher_number");
        const std::string sign = r.field("qreserve_sign");
        if (teacher.empty() || (sign != "0" && sign != "1")) return orderAnswer(0, nlohmann::json::object(), "参数错误", r);
        state.lightning[r.field("auth_token") + "/" + teacher] = sign == "1";
        return orderAnswer(1, nlohmann::json::object(), sign == "1" ? "已开启闪电约课" : "已关闭闪电约课", r);
    }

    static SandboxReply qreserveNotice2(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        auto* order = state.find(r.field("auth_token"), r.field("purchase_id"));
        if (order && order->value("status", "") == "pay_success")
            return orderAnswer(1, nlohmann::json::object(), "已提醒老师为您排课", r);
        nlohmann::json dialog{{"title", "暂时无法排课"},
                              {"message", "该订单的课时已用完，可再次购买后请老师排课"},
                              {"confirm_text", "去购买"},
                              {"confirm_url", ""}};
        return orderAnswer(0, {{"dialog", dialog}}, "暂时无法排课", r);
    }

    using Handler = SandboxReply (*)(State& state, const SandboxRequest& r);
    static constexpr SandboxRouteRow<Handler> kRows[] = {
        {"POST", "/order/studentOrderList3", &studentOrderList3},
        {"POST", kCreatePath, &create},
        {"POST", kConfirmPath, &confirm},
        {"POST", "/order/studentCancelOrder", &studentCancelOrder},
        {"POST", "/order/studentAppealOrder", &studentAppealOrder},
        {"POST", "/order/studentOrderDetail", &studentOrderDetail},
        {"POST", "/lesson/setStudentReserveLesson", &setStudentReserveLesson},
        {"POST", "/lesson/qreserveLesson", &qreserveLesson},
        {"POST", "/lesson/qreserveNotice2", &qreserveNotice2},
    };
};

OrderRoutes::OrderRoutes(SandboxServer& server, bool withSamples) : state_(std::make_shared<State>()) {
    state_->withSamples = withSamples;
    // The sample orders are the body of the sample route in the routes file.
    std::ifstream file(QUORVEL_SANDBOX_ORDER_DATA);
    const auto routes = nlohmann::json::parse(file, nullptr, false);
    if (routes.is_array())
        for (const auto& route : routes)
            if (route.value("path", "") == "/sandbox/orders/sample" && route.contains("body"))
                state_->samples = route["body"].value("orders", nlohmann::json::array());

    auto state = state_;
    for (const auto& route : Handlers::kRows)
        server.route(route.method, route.path,
                     [state, handle = route.handle](const SandboxRequest& r) { return handle(*state, r); });
}

std::vector<nlohmann::json> OrderRoutes::orders(const std::string& token) const {
    std::lock_guard lock(state_->mutex);
    return state_->ordersOf(token);
}

std::string OrderRoutes::add(const std::string& token, nlohmann::json order) {
    std::lock_guard lock(state_->mutex);
    auto& orders = state_->ordersOf(token);
    auto made = State::withState(std::move(order), state_->nextId());
    orders.insert(orders.begin(), made);
    return made["purchase_id"];
}

std::vector<std::string> OrderRoutes::refunds() const {
    std::lock_guard lock(state_->mutex);
    return state_->refunds;
}

void OrderRoutes::addLesson(const std::string& purchase, nlohmann::json lesson) {
    std::lock_guard lock(state_->mutex);
    state_->lessons[purchase].push_back(std::move(lesson));
}

std::optional<long> OrderRoutes::settleVendorPay(const std::string& token, const std::string& purchase) {
    {
        std::lock_guard lock(state_->mutex);
        auto* order = state_->find(token, purchase);
        if (!order) return std::nullopt;
        const std::string settle = order->value("vendor_settle", "paid");
        if (order->value("status", "") == "wait_for_pay" && (settle == "paid" || settle == "failed"))
            State::settle(*order, settle == "paid" ? "pay_success" : "pay_failed");
    }
    return payStatus(token, purchase);
}

std::optional<long> OrderRoutes::settlePay(const std::string& token, const std::string& purchase, bool paid) {
    {
        std::lock_guard lock(state_->mutex);
        auto* order = state_->find(token, purchase);
        if (!order) return std::nullopt;
        if (order->value("status", "") == "wait_for_pay") State::settle(*order, paid ? "pay_success" : "pay_failed");
    }
    return payStatus(token, purchase);
}

std::optional<long> OrderRoutes::payStatus(const std::string& token, const std::string& purchase) const {
    std::lock_guard lock(state_->mutex);
    auto* order = state_->find(token, purchase);
    if (!order) return std::nullopt;
    const std::string status = order->value("status", "");
    if (status == "pay_failed") return 2;
    return status == "wait_for_pay" || status == "canceled" || status == "closed" ? 0 : 1;
}

std::optional<bool> OrderRoutes::lightning(const std::string& token, const std::string& teacher) const {
    std::lock_guard lock(state_->mutex);
    auto found = state_->lightning.find(token + "/" + teacher);
    if (found == state_->lightning.end()) return std::nullopt;
    return found->second;
}

void OrderRoutes::link(Links links) {
    std::lock_guard lock(state_->mutex);
    state_->links = std::move(links);
}

void OrderRoutes::addSample(nlohmann::json order) {
    std::lock_guard lock(state_->mutex);
    state_->samples.push_back(std::move(order));
}

bool OrderRoutes::moveLesson(const std::string& purchase, const std::string& serial, const std::string& start,
                             const std::string& end) {
    std::lock_guard lock(state_->mutex);
    for (auto& lesson : state_->lessons[purchase])
        if (lesson.value("serial_number", "") == serial) {
            lesson["start_time"] = start;
            lesson["end_time"] = end;
            return true;
        }
    return false;
}
