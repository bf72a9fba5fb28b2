#pragma once
// A video course (owned by the video-course screens); here only as far as a teacher's "video_course" list needs it: every object builds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class VideoCourseModel : public ServerModel<VideoCourseModel> {
public:
    static void describe(ModelSchema<VideoCourseModel>&) {}
};
