/*
 * Builds the card from top to bottom and runs the sharing. didInit calls setUpView, where the
 * picture, the learning lines and the share row are placed one under another, each from the bottom
 * of the one before, and the card's height is fitted last. show wraps the card in an alert and
 * remembers it weakly in alertVC, through which the close button and a successful share dismiss
 * it. A share button's tag leads to its row in kTargets, and that row selects the picture, the
 * texts from the reply, the platform and the reported channel.
 */
#include "evaluation/Write/CommentSuccessShareView.h"

#include <algorithm>
#include <cctype>

#include "network/api/APIClient+Statistics.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/sdk/share/ShareSDK.h"
#include "platform/uikit/text/NSAttributedString+HTML.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/foundation/storage/Settings.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

// The row order is the order of the buttons from left to right, and tag 200 + i leads back to row
// i: tag 202 is row 2, Qzone. The count 5 is also written out in setBgSubViews, shareInfoWithType
// and shareAction, so a new row means changing those too.
const CommentSuccessShareView::Target CommentSuccessShareView::kTargets[5] = {
    {"ic_share_pengyouquan_n", "share_pyq", "weixiTimeline", SharePlatformTypeWechatMoments},
    {"ic_share_weixin_n", "share_weixin", "weixiSession", SharePlatformTypeWechatFriend},
    {"ic_share_kongjian_n", "share_qzone", "Qzone", SharePlatformTypeQZone},
    {"ic_share_qq_n", "share_qq", "QQ", SharePlatformTypeQQFriend},
    {"ic_weibo", "share_weibo", "weibo", SharePlatformTypeSinaWeibo},
};

namespace {

// Display order of the lines. A key without text still takes a row with its check mark, and the
// height sum in setupSuccessInfoSubView counts on four rows.
constexpr const char* kLearningKeys[] = {"has_use_time", "total_study_time", "transcend_rate", "has_learned"};

// Width factor for fonts and gaps: a 375 × 667 screen at 2x gives 375 / 320, about 1.17, so a
// 12-point font becomes about 14.
CGFloat cardScale() {
    auto screen = UIScreen::mainScreen();
    const CGSize size = screen->bounds().size;
    if ((screen->scale() == 2 && size.height == 667) || screen->scale() == 3) return size.width / 320;
    return 1;
}

CGFloat screenHeight() { return UIScreen::mainScreen()->bounds().size.height; }
bool smallCard() { return screenHeight() == 480; }
CGFloat cardBottom(const Ref<UIView>& v) { return v->frame().origin.y + v->frame().size.height; }

// Works on its own lowercased copy, so "Helvetica-Bold" and "SemiBold" both match. The unsigned
// char parameter matters, as std::tolower is undefined for negative char values.
bool boldName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name.find("bold") != std::string::npos;
}

void showNotice(const std::string& message) {
    auto text = make<UILabel>(CGRect{0, 0, 270, 60});
    text->setText(message);
    text->setNumberOfLines(0);
    text->textAlignment = NSTextAlignmentCenter;
    auto alert = make<CustomAlertView>("", text);
    alert->addButtonWithTitle("知道了", CustomAlertButtonKindCancel);
    alert->show();
}

}  // namespace

CommentSuccessShareView::CommentSuccessShareView(CGRect frame, Json r) : UIView(frame), result(std::move(r)) {}

// The lines are read from result while the views are built, so the constructor must have stored it
// before this runs.
void CommentSuccessShareView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    setUpView();
}

Ref<UIImageView> CommentSuccessShareView::successIconView() {
    if (!successIconView_) {
        const CGFloat h = screenHeight();
        successIconView_ =
            make<UIImageView>(UIImage::imageNamed(h == 480 || h == 568 ? "ic_evaluation_fc_small_n" : "ic_evaluation_fc_n"));
        // The image view takes the size of its image, and that size is used here to centre it
        // horizontally.
        const CGSize s = successIconView_->frame().size;
        successIconView_->setFrame({(frame().size.width - s.width) / 2, 0, s.width, s.height});
    }
    return successIconView_;
}

Ref<UIButton> CommentSuccessShareView::closeBtn() {
    if (!closeBtn_) {
        closeBtn_ = UIButton::buttonWithType(UIButtonTypeCustom);
        closeBtn_->setFrame({frame().size.width - 20, 0, 20, 20});
        closeBtn_->setImage(UIImage::imageNamed("ic_evaluation_close_n"), UIControlStateNormal);
        closeBtn_->addTarget(self<CommentSuccessShareView>(), &CommentSuccessShareView::closeBtnPressed,
                             UIControlEventTouchUpInside);
    }
    return closeBtn_;
}

// The container is created once, but its lines are rebuilt on each call, so calling this again
// picks up a changed result.
Ref<UIView> CommentSuccessShareView::successInfoView() {
    if (!successInfoView_) {
        const CGFloat top = cardBottom(successIconView()) + (smallCard() ? 10 : 20);
        successInfoView_ = make<UIView>(CGRect{25, top, frame().size.width - 50, 0});
    }
    setupSuccessInfoSubView();
    return successInfoView_;
}

