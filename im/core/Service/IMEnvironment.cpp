#include "im/core/Service/IMEnvironment.h"

Ref<IMEnvironment> IMEnvironment::shareInstance() { return Singletons::shared<IMEnvironment>(); }

void IMEnvironment::loginWithOauthToken(const std::optional<std::string>& token, const Ref<User>& owner) {
    std::lock_guard<std::mutex> lock(mutex_);
    token_ = token;
    owner_ = owner;
}

void IMEnvironment::logout() {
    std::lock_guard<std::mutex> lock(mutex_);
    token_.reset();
    owner_.reset();
}

bool IMEnvironment::isLogin() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return token_.has_value();
}

std::optional<std::string> IMEnvironment::oAuthToken() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return token_;
}

void IMEnvironment::updateOwnerProfile(long userId, long userRole, const std::string& name, const std::string& avatar) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!owner_ || owner_->userId != userId || owner_->userRole != userRole) return;
    if (owner_->name == name && owner_->avatar == avatar) return;
    auto changed = owner_->copy();
    changed->name = name;
    changed->avatar = avatar;
    owner_ = changed;
}

Ref<User> IMEnvironment::owner() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return owner_;
}
