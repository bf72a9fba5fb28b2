#pragma once
// The root screen of the first tab.
#include "ui/base/BaseViewController.h"

class HomeViewController : public BaseViewController {
public:
    // When set, the screen reloads its data on its next appearance.
    void setNeedRefresh(bool needRefresh) { needRefresh_ = needRefresh; }
    bool needRefresh() const { return needRefresh_; }
    // The intro overlay of a start that is not a version's first; nothing to add.
    void addIntroView() {}

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    bool needRefresh_ = false;
};
