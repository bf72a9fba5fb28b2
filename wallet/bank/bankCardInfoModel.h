#pragma once
// One bank of the quick-pay bank list or one saved quick-pay card of the recharge: every field a
// text, each filled from the reply key of the same name.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class bankCardInfoModel : public ServerModel<bankCardInfoModel> {
public:
    std::optional<std::string> name, code, icon_url, pay_each, pay_day, pay_info, title, unique_id, card_name, owner_mobile;

    static void describe(ModelSchema<bankCardInfoModel>& s) {
        using M = bankCardInfoModel;
        for (auto [key, member] : {std::pair{"name", &M::name},
                                   {"code", &M::code},
                                   {"icon_url", &M::icon_url},
                                   {"pay_each", &M::pay_each},
                                   {"pay_day", &M::pay_day},
                                   {"pay_info", &M::pay_info},
                                   {"title", &M::title},
                                   {"unique_id", &M::unique_id},
                                   {"card_name", &M::card_name},
                                   {"owner_mobile", &M::owner_mobile}})
            s.text(key, member, true);
    }
};
