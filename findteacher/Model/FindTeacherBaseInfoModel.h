/*
 * Maps one teacher entry from JSON onto a flat record of optional strings. The describe function
 * pairs each JSON key with a pointer to the member that receives its value, and ServerModel takes
 * the class itself as template argument so that it can work from that schema.
 * FindTeacherOrderListModel nests these records in its teacher list.
 */
#pragma once
// A teacher who answered a find-a-teacher request. `number` is required: an entry without it
// maps to no model.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class FindTeacherBaseInfoModel : public ServerModel<FindTeacherBaseInfoModel> {
public:
    using Text = std::optional<std::string>;
    // Counts, price, distance and audio length stay text as well, so code that calculates or
    // compares by size must parse them first and cope with an unset value.
    Text number, apply_id, name, sex, short_introduce, avatar_url, message_txt, message_audio, audio_length, distance, category,
        easemob_username, school_age, student_count, great_score_count, price, trial, course_url, detail_url;

    static void describe(ModelSchema<FindTeacherBaseInfoModel>& s) {
        using M = FindTeacherBaseInfoModel;
        // The last argument says whether the key may be absent; false here makes this the one
        // mandatory field.
        s.text("number", &M::number, false);
        // A new field needs both a member above and a pair here; with the declaration alone it
        // would stay unset. The list's element type accepts only Text members, so a field of
        // another type needs its own schema call.
        for (auto [key, member] :
             std::initializer_list<std::pair<const char*, Text M::*>>{{"apply_id", &M::apply_id},
                                                                      {"name", &M::name},
                                                                      {"sex", &M::sex},
                                                                      {"short_introduce", &M::short_introduce},
                                                                      {"avatar_url", &M::avatar_url},
                                                                      {"message_txt", &M::message_txt},
                                                                      {"message_audio", &M::message_audio},
                                                                      {"audio_length", &M::audio_length},
                                                                      {"distance", &M::distance},
                                                                      {"category", &M::category},
                                                                      {"easemob_username", &M::easemob_username},
                                                                      {"school_age", &M::school_age},
                                                                      {"student_count", &M::student_count},
                                                                      {"great_score_count", &M::great_score_count},
                                                                      {"price", &M::price},
                                                                      {"trial", &M::trial},
                                                                      {"course_url", &M::course_url},
                                                                      {"detail_url", &M::detail_url}})
            s.text(key, member, true);
    }
};
