#pragma once
// One bank that takes withdrawals: its name, its code (sent as the card's bank number), its logo
// and whether it supports quick pay (the card form then checks the phone by SMS).

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"
#include "platform/foundation/coding/Json.h"

class BankListModel : public ServerModel<BankListModel> {
public:
    std::optional<std::string> name, code, icon_url, pay_fast;

    static void describe(ModelSchema<BankListModel>& s) {
        using M = BankListModel;
        for (auto [key, member] :
             {std::pair{"name", &M::name}, {"code", &M::code}, {"icon_url", &M::icon_url}, {"pay_fast", &M::pay_fast}})
            s.text(key, member, true);
    }

    // `pay_fast` read as a truth value ("1", "Y", "t", …); missing is false.
    bool isPayFast() const { return pay_fast && jsonAsBool(Json(*pay_fast)).value_or(false); }
};
