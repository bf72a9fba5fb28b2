#pragma once
// The time step's picker: start hour and minute within the chosen day part and a length in half
// hours, limited by the hours left and by the day part's end. Each change writes startTime,
// endTime and length into the shared booking details. An empty hour or length list offers
// nothing and writes nothing.

#include <memory>
#include <string>
#include <vector>

#include "order/OrderModel.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controls/UIPickerView.h"

class TimePickerView;

class TimePickerViewDelegate {
public:
    virtual ~TimePickerViewDelegate() = default;
    virtual void timePickerView_selectData(const Ref<TimePickerView>& picker, const Json& data) = 0;
};

class TimePickerView : public UIView, public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    TimePickerView(CGRect frame, const Ref<NSObject>& target) : UIView(frame) { (void)target; }
    void didInit() override;

    const Ref<UIPickerView>& pickerView() const { return pickerView_; }
    Ref<OrderModel> orderModel;
    std::shared_ptr<Json> dataDic;
    Weak<TimePickerViewDelegate> delegate;
    Ref<UILabel> resultLabel;

    // The row lists of a day part ("0", "1", "2"; any other: none).
    static std::vector<std::string> hoursFor(const std::string& timeslice);
    static std::vector<std::string> minutesFor(const std::string& timeslice, long hour);
    // "0.5", "1.0", …: min(⌊2 × hours⌋, half hours from hh:mm to the part's end) entries (E alone
    // when the hours are negative); none when either is 0.
    static std::vector<std::string> lengthsFor(double availableHours, const std::string& timeslice, long hour, long minute);

    void initDateState();
    void updateTimeLabel();

    long numberOfComponentsInPickerView(const Ref<UIPickerView>& pickerView) override;
    long pickerView_numberOfRowsInComponent(const Ref<UIPickerView>& pickerView, long component) override;
    std::optional<std::string> pickerView_titleForRow_forComponent(const Ref<UIPickerView>& pickerView, long row,
                                                                   long component) override;
    void pickerView_didSelectRow_inComponent(const Ref<UIPickerView>& pickerView, long row, long component) override;

    long hour() const { return hour_; }
    long minute() const { return minute_; }
    double length() const { return length_; }

private:
    std::string timeslice() const;
    double hours() const;
    void rebuild();
    Ref<UIPickerView> pickerView_;
    std::vector<std::string> hours_, minutes_, lengths_;
    long hour_ = 0, minute_ = 0;
    double length_ = 0;
};
