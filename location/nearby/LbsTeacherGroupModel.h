#pragma once
// A cluster of teachers the server folded into one point of the map: how many and where.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class LbsTeacherGroupModel : public ServerModel<LbsTeacherGroupModel> {
public:
    std::optional<std::string> count, lng, lat;
    static void describe(ModelSchema<LbsTeacherGroupModel>& s) {
        s.text("count", &LbsTeacherGroupModel::count, true)
            .text("lng", &LbsTeacherGroupModel::lng, true)
            .text("lat", &LbsTeacherGroupModel::lat, true);
    }
};
