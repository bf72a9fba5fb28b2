#pragma once
// Sends the finished request-log files, one per request and at most two per check, over
// Wi-Fi only; a file is deleted only once the server has taken it.

#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

class VXCNUploadLogFilesManager : public NSObject {
public:
    static Ref<VXCNUploadLogFilesManager> sharedInstance();
    void didInit() override;
    ~VXCNUploadLogFilesManager() override;

    void checkAndStartUploadWithDirPath(const std::string& dirPath);
    bool uploadFileWithFilePath(const std::string& filePath);

    // The files whose upload is running.
    std::vector<std::string> uploadFiles;
};
