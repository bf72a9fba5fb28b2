#pragma once
// One live course of a live-hall day, as the server lists it.

#include <cstdint>
#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class VXLiveHallModel : public ServerModel<VXLiveHallModel> {
public:
    using Text = std::optional<std::string>;
    Text scheduleBegin, scheduleEnd, number;
    std::optional<double> totalPay;
    Text photoUrl, name;
    bool isLiving = false;
    Text price, detailUrl;
    int64_t courseType = 0;
    Text firstInfo, secondInfo, buttonMsg, subId, subName, arrangement, qid, buttonUrl;
    static void describe(ModelSchema<VXLiveHallModel>& s);
};
