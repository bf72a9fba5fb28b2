/*
 * Binds eight optional text fields to reply keys of the same names, so a member and its key have
 * to change together. Position and distance stay text, so a reader must allow for absence and
 * convert before doing arithmetic.
 */
#pragma once
// A nearby teacher's position and subjects, as a nearby reply would carry them.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class LbsTeacherModel : public ServerModel<LbsTeacherModel> {
public:
    std::optional<std::string> number, name, sex, lng, lat, distance, subject_level2, subject;
    static void describe(ModelSchema<LbsTeacherModel>& s) {
        s.text("number", &LbsTeacherModel::number, true)
            .text("name", &LbsTeacherModel::name, true)
            .text("sex", &LbsTeacherModel::sex, true)
            .text("lng", &LbsTeacherModel::lng, true)
            .text("lat", &LbsTeacherModel::lat, true)
            .text("distance", &LbsTeacherModel::distance, true)
            .text("subject_level2", &LbsTeacherModel::subject_level2, true)
            .text("subject", &LbsTeacherModel::subject, true);
    }
};
