#pragma once
// A titled list of options with round marks, the first chosen from the start, over "取消" and
// "确定"; "确定" reports the chosen option's position.

#include <functional>
#include <string>
#include <vector>

#include "contacts/dialog/IMPopup.h"
#include "contacts/dialog/IMSelectItem.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class IMSingleSelectDialog : public IMPopup, public IMSelectItemDelegate {
public:
    static constexpr CGFloat kOptionHeight = 35;
    Ref<UIView> contentView;
    Ref<UILabel> titleLabel;
    Ref<UIScrollView> scrollView;
    Ref<UIButton> cancelBtn;
    Ref<UIButton> comfireBtn;
    std::vector<Ref<IMSelectItem>> selectItemArray;
    Weak<IMSelectItem> curSelectItem;
    std::function<void(long)> userSelectBlock;
    std::function<void()> userCancelBlock;

    void showWithTitle(const std::string& title, const std::vector<std::string>& options, std::function<void(long)> selectBlock,
                       std::function<void()> cancelBlock);
    void userHitItem(const Ref<IMSelectItem>& item) override;
    void cancelBtnAction() override;
    void comfireBtnAction() override;
};
