#pragma once
// One option of the single-choice dialog: a round mark (only it takes taps) and its text.

#include <string>

#include "platform/uikit/text/UILabel.h"

class IMSelectItem;

class IMSelectItemDelegate {
public:
    virtual ~IMSelectItemDelegate() = default;
    virtual void userHitItem(const Ref<IMSelectItem>& item) = 0;
};

class IMSelectItem : public UIView {
public:
    IMSelectItem(CGRect frame, std::string content) : UIView(frame), content_(std::move(content)) {}
    void didInit() override;

    Weak<IMSelectItemDelegate> delegate;
    Ref<UIView> bCView;
    Ref<UIView> sCView;
    Ref<UILabel> contenrtLabel;
    bool selectState() const { return selectState_; }

    void bCViewPressed();
    void setItemSelectState(bool selected);

private:
    std::string content_;
    bool selectState_ = false;
};
