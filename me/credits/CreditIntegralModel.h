#pragma once
// One record of the student's credit history; the row shows the change, its type's colour, the
// description and the time, all as the server wrote them.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class CreditIntegralModel : public ServerModel<CreditIntegralModel> {
public:
    std::optional<std::string> credit_id, curr_integral, pre_integral, op_type, op_integral, op_info, create_time, refer_id,
        display_time;

    static void describe(ModelSchema<CreditIntegralModel>& s) {
        using M = CreditIntegralModel;
        s.text("credit_id", &M::credit_id, true, "id");
        for (auto [key, member] : {std::pair{"curr_integral", &M::curr_integral},
                                   {"pre_integral", &M::pre_integral},
                                   {"op_type", &M::op_type},
                                   {"op_integral", &M::op_integral},
                                   {"op_info", &M::op_info},
                                   {"create_time", &M::create_time},
                                   {"refer_id", &M::refer_id},
                                   {"display_time", &M::display_time}})
            s.text(key, member, true);
    }
};
