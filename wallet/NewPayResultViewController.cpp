/*
 * Fetches the result of a payment, pushes a page for it and builds that page as one table header
 * from the JSON reply. toPayResultWithPurchaseId fills payStatus, purchaseId and data before the
 * push, because viewDidLoad reads them once and nothing rebuilds the header later. buildHeader
 * stacks the blocks downwards: the helper for each block takes its top and returns its bottom, and
 * the sum becomes the header's height. The button actions read the same data again when tapped, so
 * they check it for missing parts themselves.
 */
#include "wallet/NewPayResultViewController.h"

#include <algorithm>
#include <cmath>

#include "account/share/ShareTool.h"
#include "foundation/kit/VXCallHelper.h"
#include "foundation/statistics/VXLogStat.h"
#include "network/api/APIClient+Map.h"
#include "network/api/APIClient+Pay.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/net/image/UIButton+WebCache.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"
#include "routing/BaseWebViewController.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace UIColor_VXCommon;

namespace {

// The page's metrics, top to bottom.
struct PayResultLayout {
    // Lengths are in points. infoHeight is fixed, while the consultation block gets its height
    // from its text.
    CGFloat bandHeight = 85, iconSide = 25, iconGap = 6;
    CGFloat infoHeight = 150, inset = 15, tipsGap = 15, buttonsGap = 20;
    CGFloat buttonWidth = 107, buttonHeight = 38, buttonSpacing = 24;
    CGFloat bannerGap = 10, blockGap = 10;
    CGFloat giftX = 15, giftY = 12, giftSide = 56, textRightMargin = 40;
    CGFloat blockButtonGap = 10, blockButtonHeight = 40, blockBottom = 15;
    CGFloat sectionHeaderHeight = 30;
};
constexpr PayResultLayout kPayResult;

// Each event goes to the analytics service and to the statistics log under the same tag.
void payResultEvent(const std::string& name, const std::optional<std::string>& tag) {
    // Without a tag the shorter overload is called on the analytics service, so no empty tag is
    // sent in its place.
    if (tag) {
        AnalyticsSDK::shared()->event(name, *tag);
        VXLogStat::event(name, tag, std::nullopt);
    } else {
        AnalyticsSDK::shared()->event(name);
        VXLogStat::event(name, std::nullopt);
    }
}

// A white button with a one-pixel border, grey while pressed.
Ref<UIButton> outlinedButton(const std::string& title, const Ref<UIColor>& titleColor, const Ref<UIColor>& border) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(titleColor, UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    button->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::whiteColor()), UIControlStateNormal);
    button->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_300()), UIControlStateHighlighted);
    // The layer's width is in points, so one pixel is 1 / scale: 0.5 on a screen of scale 2.
    button->layer()->borderWidth = 1.0 / UIScreen::mainScreen()->scale();
    button->layer()->borderColor = border;
    return button;
}

Ref<UIButton> orangeBlockButton(const std::string& title) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    button->setBackgroundColor(vx_orange_600());
    button->layer()->cornerRadius = 2;
    return button;
}

}  // namespace

