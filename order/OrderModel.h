#pragma once
// An order of the student (lesson hours or a course bought from a teacher) as the order lists
// and the order detail reply carry it; every field optional. Also the per-tab order counts, the
// status texts and the numbering of the order lists.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"
#include "app/Base/Model/UserModel.h"

class OrderModel : public ServerModel<OrderModel> {
public:
    using Text = std::optional<std::string>;
    Text purchase_id, status, pay_money, create_time, course_id, course_name, hours, lesson_way, price, total_prices;
    Json real_student;
    Text lesson_way_name, status_name, use_hours, location, order_detail_url, available_hours, is_class;
    Ref<UserModel> user;
    Text course_type_name, course_tips;
    Json button;  // {"type", "disabled", "appeal_result_text"}; null when the row offers no action
    Text course_type, teacher_detail_url;

    // The action the row offers ("pay", "reserve", …); empty when none.
    std::string buttonType() const;
    bool buttonDisabled() const;
    // "0.0", "", a non-number or a value not above 0 count as no hours.
    bool hasHours() const;

    static void describe(ModelSchema<OrderModel>& s);
};

// The per-tab counts t1 全部, t2 进行中, t3 待支付, t4 待评价, each {"count": n}.
class OrderTabModel : public ServerModel<OrderTabModel> {
public:
    Json t1, t2, t3, t4;
    // The "count" of the tab at the position (0–3); 0 when absent or out of range.
    long countAt(long position) const;
    static void describe(ModelSchema<OrderTabModel>& s);
};

namespace OrderStatus {
// The shown text of an order status string (exact comparison); "未知" for anything else.
std::string textForStatus(const std::optional<std::string>& status);

struct ListTab {
    long position;
    const char* title;
    long listType;         // the order list request's `status`
    const char* countKey;  // in the list reply's "additional"; nullptr for 全部
};
// The four tabs of the orders screen, by position.
const ListTab (&listTabs())[4];
// The segment of a list type; none for an unknown type (the caller keeps its segment).
std::optional<long> positionForListType(long listType);
// The list type of a segment; 1 (全部) for a position out of range.
long listTypeForPosition(long position);
}  // namespace OrderStatus
