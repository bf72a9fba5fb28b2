#pragma once
// A teacher's identity in the chat service.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class ImInfoModel : public ServerModel<ImInfoModel> {
public:
    std::optional<std::string> imUserName;
    std::optional<std::string> imUserRole;

    static void describe(ModelSchema<ImInfoModel>& s) {
        s.text("imUserName", &ImInfoModel::imUserName, true).text("imUserRole", &ImInfoModel::imUserRole, true);
    }
};
