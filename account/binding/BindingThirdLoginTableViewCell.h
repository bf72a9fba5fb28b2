#pragma once
// A one-row summary of the social bindings: "第三方绑定", the icons of the platforms shown
// (WeChat and QQ only when installed, Weibo always), each bound or not, and an arrow.

#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class BindingThirdLoginTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    bool isInstalledWX = false;
    bool isInstalledQQ = false;
    Ref<UIView> allView;
    Ref<UILabel> titleLabel;
    Ref<UIImageView> wechatIcon, qqIcon, weiboIcon;
    Ref<UIImageView> arrowView;
    // The bound values of the shown platforms, in row order (WeChat, QQ, Weibo).
    std::vector<bool> dataArray;

    void setUpView() override;
    void setData(const Json& snsList);
    void setViewWithData();
    void layoutSubviews() override;
};
