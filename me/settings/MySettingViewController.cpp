/*
 * Runs the settings page: a table built from a JSON array of sections, a footer with the logout
 * button, and the actions behind the rows. An anonymous user gets a single table section that is
 * mapped onto the general one, and the counting, drawing and selecting of rows must all apply that
 * same mapping. The cache size arrives asynchronously in fileSize and reaches the screen when the
 * table reloads. Logout runs in stages, first the server, then IM, then the share platforms, and
 * last the local user data and the screens.
 */
#include "me/settings/MySettingViewController.h"

#include <algorithm>
#include <cstdio>

#include "app/Base/UserDefaultTool.h"
#include "network/cache/CacheManagerTool.h"
#include "network/api/APIClient+Account.h"
#include "network/core/AppConfig.h"
#include "network/core/NetTool.h"
#include "network/core/NetToolHost.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSURLRequest.h"
#include "platform/sdk/share/ShareSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/webkit/UIWebView.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/basewidgets/MySettingTableViewCell.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "im/core/Service/VXIMManager.h"

namespace {

// The footer's least height; viewDidLoad stretches it when the rows leave space below them.
constexpr CGFloat kSettingsFooterHeight = 124;
// Index of the last section in settingRows, the one an anonymous user sees. It also supplies the
// tens digit of cases 20 to 23 in the selection switch.
constexpr long kGeneralSection = 2;
constexpr const char* kSettingCellId = "settingCell";
// The share service's platform types whose sign-in authorisations a logout cancels: QQ, Sina
// Weibo, WeChat.
constexpr long kLogoutSharePlatforms[] = {24, 1, 22};

// Keeps two decimals, so 3.14159 becomes 3.14M and an empty cache 0.00M. snprintf cuts off
// whatever does not fit the buffer.
std::string cacheSizeText(double megabytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fM", megabytes);
    return text;
}

// Positions matter here: the selection switch finds its action by section and row, and cellForRow
// writes the cache size into row 1 of the last section. Moving a row means changing both. The size
// starts at zero until it has been measured.
Json settingRows() {
    auto row = [](const char* name) { return Json{{"name", name}}; };
    return Json::array({
        Json::array({row("修改登录密码"), row("社交账号绑定"), row("个人隐私设置")}),
        Json::array({row("通知提醒设置")}),
        Json::array({row("缓存设置"), Json{{"name", "清除缓存"}, {"subText", cacheSizeText(0)}},
                     Json{{"name", "客服电话"}, {"subText", jsonText(UserDefaultTool::shareInstance()->appInfo(), "phone")}},
                     row("关于我们")}),
    });
}

// Asked anew on each call rather than stored, so the table methods follow the user's state at the
// time of the call.
bool settingsAnonymous() { return UserDefaultTool::shareInstance()->isAnonymous(); }

}  // namespace

std::string MySettingViewController::versionText() {
    auto bundle = NSBundle::mainBundle();
    std::string text =
        "版本号：" + jsonText(Json{{"v", bundle->objectForInfoDictionaryKey("CFBundleShortVersionString")}}, "v") + "  ";
    long mode = UIApplication_AppConfig::appConfig()->testMode();
    if (mode == 1 || mode == 3 || mode == 4) {
        text += "build: " + jsonText(Json{{"v", bundle->objectForInfoDictionaryKey("CFBundleVersion")}}, "v") + " ";
        text += jsonText(UserDefaultTool::shareInstance()->appInfo(), "archivetime");
    }
    return text;
}

void MySettingViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    fileSize = 0;
    setTitle("设置");
    view()->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    // Filled before the table gets its data source, since the row methods index straight into this
    // array.
    dataArray = settingRows();

    const CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRect{0, kNavBarHeight, size.width, size.height - kNavBarHeight}, UITableViewStyleGrouped);
    tableView->bounces = false;
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->setDataSource(Weak<UITableViewDataSource>(weakSelf<MySettingViewController>()));
    tableView->setDelegate(self<MySettingViewController>());
    view()->addSubview(tableView);

    const CGFloat width = tableView->bounds().size.width;
    footerView = make<UIView>(CGRect{10, 10, width - 20, kSettingsFooterHeight});
    footerView->setBackgroundColor(UIColor::clearColor());
    auto exit = UIButton::buttonWithType(UIButtonTypeCustom);
    exit->setFrame({0, 10, width - 20, 44});
    exit->setBackgroundColor(UIColor::redColor());
    exit->setTitle(std::string("退出登录"), UIControlStateNormal);
    exit->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    exit->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    exit->layer()->cornerRadius = 4;
    exit->setClipsToBounds(true);
    exit->addTarget(self<MySettingViewController>(), &MySettingViewController::exitBtnAction, UIControlEventTouchUpInside);
    footerView->addSubview(exit);

    versionLabel = make<UILabel>();
    versionLabel->setText(versionText());
    versionLabel->setFont(UIFont::systemFontOfSize(12));
    versionLabel->textColor = UIColor_VXCommon::vx_grey_400();
    versionLabel->textAlignment = NSTextAlignmentCenter;
    versionLabel->setBackgroundColor(UIColor::clearColor());

    // The early return leaves the footer unattached, so an anonymous user gets no logout button;
    // the version label then goes on the page itself, 50 above its bottom edge.
    if (settingsAnonymous()) {
        versionLabel->setFrame({0, size.height - 50, size.width - 20, 15});
        view()->addSubview(versionLabel);
        return;
    }
    size_t rows = 0;
    for (const auto& section : dataArray) rows += section.size();
    // Each section counts 10 for its header and each row 44: three sections with eight rows make
    // 30 + 352 = 382.
    const CGFloat rowsHeight = 10.0 * CGFloat(dataArray.size()) + 44.0 * CGFloat(rows);
    const CGFloat available = size.height - kNavBarHeight;
    CGRect frame = footerView->frame();
    // The footer takes up the space left over, which puts the version near the bottom of the page.
    // With 603 available, 382 + 124 = 506 fits, so the footer grows to 221 and the label sits at
    // 171. With 500 available it keeps 124 and the label sits at 74, still below the button, which
    // ends at 54.
    if (rowsHeight + kSettingsFooterHeight < available) frame.size.height = available - rowsHeight;
    footerView->setFrame(frame);
    versionLabel->setFrame({0, frame.size.height - 50, size.width - 20, 15});
    footerView->addSubview(versionLabel);
    tableView->setTableFooterView(footerView);
}

void MySettingViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Measured on every appearance, so a size changed on another screen is picked up on return.
    // The weak reference lets the page go while the measuring is under way; a late result is then
    // dropped.
    Weak<MySettingViewController> weak = weakSelf<MySettingViewController>();
    CacheManagerTool::getCacheFileSize([weak](double size) {
        auto me = weak.lock();
        if (!me) return;
        me->fileSize = size;
        me->tableView->reloadData();
    });
}

void MySettingViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    if (selectCellIndex) tableView->deselectRowAtIndexPath(*selectCellIndex, false);
}

// --- the table

const Json& MySettingViewController::rowsOfShownSection(long section) const {
    // For an anonymous user table section 0 reads dataArray[2]. The result is a reference into
    // dataArray, so it must not be kept across a replacement of the array.
    return dataArray[size_t(settingsAnonymous() ? kGeneralSection : section)];
}

long MySettingViewController::numberOfSectionsInTableView(const Ref<UITableView>&) {
    // Has to agree with rowsOfShownSection: with more than one section, an anonymous user would
    // see the general rows repeated.
    return settingsAnonymous() ? 1 : long(dataArray.size());
}

long MySettingViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    return long(rowsOfShownSection(section).size());
}

Ref<UIView> MySettingViewController::tableView_viewForHeaderInSection(const Ref<UITableView>&, long) {
    auto header = make<UIView>();
    header->setBackgroundColor(UIColor::clearColor());
    return header;
}

