#pragma once
// The online parameters the server hands the client (the whole "result" of the configuration
// reply, kept by the store) and their feature switches. Every field is optional.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class AppReviewModel : public ServerModel<AppReviewModel> {
public:
    bool banlance = false;
    bool live_today = false;
    bool course_detail = false;
    bool pay_normal = false;
    Json tourist;
    static void describe(ModelSchema<AppReviewModel>& s) {
        using M = AppReviewModel;
        s.boolean("banlance", &M::banlance, true)
            .boolean("live_today", &M::live_today, true)
            .boolean("course_detail", &M::course_detail, true)
            .boolean("pay_normal", &M::pay_normal, true)
            .dictionary("tourist", &M::tourist, true);
    }
};

class OnLineParam : public ServerModel<OnLineParam> {
public:
    Json start_page_list;
    bool show_app_grade = false;
    bool im_update = false;
    Json share_dict, hot_words, order, org, host_url, kefu, placeholder, article_tips;
    Ref<AppReviewModel> app_review;

    static void describe(ModelSchema<OnLineParam>& s) {
        using M = OnLineParam;
        s.array("start_page_list", &M::start_page_list, true)
            .boolean("show_app_grade", &M::show_app_grade, true)
            .boolean("im_update", &M::im_update, true);
        for (auto [key, member] : {std::pair{"share_dict", &M::share_dict},
                                   {"hot_words", &M::hot_words},
                                   {"order", &M::order},
                                   {"org", &M::org},
                                   {"host_url", &M::host_url},
                                   {"kefu", &M::kefu},
                                   {"placeholder", &M::placeholder},
                                   {"article_tips", &M::article_tips}})
            s.dictionary(key, member, true);
        s.model("app_review", &M::app_review, true);
    }

    // The switches with their absence rules: "banlance" and "live_today" are on when the whole
    // "app_review" entry is absent; "pay_normal" is off whenever it is missing.
    bool balanceEnabled() const { return !app_review || app_review->banlance; }
    bool liveTodaySwitchEnabled() const { return !app_review || app_review->live_today; }
    bool payNormal() const { return app_review && app_review->pay_normal; }
};
