#pragma once
// A date picker sheet: it dims the owner's whole view and slides a toolbar ("取消", "确认", or
// a tool view of the caller's own) and a 216-pt date picker up from the bottom edge; the
// choice is told to a delegate before the sheet closes.

#include "platform/uikit/controls/UIDatePicker.h"
#include "platform/uikit/controllers/UIViewController.h"

class CustomDatePickerView;

class CustomDatePickerViewDelegate {
public:
    virtual ~CustomDatePickerViewDelegate() = default;
    virtual void custonDatePickerViewDoneBtnpressed(const Ref<CustomDatePickerView>& sheet) { (void)sheet; }
    virtual void custonDatePickerViewCancleBtnpressed(const Ref<CustomDatePickerView>& sheet) { (void)sheet; }
};

class CustomDatePickerView : public UIView {
public:
    static constexpr CGFloat kPickerHeight = 216;
    static constexpr CGFloat kToolbarHeight = 44;
    // The confirm control inside a custom tool view.
    static constexpr long kConfirmTag = 5937;

    // Built over the controller's view and added there, invisible. The dates allowed run
    // from `yearsBack` calendar years before now to `yearsAhead` after.
    CustomDatePickerView(const Ref<UIViewController>& target, const Ref<UIView>& customToolView, long yearsBack, long yearsAhead);
    CustomDatePickerView(const Ref<UIViewController>& target, long yearsBack, long yearsAhead);

    const Ref<UIDatePicker>& pickerView() const { return pickerView_; }
    const Ref<UIView>& toolView() const { return toolView_; }
    Weak<CustomDatePickerViewDelegate> delegate;

    void show();
    void dismiss();
    void doneBtnPressed();
    void cancleBtnPressed();
    void submineBtnPressed();
    void cancelTheView();
    // The sheet's and its date picker's tag.
    void setTag(long value);

    void didInit() override;

private:
    Weak<UIViewController> target_;
    Ref<UIView> toolView_;
    bool customTool_;
    long yearsBack_, yearsAhead_;
    Ref<UIDatePicker> pickerView_;
};
