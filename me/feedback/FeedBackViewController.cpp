/*
 * Builds a scrolling page with a grid of four shortcuts above a feedback form, and carries out
 * what the user taps. The kTiles table joins each shortcut's texts to the method it runs, and the
 * tile's tag leads back to its entry. While the page is on show, text-change notifications drive
 * textchanged, which enables the send button. sendBtnAction validates and sends the form, and on
 * success leaves through backAction, which first thins out the navigation stack.
 */
#include "me/feedback/FeedBackViewController.h"

#include <algorithm>

#include "app/Base/UserDefaultTool.h"
#include "im/core/Service/VXIMManager.h"
#include "network/api/APIClient+Pay.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIWindow.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

namespace {
// The action is a pointer to a member function, which feedBackTapButtonAction calls on the current
// controller.
struct Tile {
    const char* title;
    const char* image;
    const char* info;
    void (FeedBackViewController::*action)();
};
// An entry's position sets both its place in the grid and its tag. The loop in setUpView counts to
// four and the form below starts at a fixed height, so a new entry needs both adjusted.
const Tile kTiles[] = {
    {"常见问题", "ic_feedback_problem_n.png", "你是否也遇到这些问题", &FeedBackViewController::serviceBtnPressed},
    {"在线客服", "ic_feedback_kefu_n.png", "工作时间9:00-23:00", &FeedBackViewController::chatCustomWaiter},
    {"电话咨询", "ic_feedback_comments_n.png", "工作时间9:00-23:00", &FeedBackViewController::phoneBtnPressed},
    {"社区吐槽", "ic_feedback_tucao_n.png", "大家一起来聊聊Quorvel", &FeedBackViewController::gotoBBS},
};
constexpr const char* kFeedbackGroupLink = "diziruzeziv://o.c?a=sns_toThreadBrowse&group_id=7";
constexpr double kToastSeconds = 1.5;
// Longer than kToastSeconds, so the success message has its 1.5 seconds before the page goes back.
constexpr double kBackDelay = 2;

Ref<UIColor> borderGrey() { return UIColor::colorWithRed(229.0 / 255, 229.0 / 255, 229.0 / 255, 1); }
// Shown on the key window and not on the page's own view, so the message does not depend on this
// page staying in place.
void toastOnWindow(const std::string& text) {
    HUDView::showMessage(text, UIApplication::sharedApplication()->keyWindow(), kToastSeconds);
}
}  // namespace

