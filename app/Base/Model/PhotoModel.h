#pragma once
// A photo of a teacher's album.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class PhotoModel : public ServerModel<PhotoModel> {
public:
    std::optional<std::string> photo_id;
    std::optional<std::string> name;
    std::optional<std::string> img;
    std::optional<std::string> create_time;

    static void describe(ModelSchema<PhotoModel>& s) {
        s.text("photo_id", &PhotoModel::photo_id, false, "id")
            .text("name", &PhotoModel::name, true)
            .text("img", &PhotoModel::img, true)
            .text("create_time", &PhotoModel::create_time, true);
    }
};
