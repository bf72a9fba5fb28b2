#pragma once
// A city of the region tables: the user's current or chosen city, a city in pickers.

#include <cstdint>
#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class CityModel : public ServerModel<CityModel> {
public:
    int64_t city_id = 0;
    std::optional<std::string> level;
    std::optional<std::string> name;

    static void describe(ModelSchema<CityModel>& s) {
        s.integer("city_id", &CityModel::city_id, false, "id")
            .text("level", &CityModel::level, true)
            .text("name", &CityModel::name, false);
    }

    // initWithCity_id:level:name: — exactly these three fields, without the mapper.
    static Ref<CityModel> initWithCity_id(int64_t city_id, const std::string& level, const std::string& name) {
        auto city = make<CityModel>();
        city->city_id = city_id;
        city->level = level;
        city->name = name;
        return city;
    }
};