Ref<UITableViewCell> MySettingViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                              const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<MySettingTableViewCell>(table->dequeueReusableCellWithIdentifier(kSettingCellId));
    // Only what is the same for every row is set here. Whatever differs by row is set further down
    // on each call, because a reused cell still shows its previous row.
    if (!cell) {
        cell = make<MySettingTableViewCell>(UITableViewCellStyleDefault, std::string(kSettingCellId));
        cell->setBackgroundView(make<UIView>());
        cell->setBackgroundColor(UIColor::whiteColor());
    }
    // Refreshing the stored text here means that whoever changes fileSize only has to reload the
    // table. The index is that of the cache row in the full array, whichever section is being
    // drawn.
    dataArray[size_t(kGeneralSection)][1]["subText"] = cacheSizeText(fileSize);
    const Json& rows = rowsOfShownSection(indexPath.section);
    // The last row has no separator: of four rows, row 3 gives 3 + 1 < 4, which is false.
    cell->isNeedLine = indexPath.row + 1 < long(rows.size());
    cell->setData(rows[size_t(indexPath.row)]);
    auto selected = make<UIView>(cell->bounds());
    selected->setBackgroundColor(UIColor_VXCommon::vx_grey_300());
    cell->setSelectedBackgroundView(selected);
    selectCellIndex = indexPath;
    return cell;
}

void MySettingViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    const long section = settingsAnonymous() ? kGeneralSection : indexPath.section;
    // Section and row are folded into one number: section 2, row 1 gives 21. For an anonymous user
    // table section 0 counts as 2, so the same row still gives 21. This holds while a section has
    // at most ten rows.
    switch (section * 10 + indexPath.row) {
        case 0: gotoSetLoginPassword(); break;
        case 1: socialAccountBinding(); break;
        case 2: gotoPrivacySetting(); break;
        case 10: gotoNotifSetting(); break;
        case 20: gotoCacheSetting(); break;
        case 21: gotoClearCache(); break;
        case 22: phoneBtnPressed(indexPath); break;
        case 23: gotoAboutVC(); break;
        default: break;
    }
}

// --- rows

void MySettingViewController::push(const Ref<UIViewController>& screen) {
    // A null screen, or a page outside a navigation stack, makes the call do nothing.
    if (!screen || !navigationController()) return;
    // UIKit reads this flag during the push, so it has to be set first.
    screen->hidesBottomBarWhenPushed = true;
    navigationController()->pushViewController(screen, true);
}

void MySettingViewController::gotoSetLoginPassword() {
    // This page goes along as the weak delegate, and setPasswordSuccessWithAction is where the
    // result comes back.
    push(kSetPasswordViewController.make(2, mobileNum, {.delegate = weakSelf<MySettingViewController>()}));
}

// The password screen reports from the stack this page pushed it on.
void MySettingViewController::setPasswordSuccessWithAction(int32_t, const Ref<SetPasswordViewController>& reporter) {
    if (auto nav = reporter ? navigationController() : nullptr) nav->popViewControllerAnimated(true);
}

void MySettingViewController::socialAccountBinding() {
    // The bindings are copied into a new shared object, so changes made through it do not touch
    // snsDic. Anything other than a JSON object is replaced by an empty one.
    push(kBindingThirdViewController.make(std::make_shared<Json>(snsDic.is_object() ? snsDic : Json::object())));
}

void MySettingViewController::gotoPrivacySetting() { push(kPrivacyViewController.make()); }
void MySettingViewController::gotoNotifSetting() { push(kNotificationSettingViewController.make()); }
void MySettingViewController::gotoCacheSetting() { push(kCacheSettingViewController.make()); }
void MySettingViewController::gotoAboutVC() { push(kAboutViewController.make(1)); }

