#include "foundation/common/detail/PlatformLog.h"

#include "platform/foundation/NSLog.h"

namespace detail {
void platformLog(const std::string& message) { NSLogv(message); }
}  // namespace detail
