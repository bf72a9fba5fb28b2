#pragma once
// The map pin of a cluster of teachers.
#include "location/nearby/LbsTeacherGroupModel.h"
#include "platform/sdk/maps/MapAnnotation.h"

class TeacherGroupAnnotation : public PointAnnotation {
public:
    Ref<LbsTeacherGroupModel> model;
};