// Both outcomes of the request end in the same push block, so a page appears even when the detail
// cannot be had. In that case data stays empty and isSuccess decides between paid and not paid.
void NewPayResultViewController::toPayResultWithPurchaseId(const std::string& purchaseId, const Ref<UIViewController>& target,
                                                           bool haveHud, bool isSuccess) {
    if (!target) return;
    if (haveHud) CustomProgressHUD::showInView(target->view());
    // The reply may come after the target screen has gone. The weak reference lets that screen be
    // freed, and the late reply is then dropped without a page.
    Weak<UIViewController> weakTarget = target;
    auto push = [weakTarget, purchaseId](bool success, std::optional<Json> data) {
        auto t = weakTarget.lock();
        if (!t) return;
        // Runs whether or not haveHud was set, before the new page covers the target.
        CustomProgressHUD::hideViewForView(t->view());
        auto page = make<NewPayResultViewController>();
        // These fields must be set before the push, since the page loads its view from them once.
        page->payStatus = success ? 0 : 1;
        page->purchaseId = purchaseId;
        page->data = std::move(data);
        if (auto nav = t->navigationController()) nav->pushViewController(page, true);
    };
    APIClient::networkPayCourseResultWithPurchase_id(
        purchaseId,
        [push, isSuccess](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            // A reply with an error code is treated like a failed request: the caller's flag is
            // used and the reply's content is not passed on.
            if (response->code != ResponseCodeSuccess) return push(isSuccess, std::nullopt);
            // Here the server's word beats the caller's: with isSuccess true and "success" false
            // the page says 支付失败, yet still shows the detail.
            push(jsonBool(response->result, "success"), response->result);
        },
        [push, isSuccess](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { push(isSuccess, std::nullopt); });
}

// --- building the page

void NewPayResultViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(payStatus == 0 ? "支付成功" : "支付失败");
    const CGRect bounds = view()->bounds();
    // The table starts 64 points down and is shorter by the same amount, so its lower edge meets
    // that of the view.
    tableView = make<UITableView>(CGRect{0, 64, bounds.size.width, bounds.size.height - 64}, UITableViewStyleGrouped);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<NewPayResultViewController>()));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<NewPayResultViewController>()));
    view()->addSubview(tableView);
    // The header must be complete before the table takes it, because its final height is set at
    // the very end of buildHeader.
    buildHeader();
    tableView->setTableHeaderView(headerView);
}

void NewPayResultViewController::buildHeader() {
    const CGFloat width = view()->bounds().size.width;
    const bool paid = payStatus == 0;
    headerView = make<UIView>(CGRect{0, 0, width, kHeaderHeight});

    resultBand = make<UIView>(CGRect{0, 0, width, kPayResult.bandHeight});
    resultBand->setBackgroundColor(paid ? vx_orange() : vx_red());
    headerView->addSubview(resultBand);
    auto icon = make<UIImageView>(UIImage::imageNamed(paid ? "ic_success_tips.png" : "ic_fail_tips.png"));
    resultLabel = make<UILabel>();
    resultLabel->setFont(UIFont::systemFontOfSize(17));
    resultLabel->textColor = UIColor::whiteColor();
    resultLabel->setText(paid ? "支付成功！" : "支付失败！");
    resultLabel->sizeToFit();
    const CGSize textSize = resultLabel->frame().size;
    // Icon and text are centred as one row. With a width of 320 and a text of 85 the row is 25 + 6
    // + 85 = 116 wide, so the icon starts at 102 and the text at 133.
    const CGFloat rowWidth = kPayResult.iconSide + kPayResult.iconGap + textSize.width;
    const CGFloat left = (width - rowWidth) / 2;
    icon->setFrame({left, (kPayResult.bandHeight - kPayResult.iconSide) / 2, kPayResult.iconSide, kPayResult.iconSide});
    resultLabel->setFrame({left + kPayResult.iconSide + kPayResult.iconGap, (kPayResult.bandHeight - textSize.height) / 2,
                           textSize.width, textSize.height});
    resultBand->addSubview(icon);
    resultBand->addSubview(resultLabel);
    // Without the detail the header keeps its starting height and holds just the coloured band;
    // the buttons below are not made and their fields stay null.
    if (!data) return;

    const CGFloat infoBottom = buildInfoBlock(kPayResult.bandHeight);
    const CGFloat bannerTop = infoBottom + kPayResult.bannerGap;
    // Keeps the banner's proportions of 59 to 320 on any width: 59 points high at 320, about 69 at
    // 375.
    const CGFloat bannerHeight = width * 59 / 320;
    shareBannerBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    shareBannerBtn->setFrame({0, bannerTop, width, bannerHeight});
    shareBannerBtn->addTarget(self<NewPayResultViewController>(), &NewPayResultViewController::shareBannerAction,
                              UIControlEventTouchUpInside);
    headerView->addSubview(shareBannerBtn);
    if (auto slice = jsonOptString(*data, "slice_url"); slice && !slice->empty()) {
        const CGFloat scale = UIScreen::mainScreen()->scale();
        // The picture is asked for in pixels, not points. A banner of 320 by 59 points at scale 2
        // gives "640w_118h"; int() cuts off fractions.
        const std::string url = *slice + "@0e_" + std::to_string(int(width * scale)) + "w_" +
                                std::to_string(int(bannerHeight * scale)) + "h_1c_0i_1o_90Q_1x.png";
        UIButton_WebCache::setImageWithURL(shareBannerBtn, url, UIControlStateNormal);
    }

    CGFloat height = kHeaderHeight;
    // tel_400 is tested first, so a reply that has it and also share_type 2 gets the consultation
    // block and keeps its banner. With neither, the banner is the last thing in the header.
    if (jsonObject(*data, "tel_400").is_object()) {
        // The block goes under the banner. At a width of 320 the banner starts at 85 + 150 + 10 =
        // 245 and the block at 245 + 59 + 10 = 314.
        height = buildConsultBlock(bannerTop + bannerHeight + kPayResult.blockGap, false) + kPayResult.blockGap;
    } else if (jsonLong(*data, "share_type") == 2) {
        payResultEvent("xueshengfenxiaorukou_zhifucg", std::nullopt);
        // The invitation takes the banner's place: the banner is hidden and the block starts at
        // bannerTop. Sharing then goes through the block's own button.
        shareBannerBtn->setHidden(true);
        height = buildConsultBlock(bannerTop, true) + kPayResult.blockGap;
    }
    headerView->setFrame({0, 0, width, height});
}

