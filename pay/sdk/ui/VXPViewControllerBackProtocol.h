#pragma once
// A library screen that hands its back action to its owner: with the callback set, the back
// button reports result type 1 (no error, no action) there instead of popping.

#include <functional>
#include <optional>
#include <string>

#include "pay/sdk/network/VXPError.h"

// The library's result shape: result type, error, action.
using VXPResultCallback = std::function<void(long type, const Ref<VXPError>& error, const std::optional<std::string>& action)>;

class VXPViewControllerBackProtocol {
public:
    virtual ~VXPViewControllerBackProtocol() = default;
    VXPResultCallback vxp_backCallback;
};

// A screen with a back action of its own (the study-coin recharge page).
class VXPViewControllerBackOverride {
public:
    virtual ~VXPViewControllerBackOverride() = default;
    virtual void vxp_onBack() = 0;
};
