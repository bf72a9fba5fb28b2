#pragma once
// The reader's check-in state inside one group.

#include <cstdint>

#include "app/Base/Model/BaseModel.h"

class BBSCheckIn : public ServerModel<BBSCheckIn> {
public:
    bool checkIn = false;  // today's check-in is done
    int64_t count = 0;

    static void describe(ModelSchema<BBSCheckIn>& s) {
        s.boolean("checkIn", &BBSCheckIn::checkIn, true, "today").integer("count", &BBSCheckIn::count, true, "count");
    }
};