bool FeedBackViewController::isBlankString(const std::optional<std::string>& text) {
    if (!text) return true;
    // Empty text is blank too, since all_of is true for an empty range. The test goes byte by byte
    // and knows these four characters only: a full-width space counts as text.
    return std::all_of(text->begin(), text->end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

void FeedBackViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("帮助与反馈");
    setUpView();
}

// Lays the page out from top to bottom, each position in the form building on the one above, and
// sets the scrollable height last.
void FeedBackViewController::setUpView() {
    const CGSize size = view()->bounds().size;
    const CGFloat W = size.width;
    scrollView = make<UIScrollView>(CGRect{0, kNavBarHeight, W, size.height - kNavBarHeight});
    scrollView->setBackgroundColor(UIColor::clearColor());
    // A weak reference, because the controller already owns the scroll view and a strong one back
    // would keep both alive.
    scrollView->setDelegate(
        Weak<UIScrollViewDelegate>(std::static_pointer_cast<UIScrollViewDelegate>(self<FeedBackViewController>())));
    scrollView->addGestureRecognizer(
        make<UITapGestureRecognizer>(std::static_pointer_cast<ScrollableBaseViewController>(self<FeedBackViewController>()),
                                     &ScrollableBaseViewController::cancleEidt));
    view()->addSubview(scrollView);
    // The height is provisional; it is replaced at the end, once the wrapped note has been
    // measured.
    scrollInnerView = make<UIView>(CGRect{0, 0, W, size.height});
    scrollView->addSubview(scrollInnerView);

    // The 21 points are two 10-point margins and a 1-point gap. At a width of 320 a tile is 149.5
    // wide and the second column runs from 160.5 to 310. The rows start at 10 and 86, so the grid
    // ends at 161, just above the prompt at 170.
    const CGFloat D = (W - 21) / 2;
    for (long i = 0; i < 4; ++i) {
        auto tile = make<FeedBackTapButton>(CGRect{10 + (D + 1) * CGFloat(i % 2), 10 + 76 * CGFloat(i / 2), D, 75});
        tile->setBackgroundColor(UIColor::whiteColor());
        // feedBackTapButtonAction subtracts kFirstTileTag again to find the entry in kTiles.
        tile->tag = kFirstTileTag + i;
        tile->setData(Json{{"title", kTiles[i].title}, {"image", kTiles[i].image}, {"info", kTiles[i].info}});
        tile->addTarget(self<FeedBackViewController>(), &FeedBackViewController::feedBackTapButtonAction,
                        UIControlEventTouchUpInside);
        scrollInnerView->addSubview(tile);
    }

    auto prompt = make<UILabel>(CGRect{10, 170, W - 20, 14});
    prompt->setText("写点建议和反馈吧");
    prompt->setFont(UIFont::systemFontOfSize(12));
    prompt->textColor = vx_grey_400();
    scrollInnerView->addSubview(prompt);

    messageTextView = make<UIPlaceHolderTextView>(CGRect{10, 170 + 14 + 5, W - 20, 160});
    messageTextView->setTextViewInsert({5, 5, 20, 5});
    messageTextView->setPlaceholder("在这里，您可以反馈产品使用过程中遇到的问题，也可以给我们的产品提提建议");
    messageTextView->setTextFont(UIFont::systemFontOfSize(12));
    messageTextView->showCharacterLimit = true;
    messageTextView->limitNumber = kMessageLimit;
    messageTextView->setBackgroundColor(UIColor::whiteColor());
    messageTextView->layer()->borderWidth = 0.5;
    messageTextView->layer()->borderColor = borderGrey();
    messageTextView->layer()->cornerRadius = 4;
    messageTextView->delegate =
        Weak<UITextViewDelegate>(std::static_pointer_cast<UITextViewDelegate>(self<FeedBackViewController>()));
    scrollInnerView->addSubview(messageTextView);

    // The message box starts at 189, so the contact field lands at 189 + 160 + 10 = 359.
    const CGFloat fieldY = messageTextView->frame().origin.y + 160 + 10;
    contantTextField = make<UITextField>(CGRect{10, fieldY, W - 20, 35});
    contantTextField->placeholder = "手机号/QQ";
    contantTextField->keyboardType = UIKeyboardTypeASCIICapable;
    contantTextField->font = UIFont::systemFontOfSize(12);
    contantTextField->textColor = vx_grey_600();
    contantTextField->setBackgroundColor(UIColor::whiteColor());
    contantTextField->layer()->borderWidth = 0.5;
    contantTextField->layer()->borderColor = borderGrey();
    contantTextField->layer()->cornerRadius = 4;
    contantTextField->textAlignment = NSTextAlignmentLeft;
    // Empty 10-point views serve as inner padding on both sides. The mode must be set to always,
    // as a text field does not show its side views by default.
    contantTextField->leftView = make<UIView>(CGRect{0, 0, 10, 35});
    contantTextField->rightView = make<UIView>(CGRect{0, 0, 10, 35});
    contantTextField->leftViewMode = UITextFieldViewModeAlways;
    contantTextField->rightViewMode = UITextFieldViewModeAlways;
    contantTextField->delegate =
        Weak<UITextFieldDelegate>(std::static_pointer_cast<UITextFieldDelegate>(self<FeedBackViewController>()));
    scrollInnerView->addSubview(contantTextField);

    auto note = make<UILabel>(CGRect{10, fieldY + 35 + 5, W - 20, 14});
    note->setText("您的联系方式有助于我们沟通和解决问题，仅工作人员可见");
    note->setFont(UIFont::systemFontOfSize(12));
    note->textColor = vx_grey_400();
    // Zero lines means no limit, so the note can wrap. It is then measured at the fixed width with
    // a practically unlimited height, and the button is placed below the result.
    note->setNumberOfLines(0);
    note->setFrame({10, fieldY + 35 + 5, W - 20, note->sizeThatFits({W - 20, 1e6}).height});
    scrollInnerView->addSubview(note);

    const CGFloat buttonY = note->frame().origin.y + note->frame().size.height + 15;
    sendButton = UIButton::buttonWithType(UIButtonTypeCustom);
    sendButton->setFrame({10, buttonY, W - 20, 44});
    sendButton->setTitle("提交", UIControlStateNormal);
    sendButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    sendButton->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    // The 4-point caps stay unstretched while the middle of the small image fills the button.
    const UIEdgeInsets caps{4, 4, 4, 4};
    for (auto [colour, state] : {std::pair{vx_orange(), UIControlStateNormal},
                                 {vx_orange(), UIControlStateHighlighted},
                                 {vx_orange_300(), UIControlStateDisabled}})
        sendButton->setBackgroundImage(UIImage_utils::imageWithColor(colour, 4)->resizableImageWithCapInsets(caps), state);
    sendButton->addTarget(self<FeedBackViewController>(), &FeedBackViewController::sendBtnAction, UIControlEventTouchUpInside);
    // Both inputs start empty; textchanged enables the button once each has text.
    sendButton->setEnabled(false);
    scrollInnerView->addSubview(sendButton);

    // With a note 28 points high the button starts at 399 + 28 + 15 = 442 and the content ends at
    // 442 + 44 + 10 = 496.
    const CGFloat contentHeight = buttonY + 44 + 10;
    scrollInnerView->setFrame({0, 0, W, contentHeight});
    scrollView->setContentSize({W, contentHeight});
}

void FeedBackViewController::viewWillAppear(bool animated) {
    ScrollableBaseViewController::viewWillAppear(animated);
    auto center = NSNotificationCenter::defaultCenter();
    Weak<FeedBackViewController> weak = weakSelf<FeedBackViewController>();
    // Registered on each appearance and removed in viewDidDisappear; without that pairing, coming
    // back would add a second set of observers. No particular sender is named, so textchanged
    // rereads this page's own two inputs instead of trusting the notification.
    for (const char* name : {UITextFieldTextDidChangeNotification, UITextViewTextDidChangeNotification})
        center->addObserver(
            self<FeedBackViewController>(),
            [weak](const NSNotification&) {
                if (auto me = weak.lock()) me->textchanged();
            },
            name);
}

void FeedBackViewController::viewDidDisappear(bool animated) {
    ScrollableBaseViewController::viewDidDisappear(animated);
    auto center = NSNotificationCenter::defaultCenter();
    for (const char* name : {UITextFieldTextDidChangeNotification, UITextViewTextDidChangeNotification})
        center->removeObserver(this, name);
}

// --- typing

void FeedBackViewController::textchanged() {
    // Tests for empty text only. Input made of spaces enables the button, and sendBtnAction then
    // turns it down with a message.
    sendButton->setEnabled(!messageTextView->text().empty() && !contantTextField->text().empty());
}

bool FeedBackViewController::textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange,
                                                                              const std::string& text) {
    // The return key arrives as a lone line break: it closes the keyboard, and the false result
    // keeps the break out of the text. Pasted text that merely contains line breaks is let
    // through.
    if (text != "\n") return true;
    textView->resignFirstResponder();
    return false;
}