void CommentSuccessShareView::setupSuccessInfoSubView() {
    // Iterates over a copy, because removing a view changes the list of subviews being walked.
    for (const auto& v : std::vector<Ref<UIView>>(successInfoView_->subviews())) v->removeFromSuperview();
    const CGFloat s = cardScale(), g = smallCard() ? 8 : 10 * s, w = successInfoView_->frame().size.width;
    CGFloat y = 0, labels = 0;
    for (const char* key : kLearningKeys) {
        auto check = make<UIImageView>(UIImage::imageNamed("ic_checkbox_press_n"));
        check->setFrame({0, y + 2, 20, 20});
        successInfoView_->addSubview(check);
        auto label = make<UILabel>(CGRect{30, y, w - 30, 0});
        label->setNumberOfLines(0);
        label->lineBreakMode = NSLineBreakByCharWrapping;
        label->setBackgroundColor(UIColor::clearColor());
        label->setFont(UIFont::systemFontOfSize(12 * s));
        // The server's HTML goes through the text importer only: no fetch, no script.
        const std::string html = jsonText(result, key);
        Bytes data(html.begin(), html.end());
        // Empty text is not imported at all. It and a failed import both leave a null here and end
        // as an empty label.
        Ref<NSAttributedString> imported = html.empty() ? nullptr : NSAttributedString_HTML::initWithData(data, {});
        auto text = make<NSMutableAttributedString>(imported ? imported->string() : std::string());
        if (imported) {
            text->setAttributedString(imported);
            // Walks the imported text while changing the copy; both have the same length, so the
            // ranges fit and the walk is not disturbed.
            imported->enumerateAttributesInRange(
                NSRange{0, imported->length()}, [&](const NSAttributes& a, NSRange range, bool&) {
                    TextAttributes font;
                    // The imported font only decides between the two sizes: bold runs become 16
                    // points and the rest 12, both scaled.
                    const bool bold = a.text.font && boldName(a.text.font->fontName());
                    font.font = bold ? UIFont::boldSystemFontOfSize(16 * s) : UIFont::systemFontOfSize(12 * s);
                    text->addAttributes(font, range);
                });
        }
        label->setAttributedText(text);
        // Measured at the label's own width, w - 30, with a height limit too large to matter. The
        // 2 points are slack.
        const CGFloat h = text->boundingRectWithSize(CGSize{w - 30, 1e6}, NSStringDrawingUsesLineFragmentOrigin).size.height + 2;
        label->setFrame({30, y, w - 30, h});
        successInfoView_->addSubview(label);
        y += h + g;
        labels += h;
    }
    const CGRect f = successInfoView_->frame();
    // Four labels have three gaps between them, plus 10 points below. With labels of 20 points and
    // g = 10 that is 30 + 80 + 10 = 120.
    successInfoView_->setFrame({f.origin.x, f.origin.y, f.size.width, 3 * g + labels + 10});
}

Ref<UIView> CommentSuccessShareView::shareBgView() {
    if (!shareBgView_) {
        // Reads the field and not the accessor, so successInfoView() must have run and set its
        // final height first.
        const CGFloat top = cardBottom(successInfoView_) + (smallCard() ? 5 : 10);
        // The height 125 is provisional; setBgSubViews replaces it once the button size is known.
        shareBgView_ = make<UIView>(CGRect{25, top, frame().size.width - 50, 125});
        setBgSubViews();
    }
    return shareBgView_;
}

void CommentSuccessShareView::setBgSubViews() {
    const CGFloat s = cardScale(), w = shareBgView_->frame().size.width;
    auto title = make<UILabel>(CGRectZero);
    title->setText("分享给好友");
    title->setFont(UIFont::systemFontOfSize(12 * s));
    title->textColor = vx_grey_400();
    title->textAlignment = NSTextAlignmentCenter;
    const CGFloat tw = NSString_Drawing::sizeWithFont(title->text(), title->font()).width;
    title->setFrame({(w - tw) / 2, 0, tw, 18});
    shareBgView_->addSubview(title);
    // The hairlines fill the space beside the title, less 10 points on either side of it. With w =
    // 270 and tw = 60 each is 95 long: 0 to 95, title 105 to 165, then 175 to 270.
    const CGFloat line = (w - tw - 20) / 2;
    for (CGFloat x : {CGFloat(0), (w - tw) / 2 + tw + 10}) {
        auto hairline = make<UIView>(CGRect{x, 10, line, 0.5});
        hairline->setBackgroundColor(vx_grey_200());
        shareBgView_->addSubview(hairline);
    }
    // Five square buttons and four gaps of 10 * s fill the width. With w = 270 and s = 1, t is 46,
    // the buttons start at 0, 56, 112, 168 and 224, and the last one ends at 270.
    const CGFloat t = (w - 40 * s) / 5, top = 18 + 10 * s;
    for (long i = 0; i < 5; ++i) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame({CGFloat(i) * (t + 10 * s), top, t, t});
        button->setImage(UIImage::imageNamed(kTargets[i].image), UIControlStateNormal);
        button->tag = kFirstShareTag + i;
        button->addTarget(self<CommentSuccessShareView>(), &CommentSuccessShareView::shareAction, UIControlEventTouchUpInside);
        shareBgView_->addSubview(button);
    }
    const CGRect f = shareBgView_->frame();
    // Title, gap, buttons and 10 points below: in the same example 46 + 18 + 10 + 10 = 84.
    shareBgView_->setFrame({f.origin.x, f.origin.y, w, t + 18 + 10 * s + 10});
}

