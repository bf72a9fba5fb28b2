/*
 * Draws a one-row summary of which social accounts are bound. Setting up the view records which
 * clients are installed and creates the icons. New data is then reduced to a packed list of flags,
 * from which the icons get their pictures, and layout places the visible ones side by side. The
 * install flags decide both how the list is filled and how it is read, so the two steps must go
 * through the platforms in the same order.
 */
#include "account/binding/BindingThirdLoginTableViewCell.h"

#include "account/binding/BindingThirdTableViewCell.h"
#include "platform/sdk/share/ShareSDK.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"

namespace {
constexpr CGFloat kIconSide = 32, kIconY = 11.5, kFirstGap = 10, kNextGap = 7;

Ref<UIImageView> circularIcon() {
    auto icon = make<UIImageView>(CGRect{0, kIconY, kIconSide, kIconSide});
    // Half the side, 32 / 2 = 16, turns the square into a circle; clipping makes the picture
    // follow it.
    icon->layer()->cornerRadius = kIconSide / 2;
    icon->setClipsToBounds(true);
    icon->setBackgroundColor(UIColor::clearColor());
    return icon;
}

// The platform here is the word used in the picture's file name, not the key of the data: "weixin"
// and true give "ic_weixin_approved.png", while the data calls the same platform "wechat".
Ref<UIImage> stateImage(const char* platform, bool bound) {
    return UIImage::imageNamed(std::string("ic_") + platform + (bound ? "_approved.png" : "_unapproved.png"));
}
}  // namespace

void BindingThirdLoginTableViewCell::setUpView() {
    auto share = ShareSDK::shared();
    // Read once here and reused for every later update, so a client installed while the cell
    // exists does not show up in it.
    isInstalledWX = share->isClientInstalled(SharePlatformTypeWechatFriend);
    isInstalledQQ = share->isClientInstalled(SharePlatformTypeQQFriend);

    CGRect b = contentView()->bounds();
    allView = make<UIView>(CGRect{10, 0, b.size.width - 20, b.size.height});
    allView->setBackgroundColor(UIColor::whiteColor());
    allView->layer()->cornerRadius = 2;
    allView->layer()->masksToBounds = true;
    contentView()->addSubview(allView);

    titleLabel = make<UILabel>(CGRect{10, 17.5, 80, 20});
    titleLabel->setText("第三方绑定");
    titleLabel->setFont(UIFont::systemFontOfSize(15));
    titleLabel->textColor = UIColor::colorWithRed(0x9c / 255.0, 0x9c / 255.0, 0x9c / 255.0, 1);
    titleLabel->setBackgroundColor(UIColor::clearColor());
    allView->addSubview(titleLabel);

    wechatIcon = circularIcon();
    qqIcon = circularIcon();
    weiboIcon = circularIcon();
    // These two stay hidden until setViewWithData decides by the install flags. The Weibo icon is
    // never hidden.
    wechatIcon->setHidden(true);
    qqIcon->setHidden(true);
    for (auto& icon : {wechatIcon, qqIcon, weiboIcon}) allView->addSubview(icon);

    arrowView = make<UIImageView>(CGRect{allView->frame().size.width - 16, 22.5, 6, 10});
    arrowView->setImage(UIImage::imageNamed("ic_arrow_gray.png"));
    allView->addSubview(arrowView);
    setNeedsLayout();
}

// Only shown platforms get an entry, so a position has no fixed meaning. With WeChat missing, QQ
// bound and Weibo unbound the list is {true, false}, and QQ is at 0 instead of 1.
void BindingThirdLoginTableViewCell::setData(const Json& snsList) {
    dataArray.clear();
    if (isInstalledWX) dataArray.push_back(BindingThirdTableViewCell::isBoundValue(jsonValue(snsList, "wechat")));
    if (isInstalledQQ) dataArray.push_back(BindingThirdTableViewCell::isBoundValue(jsonValue(snsList, "qq")));
    dataArray.push_back(BindingThirdTableViewCell::isBoundValue(jsonValue(snsList, "sina")));
    setViewWithData();
}

void BindingThirdLoginTableViewCell::setViewWithData() {
    // Walks dataArray in the order setData filled it and moves on only past installed platforms.
    // With neither client installed, Weibo reads entry 0; with both, entry 2. The size checks make
    // an icon unbound when there is no data yet.
    size_t i = 0;
    wechatIcon->setHidden(!isInstalledWX);
    if (isInstalledWX) wechatIcon->setImage(stateImage("weixin", i < dataArray.size() && dataArray[i])), ++i;
    qqIcon->setHidden(!isInstalledQQ);
    if (isInstalledQQ) qqIcon->setImage(stateImage("qq", i < dataArray.size() && dataArray[i])), ++i;
    weiboIcon->setImage(stateImage("weibo", i < dataArray.size() && dataArray[i]));
    // Showing or hiding an icon shifts those after it, so the positions must be worked out again.
    setNeedsLayout();
}

void BindingThirdLoginTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    // A layout pass can come before setUpView has created the views.
    if (!allView) return;
    CGRect b = contentView()->bounds();
    allView->setFrame(CGRect{10, 0, b.size.width - 20, b.size.height});
    titleLabel->setFrame(CGRect{10, 17.5, 80, 20});
    // The first icon starts at 10 + 80 + 10 = 100 and the next ones 39 further on, at 139 and 178.
    // A hidden icon takes no room: without WeChat, QQ is at 100 and Weibo at 139.
    CGFloat x = 10 + 80 + kFirstGap;
    for (auto& icon : {wechatIcon, qqIcon, weiboIcon}) {
        if (icon->isHidden()) continue;
        icon->setFrame(CGRect{x, kIconY, kIconSide, kIconSide});
        x += kIconSide + kNextGap;
    }
    arrowView->setFrame(CGRect{allView->frame().size.width - 16, 22.5, 6, 10});
}
