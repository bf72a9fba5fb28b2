#pragma once
// The three parts every composed error code starts with, and the default error domain.

#include <string>

#include "platform/foundation/NSObject.h"

class VXCFErrorConfig : public NSObject {
public:
    static Ref<VXCFErrorConfig> sharedInstance();

    std::string domain = "VEXO-Foundation";
    std::string query = "1";
    std::string subsystem = "001";
    std::string platform = "01";
};
