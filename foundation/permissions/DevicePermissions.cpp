#include "foundation/permissions/DevicePermissions.h"

void DevicePermissions::showCameraInfoWithDisable(Block, Block) {}

DevicePermissions::Block DevicePermissions::disableBlock() const {
    std::lock_guard<std::mutex> g(lock_);
    return disableBlock_;
}
void DevicePermissions::setDisableBlock(Block block) {
    std::lock_guard<std::mutex> g(lock_);
    disableBlock_ = std::move(block);
}
DevicePermissions::Block DevicePermissions::CanUseBlock() const {
    std::lock_guard<std::mutex> g(lock_);
    return canUseBlock_;
}
void DevicePermissions::setCanUseBlock(Block block) {
    std::lock_guard<std::mutex> g(lock_);
    canUseBlock_ = std::move(block);
}
