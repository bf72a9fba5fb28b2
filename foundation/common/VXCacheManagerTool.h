#pragma once
// Save paths for video and audio files in two folders of the temporary folder, their clearing
// and size, and the log-statistics folder. Sizes are megabytes of 1,048,576 bytes.

#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

class VXCacheManagerTool : public NSObject {
public:
    std::string getVideoFileSavePath(const std::string& fileName);
    std::string getAudioFileSavePath(const std::string& fileName);
    void clearVideosFiles();
    void clearAudioFiles();
    // Clears in the background, then calls `success` on the main queue.
    void clearCacheWithSuccess(std::function<void()> success);
    double getCacheFileSize();
    void getCacheFileSize(std::function<void(double)> result);
    std::string logStatisticsDirPath();
    std::optional<std::string> getLogStatisticsWithFileName(const std::optional<std::string>& fileName);

    static std::string videosDir();
    static std::string audiosDir();
};
