#pragma once
// Several single-choice groups side by side, one choice per group, thin lines between the
// groups. It sends no control event of its own: after any group changed, actionBlock gets
// the selected index of every group (−1 for none).
#include <functional>
#include <string>
#include <vector>

#include "ui/widgets/controls/VXSingleSelectControl.h"

class VXMulSelectControl : public UIControl {
public:
    explicit VXMulSelectControl(CGRect frame = CGRectZero);
    void didInit() override;

    const std::vector<std::vector<std::string>>& dataArray() const { return dataArray_; }
    // Rebuilds the groups when the titles differ from those held.
    void setDataArray(const std::vector<std::vector<std::string>>& groups);
    std::vector<Ref<VXSingleSelectControl>> items;
    std::vector<Ref<UIView>> lines;

    const std::vector<long>& selectIndexArray() const { return selectIndexArray_; }
    void setSelectIndexArray(const std::vector<long>& indexes);
    // Nothing when equal to the current one; else each group gets its entry with the flag
    // (entries beyond the groups are left out, groups beyond the entries keep theirs).
    void setSelectIndexArray(const std::vector<long>& indexes, bool enableEvent);

    // Handed to every group when it is made.
    bool canNull = true;
    bool showDividingline = true;
    Ref<UIFont> font;
    Ref<UIColor> selectedColor;
    Ref<UIColor> normalColor;
    Ref<UIImage> selectedBackgroundImage;
    Ref<UIImage> normalBackgroundImage;
    CGFloat spaceOffset = 15;
    std::function<void(const std::vector<long>& selectIndexArray)> actionBlock;

    void layoutSubviews() override;

private:
    void initialize();
    void loadView();
    Ref<VXSingleSelectControl> generateItem(const std::vector<std::string>& titles, long index);
    bool hasLineAfter(size_t group) const;
    void itemValueChanged(const Ref<VXSingleSelectControl>& sender);

    std::vector<std::vector<std::string>> dataArray_;
    std::vector<long> selectIndexArray_;
};
