#pragma once
// The membership badge of an institution: its picture and the page a tap opens.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class MemberShipModel : public ServerModel<MemberShipModel> {
public:
    std::optional<std::string> icon;
    std::optional<std::string> url;

    static void describe(ModelSchema<MemberShipModel>& s) {
        s.text("icon", &MemberShipModel::icon, true).text("url", &MemberShipModel::url, true);
    }
};
