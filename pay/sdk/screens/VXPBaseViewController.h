#pragma once
// The base of the library's screens: a title label in the library's look and a full-screen
// error state whose reload button calls refreshAction.

#include "pay/sdk/network/VXPError.h"
#include "pay/sdk/screens/VXPErrorViewController.h"

class VXPBaseViewController : public UIViewController {
public:
    void setTitle(const std::string& title) override;
    // One error screen over the whole screen; a network error offers the reload button.
    void addErrorViewWithError(const Ref<VXPError>& error);
    void removeErrorView();
    // Subclasses reload their data here.
    virtual void refreshAction() {}
    Ref<VXPErrorViewController> errorVC();

private:
    Ref<VXPErrorViewController> errorVC_;
};
