#pragma once
// A screen shown inside a custom-view pop-up that closes the pop-up itself (after a save, say).
// Whoever hosts it hands it the pop-up; a host that knows the screen only by its registered
// name finds the operation through this class. The screen holds the pop-up weakly.

#include "platform/foundation/NSObject.h"

class CustomAlertView;

class AlertContentController {
public:
    virtual ~AlertContentController() = default;
    virtual void setAlert(const Ref<CustomAlertView>& alert) = 0;
};
