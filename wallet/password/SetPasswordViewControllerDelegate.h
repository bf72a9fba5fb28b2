#pragma once
// Who hears how the password screen ended, apart from the screen itself, so an opener in another
// folder implements it without the screen's header (it opens the screen by its key).

#include <cstdint>

#include "platform/foundation/NSObject.h"

class SetPasswordViewController;

class SetPasswordViewControllerDelegate {
public:
    virtual ~SetPasswordViewControllerDelegate() = default;
    virtual void setPasswordSuccessWithAction(int32_t action, const Ref<SetPasswordViewController>& viewController) {
        (void)action, (void)viewController;
    }
    virtual void setPasswordFailedWithAction(int32_t action, const Ref<SetPasswordViewController>& viewController) {
        (void)action, (void)viewController;
    }
    virtual void setPasswordCancelWithAction(int32_t action, const Ref<SetPasswordViewController>& viewController) {
        (void)action, (void)viewController;
    }
};
