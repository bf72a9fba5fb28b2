#pragma once
// One row of the calling-code list: the country's name, its code as shown ("+86"), a picture
// address (carried, not shown) and the text put in front of a typed number when it is sent.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class CountryMobileModel : public ServerModel<CountryMobileModel> {
public:
    std::optional<std::string> text, code, pic, value;
    static void describe(ModelSchema<CountryMobileModel>& s) {
        s.text("text", &CountryMobileModel::text, true)
            .text("code", &CountryMobileModel::code, true)
            .text("pic", &CountryMobileModel::pic, true)
            .text("value", &CountryMobileModel::value, true);
    }
};
