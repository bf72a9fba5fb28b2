#pragma once
// A table's section index: the titles its data source gives, stacked in a narrow strip along the
// table's right edge over the rows, in the table's index colour. A touch on a title, and a finger
// dragged along the strip, move the table to that title's section as it passes each one.

#include <functional>
#include <string>
#include <vector>

#include "platform/uikit/controls/UIControl.h"

class UILabel;

class UITableViewIndex : public UIControl {
public:
    static constexpr CGFloat kWidth = 15;
    // Each title's height when the strip has room for all of them at it.
    static constexpr CGFloat kEntryHeight = 15;
    static constexpr CGFloat kTitleSize = 11;

    using UIControl::UIControl;

    const std::vector<std::string>& titles() const { return titles_; }
    void setTitles(const std::vector<std::string>& titles);
    void setTitleColor(const Ref<UIColor>& color);
    // The title's rectangle in the strip, and the title at a height in it (-1: none).
    CGRect rectForEntryAtIndex(long index) const;
    long entryAtY(CGFloat y) const;
    // Told the index of each title the finger comes to.
    std::function<void(long index)> onSelect;

    void layoutSubviews() override;
    bool beginTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event) override;
    bool continueTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event) override;

private:
    CGFloat entryHeight() const;
    void track(const Ref<UITouch>& touch);

    std::vector<std::string> titles_;
    std::vector<Ref<UILabel>> labels_;
    Ref<UIColor> titleColor_;
    long lastEntry_ = -1;
};
