#pragma once
// One day of the month calendar: its number (or "今天" on orange) and a dot per colour group of
// its lessons, orange, blue then grey.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"

class MonthCell : public UIButton {
public:
    MonthCell() = default;
    const Json& data() const { return data_; }
    // A missing day (null) is ignored.
    void setData(const Json& data);
    bool isToday = false;
    Ref<UIView> marksView() const { return marks_; }

private:
    void loadMutlView();
    Json data_;
    Ref<UIView> marks_;
};
