#pragma once
// The uploader's default platform services: the HTTP client, the shared network-status
// monitor and the application's background tasks.

#include <string>

#include "foundation/statistics/VXLogReportManager.h"

namespace detail {
Ref<VXLogNetworkMonitor> makeNetworkMonitor();
Ref<VXLogUploader> makeUploader();
Ref<VXLogBackgroundTasks> makeBackgroundTasks();
}  // namespace detail
