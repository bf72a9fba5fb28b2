/*
 * Describes one coupon to the schema that fills it; the fields stay text, and code that needs a
 * number converts it itself.
 */
#pragma once
// One coupon of the coupon pages; every field optional, numbers read as their decimal text.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class CouponModel : public ServerModel<CouponModel> {
public:
    std::optional<std::string> effect_time, expire_time, source, coupon_name, status, status_name, purchase_id, coupon_type,
        discount, purchaseid, balance, coupon_url, threshold_name;
    Json rules2;  // rule lines, the first two shown

    static void describe(ModelSchema<CouponModel>& s) {
        using M = CouponModel;
        // Only the first entry spells out std::pair: the element type is deduced from it and the
        // other braces convert to it. Each member listed must therefore be an optional string.
        for (auto [key, member] : {std::pair{"effect_time", &M::effect_time},
                                   {"expire_time", &M::expire_time},
                                   {"source", &M::source},
                                   {"coupon_name", &M::coupon_name},
                                   {"status", &M::status},
                                   {"status_name", &M::status_name},
                                   {"purchase_id", &M::purchase_id},
                                   {"coupon_type", &M::coupon_type},
                                   {"discount", &M::discount},
                                   {"balance", &M::balance},
                                   {"coupon_url", &M::coupon_url},
                                   {"threshold_name", &M::threshold_name}})
            s.text(key, member, true);
        // Kept out of the loop because it passes a fourth argument, and rules2 because it is an
        // array, not text.
        s.text("purchaseid", &M::purchaseid, true, "purchase_id").array("rules2", &M::rules2, true);
    }
};
