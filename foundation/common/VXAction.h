#pragma once
// The common library's URL-action router; its shared instance is the app's router.

#include <functional>

#include "foundation/common/detail/ActionRouter.h"

using VXActionHandler = std::function<void(const Ref<NSObject>& target, const std::optional<Json>& data)>;

class VXAction : public ::detail::ActionRouter<VXAction, VXActionHandler> {
public:
    void invoke(const VXActionHandler& handler, const Ref<NSObject>& target, const std::optional<Json>& data) {
        handler(target, data);
    }
};
