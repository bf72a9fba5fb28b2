#pragma once
// The root view controller of every extra window: it decides whether the window's content
// follows the device into the landscape orientations or stays in portrait.

#include "platform/uikit/controllers/UIViewController.h"

class VXViewRotateController : public UIViewController {
public:
    // The platform's initialiser: follows the rotation.
    VXViewRotateController() = default;
    explicit VXViewRotateController(bool autorotate) : autorotate(autorotate) {}

    bool autorotate = true;

    bool shouldAutorotate() const override { return true; }
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override {
        return autorotate ? UIInterfaceOrientationMaskAllButUpsideDown : UIInterfaceOrientationMaskPortrait;
    }
};
