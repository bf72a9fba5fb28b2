#pragma once
// The full-screen error state of the library's screens: a reason, an icon for network errors
// and the "重新加载" button that calls the screen's reload.

#include <functional>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UIViewController.h"

class VXPErrorViewController : public UIViewController {
public:
    void viewDidLoad() override;

    Ref<UIImageView> iconImageView();
    Ref<UILabel> errorReasonLabel();
    Ref<UIButton> reloadButton();

    void setIconImage(const Ref<UIImage>& image);
    void setErrorReason(const std::string& reason);
    // The reload button's action (touch up inside).
    void addTarget(std::function<void()> action);
    void hiddenRefreshButton(bool hidden);

private:
    void reloadTapped();
    Ref<UIImageView> icon_;
    Ref<UILabel> reason_;
    Ref<UIButton> reload_;
    std::function<void()> action_;
};
