#include "video/VideoPlayHistoryManager.h"

Ref<VideoPlayHistoryManager> VideoPlayHistoryManager::shareInstance() {
    return Singletons::shared<VideoPlayHistoryManager>();
}
