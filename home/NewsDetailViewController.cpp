#include "home/NewsDetailViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/text/NSString.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"
#include "ui/widgets/categories/UIView+line.h"

using namespace UIColor_VXCommon;

namespace {
constexpr const char* kDraftMark = "[草稿]";
constexpr unsigned long kDraftMarkUnits = 4;

Ref<UIView> toastHost(const Ref<UIView>& fallback) {
    auto window = UIApplication::sharedApplication()->keyWindow();
    return window ? std::static_pointer_cast<UIView>(window) : fallback;
}

Ref<UIButton> toolbarButton(const char* image) {
    auto b = UIButton::buttonWithType(UIButtonTypeCustom);
    b->setFrame(CGRect{0, 0, 40, 44});
    b->setImage(UIImage::imageNamed(image), UIControlStateNormal);
    return b;
}
}  // namespace

NewsDetailViewController::~NewsDetailViewController() {
    if (scriptBridge) {
        scriptBridge->unregisterHandler("writeComment");
        scriptBridge->unregisterHandler("sendWebMessage");
    }
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

// --- set-up

void NewsDetailViewController::viewDidLoad() {
    BaseWebViewController::viewDidLoad();
    auto back = make<UIBarButtonItem>(UIImage::imageNamed("ic_arrow_headline_back_orange_n"), UIBarButtonItemStylePlain,
                                      self<BaseWebViewController>(), &BaseWebViewController::backAction);
    back->tintColor = vx_grey_400();
    addLeftBarButtonItem(back);

    CGRect web = webView->frame();
    web.size.height -= kToolbarHeight;
    webView->setFrame(web);

    touchLayer = make<UIView>(view()->bounds());
    touchLayer->setHidden(true);
    view()->addSubview(touchLayer);

    buildToolbar();
    buildCommentPanel();
    addBridgeHandlers();
    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<NewsDetailViewController>();
    center->addObserver(me, &NewsDetailViewController::keyboardWillShow, UIKeyboardWillShowNotification);
    center->addObserver(me, &NewsDetailViewController::keyboardWillHide, UIKeyboardWillHideNotification);
}

void NewsDetailViewController::buildToolbar() {
    const CGRect b = view()->bounds();
    auto me = self<NewsDetailViewController>();
    toolbar = make<UIToolbar>(CGRect{0, b.size.height - kToolbarHeight, b.size.width, 49});
    toolbar->setTintColor(UIColor::whiteColor());
    view()->addSubview(toolbar);

    // The write field: an underline with short ticks at both ends under the prompt.
    writeField = make<UIControl>(CGRect{0, 0, 140, 49});
    writeField->addTarget(me, static_cast<void (NewsDetailViewController::*)()>(&NewsDetailViewController::writeComment),
                          UIControlEventTouchUpInside);
    for (CGRect line : {CGRect{0, 33, 1, 9}, CGRect{140, 33, 1, 9}, CGRect{0, 42, 140, 1}})
        writeField->addSubview(UIView_line::lineWithColor(vx_grey_200(), line));
    writeLabel = make<UILabel>(CGRect{10, 17, 120, 16});
    writeLabel->setFont(UIFont::systemFontOfSize(15));
    writeLabel->setNumberOfLines(1);
    writeLabel->textColor = vx_grey_400();
    writeLabel->setText(kWritePrompt);
    writeField->addSubview(writeLabel);

    commentButton = toolbarButton("ic_detail_chat_n");
    commentButton->addTarget(me, &NewsDetailViewController::commentBtnPressed, UIControlEventTouchUpInside);
    badgeLabel = make<UILabel>(CGRect{20, 10, 52, 12});
    badgeLabel->textAlignment = NSTextAlignmentCenter;
    badgeLabel->setFont(UIFont::systemFontOfSize(10));
    badgeLabel->textColor = UIColor::whiteColor();
    badgeLabel->setBackgroundColor(vx_red());
    badgeLabel->layer()->cornerRadius = 2;
    badgeLabel->setClipsToBounds(true);
    badgeLabel->setHidden(true);
    commentButton->addSubview(badgeLabel);

    favouriteButton = toolbarButton("ic_detail_collect_n");
    favouriteButton->setImage(UIImage::imageNamed("ic_detail_collect_orange_n"), UIControlStateSelected);
    favouriteButton->adjustsImageWhenHighlighted = false;
    favouriteButton->setSelected(false);
    favouriteButton->addTarget(self<BaseWebViewController>(), &BaseWebViewController::collectionBtnAction,
                               UIControlEventTouchUpInside);
    collectionBtn = favouriteButton;

    shareButton = toolbarButton("ic_detail_share_n");
    shareButton->addTarget(self<BaseWebViewController>(), &BaseWebViewController::gotoShare, UIControlEventTouchUpInside);

    auto item = [](const Ref<UIView>& v) { return make<UIBarButtonItem>(v); };
    auto space = [] { return make<UIBarButtonItem>(UIBarButtonSystemItemFlexibleSpace); };
    favouriteItem = item(favouriteButton);
    toolbar->setItems({item(writeField), space(), item(commentButton), space(), item(shareButton), space(), favouriteItem});
}

void NewsDetailViewController::buildCommentPanel() {
    const CGRect b = view()->bounds();
    auto me = self<NewsDetailViewController>();
    commentPanel = make<UIView>(CGRect{0, b.size.height, b.size.width, kPanelHeight});
    commentPanel->setBackgroundColor(UIColor::whiteColor());
    auto layer = commentPanel->layer();
    layer->shadowColor = UIColor::colorWithWhite(0, 0.5);
    layer->shadowOpacity = 0.5;
    layer->shadowPath = UIBezierPath::bezierPathWithRect(commentPanel->bounds());
    layer->shouldRasterize = true;
    layer->rasterizationScale = UIScreen::mainScreen()->scale();
    commentPanel->setHidden(true);
    commentPanel->setAlpha(0);
    view()->addSubview(commentPanel);

    textView = make<UIPlaceHolderTextView>(CGRect{15, kPanelHeight / 2 - 27, b.size.width - 61, 55});
    textView->returnKey = UIReturnKeyDefault;
    textView->setTextViewInsert(UIEdgeInsets{0, 0, 0, 0});
    textView->delegate = std::static_pointer_cast<UITextViewDelegate>(me);
    textView->textView()->textColor = vx_grey_600();
    textView->setTextFont(UIFont::systemFontOfSize(15));
    textView->layer()->borderColor = vx_orange();
    textView->layer()->borderWidth = 1;
    commentPanel->addSubview(textView);

    sendButton = UIButton::buttonWithType(UIButtonTypeCustom);
    sendButton->setFrame(CGRect{CGRectGetMaxX(textView->frame()), 15, 46, 40});
    sendButton->setTitle(std::string("发送"), UIControlStateNormal);
    sendButton->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    sendButton->setTitleColor(vx_grey_400(), UIControlStateNormal);
    sendButton->setTitleColor(vx_orange(), UIControlStateSelected);
    sendButton->addTarget(me, &NewsDetailViewController::senderBtnPressed, UIControlEventTouchUpInside);
    commentPanel->addSubview(sendButton);
}

void NewsDetailViewController::addBridgeHandlers() {
    if (!scriptBridge) return;
    Weak<NewsDetailViewController> weak = self<NewsDetailViewController>();
    // The page's completion is never reported back for these two.
    scriptBridge->registerAsyncHandler("writeComment",
                                       [weak](const Ref<UIWebView>&, const Json& payload, WebScriptBridge::Completion) {
                                           if (auto me = weak.lock()) me->writeComment(payload);
                                       });
    scriptBridge->registerAsyncHandler("sendWebMessage",
                                       [weak](const Ref<UIWebView>&, const Json& payload, WebScriptBridge::Completion) {
                                           if (auto me = weak.lock()) me->setBadgeNum(payload);
                                       });
    // Share content and favourite payload go to the toolbar's buttons, never to the bar.
    scriptBridge->unregisterHandler("setShareInfo");
    scriptBridge->registerAsyncHandler("setShareInfo",
                                       [weak](const Ref<UIWebView>&, const Json& payload, WebScriptBridge::Completion) {
                                           if (auto me = weak.lock()) me->setShareInfo(payload);
                                       });
    scriptBridge->unregisterHandler("setFavouriteInfo");
    scriptBridge->registerAsyncHandler("setFavouriteInfo",
                                       [weak](const Ref<UIWebView>&, const Json& payload, WebScriptBridge::Completion) {
                                           if (auto me = weak.lock()) me->setCollectInfo(payload);
                                       });
}

// --- what the page sends

void NewsDetailViewController::setShareInfo(const Json& payload) { shareInfo = payload; }

void NewsDetailViewController::setCollectInfo(const Json& payload) {
    collectPayload = payload;
    favouriteButton->setSelected(jsonAsBool(jsonValue(payload, "fav_status")).value_or(false));
}

void NewsDetailViewController::setBadgeNum(const Json& payload) {
    const long count = static_cast<long>(jsonAsDouble(jsonValue(payload, "comment_num")).value_or(0));
    if (count < 1) {
        badgeLabel->setHidden(true);
        return;
    }
    badgeLabel->setHidden(false);
    badgeLabel->setText(std::to_string(count));
    CGRect f = badgeLabel->frame();
    f.size.width = UILabel_utils::labelLength(badgeLabel) + 6;
    badgeLabel->setFrame(f);
}

// --- composing

bool NewsDetailViewController::signedInOrAsk() {
    if (!UserDefaultTool::shareInstance()->isAnonymous()) return true;
    Weak<NewsDetailViewController> weak = self<NewsDetailViewController>();
    loginAction([weak] {
        if (auto me = weak.lock()) me->setLoginCookie();
    });
    return false;
}

void NewsDetailViewController::writeComment() {
    if (!signedInOrAsk()) return;
    if (textView->text().empty()) {
        commentId.reset();
        textView->setPlaceholder(std::string());
    }
    textView->becomeFirstResponder();
}

void NewsDetailViewController::writeComment(const Json& payload) {
    if (!signedInOrAsk()) return;
    commentId = jsonAsText(jsonValue(payload, "comment_id"));
    textView->setPlaceholder(jsonAsText(jsonValue(payload, "place_holder")).value_or(""));
    textView->becomeFirstResponder();
}

void NewsDetailViewController::senderBtnPressed() {
    if (!sendButton->isSelected()) return;
    if (NetworkReachabilityManager::sharedManager()->networkReachabilityStatus() == NetworkReachabilityStatusNotReachable) {
        HUDView::showMessage("连接失败，请检查网络", toastHost(view()), 1.0);
        return;
    }
    const std::string text = textView->text();
    if (NSString_length(text) > kCommentLimit) {
        view()->endEditing(true);
        HUDView::showMessage("评论内容不可以超过140个字哦~", toastHost(view()), 2.0);
        return;
    }
    Json payload{{"content", text}};
    if (commentId) payload["comment_id"] = *commentId;
    if (!scriptBridge || !webView) return;
    // A reply after the page has gone has no composer left to reset.
    Weak<NewsDetailViewController> weak = self<NewsDetailViewController>();
    scriptBridge->sendEvent("sendComment", payload, webView, [weak] {
        if (auto me = weak.lock()) me->resetComposer();
    });
}

void NewsDetailViewController::resetComposer() {
    commentId.reset();
    textView->setText(std::string());
    textView->textView()->setText(std::string());
    sendButton->setSelected(false);
    textView->setPlaceholder(std::string());
    textView->resignFirstResponder();
}

void NewsDetailViewController::commentBtnPressed() { sendScriptEvent("scrollToComment", Json{{"", ""}}); }

void NewsDetailViewController::setWriteLabelText(const std::string& text) {
    if (text.empty()) {
        writeLabel->setText(kWritePrompt);
        return;
    }
    TextAttributes rest;
    rest.font = writeLabel->font();
    rest.foregroundColor = writeLabel->textColor;
    auto draft = make<NSMutableAttributedString>(std::string(kDraftMark) + text, rest);
    TextAttributes mark;
    mark.foregroundColor = vx_red();
    draft->addAttributes(mark, NSRange{0, kDraftMarkUnits});
    writeLabel->setAttributedText(draft);
}

void NewsDetailViewController::textViewDidChange(const Ref<UITextView>& inner) {
    sendButton->setSelected(inner && !inner->text().empty());
}

void NewsDetailViewController::textViewDidEndEditing(const Ref<UITextView>& inner) {
    setWriteLabelText(inner ? inner->text() : std::string());
}

// --- keyboard and panel

void NewsDetailViewController::keyboardWillShow(const NSNotification& note) {
    const CGRect keyboard = UIKeyboardFrameFromUserInfo(note.userInfo, UIKeyboardFrameEndUserInfoKey);
    const double duration = jsonAsDouble(jsonValue(note.userInfo, UIKeyboardAnimationDurationUserInfoKey)).value_or(0);
    const long curve = static_cast<long>(jsonAsDouble(jsonValue(note.userInfo, UIKeyboardAnimationCurveUserInfoKey)).value_or(0));
    commentPanel->setHidden(false);
    commentPanel->setAlpha(1);
    Weak<NewsDetailViewController> weak = self<NewsDetailViewController>();
    UIView::animateWithDuration(
        duration, 0, static_cast<UIViewAnimationOptions>(curve) << 16,
        [weak, keyboard] {
            auto me = weak.lock();
            if (!me) return;
            me->touchLayer->setHidden(false);
            CGRect f = me->commentPanel->frame();
            f.origin.y = me->view()->bounds().size.height - (f.size.height + keyboard.size.height);
            me->commentPanel->setFrame(f);
        },
        nullptr);
}

void NewsDetailViewController::keyboardWillHide(const NSNotification& note) {
    const double duration = jsonAsDouble(jsonValue(note.userInfo, UIKeyboardAnimationDurationUserInfoKey)).value_or(0);
    const long curve = static_cast<long>(jsonAsDouble(jsonValue(note.userInfo, UIKeyboardAnimationCurveUserInfoKey)).value_or(0));
    Weak<NewsDetailViewController> weak = self<NewsDetailViewController>();
    UIView::animateWithDuration(
        duration, 0, static_cast<UIViewAnimationOptions>(curve) << 16,
        [weak] {
            auto me = weak.lock();
            if (!me) return;
            CGRect f = me->commentPanel->frame();
            f.origin.y = me->view()->bounds().size.height;
            me->commentPanel->setFrame(f);
            me->touchLayer->setHidden(true);
            me->commentPanel->setAlpha(0);
        },
        [weak](bool) {
            if (auto me = weak.lock()) me->commentPanel->setHidden(true);
        });
}

void NewsDetailViewController::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) {
    auto touched = touches.empty() ? nullptr : touches.front()->view.lock();
    if (std::dynamic_pointer_cast<UIControl>(touched) || !textView->textView()->isFirstResponder()) {
        BaseWebViewController::touchesBegan(touches, event);
        return;
    }
    textView->resignFirstResponder();
}
