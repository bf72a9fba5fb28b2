#pragma once
// What the IM pop-ups share: a dimmed full-screen layer attached to the key window's root screen
// (not presented), that never turns and goes when one of its buttons is pressed.

#include <functional>
#include <utility>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controllers/UIViewController.h"

class IMPopup : public UIViewController {
public:
    bool shouldAutorotate() const override { return false; }
    void viewDidLoad() override;
    virtual void cancelBtnAction() {}
    virtual void comfireBtnAction() {}

protected:
    // Adds the pop-up as a child of the key window's root screen, its view on top of the root's.
    void attach();
    // Takes the pop-up off the screen, then runs `after`.
    void detachThen(const std::function<void()>& after);
    // A clear button with the title, calling `action` on touch up inside.
    Ref<UIButton> popupButton(CGRect frame, const std::string& title, const Ref<UIColor>& colour, void (IMPopup::*action)());
    // The foot of the confirmation boxes: "取消" and "确定" side by side, a line over them and one
    // between them. Returns the two buttons.
    std::pair<Ref<UIButton>, Ref<UIButton>> addCancelAndConfirm(const Ref<UIView>& box, CGFloat boxHeight, CGFloat buttonsHeight);
};