// Places price, tip and buttons under one another from their measured heights, but returns a
// bottom that depends on the fixed infoHeight alone: a top of 85 gives 235. Needs data to be set,
// which buildHeader checks before the call.
CGFloat NewPayResultViewController::buildInfoBlock(CGFloat top) {
    const CGFloat width = view()->bounds().size.width;
    const CGFloat inner = width - 2 * kPayResult.inset;
    auto info = make<UIView>(CGRect{0, top, width, kPayResult.infoHeight});
    info->setBackgroundColor(UIColor::whiteColor());
    headerView->addSubview(info);

    const std::string price = jsonText(*data, "price");
    const std::string lead = "实际支付金额:";
    auto priceText = make<NSMutableAttributedString>(lead + "￥" + price);
    TextAttributes base;
    base.font = UIFont::systemFontOfSize(16);
    base.foregroundColor = vx_grey_600();
    // The base attributes go over the whole text first. The colour is added afterwards for the
    // amount alone, so the amount keeps the font of 16.
    priceText->setAttributes(base, NSRange{0, priceText->length()});
    TextAttributes amount;
    amount.foregroundColor = vx_orange();
    // NSRange counts string units, not the bytes of the std::string. The lead has 7 units but 19
    // bytes in UTF-8, so size() would put the colour in the wrong place.
    const unsigned long leadLength = NSString_length(lead);
    priceText->addAttributes(amount, NSRange{leadLength, priceText->length() - leadLength});
    priceLabel = make<UILabel>(CGRect{kPayResult.inset, kPayResult.inset, inner, 20});
    priceLabel->setAttributedText(priceText);
    // The height of 1e6 stands for no limit, so the text's own height comes back; rounding up
    // keeps a fraction of a point from being cut off.
    priceLabel->setFrame({kPayResult.inset, kPayResult.inset, inner, std::ceil(priceLabel->sizeThatFits({inner, 1e6}).height)});
    info->addSubview(priceLabel);

    const CGFloat tipsTop = priceLabel->frame().origin.y + priceLabel->frame().size.height + kPayResult.tipsGap;
    tipsLabel = make<UILabel>(CGRect{kPayResult.inset, tipsTop, inner, 0});
    tipsLabel->setFont(UIFont::systemFontOfSize(13));
    tipsLabel->textColor = vx_grey_500();
    // The limit must be set before sizeThatFits below, so that the measured height and the button
    // row under it stay within two lines.
    tipsLabel->setNumberOfLines(2);
    tipsLabel->setText(jsonText(*data, "warm_tips"));
    tipsLabel->setFrame({kPayResult.inset, tipsTop, inner, std::ceil(tipsLabel->sizeThatFits({inner, 1e6}).height)});
    info->addSubview(tipsLabel);

    const CGFloat rowTop = tipsTop + tipsLabel->frame().size.height + kPayResult.buttonsGap;
    // The two buttons and their gap are centred together: at a width of 320 the left one starts at
    // (320 - 214 - 24) / 2 = 41 and the right one at 41 + 107 + 24 = 172.
    const CGFloat rowLeft = (width - 2 * kPayResult.buttonWidth - kPayResult.buttonSpacing) / 2;
    orderDetailBtn = outlinedButton("订单详情", vx_grey_500(), vx_grey_400());
    orderDetailBtn->setFrame({rowLeft, rowTop, kPayResult.buttonWidth, kPayResult.buttonHeight});
    orderDetailBtn->addTarget(self<NewPayResultViewController>(), &NewPayResultViewController::orderDetailAction,
                              UIControlEventTouchUpInside);
    info->addSubview(orderDetailBtn);
    const Json& flow = jsonObject(*data, "learn_flow");
    // Without a learn_flow object the button is still made, with an empty title, and
    // learnFlowAction then does nothing.
    learnFlowBtn = outlinedButton(flow.is_object() ? jsonText(flow, "learn_flow_msg") : "", vx_orange(), vx_orange());
    // Used once requestReserveNotice has succeeded and disabled the button.
    learnFlowBtn->setTitleColor(vx_grey_300(), UIControlStateDisabled);
    learnFlowBtn->setFrame(
        {rowLeft + kPayResult.buttonWidth + kPayResult.buttonSpacing, rowTop, kPayResult.buttonWidth, kPayResult.buttonHeight});
    learnFlowBtn->addTarget(self<NewPayResultViewController>(), &NewPayResultViewController::learnFlowAction,
                            UIControlEventTouchUpInside);
    info->addSubview(learnFlowBtn);
    return top + kPayResult.infoHeight;
}

