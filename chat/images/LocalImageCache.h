#pragma once
// Fills image views with local chat pictures off the main thread (LoadLocalImageOperation); a
// new request for a view cancels the requests for it that have not begun.

#include <string>

#include "platform/foundation/threads/NSOperationQueue.h"
#include "platform/uikit/CGGeometry.h"

class UIImageView;

class LocalImageCache : public NSObject {
public:
    static Ref<LocalImageCache> sharedInstance();

    Ref<NSOperationQueue> operationQ();
    // `fileUrl` a file URL (or a path).
    void setLocalImage(const std::string& fileUrl, CGSize size, const Ref<UIImageView>& imageView);

private:
    Ref<NSOperationQueue> operationQ_;
};
