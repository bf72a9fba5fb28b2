#pragma once
// The header data of the teacher detail page.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "app/Base/Model/ImInfoModel.h"
#include "app/Base/Model/OrganizationModel.h"

class TeacherBaseModel : public ServerModel<TeacherBaseModel> {
public:
    std::optional<std::string> name;
    std::optional<std::string> sex;
    std::optional<std::string> user_id;
    std::optional<std::string> number;
    std::optional<std::string> avatar;
    std::optional<std::string> background;
    std::optional<std::string> slogan;
    std::optional<std::string> audio;
    Ref<OrganizationModel> organization;
    std::optional<std::string> student_count;
    std::optional<std::string> teach_time;
    Json medal;
    std::optional<std::string> view_times;
    std::optional<std::string> area;
    Json certs;
    std::optional<std::string> more_cert_url;
    Json skill;
    Ref<ImInfoModel> im;
    std::optional<std::string> class_punctuality_rate;
    std::optional<std::string> response_time;
    std::optional<std::string> response_rate;

    static void describe(ModelSchema<TeacherBaseModel>& s) {
        s.text("name", &TeacherBaseModel::name, true)
            .text("sex", &TeacherBaseModel::sex, true)
            .text("user_id", &TeacherBaseModel::user_id, true)
            .text("number", &TeacherBaseModel::number, true)
            .text("avatar", &TeacherBaseModel::avatar, true)
            .text("background", &TeacherBaseModel::background, true)
            .text("slogan", &TeacherBaseModel::slogan, true)
            .text("audio", &TeacherBaseModel::audio, true)
            .model("organization", &TeacherBaseModel::organization, true)
            .text("student_count", &TeacherBaseModel::student_count, true)
            .text("teach_time", &TeacherBaseModel::teach_time, true)
            .array("medal", &TeacherBaseModel::medal, true)
            .text("view_times", &TeacherBaseModel::view_times, true)
            .text("area", &TeacherBaseModel::area, true)
            .array("certs", &TeacherBaseModel::certs, true)
            .text("more_cert_url", &TeacherBaseModel::more_cert_url, true)
            .array("skill", &TeacherBaseModel::skill, true)
            .model("im", &TeacherBaseModel::im, true)
            .text("class_punctuality_rate", &TeacherBaseModel::class_punctuality_rate, true)
            .text("response_time", &TeacherBaseModel::response_time, true)
            .text("response_rate", &TeacherBaseModel::response_rate, true);
    }
};
