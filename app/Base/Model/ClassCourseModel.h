#pragma once
// A class course (owned by the course screens); here only as far as a teacher's "class_course" list needs it: every object builds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class ClassCourseModel : public ServerModel<ClassCourseModel> {
public:
    static void describe(ModelSchema<ClassCourseModel>&) {}
};
