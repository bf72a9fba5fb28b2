/*
 * Builds a screen with a download QR picture above a card of three share buttons, and sends an
 * invitation to the destination tapped. viewDidLoad has SetUpSubView lay everything out by
 * computed frames. A tap reaches shareButtonAction, which finds the destination from the button's
 * tag, reads the current invitation and hands the content straight to ShareSDK. The SDK's callback
 * shows an alert held in resultAlert and, after a success, reports the share under ShareTool's
 * channel name.
 */
#include "account/share/ShareViewController.h"

#include "account/share/ShareTool.h"
#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient+Statistics.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIView+line.h"

namespace {
struct Destination {
    const char* title;
    const char* event;
    long platform;
    const char* id;  // the button's accessibility identifier
};
// The row order is the button order: SetUpSubView pairs row i with images[i] and tag kFirstTag +
// i, and shareButtonAction goes back from tag to row. A new row needs an image, and the loop's 3
// and the check's 2 must grow with it.
const Destination kDestinations[] = {
    {"微信朋友圈", "PageInvitationWeChatMoment", SharePlatformTypeWechatMoments, "account.recommend.moments"},
    {"微信好友", "PageInvitationWeChat", SharePlatformTypeWechatFriend, "account.recommend.wechat"},
    {"新浪微博", "PageInvitationWeiBo", SharePlatformTypeSinaWeibo, "account.recommend.weibo"},
};

CGFloat scaleK() {
    auto screen = UIScreen::mainScreen();
    CGSize size = screen->bounds().size;
    // "&&" binds first and the choice comes last. A 2x screen of 375x667 gives 375 / 320 = 1.17, a
    // 3x screen 414 wide gives 1.29, and a 2x screen of 320x568 stays at 1.
    return (screen->scale() == 2 && size.height == 667) || screen->scale() >= 3 ? size.width / 320 : 1;
}
Ref<UIColor> shareGrey(double v) { return UIColor::colorWithWhite(v / 255.0, 1); }

// The label starts with an empty frame and stays invisible until the caller gives it one.
Ref<UILabel> label(const std::string& text, CGFloat fontSize, const Ref<UIColor>& color) {
    auto l = make<UILabel>(CGRectZero);
    l->setText(text);
    l->setFont(UIFont::systemFontOfSize(fontSize));
    l->textColor = color;
    l->setBackgroundColor(UIColor::clearColor());
    l->textAlignment = NSTextAlignmentCenter;
    return l;
}

// The slot is the screen's resultAlert: a new outcome replaces the reference to the previous
// alert. Zero as the line count lets a long error text wrap.
void showOutcome(Ref<CustomAlertView>& slot, const std::string& message) {
    auto text = make<UILabel>(CGRectMake(0, 0, 270, 60));
    text->setText(message);
    text->setNumberOfLines(0);
    text->textAlignment = NSTextAlignmentCenter;
    slot = make<CustomAlertView>("", text);
    slot->addButtonWithTitle("知道了", CustomAlertButtonKindCancel);
    slot->show();
}
}  // namespace

Json ShareViewController::invitation() {
    Json stored = jsonObject(UserDefaultTool::shareInstance()->getOnLineParam(), "share_dict");
    // jsonHas decides on the default, not a test for empty text. The parameters are read anew on
    // each call, so a changed invitation takes effect at the next tap.
    auto field = [&](const char* key, const std::string& fallback) {
        std::string value = jsonText(stored, key);
        return jsonHas(stored, key) ? value : fallback;
    };
    return Json{{"content", field("content",
                                  "Quorvel，全球35万名实名认证的老师等你约课！科目涵盖小学、初中、高中、音乐、舞蹈、出国留学等等…"
                                  "…找好老师，上Quorvel！万千名师，下载即得！")},
                {"title", field("title", "【强烈推荐】我发现了一个找好老师神器！")},
                {"url", field("url", Settings::shared()->string("share.appDownloadUrl"))}};
}

void ShareViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("推荐给好友");
    view()->setBackgroundColor(UIColor::whiteColor());
    SetUpSubView();
}