// The order of these calls is the layout: the info view reads the icon's bottom and the share row
// reads the info view's. The height passed to the constructor is replaced at the end.
void CommentSuccessShareView::setUpView() {
    addSubview(successIconView());
    addSubview(closeBtn());
    addSubview(successInfoView());
    addSubview(shareBgView());
    const CGRect f = frame();
    setFrame({f.origin.x, f.origin.y, f.size.width, cardBottom(shareBgView_) + (smallCard() ? 5 : 10)});
}

void CommentSuccessShareView::show() {
    auto alert = make<CustomAlertView>("", self<UIView>());
    alert->boxBackgroundColor = UIColor::whiteColor();
    alert->dismissedByTapOutside = [] {};
    // Stored before showing, because the close button and the share callback can reach the alert
    // only through it.
    alertVC = alert;
    alert->show();
}

void CommentSuccessShareView::closeBtnPressed() {
    if (auto alert = alertVC.lock()) alert->dismissWithClickedButtonIndex(-1, true);
}

// Gives nothing for an index outside 0 to 4 or a null value, which lets shareAction fall back to
// its defaults with value_or.
std::optional<std::string> CommentSuccessShareView::shareInfoWithType(long index, const std::string& field) const {
    if (index < 0 || index >= 5) return std::nullopt;
    const Json& entry = jsonObject(jsonObject(result, "share"), kTargets[index].entry);
    const Json& value = jsonValue(entry, field);
    return value.is_null() ? std::nullopt : jsonAsText(value);
}

void CommentSuccessShareView::shareAction(const Ref<UIButton>& sender) {
    if (!sender) return;
    const long index = sender->tag - kFirstShareTag;
    if (index < 0 || index >= 5) return;
    const std::string text = shareInfoWithType(index, "content").value_or(kDefaultContent);
    const std::string title = shareInfoWithType(index, "title").value_or(kDefaultTitle);
    const std::string url = shareInfoWithType(index, "url").value_or(Settings::shared()->string("share.appDownloadUrl"));
    const auto picture = shareInfoWithType(index, "img_url");
    std::vector<Ref<ShareImage>> images;
    if (picture && !picture->empty()) images.push_back(ShareImage::imageWithURL(*picture));
    auto content = make<ShareContent>();
    // The Weibo entry carries the link inside its text and leaves title and url empty, while the
    // other four go out as web pages. All entries use the texts of the tapped button, whose
    // platform is then passed to shareContent.
    content->addEntry(SharePlatformTypeSinaWeibo, ShareEntry{text + " " + url, "", "", text, images});
    for (long platform : {long(SharePlatformTypeWechatFriend), long(SharePlatformTypeWechatMoments),
                          long(SharePlatformTypeQQFriend), long(SharePlatformTypeQZone)})
        content->addEntry(platform, ShareEntry{text, title, url, text, images, ShareContentTypeWebPage});
    Weak<CommentSuccessShareView> weak = weakSelf<CommentSuccessShareView>();
    const std::string channel = kTargets[index].channel;
    // The link and channel are captured by value and the card weakly, so the notice and the report
    // still work if the card has gone before sharing ends.
    ShareSDK::shared()->shareContent(
        kTargets[index].platform, content, true, nullptr, Json::object(),
        [weak, url, channel](long, ShareResponseState state, const Json&, const Ref<NSError>&, bool) {
            // A failure leaves the card open for another try. States other than failure and
            // success end silently on the next line.
            if (state == ShareResponseStateFail) return showNotice("分享失败");
            if (state != ShareResponseStateSuccess) return;
            if (auto me = weak.lock())
                if (auto alert = me->alertVC.lock()) alert->dismissWithClickedButtonIndex(-1, true);
            // Waits one second so that the confirmation comes after the card's dismissal has been
            // started. The block captures nothing and does not depend on the card.
            dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC), dispatch_get_main_queue(),
                           [] { showNotice("分享成功"); });
            // Sent right away, without waiting for the delayed notice.
            APIClient::networkShareStatisticsWithUrl(Json(url), Json(channel), nullptr, nullptr);
        });
}
