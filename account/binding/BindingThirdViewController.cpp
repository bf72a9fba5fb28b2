/*
 * Lists the social platforms and lets the user bind or unbind each one. A tap arrives from a cell
 * as a tag, which is turned back into a platform key. Binding goes through the SDK's
 * authorisation, then the stored credential, then the server; unbinding asks the server first and
 * drops the authorisation afterwards. Once the server confirms, snsDic is changed, the table
 * reloads from it and the cached profile is updated. Rows, icons and keys sit in parallel arrays
 * filled once when the view loads.
 */
#include "account/binding/BindingThirdViewController.h"

#include "account/signin/AccountSession.h"
#include "network/api/APIClient+Account.h"
#include "network/core/AppConfig.h"
#include "platform/foundation/NSLog.h"
#include "platform/net/KeyValueCache.h"
#include "platform/sdk/share/ShareSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/base/hud/HUDView.h"

namespace {
constexpr const char* kCellIdentifier = "bindingCell";
Ref<UIColor> pageGrey() { return UIColor::colorWithRed(0xe6 / 255.0, 0xe6 / 255.0, 0xe6 / 255.0, 1); }
}  // namespace

// QQ is authorised through the QZone platform, although the install check asks for the QQ friend
// platform. Whatever is neither "wechat" nor "qq" falls through to Weibo, which covers "sina" but
// also a mistyped key.
long BindingThirdViewController::platformOf(const std::string& snsType) {
    if (snsType == "wechat") return SharePlatformTypeWechatFriend;
    if (snsType == "qq") return SharePlatformTypeQZone;
    return SharePlatformTypeSinaWeibo;
}

// Must be the same key the profile reply is cached under, or modifyMyprofileCache finds nothing to
// update. Without a base URL the key is just the path.
std::string BindingThirdViewController::profileCacheKey() {
    return UIApplication_AppConfig::appConfig()->baseUrl().value_or("") + "/student_center/info";
}

void BindingThirdViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("第三方绑定");
    view()->setBackgroundColor(pageGrey());
    auto share = ShareSDK::shared();
    isInstalledWX = share->isClientInstalled(SharePlatformTypeWechatFriend);
    isInstalledQQ = share->isClientInstalled(SharePlatformTypeQQFriend);
    // Adds to all three arrays together, so that one index gives a row's key and both its icons.
    // The order of the calls below is the order of the rows.
    auto row = [&](const char* key, const Ref<UIImage>& bound, const Ref<UIImage>& unbound) {
        snsTypeArray.push_back(key);
        bindingArray.push_back(bound);
        noBindingArray.push_back(unbound);
    };
    // A platform without its client gets no row, so row numbers vary: with only QQ installed, "qq"
    // is row 0 and "sina" row 1.
    if (isInstalledWX)
        row("wechat", UIImage::imageNamed("ic_weixin_approved.png"), UIImage::imageNamed("ic_weixin_unapproved.png"));
    if (isInstalledQQ) row("qq", UIImage::imageNamed("ic_qq_approved.png"), UIImage::imageNamed("ic_qq_unapproved.png"));
    row("sina", UIImage::imageNamed("ic_weibo_approved.png"), UIImage::imageNamed("ic_weibo_unapproved.png"));
    // The arrays are filled before the table is created here, so its first load finds all the
    // rows.
    setUpView();
}

void BindingThirdViewController::setUpView() {
    CGRect bounds = view()->bounds();
    // The table starts below the navigation bar and ends 2 above the bottom of the view.
    tableView = make<UITableView>(CGRectMake(0, kNavBarHeight, bounds.size.width, bounds.size.height - kNavBarHeight - 2),
                                  UITableViewStyleGrouped);
    tableView->setBackgroundColor(pageGrey());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    auto me = self<BindingThirdViewController>();
    // The page owns the table, so the table gets only weak references back; strong ones would form
    // a cycle and keep both alive.
    tableView->setDataSource(Weak<UITableViewDataSource>(std::static_pointer_cast<UITableViewDataSource>(me)));
    tableView->setDelegate(Weak<UITableViewDelegate>(std::static_pointer_cast<UITableViewDelegate>(me)));
    view()->addSubview(tableView);
}

void BindingThirdViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    requestServer();
}

long BindingThirdViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(snsTypeArray.size());
}

Ref<UITableViewCell> BindingThirdViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                 const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<BindingThirdTableViewCell>(table->dequeueReusableCellWithIdentifier(kCellIdentifier));
    if (!cell) {
        cell = make<BindingThirdTableViewCell>(UITableViewCellStyleDefault, std::string(kCellIdentifier));
        // Set only when a cell is created, since a reused cell keeps its delegate and selection
        // style.
        cell->delegate = std::static_pointer_cast<BindingThirdDelegate>(self<BindingThirdViewController>());
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    // Rebuilt from snsDic for every cell instead of being kept in step with it. A change to the
    // dictionary therefore needs only a reloadData to show.
    array.clear();
    for (auto& key : snsTypeArray) array.push_back(BindingThirdTableViewCell::isBoundValue(jsonValue(*snsDic, key)));
    long row = indexPath.row;
    if (row >= 0 && row < static_cast<long>(snsTypeArray.size()))
        cell->setData(noBindingArray[row], bindingArray[row], row, array[row]);
    return cell;
}