bool FeedBackViewController::textFieldShouldReturn(const Ref<UITextField>& textField) {
    textField->resignFirstResponder();
    return false;
}

void FeedBackViewController::scrollViewDidScroll(const Ref<UIScrollView>& scroll) {
    const CGFloat y = scroll->contentOffset().y;
    // The bottom inset is subtracted, so scrolling into the room it adds does not count as
    // overscroll. With 496 points of content in a 504-point view and no inset, the bottom limit is
    // 536: an offset of 32 keeps the keyboard and 33 closes it. At the top, more than 20 points of
    // pull closes it.
    const CGFloat bottom = y + scroll->bounds().size.height - scroll->contentInset().bottom;
    if (y < -20 || bottom > scroll->contentSize().height + 40) view()->endEditing(true);
}

// --- sending

void FeedBackViewController::sendBtnAction() {
    const std::string message = messageTextView->text(), contact = contantTextField->text();
    // The message is checked before the contact, so with both blank only the first prompt appears.
    if (isBlankString(message)) return toastOnWindow("请填写留言内容");
    if (isBlankString(contact)) return toastOnWindow("请填写联系方式");
    CustomProgressHUD::showInView(view());
    // A strong reference: the page stays alive until the handlers, and the delayed return after a
    // success, are finished with it.
    Ref<FeedBackViewController> me = self<FeedBackViewController>();
    APIClient::networkSendFeedbackWithcontent(
        message, contact,
        [me](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            // Hidden before the response is examined, so the progress view goes away even when
            // there is no response.
            CustomProgressHUD::hideViewForView(me->view());
            if (!response) return;
            toastOnWindow(response->message);
            // Other codes show their message and leave the form filled in, so the user can try
            // again.
            if (response->code == 1)
                dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(kBackDelay * NSEC_PER_SEC)), dispatch_get_main_queue(),
                               [me] { me->backAction(nullptr); });
        },
        [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { CustomProgressHUD::hideViewForView(me->view()); });
}