void ShareViewController::SetUpSubView() {
    CGFloat k = scaleK();
    CGSize screen = UIScreen::mainScreen()->bounds().size;
    CGFloat w = view()->bounds().size.width, H = screen.height, W = screen.width;
    cardView = make<UIView>(CGRectMake(10, H - 130 * k, w - 20, 140));
    cardView->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(cardView);
    auto title = label("分享给好友", 13 * k, shareGrey(165));
    // Measured before placing, because the two grey lines beside the title depend on its width;
    // the generous limits keep the text on one line.
    CGSize titleSize = title->sizeThatFits(CGSizeMake(1000, 100));
    CGFloat cardWidth = w - 20;
    title->setFrame(CGRectMake((cardWidth - titleSize.width) / 2, 0, titleSize.width, titleSize.height));
    cardView->addSubview(title);
    CGFloat lineY = titleSize.height / 2 - 0.5;
    cardView->addSubview(UIView_line::graylineWithFrame(CGRectMake(0, lineY, title->frame().origin.x - 5, 1)));
    // On a card 300 wide with a title 65 wide, the title starts at 117.5. The left line runs from
    // 0 to 112.5 and the right one from 187.5 to 300, 5 points clear on each side.
    CGFloat rightX = title->frame().origin.x + titleSize.width + 5;
    cardView->addSubview(UIView_line::graylineWithFrame(CGRectMake(rightX, lineY, cardWidth - rightX, 1)));
    auto strip = make<UIView>(CGRectMake(0, titleSize.height + 15, cardWidth, 110));
    strip->setBackgroundColor(UIColor::whiteColor());
    cardView->addSubview(strip);
    const Ref<UIImage> images[] = {UIImage::imageNamed("ic_pengyouquan"), UIImage::imageNamed("ic_weixin"),
                                   UIImage::imageNamed("ic_weibo")};
    auto me = self<ShareViewController>();
    for (long i = 0; i < 3; ++i) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        // 180k is three buttons of 50k plus two margins of 15k; what is left of the width makes
        // the two gaps. With W = 320 and k = 1 a gap is 60, so the buttons start at 15, 125 and
        // 235, and the last ends at 285, 15 short of the card's edge.
        CGFloat x = 15 * k + i * (50 * k + (W - 20 - 180 * k) / 2);
        b->setFrame(CGRectMake(x, 0, 50 * k, 50 * k));
        b->setBackgroundImage(images[i], UIControlStateNormal);
        b->tag = kFirstTag + i;
        b->accessibilityIdentifier = kDestinations[i].id;
        b->addTarget(me, &ShareViewController::shareButtonAction, UIControlEventTouchUpInside);
        strip->addSubview(b);
        shareButtons.push_back(b);
        auto name = label(kDestinations[i].title, 13 * k, shareGrey(165));
        // Ten points wider than the button on each side, which keeps the name centred under it and
        // gives longer names room.
        name->setFrame(CGRectMake(x - 10, 50 * k + 5, 50 * k + 20, 30 * k));
        strip->addSubview(name);
    }
    auto qr = make<UIImageView>(UIImage::imageNamed("ic_erweima"));
    // A missing picture counts as size zero, so the layout still works out without reading a null
    // image.
    CGSize qrSize = qr->image() ? qr->image()->size() : CGSizeMake(0, 0);
    // Centres the picture between the navigation bar and the 140 points kept for the card, then
    // moves it down by 10. The caption sits in the space above it.
    CGFloat qrY = kNavBarHeight + 10 + (H - 140 - qrSize.height - kNavBarHeight) / 2;
    qr->setFrame(CGRectMake((w - qrSize.width) / 2, qrY, qrSize.width, qrSize.height));
    qr->layer()->borderWidth = 0.5;
    qr->layer()->borderColor = shareGrey(165);
    view()->addSubview(qr);
    auto caption = label("扫描下载APP", 14 * k, shareGrey(114));
    caption->setFrame(CGRectMake(0, qrY - 30 * k, w, 20 * k));
    view()->addSubview(caption);
}

void ShareViewController::shareButtonAction(const Ref<UIButton>& sender) {
    long position = sender->tag - kFirstTag;
    // Guards the array access below against a sender whose tag is not one of the three.
    if (position < 0 || position > 2) return;
    const Destination& destination = kDestinations[position];
    // Logged at the tap, before the outcome is known, so it counts cancelled and failed shares as
    // well.
    AnalyticsSDK::shared()->event(destination.event);
    Json invite = invitation();
    std::string content = jsonText(invite, "content"), title = jsonText(invite, "title"), url = jsonText(invite, "url");
    auto appShare = ShareImage::imageWithPNGData(UIImagePNGRepresentation(UIImage::imageNamed("appShare.png")));
    auto icon = ShareImage::imageWithPNGData(UIImagePNGRepresentation(UIImage::imageNamed("AppIcon40x40@2x")));
    auto share = make<ShareContent>();
    // Filled by position: text, title, link, description, pictures, type, extra. A change in
    // ShareEntry's field order has to be followed in all four of these lists.
    share->common = ShareEntry{content, title, url, content, {appShare}, ShareContentTypeWebPage, Json{{"defaultText", content}}};
    // This entry has no link of its own, so the link is joined to the text after a space.
    share->addEntry(SharePlatformTypeSinaWeibo,
                    ShareEntry{content + " " + url, "", "", "", {appShare}, ShareContentTypeText, Json::object()});
    share->addEntry(SharePlatformTypeWechatFriend,
                    ShareEntry{content, title, url, "", {icon}, ShareContentTypeWebPage, Json::object()});
    // Moments shows the title alone, so the invitation goes there.
    share->addEntry(SharePlatformTypeWechatMoments,
                    ShareEntry{content, content, url, "", {icon}, ShareContentTypeWebPage, Json::object()});
    auto me = self<ShareViewController>();
    ShareSDK::shared()->shareContent(
        destination.platform, share, true, nullptr, Json(),
        [me, url](long platform, ShareResponseState state, const Json&, const Ref<NSError>& error, bool) {
            if (state == ShareResponseStateFail)
                return showOutcome(me->resultAlert, "分享失败,错误描述:" + (error ? error->localizedDescription : std::string()));
            if (state != ShareResponseStateSuccess) return;
            showOutcome(me->resultAlert, "分享成功");
            auto channel = ShareTool::channelOf(platform);
            APIClient::networkShareStatisticsWithUrl(url, channel ? Json(*channel) : Json(), nullptr, nullptr);
        });
}
