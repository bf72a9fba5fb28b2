#pragma once
// The last step of a new booking: a repeat cycle ("不重复", "每天", "每周") with its count and a
// note for the teacher. "确认发起" sends the booking; after a success the flow closes and the
// personal tab opens the schedule.

#include <memory>
#include <vector>

#include "order/OrderModel.h"
#include "platform/uikit/editing/UITextField.h"
#include "ui/base/screens/ScrollableBaseViewController.h"
#include "ui/widgets/controls/CustomPickerView.h"
#include "ui/widgets/labels/UIPlaceHolderTextView.h"

class SuccessAndErrorPopView;

class ReserveCourseExtraInfoViewController : public ScrollableBaseViewController, public CustomPickerViewDelegate {
public:
    void viewDidLoad() override;

    const Ref<OrderModel>& orderModel() const { return orderModel_; }
    void setOrderModel(const Ref<OrderModel>& model);
    std::shared_ptr<Json> dateDic;
    Json resultDic;

    long interval() const { return interval_; }
    long repeatTimes() const { return repeatTimes_; }
    const std::vector<long>& countList() const { return countList_; }
    // The counts a cycle offers: 1 … ⌊(hours − use_hours) / length⌋.
    static std::vector<long> countsFor(double hours, double usedHours, double length);

    std::vector<Ref<UIButton>> cycleButtons;
    Ref<UITextField> countField;
    Ref<UIPlaceHolderTextView> noteView;
    Ref<UIButton> sendButton;

    void repeatCycleAction(const Ref<UIButton>& sender);
    void repeatTimesAction();
    void nextBtnAction();
    void successGoBack();

    bool textFieldShouldBeginEditing(const Ref<UITextField>& textField) override;
    long numberOfComponentsInPickerView(const Ref<UIPickerView>& pickerView) override;
    long pickerView_numberOfRowsInComponent(const Ref<UIPickerView>& pickerView, long component) override;
    std::optional<std::string> pickerView_titleForRow_forComponent(const Ref<UIPickerView>& pickerView, long row,
                                                                   long component) override;
    void custonPickerViewDoneBtnpressed(const Ref<CustomPickerView>& picker) override;

private:
    double hoursOf(const std::optional<std::string>& text) const;
    Ref<OrderModel> orderModel_;
    long interval_ = 1;
    long repeatTimes_ = 0;
    std::vector<long> countList_;
    Ref<SuccessAndErrorPopView> successPop_;
    bool left_ = false;
};
