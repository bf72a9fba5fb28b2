#pragma once
// A province of the city picker with its cities; one city that cannot be built drops the whole province.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "app/Base/Model/CityModel.h"

class ProvinceModel : public ServerModel<ProvinceModel> {
public:
    std::optional<std::string> province_id;
    std::optional<std::string> name;
    std::vector<Ref<CityModel>> childs;
    std::optional<double> isSelected;

    static void describe(ModelSchema<ProvinceModel>& s) {
        s.text("province_id", &ProvinceModel::province_id, false, "id")
            .text("name", &ProvinceModel::name, false)
            .models("childs", &ProvinceModel::childs, true)
            .number("isSelected", &ProvinceModel::isSelected, true);
    }
};
