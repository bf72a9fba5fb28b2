#pragma once
// The alert package's alert with content of the caller's: a white box holding a title and the
// caller's view, centred in a full-screen dimmed wrapper view in a window of its own above the
// key window, moved from the centre by an offset for portrait and another for landscape.

#include <string>

#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/UIWindow.h"

class TitledContentAlertController : public UIViewController {
public:
    static constexpr CGFloat kDefaultContentWidth = 270;
    static constexpr CGFloat kTitleHeight = 44;
    static constexpr double kShowDuration = 0.25;

    TitledContentAlertController(std::string title, Ref<UIView> contentView);

    const Ref<UIView>& contentView() const { return contentView_; }
    Ref<UIView> wrapperView;  // the full-screen dimmed view, the controller's view
    Ref<UIView> alertView;    // the box
    Ref<UILabel> titleLabel;
    CGPoint offset{0, 0};
    CGPoint landscapeOffset{0, 0};
    long animationType = 0;

    // Shows the box in its window: type 1 fades in, 2 drops from above, 3 scales up from the
    // centre; any other shows it at once.
    void showWithAnimationType(long type, CGPoint offset, CGPoint landscapeOffset);
    void dismiss();
    bool isShown() const { return window_ != nullptr; }
    // Where the box rests: the wrapper's centre, rounded down, moved by the orientation's offset.
    CGPoint restingCenter() const;
    static bool isLandscape();

    void loadView() override;

private:
    std::string title_;
    Ref<UIView> contentView_;
    Ref<UIWindow> window_;
};
