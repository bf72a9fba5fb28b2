/*
 * Maps one photo record of the server to typed members through describe, in the same way as the
 * thread model that holds a list of them.
 */
#pragma once
// One photo of a thread or floor.

#include <cstdint>
#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class BBSThreadPhotoModel : public ServerModel<BBSThreadPhotoModel> {
public:
    int64_t photoId = 0;
    std::optional<std::string> photoName;
    std::optional<std::string> photoImage;
    // Optional, so an unset time is not mistaken for 0, the start of 1970.
    std::optional<double> photoCreateTime;  // seconds since 1970

    static void describe(ModelSchema<BBSThreadPhotoModel>& s) {
        s.integer("photoId", &BBSThreadPhotoModel::photoId, true, "id")
            .text("photoName", &BBSThreadPhotoModel::photoName, true, "name")
            .text("photoImage", &BBSThreadPhotoModel::photoImage, true, "img")
            .number("photoCreateTime", &BBSThreadPhotoModel::photoCreateTime, true, "create_time");
    }
};