// The consultation block, or with `invitation` the invitation block; answers its bottom.
CGFloat NewPayResultViewController::buildConsultBlock(CGFloat top, bool invitation) {
    const CGFloat width = view()->bounds().size.width;
    // The top 4 and bottom 7 points of the picture keep their shape while the part between
    // stretches, so one picture serves a block of any height.
    consultView = make<UIImageView>(UIImage::imageNamed("bg_gift")->resizableImageWithCapInsets(UIEdgeInsets{4, 0, 7, 0}));
    // An image view ignores touches by default, and its subviews with it; without this line the
    // block's buttons would not react.
    consultView->userInteractionEnabled = true;
    headerView->addSubview(consultView);
    auto gift = make<UIImageView>(UIImage::imageNamed(invitation ? "ic_share_ coupon" : "ic_gift"));
    gift->setFrame({kPayResult.giftX, kPayResult.giftY, kPayResult.giftSide, kPayResult.giftSide});
    consultView->addSubview(gift);

    // The text column starts at 15 + 56 + 15 = 86, which leaves 320 - 86 - 40 = 194 points on a
    // width of 320. The button below uses the same column.
    const CGFloat textX = kPayResult.giftX + kPayResult.giftSide + kPayResult.inset;
    const CGFloat textWidth = width - textX - kPayResult.textRightMargin;
    blockTextLabel = make<UILabel>(CGRect{textX, kPayResult.inset, textWidth, 0});
    blockTextLabel->setFont(UIFont::systemFontOfSize(14));
    blockTextLabel->textColor = vx_grey_400();
    blockTextLabel->setNumberOfLines(0);
    if (invitation) {
        // The server's HTML goes through the text importer only, then takes the block's font.
        UILabel_utils::setHtml(blockTextLabel, jsonText(*data, "activity_text"));
        // The import may give no text, in which case the label is left as it is. Otherwise a
        // mutable copy takes the new font over its full length; other attributes from the HTML,
        // such as colours, stay.
        if (auto imported = blockTextLabel->attributedText()) {
            auto text = make<NSMutableAttributedString>(imported->string());
            text->setAttributedString(imported);
            TextAttributes font;
            font.font = UIFont::systemFontOfSize(14);
            text->addAttributes(font, NSRange{0, text->length()});
            blockTextLabel->setAttributedText(text);
        }
    } else {
        blockTextLabel->setText(jsonText(jsonObject(*data, "tel_400"), "creativeText"));
    }
    // Measured after the text and its font are final, because the button's place and the block's
    // height both follow from this frame.
    blockTextLabel->setFrame(
        {textX, kPayResult.inset, textWidth, std::ceil(blockTextLabel->sizeThatFits({textWidth, 1e6}).height)});
    consultView->addSubview(blockTextLabel);

    const CGFloat buttonTop = blockTextLabel->frame().origin.y + blockTextLabel->frame().size.height + kPayResult.blockButtonGap;
    blockBtn = orangeBlockButton(invitation ? "邀请小伙伴一起涨知识" : "免费咨询");
    blockBtn->setFrame({textX, buttonTop, textWidth, kPayResult.blockButtonHeight});
    if (invitation) {
        blockBtn->addTarget(self<NewPayResultViewController>(), &NewPayResultViewController::inviteAction,
                            UIControlEventTouchUpInside);
        activityDetailBtn = UIButton::buttonWithType(UIButtonTypeCustom);
        activityDetailBtn->setTitle(std::string("活动详情"), UIControlStateNormal);
        activityDetailBtn->setTitleColor(vx_grey_400(), UIControlStateNormal);
        activityDetailBtn->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        const CGFloat h = 20;
        // Sits in the picture's column, with its lower edge level with that of the invitation
        // button.
        activityDetailBtn->setFrame({kPayResult.giftX, buttonTop + kPayResult.blockButtonHeight - h, kPayResult.giftSide, h});
        activityDetailBtn->addTarget(self<NewPayResultViewController>(), &NewPayResultViewController::activityDetailAction,
                                     UIControlEventTouchUpInside);
        consultView->addSubview(activityDetailBtn);
    } else {
        blockBtn->setImage(UIImage::imageNamed("ic_consultation"), UIControlStateNormal);
        blockBtn->addTarget(self<NewPayResultViewController>(), &NewPayResultViewController::consultAction,
                            UIControlEventTouchUpInside);
    }
    consultView->addSubview(blockBtn);
    const CGFloat blockHeight = buttonTop + kPayResult.blockButtonHeight + kPayResult.blockBottom;
    // The frame comes last since the height is known only now. Children are placed relative to the
    // block, so setting it late does not move them within it.
    consultView->setFrame({0, top, width, blockHeight});
    return top + blockHeight;
}

