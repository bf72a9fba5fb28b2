#pragma once
// A stand-alone page with the waiting overlay's layout and four states of its own, each with its
// icon, main text and info line.

#include <cstdint>

#include "ui/base/screens/BaseViewController.h"

class CustomAlertView;
class UIImageView;
class UILabel;

class WaitingResultViewController : public BaseViewController {
public:
    int64_t type() const { return type_; }
    // Before or after the view loads; a loaded view is laid out again.
    void setType(int64_t type);

    Ref<UIImageView> emptyView;
    Ref<UILabel> textLabel;
    Ref<UILabel> infolabel;
    Ref<CustomAlertView> shownAlert;

    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;
    void questionButtonTapped();

private:
    void upadteSubView();
    int64_t type_ = 0;
};
