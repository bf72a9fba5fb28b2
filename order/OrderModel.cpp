#include "order/OrderModel.h"

#include <charconv>
#include <map>

#include "platform/foundation/coding/Json.h"

void OrderModel::describe(ModelSchema<OrderModel>& s) {
    s.text("purchase_id", &OrderModel::purchase_id, true)
        .text("status", &OrderModel::status, true)
        .text("pay_money", &OrderModel::pay_money, true)
        .text("create_time", &OrderModel::create_time, true)
        .text("course_id", &OrderModel::course_id, true)
        .text("course_name", &OrderModel::course_name, true)
        .text("hours", &OrderModel::hours, true)
        .text("lesson_way", &OrderModel::lesson_way, true)
        .text("price", &OrderModel::price, true)
        .text("total_prices", &OrderModel::total_prices, true)
        .dictionary("real_student", &OrderModel::real_student, true)
        .text("lesson_way_name", &OrderModel::lesson_way_name, true)
        .text("status_name", &OrderModel::status_name, true)
        .text("use_hours", &OrderModel::use_hours, true)
        .text("location", &OrderModel::location, true)
        .text("order_detail_url", &OrderModel::order_detail_url, true)
        .text("available_hours", &OrderModel::available_hours, true)
        .text("is_class", &OrderModel::is_class, true)
        .model("user", &OrderModel::user, true)
        .text("course_type_name", &OrderModel::course_type_name, true)
        .text("course_tips", &OrderModel::course_tips, true)
        .dictionary("button", &OrderModel::button, true)
        .text("course_type", &OrderModel::course_type, true)
        .text("teacher_detail_url", &OrderModel::teacher_detail_url, true);
}

std::string OrderModel::buttonType() const {
    if (!button.is_object()) return "";
    auto it = button.find("type");
    return it != button.end() && it->is_string() ? it->get<std::string>() : "";
}

bool OrderModel::buttonDisabled() const {
    if (!button.is_object()) return false;
    auto it = button.find("disabled");
    if (it == button.end()) return false;
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_number()) return it->get<double>() != 0;
    return false;
}

bool OrderModel::hasHours() const {
    if (!hours || hours->empty()) return false;
    double value = 0;
    const char* begin = hours->data();
    auto [end, error] = std::from_chars(begin, begin + hours->size(), value);
    return error == std::errc() && end == begin + hours->size() && value > 0;
}

void OrderTabModel::describe(ModelSchema<OrderTabModel>& s) {
    s.dictionary("t1", &OrderTabModel::t1, true)
        .dictionary("t2", &OrderTabModel::t2, true)
        .dictionary("t3", &OrderTabModel::t3, true)
        .dictionary("t4", &OrderTabModel::t4, true);
}

long OrderTabModel::countAt(long position) const {
    const Json* tabs[] = {&t1, &t2, &t3, &t4};
    if (position < 0 || position > 3) return 0;
    const Json& tab = *tabs[position];
    if (!tab.is_object()) return 0;
    auto it = tab.find("count");
    if (it == tab.end()) return 0;
    if (it->is_number()) return it->get<long>();
    if (it->is_string()) {
        long n = 0;
        const auto& text = it->get_ref<const std::string&>();
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        return error == std::errc() ? n : 0;
    }
    return 0;
}

namespace OrderStatus {

std::string textForStatus(const std::optional<std::string>& status) {
    static const std::map<std::string, std::string> texts = {
        {"wait_for_pay", "待支付"}, {"pay_success", "进行中"}, {"wait_for_comment", "待评价"},
        {"normal_over", "已结束"},  {"canceled", "已取消"},    {"closed", "已关闭"},
        {"pay_failed", "支付失败"}, {"appealing", "申诉中"},   {"appeal_over", "已处理"},
    };
    if (!status) return "未知";
    auto it = texts.find(*status);
    return it == texts.end() ? "未知" : it->second;
}

const ListTab (&listTabs())[4] {
    static const ListTab tabs[4] = {
        {0, "全部", 1, nullptr}, {1, "进行中", 3, "t2"}, {2, "待支付", 2, "t3"}, {3, "待评价", 4, "t4"}};
    return tabs;
}

std::optional<long> positionForListType(long listType) {
    for (const auto& tab : listTabs())
        if (tab.listType == listType) return tab.position;
    return std::nullopt;
}

long listTypeForPosition(long position) { return position >= 0 && position < 4 ? listTabs()[position].listType : 1; }

}  // namespace OrderStatus
