#pragma once
// The client's cache toolbox (class operations): folders for voice and video clips and for
// temporary files, the API replies that screens cache, the clear-cache action and its size.
// Sizes are megabytes of 1,048,576 bytes.

#include <functional>
#include <optional>
#include <string>

class CacheManagerTool {
public:
    // The folder (made when missing) joined with the name; nothing for an empty name or one
    // holding "/" or "..", so a name from a reply cannot point outside its folder.
    static std::optional<std::string> getAudioFileSavePath(const std::string& fileName);
    static std::optional<std::string> getVideoFileSavePath(const std::string& fileName);
    static std::optional<std::string> getTempFileSavePath(const std::string& fileName);
    static void clearAudioFiles();
    static void clearVideosFiles();

    static void clearMySchedule();
    static void clearMyTeacher();
    static void clearNewsCache();
    // Schedule, my teachers, the student information of the current API base and the home
    // page of the current app version, then the news.
    static void clearUrlCache();
    // The cached replies' keys.
    static std::string studentInfoCacheKey();
    static std::string homeCacheKey();

    // In the background; `success` (may be empty) then runs on the main queue.
    static void clearCacheWithSuccess(std::function<void()> success);
    static double getCacheFileSize();
    static void getCacheFileSize(std::function<void(double)> result);
};
