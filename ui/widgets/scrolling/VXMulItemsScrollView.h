#pragma once
// A horizontally scrolling strip of title items, one selected and marked by an image view
// under, over or behind it; a selection scrolls its item into view (to the middle in the
// centre mode). It sends no control events: its owner hears selections made with events on
// through itemSelectedActionBlock and reads selectedIndex.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class VXMulItemsScrollView : public UIScrollView {
public:
    explicit VXMulItemsScrollView(CGRect frame = CGRectZero);
    void didInit() override;

    const std::optional<std::vector<std::string>>& dataArray() const { return dataArray_; }
    // Rebuilds the items; nothing is ignored.
    void setDataArray(const std::optional<std::vector<std::string>>& titles);
    std::vector<Ref<UIButton>> items;

    unsigned long selectedIndex() const { return selectedIndex_; }
    // Events on, no animation.
    void setSelectedIndex(unsigned long index);
    void setSelectedIndex(unsigned long index, bool animated);
    // Stores the index; for an item: selects it, tells the closure (with events on), scrolls
    // it into view (always animated) and moves the mark (animated or at once).
    void setSelectedIndex(unsigned long index, bool animated, bool enableEvent);
    // Marks the item selected and puts the mark at its bottom, item-wide: no event, no scroll.
    void setDefaultSelectedIndex(unsigned long index);
    // Places the mark on the item by markViewContentMode and markViewFitContent.
    void markViewChangeToView(const Ref<UIButton>& item);

    // Read when the items are built.
    CGFloat spaceOffset = 10;
    CGFloat itemInOffset = 10;
    UIEdgeInsets edgeInsets{0, 0, 0, 0};
    bool equalAssign = false;
    Ref<UIFont> font;
    Ref<UIColor> normalTitleColor;
    Ref<UIColor> selectedTitleColor;
    std::vector<long> highLightIndexArray;
    Ref<UIColor> highLightNormalTitleColor;
    Ref<UIImage> normalImage;
    Ref<UIImage> selectedImage;
    // 4 centre (behind the title), 5 top, 6 bottom; any other value leaves the mark alone.
    long markViewContentMode = UIViewContentModeBottom;
    bool markViewFitContent = false;
    // An optional divider standing before the item at divideLineIndex.
    Ref<UIView> divideLineView;
    long divideLineIndex = 0;
    // 4 (centre): the selected item scrolls to the middle; any other value: just into view.
    long scrollContentMode = UIViewContentModeLeft;
    double timeInterval = 0.15;
    std::function<void(unsigned long index)> itemSelectedActionBlock;

    Ref<UIImageView> markView();
    Ref<UIView> contentView();

private:
    void setUpView();
    void loadViewData();
    Ref<UIButton> generateItemWithTitle(const std::string& title, long index);
    void updateSelected();
    void scrollItemToVisible(const Ref<UIButton>& item);
    void itemlBtnAction(const Ref<UIButton>& sender);

    std::optional<std::vector<std::string>> dataArray_;
    unsigned long selectedIndex_ = 0;
    Ref<UIImageView> markView_;
    Ref<UIView> contentView_;
};
