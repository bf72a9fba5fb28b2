#pragma once
// A dimmed layer over a screen with a bar of "取消" and "确认" and a picker wheel that slide
// up from the bottom edge. The layer takes every touch of the screen below it and does not
// close on a tap; it is made anew for each use and leaves the screen after dismiss.

#include "platform/uikit/controls/UIPickerView.h"
#include "platform/uikit/controllers/UIViewController.h"

class CustomPickerView;

// The delegate also feeds the wheel, as its data source and delegate.
class CustomPickerViewDelegate : public virtual UIPickerViewDataSource, public virtual UIPickerViewDelegate {
public:
    // Each runs, when answered, before the picker slides away; the chosen row is read from
    // pickerView.
    virtual void custonPickerViewDoneBtnpressed(const Ref<CustomPickerView>& picker) { (void)picker; }
    virtual void custonPickerViewCancleBtnpressed(const Ref<CustomPickerView>& picker) { (void)picker; }
};

class CustomPickerView : public UIView {
public:
    static constexpr CGFloat kWheelHeight = 216;
    static constexpr CGFloat kBarHeight = 44;
    static constexpr double kSlide = 0.4;

    // initWithTarget:WithCustomToolView: (no bar view: the default bar) and initWithTarget:.
    explicit CustomPickerView(const Ref<UIViewController>& target, const Ref<UIView>& customToolView = nullptr)
        : toolView(customToolView),
          target_(target) {}
    void didInit() override;

    Ref<UIView> toolView;
    const Ref<UIPickerView>& pickerView() const { return pickerView_; }
    Weak<CustomPickerViewDelegate> delegate() const { return delegate_; }
    void setDelegate(const Ref<CustomPickerViewDelegate>& d);
    // Kept for the caller; the view itself does not use it.
    long selectIndex = 0;
    // Tags the view and its wheel alike.
    void setTag(long t);

    void show();
    void dismiss();
    void setDefaultToolView();
    void doneBtnPressed();
    void cancleBtnPressed();

private:
    Weak<UIViewController> target_;
    Weak<CustomPickerViewDelegate> delegate_;
    Ref<UIPickerView> pickerView_;
};
