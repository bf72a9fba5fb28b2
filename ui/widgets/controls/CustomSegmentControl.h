#pragma once
// A row of equal, multi-line title buttons parted by short vertical dividers; every tap is
// told to the closure, a tap on the selected segment too. No segment shows selected until
// the owner selects one.
#include <functional>
#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/views/UIView.h"

class NSAttributedString;

class CustomSegmentControl : public UIView {
public:
    using SelectionBlock = std::function<void(long index)>;

    CustomSegmentControl(CGRect frame, std::vector<std::string> itemArray, SelectionBlock selBlock);
    void didInit() override;

    std::vector<std::string> itemArray;
    std::vector<Ref<UIButton>> btnItems;
    SelectionBlock selBlock;

    long currentSelectIndex() const { return currentSelectIndex_; }
    void setCurrentSelectIndex(long index);
    void setAttributedTitle(const Ref<NSAttributedString>& title, long index, UIControlState state);
    // "title\n(count)" on the segment at `index`, for the normal, selected and selected-pressed
    // states: the word grey (orange when selected), the count blue. The buttons show two lines.
    void setCountedTitle(const std::string& title, long count, long index);

private:
    void btnPressed(const Ref<UIButton>& sender);
    long currentSelectIndex_ = 0;
};
