#pragma once
// A recommended course card.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class RecommendCustomViewModel : public ServerModel<RecommendCustomViewModel> {
public:
    std::optional<std::string> photo_url;
    std::optional<std::string> course_type;
    std::optional<std::string> name;
    std::optional<std::string> total_pay;
    std::optional<std::string> max_student;
    std::optional<std::string> begin_time;
    std::optional<std::string> end_time;
    std::optional<std::string> price;
    std::optional<std::string> section_count;
    std::optional<std::string> detail_url;
    std::optional<std::string> distance;
    std::optional<std::string> address;
    Json teacher;
    Json tags;
    Json comment;

    static void describe(ModelSchema<RecommendCustomViewModel>& s) {
        s.text("photo_url", &RecommendCustomViewModel::photo_url, true)
            .text("course_type", &RecommendCustomViewModel::course_type, true)
            .text("name", &RecommendCustomViewModel::name, true)
            .text("total_pay", &RecommendCustomViewModel::total_pay, true)
            .text("max_student", &RecommendCustomViewModel::max_student, true)
            .text("begin_time", &RecommendCustomViewModel::begin_time, true)
            .text("end_time", &RecommendCustomViewModel::end_time, true)
            .text("price", &RecommendCustomViewModel::price, true)
            .text("section_count", &RecommendCustomViewModel::section_count, true)
            .text("detail_url", &RecommendCustomViewModel::detail_url, true)
            .text("distance", &RecommendCustomViewModel::distance, true)
            .text("address", &RecommendCustomViewModel::address, true)
            .array("teacher", &RecommendCustomViewModel::teacher, true)
            .array("tags", &RecommendCustomViewModel::tags, true)
            .dictionary("comment", &RecommendCustomViewModel::comment, true);
    }
};