void MySettingViewController::gotoClearCache() {
    // The HUD is held weakly and the page strongly: the page lasts until the last step has run,
    // while a HUD that is already gone merely loses its success message.
    Weak<HUDView> hud = HUDView::showMessag("", UIApplication::sharedApplication()->keyWindow());
    Ref<MySettingViewController> me = self<MySettingViewController>();
    CacheManagerTool::clearCacheWithSuccess([me, hud] {
        // The size is measured again after clearing instead of being assumed zero, so the row
        // shows what is really left.
        CacheManagerTool::getCacheFileSize([me, hud](double size) {
            me->fileSize = size;
            // The new size is stored at once, but the reload and the success message wait one
            // second and then run together on the main queue.
            dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(1 * NSEC_PER_SEC)), dispatch_get_main_queue(), [me, hud] {
                me->tableView->reloadData();
                if (auto shown = hud.lock()) shown->showSuccess("清除成功");
            });
        });
    });
}

void MySettingViewController::phoneBtnPressed(const NSIndexPath& indexPath) {
    std::string number = jsonText(UserDefaultTool::shareInstance()->appInfo(), "phone");
    // Spaces are taken out before the URL is built, as they are not valid in one: "12 34" becomes
    // tel:1234.
    number.erase(std::remove(number.begin(), number.end(), ' '), number.end());
    // Created on the first call and kept in a member, so the web view outlives this method while
    // it handles the request.
    if (!phoneCallWebView) phoneCallWebView = make<UIWebView>(CGRectZero);
    phoneCallWebView->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString("tel:" + number)));
    tableView->deselectRowAtIndexPath(indexPath, false);
}

// --- logout

void MySettingViewController::exitBtnAction() {
    // Only asks for confirmation. The logout itself starts in the sheet's callback, and only for
    // the destructive button "退出"; "留下" changes nothing.
    auto sheet = make<UIActionSheet>("可能会失去与老师的联系，确定要退出吗", self<MySettingViewController>(), std::string("留下"),
                                     std::string("退出"));
    sheet->showInView(view());
}

void MySettingViewController::actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) {
    if (index == sheet->destructiveButtonIndex) requestServerExit();
}

void MySettingViewController::requestServerExit() {
    Ref<HUDView> hud = HUDView::showHUDAddedTo(view(), true);
    // The page is held weakly but the HUD and the store strongly, so a logout that the server has
    // accepted is carried through even if the page is gone by then.
    Weak<MySettingViewController> weak = weakSelf<MySettingViewController>();
    Ref<UserDefaultTool> store = UserDefaultTool::shareInstance();
    APIClient::networkAuthLogoutSuccess(
        [weak, hud, store](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            // Any code but 1 counts as a refusal: the server's message stays up for 1.5 seconds
            // and no local state is cleared.
            if (response->code != 1) {
                // Still signed in, to the server and to IM alike.
                hud->detailsLabelText = response->message;
                hud->updateLayout();
                hud->hide(true, 1.5);
                return;
            }
            // IM goes only once the server has ended the login, so a refused logout keeps the chats.
            VXIMManager::shareInstance()->logout();
            // Read out here so that the later stages carry only the token, not the whole response.
            // Without the field it stays empty and is passed on that way.
            std::optional<std::string> anonymousToken = jsonOptString(response->result, "auth_token");
            dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [weak, hud, store, anonymousToken] {
                for (long platform : kLogoutSharePlatforms) ShareSDK::shared()->cancelAuthorize(platform);
                // The shell's clean-up posts the logout notification; it runs on the main queue, where
                // its observers change their views. The anonymous token follows the wipe.
                dispatch_async(dispatch_get_main_queue(), [weak, hud, store, anonymousToken] {
                    if (auto host = NetTool::host()) host->handleOffLineEvent(true);
                    store->fillInfoToken(anonymousToken, std::nullopt, true, Json());
                    // Hidden before the page is checked, so the HUD goes away even when the page
                    // no longer exists. The steps after the check need the page's view and its
                    // navigation stack.
                    hud->hide(true);
                    auto me = weak.lock();
                    if (!me) return;
                    for (auto& shown : CustomProgressHUD::allHUDsForView<HUDView>(me->view())) shown->hide(true);
                    if (me->navigationController()) me->navigationController()->popToRootViewControllerAnimated(true);
                });
            });
        },
        [hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { hud->showError("请求失败"); });
}