// --- life cycle

void NewPayResultViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Logged on each appearance, so coming back from a pushed screen counts again. The tag is
    // courseType, which stays 1 unless someone sets it; toPayResultWithPurchaseId does not.
    payResultEvent("PayResult_Display", std::to_string(courseType));
}

// No swipe back while the page shows: back must pass through backAction.
void NewPayResultViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    enablePopGest(false);
}

void NewPayResultViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Undoes what viewDidAppear did, so that the swipe is not left off for the screen that
    // follows.
    enablePopGest(true);
}

// Back goes to the native screen that led into the pay flow: the web order pages go first.
void NewPayResultViewController::backAction(const Ref<NSObject>& sender) {
    // Web pages are taken out of the stack before the base class goes back. A stack of Home, Web,
    // Web and this page becomes Home and this page, so one step back lands on Home. The order of
    // the others is kept, and the stack is set again only if something was removed.
    if (auto nav = navigationController()) {
        std::vector<Ref<UIViewController>> kept;
        for (const auto& c : nav->viewControllers())
            if (!std::dynamic_pointer_cast<BaseWebViewController>(c)) kept.push_back(c);
        if (kept.size() != nav->viewControllers().size()) nav->setViewControllers(kept, false);
    }
    BaseViewController::backAction(sender);
}

// --- actions

