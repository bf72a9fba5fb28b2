#pragma once
// A base screen that shows one child screen at a time in a content area under a segment bar
// and switches to another child without animation. Indexes out of range are ignored.
#include <functional>
#include <vector>

#include "ui/base/screens/BaseViewController.h"

class SegmentSwitchBaseViewController : public BaseViewController {
public:
    const Ref<UIView>& segmentControl() const { return segmentControl_; }
    // nil is ignored; the content area is laid out again below the bar.
    void setSegmentControl(const Ref<UIView>& segmentControl);
    const Ref<UIView>& contentView() const { return contentView_; }
    const std::vector<Ref<UIViewController>>& viewControllers() const { return viewControllers_; }
    // Nothing is loaded; an empty list also forgets the current controller.
    void setViewControllers(const std::vector<Ref<UIViewController>>& controllers);
    long currentSelectIndex() const { return currentSelectIndex_; }
    Ref<UIViewController> currentViewController() const { return current_.lock(); }
    bool isSwitching() const { return switching_; }

    void viewDidLoad() override;
    void loadViewControllers();
    void setCurrentSelectIndex(long index) { setCurrentSelectIndex(index, nullptr); }
    // Ignored while a switch runs and for the current index; the completion runs only when a
    // switch takes place.
    void setCurrentSelectIndex(long index, std::function<void(bool finished)> completion);
    void changeCurrentViewControllerWithCompletion(std::function<void(bool finished)> completion);

protected:
    // How a switch animates; a subclass may replace the plain swap with a timed transition.
    virtual double switchDuration() const { return 0; }
    virtual UIViewAnimationOptions switchOptions() const { return 0; }

private:
    void layoutContentView();
    bool inRange(long index) const { return index >= 0 && index < static_cast<long>(viewControllers_.size()); }

    Ref<UIView> segmentControl_;
    Ref<UIView> contentView_;
    std::vector<Ref<UIViewController>> viewControllers_;
    long currentSelectIndex_ = 0;
    Weak<UIViewController> current_;
    bool switching_ = false;
};
