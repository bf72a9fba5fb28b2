#pragma once
// Answers an alert's delegate events from the closure attached to the alert it serves.
#include "foundation/common/detail/AlertBlockDelegate.h"

class VXCKAlertViewProxy : public ::detail::AlertBlockDelegate {
public:
    using ::detail::AlertBlockDelegate::AlertBlockDelegate;
};
