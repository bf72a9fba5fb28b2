#pragma once
// A video of a teacher.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class Video : public ServerModel<Video> {
public:
    std::optional<std::string> video_id;
    std::optional<std::string> video_unique;
    std::optional<std::string> name;
    std::optional<std::string> img;
    std::optional<std::string> video;
    std::optional<std::string> status;
    std::optional<std::string> video_begin_url;
    std::optional<std::string> video_end_url;
    std::optional<std::string> play_url;

    static void describe(ModelSchema<Video>& s) {
        s.text("video_id", &Video::video_id, true, "id")
            .text("video_unique", &Video::video_unique, true)
            .text("name", &Video::name, true)
            .text("img", &Video::img, true)
            .text("video", &Video::video, true)
            .text("status", &Video::status, true)
            .text("video_begin_url", &Video::video_begin_url, true)
            .text("video_end_url", &Video::video_end_url, true)
            .text("play_url", &Video::play_url, true);
    }
};