// Out of the stack go the other feedback pages and the customer-service pages, so going back
// never lands on one of them.
void FeedBackViewController::backAction(const Ref<NSObject>& sender) {
    if (auto nav = navigationController()) {
        std::vector<Ref<UIViewController>> stack;
        for (const auto& screen : nav->viewControllers()) {
            // This page itself stays in the list, since the base backAction still has to leave it.
            // A stack of home, customer service, an older feedback page and this one becomes home
            // and this one. The cast also catches classes derived from this one, while the
            // customer-service page is recognised by its class name.
            const bool otherFeedback = screen.get() != this && dynamic_cast<FeedBackViewController*>(screen.get());
            if (!otherFeedback && screen->className() != kCustomerServiceViewController.name) stack.push_back(screen);
        }
        nav->setViewControllers(stack, false);
    }
    // Runs after the stack is replaced, so going back lands on the nearest page that was kept.
    BaseViewController::backAction(sender);
}

// --- the tiles

void FeedBackViewController::feedBackTapButtonAction(const Ref<NSObject>& sender) {
    auto tile = std::dynamic_pointer_cast<UIView>(sender);
    if (!tile) return;
    const long index = tile->tag - kFirstTileTag;
    // Tag 1432 gives index 2, the phone call. A tag outside the table is ignored.
    if (index >= 0 && index < long(std::size(kTiles))) (this->*kTiles[index].action)();
}

void FeedBackViewController::push(const Ref<UIViewController>& screen) {
    if (!screen || !navigationController()) return;
    // Set before the push, because UIKit reads it when the screen goes onto the stack.
    screen->hidesBottomBarWhenPushed = true;
    navigationController()->pushViewController(screen, true);
}

void FeedBackViewController::serviceBtnPressed() { push(kCustomerServiceViewController.make()); }

void FeedBackViewController::chatCustomWaiter() {
    Weak<FeedBackViewController> weak = weakSelf<FeedBackViewController>();
    // The service contact is looked up when this runs, not when the tile is tapped, so after a
    // login it reflects the state at that time. Without a contact no chat opens.
    auto open = [weak] {
        auto me = weak.lock();
        auto waiter = VXIMManager::shareInstance()->getCustomWaiter();
        if (me && waiter) me->push(kChatViewController.make(waiter->userId, waiter->userRole, 0));
    };
    // An anonymous user is sent to loginAction, which receives the opening step as its callback.
    if (UserDefaultTool::shareInstance()->isAnonymous()) loginAction(open);
    else open();
}

void FeedBackViewController::phoneBtnPressed() {
    std::string number = jsonText(UserDefaultTool::shareInstance()->appInfo(), "phone");
    // Spaces are not valid in a URL, so "400 800" becomes "tel:400800".
    number.erase(std::remove(number.begin(), number.end(), ' '), number.end());
    // Created on the first call and kept as a member, so it outlives this method while the request
    // loads. It has no size and is not added to the page.
    if (!phoneCallWebView) phoneCallWebView = make<UIWebView>(CGRectZero);
    phoneCallWebView->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString("tel:" + number)));
}

void FeedBackViewController::gotoBBS() {
    VXSURLScheme::sendTotarget_handleWithUrl(self<FeedBackViewController>(), kFeedbackGroupLink);
}