// Undoes the tag set by the cell: 8841 - 8840 = 1, the second key. A tag outside the rows gives an
// empty string, on which both callers stop before contacting anyone.
std::string BindingThirdViewController::keyOfTag(long tag) const {
    long row = tag - BindingThirdTableViewCell::kTagBase;
    return row >= 0 && row < static_cast<long>(snsTypeArray.size()) ? snsTypeArray[row] : "";
}

void BindingThirdViewController::bindingThird_andIndex(const Ref<BindingThirdTableViewCell>&, long tag) {
    std::string key = keyOfTag(tag);
    if (key.empty()) return;
    long platform = platformOf(key);
    // Stays null for QQ and Weibo; only WeChat is authorised with options of its own.
    Ref<ShareAuthOptions> options;
    if (key == "wechat") {
        options = make<ShareAuthOptions>();
        options->autoAuth = true;
        options->allowCallback = true;
        options->viewStyle = 2;
    }
    // The callback holds the page strongly, so the page outlives its dismissal until the SDK
    // answers and its view can still be used there.
    auto me = self<BindingThirdViewController>();
    ShareSDK::shared()->authorize(
        platform, options, [me, platform, key, tag](ShareResponseState state, const Ref<NSError>& error) {
            // Only failure and success are handled. In other states, such as a cancelled
            // authorisation, the row simply stays as it was.
            if (state == ShareResponseStateFail) {
                std::string description = error ? error->localizedDescription : "";
                NSLog("授权失败!error code == {}, error code == {}", error ? error->code : 0, description);
                HUDView::showMessage(description, me->view());
            } else if (state == ShareResponseStateSuccess) {
                me->reloadStateWithType_andSnsType_andIndex(platform, key, tag);
            }
        });
}

// Second half of binding, run after a successful authorisation. It picks up the social credential
// and sends it to the server; without a credential it ends silently and no request goes out.
void BindingThirdViewController::reloadStateWithType_andSnsType_andIndex(long platform, const std::string& key, long) {
    auto credential = AccountSession::socialCredential(platform, true);
    if (!credential) return;
    uid = credential->uid;
    token = credential->token;
    expired = credential->expired;
    unionid = credential->unionid;
    auto hud = HUDView::showHUDAddedTo(view(), true);
    auto me = self<BindingThirdViewController>();
    APIClient::networkSnsAddBindWithOpenid(
        uid, token, unionid, key, expired,
        [me, hud, key](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            hud->hide(true);
            // Only code 1 counts as success. With another code the server's message is shown, and
            // neither the dictionary nor the cached profile changes.
            if (r->code != 1) return HUDView::showMessage(r->message, me->view());
            (*me->snsDic)[key] = "1";
            // The new value has to be in snsDic before both calls, because the cells and the cache
            // update read it from there.
            me->tableView->reloadData();
            me->modifyMyprofileCache();
        },
        [hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { hud->hide(true); });
}

// The row keeps its bound look while the request runs, since nothing local changes before the
// server's answer. A failed request only hides the progress view, which leaves the user free to
// try again.
void BindingThirdViewController::cancelBindingThird_andIndex(const Ref<BindingThirdTableViewCell>&, long tag) {
    std::string key = keyOfTag(tag);
    if (key.empty()) return;
    auto hud = HUDView::showHUDAddedTo(view(), true);
    auto me = self<BindingThirdViewController>();
    APIClient::networkSnsDestroyWithSns_type(
        key,
        [me, hud, key](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            hud->hide(true);
            if (r->code != 1) return HUDView::showMessage(r->message, me->view());
            // Only once the server has let go: a refused unbind keeps the authorisation.
            ShareSDK::shared()->cancelAuthorize(platformOf(key));
            (*me->snsDic)[key] = "0";
            me->tableView->reloadData();
            me->modifyMyprofileCache();
        },
        [hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { hud->hide(true); });
}

void BindingThirdViewController::modifyMyprofileCache() {
    auto cache = KeyValueCache::sharedCache();
    Json profile = cache->objectForKey(profileCacheKey());
    // Only a cached profile is rewritten: a profile of sns_list alone would pass for a whole one.
    if (!profile.is_object()) return;
    // Replaces the whole list, not just the changed key, then stores the profile back under the
    // same key, as the edit is made on a local value.
    profile["sns_list"] = *snsDic;
    cache->setObject(profile, profileCacheKey());
}