void NewPayResultViewController::openLink(const std::string& url) {
    // Links come from the server and may be empty; such a tap does nothing.
    if (url.empty()) return;
    VXSURLScheme::sendTotarget_handleWithUrl(self<NewPayResultViewController>(), url);
}

void NewPayResultViewController::orderDetailAction() {
    if (!data) return;
    const std::string url = jsonText(*data, "order_detail_url");
    // Tested before the event, so a tap that leads nowhere is not logged as a click.
    if (url.empty()) return;
    payResultEvent("PayResult_Click", orderDetailBtn->currentTitle());
    openLink(url);
}

void NewPayResultViewController::learnFlowAction() {
    if (!data) return;
    const Json& flow = jsonObject(*data, "learn_flow");
    if (!flow.is_object()) return;
    // Logged before the choice below, so both the reservation and the link count as a click, under
    // the title the server gave the button.
    payResultEvent("PayResult_Click", learnFlowBtn->currentTitle());
    // A tag of 1 means the step is done by a request from this page; other values open the
    // server's link.
    if (jsonLong(flow, "learn_low_tag") == 1) return requestReserveNotice();
    openLink(jsonText(flow, "learn_flow_url"));
}

void NewPayResultViewController::requestReserveNotice() {
    // The request can outlast the page. The server's message is shown either way, but the button
    // is touched only if the page is still there.
    Weak<NewPayResultViewController> weak = weakSelf<NewPayResultViewController>();
    APIClient::networkQreserveNoticeWithPurchase_id(
        purchaseId,
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            HUDView::showMessage(response->message, nullptr);
            auto me = weak.lock();
            if (!me || response->code != ResponseCodeSuccess) return;
            // Keeps a second tap from sending the reservation again. The border has no state of
            // its own as the title has, so its colour is changed by hand.
            me->learnFlowBtn->setEnabled(false);
            me->learnFlowBtn->layer()->borderColor = vx_grey_300();
        },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
}

void NewPayResultViewController::shareBannerAction() {
    if (!data || !jsonObject(*data, "share").is_object()) return;
    // share_type 0 is logged as 优惠劵, any other value as 课程.
    payResultEvent("PayResult_Click_Share", jsonLong(*data, "share_type") != 0 ? "课程" : "优惠劵");
    ShareTool::shareMultContent(jsonObject(*data, "share"), self<NewPayResultViewController>());
}

// Shares the same content as the banner but logs its own event, which lets taps on the invitation
// be told apart from taps on the banner.
void NewPayResultViewController::inviteAction() {
    if (!data || !jsonObject(*data, "share").is_object()) return;
    payResultEvent("xueshengfenxiaoclick_zhifucg", std::nullopt);
    ShareTool::shareMultContent(jsonObject(*data, "share"), self<NewPayResultViewController>());
}

void NewPayResultViewController::activityDetailAction() {
    if (data) openLink(jsonText(*data, "activity_detail"));
}

void NewPayResultViewController::consultAction() {
    if (!data) return;
    // The button for this action is made just when tel_400 is an object; the number, extension and
    // text are read from its branchNumber part.
    const Json& branch = jsonObject(jsonObject(*data, "tel_400"), "branchNumber");
    VXCallHelper::shareInstance()->callTelNumber(jsonText(branch, "main"), jsonAsText(jsonValue(branch, "extension")),
                                                 "拨打客服电话", jsonText(branch, "content"));
}

// --- table: no rows, one empty section header under the header view

long NewPayResultViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return 0; }

// Required by the data source interface; with zero rows in each section the table has no reason to
// ask for a cell.
Ref<UITableViewCell> NewPayResultViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return make<UITableViewCell>(UITableViewCellStyleDefault, "NewPayResultCell");
}

std::optional<CGFloat> NewPayResultViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    return kPayResult.sectionHeaderHeight;
}

// The view has the same height as heightForHeaderInSection reports, so the two must change
// together.
Ref<UIView> NewPayResultViewController::tableView_viewForHeaderInSection(const Ref<UITableView>&, long) {
    return make<UIView>(CGRect{0, 0, view()->bounds().size.width, kPayResult.sectionHeaderHeight});
}
