#pragma once
// The pay library's alerts, bottom first: the last one is on screen, the others wait hidden.
// The stack holds them strongly.

#include <vector>

#include "pay/sdk/alert/VXPAlertViewController.h"

class VXPAlertViewStack : public NSObject {
public:
    static Ref<VXPAlertViewStack> sharedInstance();

    std::vector<Ref<VXPAlertViewController>> alertViews;

    // Appends the alert and shows it; every other alert hides.
    void push(const Ref<VXPAlertViewController>& alert);
    // Hides the alert, drops it and shows the new top one, if any.
    void pop(const Ref<VXPAlertViewController>& alert);
    // Drops every alert but the top one and returns that one (nil for an empty stack).
    Ref<VXPAlertViewController> popAll();
};
