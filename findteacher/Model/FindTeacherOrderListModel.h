/*
 * Maps one request and the teachers who answered it from JSON. The plain fields go through a table
 * of key and member pairs, while the nested teachers are built as FindTeacherBaseInfoModel objects
 * under that class's own schema, including its rule about the mandatory number.
 */
#pragma once
// One find-a-teacher request of the student, as the request list shows it. Every field is
// optional; `status` is the request's state code (0 waiting … 4 adviser will call).

#include <optional>
#include <string>
#include <vector>

#include "findteacher/Model/FindTeacherBaseInfoModel.h"

class FindTeacherOrderListModel : public ServerModel<FindTeacherOrderListModel> {
public:
    using Text = std::optional<std::string>;
    // The price bounds, status and count are held as text, so compare status with a string such as
    // "0" or parse it first. Nothing here ties teacher_count to the size of teacher_list; the two
    // are filled from separate keys.
    Text order_number, subject_name, sex, pay_low_bound, pay_up_bound, create_time_str, lesson_type, audition, location,
        message_txt, message_audio, audio_length, status, teacher_count;
    std::vector<Ref<FindTeacherBaseInfoModel>> teacher_list;

    static void describe(ModelSchema<FindTeacherOrderListModel>& s) {
        using M = FindTeacherOrderListModel;
        // True marks each key as optional, so a request lacking some of them still maps and leaves
        // those members unset.
        for (auto [key, member] :
             std::initializer_list<std::pair<const char*, Text M::*>>{{"order_number", &M::order_number},
                                                                      {"subject_name", &M::subject_name},
                                                                      {"sex", &M::sex},
                                                                      {"pay_low_bound", &M::pay_low_bound},
                                                                      {"pay_up_bound", &M::pay_up_bound},
                                                                      {"create_time_str", &M::create_time_str},
                                                                      {"lesson_type", &M::lesson_type},
                                                                      {"audition", &M::audition},
                                                                      {"location", &M::location},
                                                                      {"message_txt", &M::message_txt},
                                                                      {"message_audio", &M::message_audio},
                                                                      {"audio_length", &M::audio_length},
                                                                      {"status", &M::status},
                                                                      {"teacher_count", &M::teacher_count}})
            s.text(key, member, true);
        // Registered outside the table because its member is a vector of models, which a Text
        // member pointer cannot address.
        s.models("teacher_list", &M::teacher_list, true);
    }
};
