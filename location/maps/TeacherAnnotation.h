#pragma once
// The map pin of one teacher.
#include "app/Base/Model/TeacherModel.h"
#include "platform/sdk/maps/MapAnnotation.h"

class TeacherAnnotation : public PointAnnotation {
public:
    Ref<TeacherModel> model;
};
