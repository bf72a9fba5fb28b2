#pragma once
// What the request entry needs of the application shell: the forced logout, the reward
// pop-ups and the HUD toasts. The app delegate implements it and registers itself on NetTool.

#include <string>

class NetToolHost {
public:
    virtual ~NetToolHost() = default;
    // The server ended the login (codes 1003 / 1004): the shell shows its single logout alert.
    virtual void VXServerHandleOffLineEvent(const std::string& message) = 0;
    // The coupon pop-up on the key window, over the screen selected in the root tab controller.
    virtual void showCouponPopup(const std::string& title, const std::string& prompt, const std::string& detailUrl) {
        (void)title, (void)prompt, (void)detailUrl;
    }
    // The credit pop-up on the key window.
    virtual void showCreditPopup(const std::string& prompt, const std::string& tips) { (void)prompt, (void)tips; }
    // Hides at once every HUD shown directly on the key window.
    virtual void hideAllHUDsOnKeyWindow() {}
    // The client's own logout clean-up (login state, per-user caches, IM, downloads), ending with
    // "kAppLoginOutNotification"; the settings page's logout runs it.
    virtual void handleOffLineEvent(bool flag) { (void)flag; }
    // The text toast on the key window.
    virtual void showMessage(const std::string& text) { (void)text; }
};
