/*
 * Queues picture loads for image views, with at most the newest request per view left uncancelled.
 */
#include "chat/images/LocalImageCache.h"

#include "chat/images/LoadLocalImageOperation.h"

Ref<LocalImageCache> LocalImageCache::sharedInstance() { return Singletons::shared<LocalImageCache>(); }

Ref<NSOperationQueue> LocalImageCache::operationQ() {
    if (!operationQ_) {
        operationQ_ = make<NSOperationQueue>();
        operationQ_->name = "LocalImageCache";
    }
    return operationQ_;
}

void LocalImageCache::setLocalImage(const std::string& fileUrl, CGSize size, const Ref<UIImageView>& imageView) {
    if (!imageView) return;
    auto queue = operationQ();
    // The view's identity decides which loads are superseded, so requests for other views go on. A
    // cancelled load that has already passed its own check still sets its picture.
    for (const auto& op : queue->operations()) {
        auto load = std::dynamic_pointer_cast<LoadLocalImageOperation>(op);
        if (load && load->imageView.lock() == imageView) load->cancel();
    }
    queue->addOperation(make<LoadLocalImageOperation>(fileUrl, size, imageView));
}
