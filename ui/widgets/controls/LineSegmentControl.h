#pragma once
// A row of equal segment buttons with a sliding underline (the cursor) under the selected one,
// or, without a line colour, segments that show their state by background images only. A
// hairline runs just below the bottom edge. Reports a changed selection with the value-changed
// control event; observers read currentIndex.
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/text/UIFont.h"

class LineSegmentControl : public UIControl {
public:
    static constexpr long kButtonTagBase = 100;
    static constexpr long kBottomLineTag = 1000;

    explicit LineSegmentControl(CGRect frame = CGRectZero);
    // The underline as long as one segment.
    LineSegmentControl(CGRect frame, std::vector<Ref<UIButton>> btnArray);
    // One plain button per title.
    LineSegmentControl(CGRect frame, const std::vector<std::string>& titleArray);
    void didInit() override;

    const std::vector<Ref<UIButton>>& btnArray() const { return btnArray_; }
    // Nothing keeps the current buttons; either way the segments are built again.
    void setBtnArray(const std::optional<std::vector<Ref<UIButton>>>& buttons);
    const std::optional<std::vector<std::string>>& titleArray() const { return titleArray_; }
    // Nothing changes nothing.
    void setTitleArray(const std::optional<std::vector<std::string>>& titles);
    // The subview tagged 100 + index (nil when none).
    Ref<UIButton> btnAtIndex(long index);

    long currentIndex() const { return currentIndex_; }
    // Selects at once and sends the value-changed event, also for the current index; an index
    // naming no segment unselects all and sends nothing.
    void setCurrentIndex(long index);
    // Sends no event; the current index does nothing.
    void setCurrentIndex(long index, bool animated);

    CGFloat spaceOffset() const { return spaceOffset_; }
    void setSpaceOffset(CGFloat offset);
    CGFloat edgeOffset() const { return edgeOffset_; }
    void setEdgeOffset(CGFloat offset);
    const Ref<UIFont>& font() const { return font_; }
    void setFont(const Ref<UIFont>& font);
    const Ref<UIColor>& titleNormalColor() const { return titleNormalColor_; }
    void setTitleNormalColor(const Ref<UIColor>& color);
    const Ref<UIColor>& titleSelectColor() const { return titleSelectColor_; }
    void setTitleSelectColor(const Ref<UIColor>& color);
    const Ref<UIImage>& normalImage() const { return normalImage_; }
    void setNormalImage(const Ref<UIImage>& image);
    const Ref<UIImage>& selectedImage() const { return selectedImage_; }
    void setSelectedImage(const Ref<UIImage>& image);
    const Ref<UIImage>& hightedImage() const { return hightedImage_; }
    void setHightedImage(const Ref<UIImage>& image);
    const Ref<UIColor>& lineColor() const { return lineColor_; }
    // Makes the cursor on first use: the underline shows only from this call on.
    void setLineColor(const Ref<UIColor>& color);
    CGFloat lineHeight() const { return lineHeight_; }
    void setLineHeight(CGFloat height);
    CGFloat lineWidth() const { return lineWidth_; }
    void setLineWidth(CGFloat width);
    bool hiddenbottomLine() const { return hiddenbottomLine_; }
    void setHiddenbottomLine(bool hidden);

    // Made on first use (not yet in the control until the line colour is set).
    Ref<UIView> cursorView();
    Ref<UIView> lineView();
    const Ref<UIView>& bottomLine() const { return bottomLine_; }

    void layoutSubviews() override;

private:
    void setUpView();
    void setUpBtns();
    void layoutButtonsView();
    void styleButton(const Ref<UIButton>& button) const;
    // Stores a style value and applies it to every segment at once.
    template <class T> void restyle(T& field, const T& value) {
        field = value;
        for (const auto& button : btnArray_) styleButton(button);
    }
    void selectOnly(long index);
    void cursorViewChangeAnimation(bool animated);
    void btnChangeAction(const Ref<UIButton>& sender);
    CGFloat segmentWidth() const;
    CGFloat cursorWidth() const;

    std::vector<Ref<UIButton>> btnArray_;
    std::optional<std::vector<std::string>> titleArray_;
    long currentIndex_ = 0;
    CGFloat spaceOffset_ = 20;
    CGFloat edgeOffset_ = 0;
    Ref<UIFont> font_;
    Ref<UIColor> titleNormalColor_;
    Ref<UIColor> titleSelectColor_;
    Ref<UIImage> normalImage_;
    Ref<UIImage> selectedImage_;
    Ref<UIImage> hightedImage_;
    Ref<UIColor> lineColor_;
    CGFloat lineHeight_ = 2;
    CGFloat lineWidth_ = 0;
    bool hiddenbottomLine_ = false;
    Ref<UIView> cursorView_;
    Ref<UIView> lineView_;
    Ref<UIView> bottomLine_;
};
