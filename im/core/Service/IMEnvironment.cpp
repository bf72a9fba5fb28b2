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

Ref<User> IMEnvironment::owner() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return owner_;
}
