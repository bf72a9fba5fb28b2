#pragma once
// Where the chat keeps its files: "Chat" in the caches directory, with "Images" and "Audio"
// made on first use; the relative paths message bodies carry ("/Caches/Chat/Audio/b.mp3").

#include <optional>
#include <string>

class VXChatFileCacheManager {
public:
    static std::string chatRootPath();
    static std::string chatImagesPath();
    static std::string chatAudiosPath();
    // Nothing for a missing or empty name.
    static std::optional<std::string> imageCachePathWithName(const std::string& name);
    static std::optional<std::string> audioCachePathWithName(const std::string& name);
    // The group pages' folders "UploadFile", "DownloadFile" and "GroupFile" in the root; they
    // are not made here (their callers make them before writing).
    static std::string chatUploadFilePath();
    static std::string chatDownloadFilePath();
    static std::string chatGroupFilePath();
    static std::optional<std::string> uploadFileCachePathwithName(const std::string& name);
    static std::optional<std::string> downloadFileCacherPathWithName(const std::string& name);
    static std::optional<std::string> groupFileCachePathWithName(const std::string& name);
    static std::string imageCacheRelativePathWithName(const std::string& name);
    static std::string audioCacheRelativePathWithName(const std::string& name);
    static void createDir(const std::string& path);
    // "image_<seconds since 2001>.jpg" / "audio_….mp3"; a name whose file exists, or that was
    // handed out before, gets "_1", "_2", … so two pictures of one second keep their files.
    static std::string generateJpgImageName();
    static std::string generateMp3AudioName();
};
