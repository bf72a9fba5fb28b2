/*
 * Holds one question as optional texts and one flag, and tells the ServerModel base which key
 * fills which member. The keys and members are paired in describe, so a new text field needs both
 * a declaration and a pair there. statusCode parses the stored text again at each call, so it
 * follows a later change of `status`.
 */
#pragma once
// One question of the student's list ("wenda/studentQuestionList"). Every field is optional;
// `status` is the state code as text (read from its leading digits).

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class QuestionModel : public ServerModel<QuestionModel> {
public:
    using Text = std::optional<std::string>;
    Text number, integral, content, pic, pic_url, subject_id, subject_name, create_time, display_time, update_time, answer_count,
        answer_users, best_answer_id, status, detail_url;
    // Has a value from the start, unlike the optional texts, so a missing flag cannot be told from
    // a false one.
    bool read_status = false;

    // The state code: the leading digits of `status`, 0 when there are none.
    long statusCode() const;

    static void describe(ModelSchema<QuestionModel>& s) {
        using M = QuestionModel;
        // The list type is spelled out because nested braces alone give the loop nothing to deduce
        // from. The pairs hold pointers to members, not values, so one description serves any
        // instance.
        for (auto [key, member] : std::initializer_list<std::pair<const char*, Text M::*>>{{"number", &M::number},
                                                                                           {"integral", &M::integral},
                                                                                           {"content", &M::content},
                                                                                           {"pic", &M::pic},
                                                                                           {"pic_url", &M::pic_url},
                                                                                           {"subject_id", &M::subject_id},
                                                                                           {"subject_name", &M::subject_name},
                                                                                           {"create_time", &M::create_time},
                                                                                           {"display_time", &M::display_time},
                                                                                           {"update_time", &M::update_time},
                                                                                           {"answer_count", &M::answer_count},
                                                                                           {"answer_users", &M::answer_users},
                                                                                           {"best_answer_id", &M::best_answer_id},
                                                                                           {"status", &M::status},
                                                                                           {"detail_url", &M::detail_url}})
            s.text(key, member, true);
        // Stands outside the loop because its member is a bool, and the loop's pointers reach only
        // Text members.
        s.boolean("read_status", &M::read_status, true);
    }
};
