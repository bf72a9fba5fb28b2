/*
 * Maps the wallet's JSON replies onto three plain records. Each class lists its fields in a static
 * describe, which ties a JSON key to a pointer to the member that receives it, and passes itself
 * to the ServerModel base as the type to build. The records share no state and do no arithmetic of
 * their own. A new field needs both a member and an entry in describe, since the key is named only
 * there.
 */
#pragma once
// The wallet's records: the account (money as the server's decimal texts in yuan; the pay
// password flag and the week's withdrawals left are required), the bound withdrawal card and one
// entry of the wallet's history.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class AccountModel : public ServerModel<AccountModel> {
public:
    // Optional keeps a missing value apart from an empty text. The amounts stay text, so nothing
    // is rounded here, and code that compares or adds them must convert them first.
    std::optional<std::string> balance, freeze_money, scholarship, max_money, min_money, info, coin_money;
    // This default and the zero below are what a record holds when it is made without a reply.
    bool has_password = false;
    int64_t available_withdraw_count = 0;  // the server's 32-bit count, read by the common integer field

    static void describe(ModelSchema<AccountModel>& s) {
        using M = AccountModel;
        // The first row spells out std::pair to fix the element type, a key and a pointer to an
        // optional text member, and the braced rows after it convert to that type. A member of
        // another type cannot join this table.
        for (auto [key, member] : {std::pair{"balance", &M::balance},
                                   {"freeze_money", &M::freeze_money},
                                   {"scholarship", &M::scholarship},
                                   {"max_money", &M::max_money},
                                   {"min_money", &M::min_money},
                                   {"info", &M::info},
                                   {"coin_money", &M::coin_money}})
            s.text(key, member, true);
        // A bool and an integer do not fit the text table, so they are described on their own,
        // without the flag the text rows pass.
        s.boolean("has_password", &M::has_password).integer("available_withdraw_count", &M::available_withdraw_count);
    }
};

class CardInfo : public ServerModel<CardInfo> {
public:
    std::optional<std::string> user_id, card_id, card_owner_name, bank_name, card_open_location, card_num, create_time, bank_no,
        region;

    static void describe(ModelSchema<CardInfo>& s) {
        using M = CardInfo;
        // Kept out of the loop because it passes a fourth argument, "id", which the loop's call
        // has no place for.
        s.text("card_id", &M::card_id, true, "id");
        for (auto [key, member] : {std::pair{"user_id", &M::user_id},
                                   {"card_owner_name", &M::card_owner_name},
                                   {"bank_name", &M::bank_name},
                                   {"card_open_location", &M::card_open_location},
                                   {"card_num", &M::card_num},
                                   {"create_time", &M::create_time},
                                   {"bank_no", &M::bank_no},
                                   {"region", &M::region}})
            s.text(key, member, true);
    }
};

class TradeModel : public ServerModel<TradeModel> {
public:
    // op_type is text like the rest, so it has to be compared with texts and not with numbers.
    std::optional<std::string> trade_id, user_id, user_name, curr_balance, pre_balance, op_type, op_type_name, op_info,
        create_time, pre_freeze_money, curr_freeze_money, op_money;

    static void describe(ModelSchema<TradeModel>& s) {
        using M = TradeModel;
        for (auto [key, member] : {std::pair{"trade_id", &M::trade_id},
                                   {"user_id", &M::user_id},
                                   {"user_name", &M::user_name},
                                   {"curr_balance", &M::curr_balance},
                                   {"pre_balance", &M::pre_balance},
                                   {"op_type", &M::op_type},
                                   {"op_type_name", &M::op_type_name},
                                   {"op_info", &M::op_info},
                                   {"create_time", &M::create_time},
                                   {"pre_freeze_money", &M::pre_freeze_money},
                                   {"curr_freeze_money", &M::curr_freeze_money},
                                   {"op_money", &M::op_money}})
            s.text(key, member, true);
    }
};
