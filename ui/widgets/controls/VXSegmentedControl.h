#pragma once
// A rounded, bordered control of at least two segments whose selected one is filled with the
// tint colour, like the platform's segmented control. Reports with the value-changed event;
// observers read selectedSegmentIndex.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controls/UIControl.h"

// Raised by the items initialiser for fewer than two titles.
class VXSegmentedControlItemsError : public std::invalid_argument {
public:
    VXSegmentedControlItemsError() : std::invalid_argument("items count error: items count at least 2") {}
    static constexpr const char* name = "items count error";
    static constexpr const char* reason = "items count at least 2";
};

class VXSegmentedControl : public UIControl {
public:
    explicit VXSegmentedControl(CGRect frame = CGRectZero);
    // Throws VXSegmentedControlItemsError (from make) for fewer than two titles.
    VXSegmentedControl(CGRect frame, std::vector<std::string> items);
    void didInit() override;

    // The control's own tint (the border, dividers, unselected titles, selected fill).
    const Ref<UIColor>& tintColor() const { return tint_; }
    void setTintColor(const Ref<UIColor>& color);
    long selectedSegmentIndex() const { return selectedSegmentIndex_; }
    // Always sends the value-changed event, for the selected index too.
    void setSelectedSegmentIndex(long index);

    unsigned long borderWidth() const { return 1; }
    unsigned long cornerRadius() const { return 3; }
    Ref<UIView> bgView;
    std::vector<Ref<UIButton>> itemsArray;
    std::vector<Ref<UIView>> linesArray;

    void layoutSubviews() override;

private:
    void build();
    void selectOnly(long index);
    void itemBtnAction(const Ref<UIButton>& sender);

    std::vector<std::string> titles_;
    bool buildItems_ = false;
    Ref<UIColor> tint_;
    long selectedSegmentIndex_ = 0;
    CGFloat itemWidth_ = 0;
    CGFloat itemHeight_ = 0;
};
