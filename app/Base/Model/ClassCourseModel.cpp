#include "app/Base/Model/ClassCourseModel.h"

#include <cctype>
#include <cstdlib>

#include "platform/foundation/coding/Json.h"

namespace {
// The integer value of a text as the server's numbers are read: leading blanks, an optional
// sign and the digits that follow; 0 when there are none.
long integerValue(const std::optional<std::string>& text) {
    if (!text) return 0;
    return std::strtol(text->c_str(), nullptr, 10);
}
bool booleanValue(const std::optional<std::string>& text) {
    if (!text) return false;
    size_t i = 0;
    while (i < text->size() && std::isspace(static_cast<unsigned char>((*text)[i]))) ++i;
    if (i == text->size()) return false;
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>((*text)[i])));
    return c == 't' || c == 'y' || (c >= '1' && c <= '9');
}
}  // namespace

void ClassCourseModel::describe(ModelSchema<ClassCourseModel>& s) {
    using M = ClassCourseModel;
    for (auto [key, member] : {std::pair{"number", &M::number},
                               {"name", &M::name},
                               {"price", &M::price},
                               {"course_len_str", &M::course_len_str},
                               {"max_student", &M::max_student},
                               {"total_pay", &M::total_pay},
                               {"address", &M::address},
                               {"lesson_way", &M::lesson_way},
                               {"str_time", &M::str_time},
                               {"detail_url", &M::detail_url},
                               {"status", &M::status},
                               {"pay_course_url", &M::pay_course_url},
                               {"pay_course_url2", &M::pay_course_url2},
                               {"status_name", &M::status_name},
                               {"status_info", &M::status_info},
                               {"can_order", &M::can_order},
                               {"button_type", &M::button_type},
                               {"show_chaban_price", &M::show_chaban_price},
                               {"easemob_username", &M::easemob_username},
                               {"user_number", &M::user_number}})
        s.text(key, member, true);
    s.dictionary("market", &M::market, true);
}

long ClassCourseModel::promotionState() const {
    if (!market.is_object() || market.empty()) return 0;
    auto it = market.find("market_status");
    if (it == market.end()) return 0;
    long state = 0;
    if (it->is_number()) state = it->get<long>();
    else if (it->is_string()) state = integerValue(it->get<std::string>());
    return state >= 1 && state <= 3 ? state : 0;
}

bool ClassCourseModel::showsJoinLatePrice() const { return booleanValue(show_chaban_price); }

std::string ClassCourseModel::historyStateText() const {
    if (!status) return "";
    switch (integerValue(status)) {
        case 2: return "可报名";
        case 3: return "暂停招生";
        case 4: return "满班";
        case 5: return "进行中";
        case 6: return "已完成";
        default: return "";
    }
}

long ClassCourseModel::placesLeft() const { return integerValue(max_student) - integerValue(total_pay); }

long ClassCourseModel::applyAction() const { return integerValue(button_type); }
