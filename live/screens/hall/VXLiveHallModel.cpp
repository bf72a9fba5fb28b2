/*
 * Registers each field of the course model with its schema under the member's name, adding a
 * snake_case name where the two spellings differ. A field added to the class needs an entry here
 * too.
 */
#include "live/screens/hall/VXLiveHallModel.h"

void VXLiveHallModel::describe(ModelSchema<VXLiveHallModel>& s) {
    using M = VXLiveHallModel;
    // The call must suit the member's type. Optional members can stay unset, while isLiving and
    // courseType start as false and 0, so absence can't be told from those values.
    s.text("scheduleBegin", &M::scheduleBegin, true, "schedule_begin")
        .text("scheduleEnd", &M::scheduleEnd, true, "schedule_end")
        .text("number", &M::number, true)
        .number("totalPay", &M::totalPay, true, "total_pay")
        .text("photoUrl", &M::photoUrl, true, "photo_url")
        .text("name", &M::name, true)
        .boolean("isLiving", &M::isLiving, true, "is_living")
        .text("price", &M::price, true)
        .text("detailUrl", &M::detailUrl, true, "detail_url")
        .integer("courseType", &M::courseType, true, "course_type")
        .text("firstInfo", &M::firstInfo, true, "first_info")
        .text("secondInfo", &M::secondInfo, true, "second_info")
        .text("buttonMsg", &M::buttonMsg, true, "button_msg")
        .text("subId", &M::subId, true, "sub_id")
        .text("subName", &M::subName, true, "sub_name")
        .text("arrangement", &M::arrangement, true)
        .text("qid", &M::qid, true)
        .text("buttonUrl", &M::buttonUrl, true, "button_url");
}
