#pragma once
// The live classroom: a web page screen that turns to landscape once the classroom page
// allows it, lays out its bars and page for the orientation, starts every classroom from the
// shared live state's defaults and keeps the swipe-back gesture off while it is on screen.
// The commands and the video window come with every web page (the live bridge).

#include "routing/BaseWebViewController.h"

class OnlineWebViewController : public BaseWebViewController {
public:
    // Whether the classroom page allows rotation.
    bool isRotate() const;

    void viewDidAppear(bool animated) override;
    void viewDidAppealedFistHangdle() override;
    void viewDidDisappear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) const override;
    bool shouldAutorotate() const override { return true; }
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override;
    void changeViewFrameFromOrientation(UIInterfaceOrientation orientation) override;

private:
    void setSlideSwipe(bool enabled) const;
};
