#pragma once
// A download of the download layer: resumable from its partial file, moved to its target when
// complete.

#include "network/download/QFNetworkRequest.h"

class QFDownloadNetworkRequest : public QFNetworkRequest {
public:
    using QFNetworkRequest::QFNetworkRequest;
    // Bytes of this step, read in this run, expected in this run, of the file so far, of the file.
    using ProgressCallback = std::function<void(int64_t, int64_t, int64_t, int64_t, int64_t)>;

    bool shouldResume = false;
    bool shouldOverwrite = false;
    std::string downloadTargetPath;
    std::string downloadCachePath;
    ProgressCallback downloadProgressCallback;

    void clearRequestBlocks() override {
        QFNetworkRequest::clearRequestBlocks();
        downloadProgressCallback = nullptr;
    }
};
