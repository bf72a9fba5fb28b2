#pragma once
// One row of text items of which at most one is selected (exactly one when canNull is off).
// A selection change with events on sends the value-changed event and then calls
// actionBlock with the new index (−1 for none).
#include <functional>
#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/text/UIFont.h"

class VXSingleSelectControl : public UIControl {
public:
    // Held by reference: setting the same array object again changes nothing.
    using Titles = Ref<const std::vector<std::string>>;
    static constexpr CGFloat kMinimumItemWidth = 44;

    explicit VXSingleSelectControl(CGRect frame = CGRectZero);
    void didInit() override;

    const Titles& dataArray() const { return dataArray_; }
    // Rebuilds the items when it is another array object.
    void setDataArray(const Titles& titles);
    std::vector<Ref<UIButton>> items;

    long selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(long index);
    // −1 clears; with events on, tells the observers of a change (−1 always counts as one).
    // An index naming no item is ignored.
    void setSelectedIndex(long index, bool enableEvent);
    bool canNull() const { return canNull_; }
    // Set before the data: the index becomes −1 (YES) or 0 (NO), the buttons stay as they are.
    void setCanNull(bool canNull);
    // Marks the item selected without any event (when the index is not negative).
    void setDefaultSelectedIndex(long index);

    // Read when the items are built.
    Ref<UIFont> font;
    Ref<UIColor> selectedColor;
    Ref<UIColor> normalColor;
    Ref<UIImage> selectedBackgroundImage;
    Ref<UIImage> normalBackgroundImage;
    CGFloat spaceOffset = 5;
    CGFloat itemInOffset = 6;
    std::function<void(long selectedIndex)> actionBlock;

private:
    void initialize();
    void loadView();
    Ref<UIButton> generateItem(const std::string& title, long index);
    void itemlBtnAction(const Ref<UIButton>& sender);
    void report();

    Titles dataArray_;
    long selectedIndex_ = -1;
    bool canNull_ = true;
};
