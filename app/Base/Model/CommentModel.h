#pragma once
// An evaluation (owned by the evaluations screens); here only as far as a teacher's "comments" list needs it: every object builds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class CommentModel : public ServerModel<CommentModel> {
public:
    static void describe(ModelSchema<CommentModel>&) {}
};
