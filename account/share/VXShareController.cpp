/*
 * Shows the share panel as a sheet or as a boxed alert and leads a tap on to ShareSDK. Both
 * functions put a VXSharePanelViewController's view into a CustomAlertView and fill the panel
 * through itemsFor. A tapped item first closes that frame and then starts the SDK's share, which
 * gets the caller's result callback. Leaving without a choice calls the same callback with a
 * cancel state, so the caller handles all outcomes in one place.
 */
#include "account/share/VXShareController.h"

#include "account/share/VXSharePanelViewController.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/images/UIImage.h"

namespace {

// The callback may be empty, and calling it unchecked would then fail. kCancelPlatform fills the
// platform argument because no destination was chosen.
void reportCancel(const ShareSDK::ShareResult& result) {
    if (result) result(VXShareController::kCancelPlatform, ShareResponseStateCancel, Json(), nullptr, false);
}

// One item per code: a tap closes the frame, then opens the share flow of that code.
std::vector<Ref<VXShareItem>> itemsFor(const std::vector<long>& shareList, const Ref<CustomAlertView>& frame,
                                       const Ref<ShareContent>& content, bool statusBarTips,
                                       const Ref<ShareAuthOptions>& authOptions, const ShareSDK::ShareResult& result) {
    std::vector<Ref<VXShareItem>> items;
    // Weak, because the frame holds the panel, the panel its items and the items these handlers; a
    // strong reference would close the circle and keep them all in memory.
    Weak<CustomAlertView> weakFrame = frame;
    for (long code : shareList) {
        auto item = make<VXShareItem>();
        item->title = VXShareController::getClientNameWithType(code);
        item->icon = VXShareController::getClientIconWithType(code);
        // Captures copies: the parameters are references that may be gone by the time of the tap.
        item->clickHandler = [weakFrame, code, content, statusBarTips, authOptions, result] {
            auto shown = weakFrame.lock();
            if (!shown) return;
            // The share starts in the completion of the dismissal, so that the SDK's own screens
            // do not come up while the frame is still closing.
            shown->dismissWithClickedButtonIndex(-1, true, [code, content, statusBarTips, authOptions, result] {
                ShareSDK::shared()->shareContent(code, content, statusBarTips, authOptions,
                                                 VXShareController::defaultShareOptions(), result);
            });
        };
        items.push_back(item);
    }
    return items;
}

}  // namespace

void VXShareController::showShareActionSheet(const Ref<NSObject>&, const std::vector<long>& shareList,
                                             const Ref<ShareContent>& content, bool statusBarTips,
                                             const Ref<ShareAuthOptions>& authOptions, const Json&,
                                             ShareSDK::ShareResult result) {
    auto panel = make<VXSharePanelViewController>();
    panel->view()->setBackgroundColor(UIColor::colorWithWhite(244 / 255.0, 1));
    auto sheet = make<CustomAlertView>("", panel->view());
    sheet->style = CustomAlertStyleSheet;
    sheet->boxBackgroundColor = UIColor::colorWithWhite(244 / 255.0, 1);
    sheet->dismissedByTapOutside = [result] { reportCancel(result); };
    Weak<CustomAlertView> weakSheet = sheet;
    // The panel's cancel button has to close the sheet itself, through a weak reference for the
    // same reason as in itemsFor. The cancel is reported even if the sheet is already gone.
    panel->cancelBlock = [weakSheet, result] {
        if (auto shown = weakSheet.lock()) shown->dismissWithClickedButtonIndex(-1, true);
        reportCancel(result);
    };
    // Comes after the sheet is made, since each item needs the frame it will close.
    panel->setItems(itemsFor(shareList, sheet, content, statusBarTips, authOptions, result));
    // Hands over the panel itself, of which the sheet has so far had just the view; the local
    // reference ends with this function.
    sheet->contentController = panel;
    sheet->show();
}

void VXShareController::showShareAlert(const Ref<NSObject>&, const std::vector<long>& shareList, const Ref<ShareContent>& content,
                                       bool statusBarTips, const Ref<ShareAuthOptions>& authOptions, const Json&,
                                       ShareSDK::ShareResult result) {
    auto panel = make<VXSharePanelViewController>();
    // Set before view() is called, which in UIKit loads the view on first access, so the layout
    // can already use these values.
    panel->style = 1;
    panel->contentWidth = 250;
    panel->countPerRow = 3;
    auto alert = make<CustomAlertView>("", panel->view());
    alert->boxBackgroundColor = UIColor::colorWithWhite(244 / 255.0, 1);
    alert->dismissedByTapOutside = [result] { reportCancel(result); };
    // The alert brings its own cancel button, so the panel's cancelBlock is not set here.
    alert->addButtonWithTitle("取    消", CustomAlertButtonKindCancel,
                              [result](const Ref<CustomAlertView>&) { reportCancel(result); });
    panel->setItems(itemsFor(shareList, alert, content, statusBarTips, authOptions, result));
    alert->contentController = panel;
    alert->show();
}

// Used by the panel items and by both shareContent functions of ShareTool, so a change here
// reaches all of them.
Json VXShareController::defaultShareOptions() {
    return Json{{"title", nullptr},
                {"oneKeyShareList", "default"},
                {"qqButtonHidden", false},
                {"wxSessionButtonHidden", false},
                {"wxTimelineButtonHidden", false},
                {"autoEditorShowKeyboard", false}};
}

// An unknown code gives an empty name, and itemsFor still makes an item for it, without title or
// icon. A destination added to a share list therefore needs a case here and in
// getClientIconWithType.
std::string VXShareController::getClientNameWithType(long type) {
    switch (type) {
        case SharePlatformTypeSinaWeibo: return "新浪微博";
        case SharePlatformTypeQZone: return "QQ空间";
        case SharePlatformTypeMail: return "邮件";
        case SharePlatformTypeSMS: return "短信";
        case SharePlatformTypeCopy: return "复制链接";
        case SharePlatformTypeWechatFriend: return "微信好友";
        case SharePlatformTypeWechatMoments: return "朋友圈";
        case SharePlatformTypeQQFriend: return "QQ好友";
        default: return "";
    }
}

Ref<UIImage> VXShareController::getClientIconWithType(long type) {
    switch (type) {
        case SharePlatformTypeSinaWeibo: return UIImage::imageNamed("ic_share_xinliang_n");
        case SharePlatformTypeQZone: return UIImage::imageNamed("ic_share_kongjian_n");
        case SharePlatformTypeMail: return UIImage::imageNamed("ic_share_youjian_n");
        case SharePlatformTypeSMS: return UIImage::imageNamed("ic_share_duanxin_n");
        case SharePlatformTypeCopy: return UIImage::imageNamed("ic_share_lianjie_n");
        case SharePlatformTypeWechatFriend: return UIImage::imageNamed("ic_share_weixin_n");
        case SharePlatformTypeWechatMoments: return UIImage::imageNamed("ic_share_pengyouquan_n");
        case SharePlatformTypeQQFriend: return UIImage::imageNamed("ic_share_qq_n");
        default: return nullptr;
    }
}
