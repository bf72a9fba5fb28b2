/*
 * Builds the call page, asks the server to place the call and turns the answer into one of six
 * numbered states. setCallSate is the one place where a state becomes visible: it picks a row of
 * kCallStates, fills the labels, shows or hides the buttons and runs or stops the dots. The
 * server's text and contact fields are stored in members that setCallSate reads, so they have to
 * be written before it is called. Callbacks from the request, the timer, the call centre and the
 * buttons hold the page weakly and do nothing once it is gone.
 */
#include "chat/call/ThreeSideCallViewController.h"

#include "network/api/APIClient+Contacts.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/images/UIImageView.h"

namespace {
// The states' look: label text, whether the label is red, and which buttons show.
struct CallStateLook {
    const char* text;
    bool red, close, cancel, keep, chat;
};
// Indexed by state minus 1, so the order of the rows is the meaning of the state numbers: state 4
// reads the fourth row. A new row also needs the upper bound in setCallSate raised.
constexpr CallStateLook kCallStates[] = {
    {"正在呼叫", false, false, true, false, false}, {"老师正忙", true, true, false, false, true},
    {"无法呼叫", true, true, false, false, true},   {"中国大陆外通话，请注意资费", true, true, false, true, true},
    {"网络繁忙", true, true, false, true, true},    {"网络连接失败", true, true, false, true, false},
};
constexpr CGFloat kCallButtonWidth = 100, kCallButtonHeight = 115;

Ref<UIColor> callGrey() { return UIColor::colorWithWhite(0.4, 1); }

// Icon on top, title 25 points below it.
class CallStackButton : public UIButton {
public:
    using UIButton::UIButton;
    // The base layout runs first because it places the image and title itself; the frames set
    // afterwards replace that.
    void layoutSubviews() override {
        UIButton::layoutSubviews();
        auto image = imageView();
        auto title = titleLabel();
        if (!image || !title) return;
        const CGSize size = bounds().size;
        // Without an image a 60 by 60 icon is assumed, so the title still sits at 60 + 25 = 85 and
        // ends at 105, inside the button's height of 115.
        const CGSize icon = image->image() ? image->image()->size() : CGSize{60, 60};
        image->setFrame({(size.width - icon.width) / 2, 0, icon.width, icon.height});
        title->setFrame({0, icon.height + 25, size.width, 20});
        title->textAlignment = NSTextAlignmentCenter;
    }
};

// The frame's origin is a placeholder; viewDidLoad gives the button its place.
Ref<UIButton> callButton(const char* title, const char* image, CGFloat fontSize) {
    auto button = make<CallStackButton>(CGRect{0, 0, kCallButtonWidth, kCallButtonHeight});
    button->setImage(UIImage::imageNamed(image), UIControlStateNormal);
    button->setTitle(std::string(title), UIControlStateNormal);
    button->setTitleColor(callGrey(), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(fontSize));
    return button;
}

Ref<NSAttributedString> callingNotice() {
    TextAttributes lead;
    lead.foregroundColor = callGrey();
    auto text = make<NSMutableAttributedString>("请注意接听Quorvel回拨来电", lead);
    auto style = make<NSMutableParagraphStyle>();
    style->lineSpacing = 3;
    style->paragraphSpacingBefore = 10;
    style->alignment = NSTextAlignmentCenter;
    TextAttributes detail;
    detail.font = UIFont::systemFontOfSize(14);
    detail.foregroundColor = UIColor::colorWithWhite(156.0 / 255, 1);
    detail.paragraphStyle = style;
    // The line break ends the lead's paragraph, so the spacing of 10 and the line spacing of 3
    // apply to the smaller text that follows.
    text->appendAttributedString(
        make<NSAttributedString>("\n我们将为你接通老师电话，部分用户因手机套餐原因会由运营商收取接听或漫游费用", detail));
    return text;
}
}  // namespace

// The run loop keeps a scheduled repeating timer alive by itself, so dropping the reference would
// not stop it. The destructor can run while the timer is active because its block holds the page
// weakly.
ThreeSideCallViewController::~ThreeSideCallViewController() {
    if (waitingDotTimer_) waitingDotTimer_->invalidate();
}

void ThreeSideCallViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    Weak<ThreeSideCallViewController> weak = weakSelf<ThreeSideCallViewController>();
    callCenter_ = make<CTCallCenter>();
    callCenter_->callEventHandler = [weak](const Ref<CTCall>& call) {
        if (!call || call->callState != CTCallStateIncoming) return;
        // Call events can arrive off the main thread, while the state and the dismissal belong to
        // the main one. The state is checked after the hop, so a call that comes in once the page
        // has left state 1 does not close it.
        dispatch_async(dispatch_get_main_queue(), [weak] {
            auto me = weak.lock();
            if (me && me->callSate() == 1) me->dismissViewControllerAnimated(false);
        });
    };

    const CGSize page = view()->bounds().size;
    const CGFloat W = page.width, H = page.height;
    auto background = make<UIView>(view()->bounds());
    background->setBackgroundColor(UIColor::clearColor());
    // x is the distance of the picture's centre from the chosen edge, not of its side. With x =
    // 20, a picture 80 points wide starts at -20 on the left, or at W - 60 on the right, and so
    // hangs over the edge.
    auto decoration = [&](const char* image, CGFloat x, CGFloat y, bool fromRight) {
        auto picture = make<UIImageView>(UIImage::imageNamed(image));
        const CGSize size = picture->frame().size;
        picture->setFrame({fromRight ? W - size.width / 2 - x : x - size.width / 2, y, size.width, size.height});
        background->addSubview(picture);
    };
    decoration("ic_blue_tran.png", 20, 130, false);
    decoration("ic_green_tran.png", 20, 300, true);
    auto orange = make<UIImageView>(UIImage::imageNamed("ic_orange_tran.png"));
    // Placed by its top left corner, unlike the other two; its upper 100 points lie above the
    // page.
    orange->setFrame({180, -100, orange->frame().size.width, orange->frame().size.height});
    background->addSubview(orange);
    view()->insertSubview(background, 0);

    teacherImageView = make<AsynImageView>(CGRect{(W - 90) / 2, H / 2 - 190, 90, 90});
    // Half of the side of 90, which together with the clipping makes the picture a circle.
    teacherImageView->layer()->cornerRadius = 45;
    teacherImageView->setClipsToBounds(true);
    // An empty address skips the whole call, the placeholder included.
    if (!avtarUrl.empty())
        teacherImageView->setImageWithURL(NSURL::URLWithString(avtarUrl), UIImage::imageNamed("user_avatar.png"));
    view()->addSubview(teacherImageView);
    const CGFloat pictureBottom = CGRectGetMaxY(teacherImageView->frame());

    auto label = [&](CGRect frame, CGFloat font) {
        auto l = make<UILabel>(frame);
        l->setFont(UIFont::systemFontOfSize(font));
        l->textColor = callGrey();
        l->textAlignment = NSTextAlignmentCenter;
        view()->addSubview(l);
        return l;
    };
    nameLabel = label({(W - 200) / 2, pictureBottom + 10, 200, 30}, 29);
    nameLabel->setText(name);
    callStateLabel = label({(W - 280) / 2, pictureBottom + 55, 280, 15}, 16);
    // Starts at W / 2 + 35. The calling text is four characters of about 16 points, so it reaches
    // some 32 points right of the centre and the dots follow closely. Left alignment lets them
    // grow to the right without shifting.
    waitingDotLabel = label({(W - 30) / 2 + 50, pictureBottom + 55, 30, 15}, 16);
    waitingDotLabel->textAlignment = NSTextAlignmentLeft;
    freeLabel = label({(W - 100) / 2, CGRectGetMaxY(callStateLabel->frame()) + 15, 100, 20}, 12);
    freeLabel->textColor = UIColor::whiteColor();
    freeLabel->setBackgroundColor(UIColor::colorWithRed(106.0 / 255, 181.0 / 255, 22.0 / 255, 1));
    freeLabel->layer()->cornerRadius = 10;
    freeLabel->setClipsToBounds(true);
    freeLabel->setText("Quorvel免费通话");

    // Measured up from the bottom: on a page 667 high the buttons start at 532 and the tip fills
    // 442 to 512, leaving 20 points between them.
    const CGFloat buttonTop = H - 20 - kCallButtonHeight;
    tipLabel = label({(W - 280) / 2, buttonTop - 20 - 70, 280, 70}, 16);
    tipLabel->setNumberOfLines(3);

    cancelCallBtn = callButton("取消呼叫", "ic_stopcall_red.png", 14);
    keepCallBtn = callButton("继续呼叫", "ic_call_green.png", 14);
    chatBtn = callButton("前往留言", "ic_im_orange.png", 15);
    // The three share one centred frame. setCallSate decides which of them show, and layoutButtons
    // moves two apart when both are visible.
    for (const auto& b : {cancelCallBtn, keepCallBtn, chatBtn}) {
        b->setFrame({(W - kCallButtonWidth) / 2, buttonTop, kCallButtonWidth, kCallButtonHeight});
        view()->addSubview(b);
    }
    cancelCallBtn->addBlock(
        [weak](NSObject*) {
            if (auto me = weak.lock()) me->cancelAction();
        },
        UIControlEventTouchUpInside);
    keepCallBtn->addBlock(
        [weak](NSObject*) {
            if (auto me = weak.lock()) me->keepCallAction();
        },
        UIControlEventTouchUpInside);
    chatBtn->addBlock(
        [weak](NSObject*) {
            if (auto me = weak.lock()) me->chatAction();
        },
        UIControlEventTouchUpInside);

    closeButton = UIButton::buttonWithType(UIButtonTypeCustom);
    closeButton->setFrame({0, 20, 50, 50});
    closeButton->setImage(UIImage::imageNamed("ic_shutdown_gray.png"), UIControlStateNormal);
    closeButton->accessibilityIdentifier = "call.close";
    closeButton->addBlock(
        [weak](NSObject* sender) {
            if (auto me = weak.lock()) me->closeAction(sender ? sender->self<NSObject>() : nullptr);
        },
        UIControlEventTouchUpInside);
    view()->addSubview(closeButton);

    // Needs the labels and buttons built above. It comes before the request so that an answer,
    // however early, is not overwritten by the calling state.
    setCallSate(1);
    requestServer();
}

void ThreeSideCallViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    stopDots();
}

// Keeps the running operation in requestObj_ so that cancelAction can stop it; both callbacks
// clear it when the request ends.
void ThreeSideCallViewController::requestServer() {
    Weak<ThreeSideCallViewController> weak = weakSelf<ThreeSideCallViewController>();
    requestObj_ = APIClient::networkTreeSideCallWithNumber(
        Json(number), Json(static_cast<long>(callType)), channel.empty() ? Json() : Json(channel),
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->requestObj_ = nullptr;
            me->message = reply ? reply->message : std::string();
            const Json contact = reply && reply->result.is_object() ? jsonValue(reply->result, "contact_info") : Json();
            // Gives an empty string when the contact is not an object, or when the key is missing
            // or holds something other than a string, so a malformed reply does not throw here.
            auto field = [&](const char* key) {
                return contact.is_object() && contact.contains(key) && contact[key].is_string() ? contact[key].get<std::string>()
                                                                                                : std::string();
            };
            // Stored before the switch because state 5 looks at imUserName to decide on the chat
            // button.
            me->imUserName = field("im_user_name");
            me->mobile = field("mobile");
            // Code 1 leaves the page calling until the platform's call comes in. A null reply
            // counts as code 0 and falls to state 5, as does an unlisted code.
            switch (reply ? reply->code : 0) {
                case 1: break;
                case 6002: me->setCallSate(2); break;
                case 6003: me->setCallSate(3); break;
                case 6004: me->setCallSate(4); break;
                default: me->setCallSate(5); break;
            }
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            // No server text exists on a failed request, so a local one is set, before setCallSate
            // copies it into the tip.
            me->message = "请检查网络或继续呼叫";
            me->requestObj_ = nullptr;
            me->setCallSate(6);
        });
}

void ThreeSideCallViewController::setCallSate(long state) {
    // Repeating the current state is ignored, so the dots are not restarted. A retry passes
    // through state 1 first, which is why a second failure of the same kind still refreshes the
    // tip.
    if (state == callSate_ || state < 1 || state > 6) return;
    callSate_ = state;
    const CallStateLook& look = kCallStates[state - 1];
    callStateLabel->setText(look.text);
    callStateLabel->textColor = look.red ? UIColor::colorWithRed(244.0 / 255, 0, 0, 1) : callGrey();
    const bool calling = state == 1;
    waitingDotLabel->setHidden(!calling);
    freeLabel->setHidden(!calling);
    if (calling) {
        tipLabel->setAttributedText(callingNotice());
        startDots();
    } else {
        stopDots();
        tipLabel->setText(message);
    }
    closeButton->setHidden(!look.close);
    cancelCallBtn->setHidden(!look.cancel);
    keepCallBtn->setHidden(!look.keep);
    // In state 5 the chat button also needs an IM user name from the reply; without one, just the
    // call-again button and the close button show.
    chatBtn->setHidden(!(look.chat && (state != 5 || !imUserName.empty())));
    // Has to follow the hidden flags, which it reads.
    layoutButtons();
}

void ThreeSideCallViewController::layoutButtons() {
    const CGFloat W = view()->bounds().size.width;
    const bool both = !keepCallBtn->isHidden() && !chatBtn->isHidden();
    // Centring both first undoes the spread of an earlier state, so a button left alone returns to
    // the middle.
    for (const auto& b : {keepCallBtn, chatBtn}) {
        CGRect frame = b->frame();
        frame.origin.x = (W - frame.size.width) / 2;
        b->setFrame(frame);
    }
    if (!both) return;
    // The free width is cut into four: one part at each side and two between the buttons. With W =
    // 320 the gap is (320 - 200) / 4 = 30, so one button covers 30 to 130 and the other 190 to
    // 290.
    const CGFloat gap = (W - keepCallBtn->frame().size.width - chatBtn->frame().size.width) / 4;
    CGRect keep = keepCallBtn->frame(), chat = chatBtn->frame();
    keep.origin.x = gap;
    chat.origin.x = 3 * gap + keep.size.width;
    keepCallBtn->setFrame(keep);
    chatBtn->setFrame(chat);
}

void ThreeSideCallViewController::startDots() {
    // Ends a running timer first, since two would advance the count twice as fast.
    stopDots();
    repeatCount = 0;
    Weak<ThreeSideCallViewController> weak = weakSelf<ThreeSideCallViewController>();
    waitingDotTimer_ = NSTimer::scheduledTimerWithTimeInterval(0.5, true, [weak](const Ref<NSTimer>&) {
        auto me = weak.lock();
        if (!me) return;
        ++me->repeatCount;
        // Cycles through one, two, three and no dots, a step every half second.
        me->waitingDotLabel->setText(std::string(static_cast<size_t>(me->repeatCount % 4), '.'));
    });
}

// May be called repeatedly or before a timer exists; the state change, the page's disappearance
// and startDots all use it.
void ThreeSideCallViewController::stopDots() {
    if (waitingDotTimer_) waitingDotTimer_->invalidate();
    waitingDotTimer_ = nullptr;
}

void ThreeSideCallViewController::cancelAction() {
    if (requestObj_) APIClient::cancelWithObject(requestObj_);
    requestObj_ = nullptr;
    // The completion holds the page strongly, so it lives until the dismissal ends and
    // dismissBlock can still run.
    auto me = self<ThreeSideCallViewController>();
    dismissViewControllerAnimated(true, [me] {
        if (me->dismissBlock) me->dismissBlock();
    });
}

void ThreeSideCallViewController::keepCallAction() {
    // In state 4 the button dials the number from the reply on the phone itself and closes the
    // page; in other states it repeats the request.
    if (callSate_ == 4) {
        // Without a number from the server there is nothing to dial.
        if (mobile.empty()) return;
        UIApplication::sharedApplication()->openURL("tel://" + mobile);
        dismissViewControllerAnimated(false);
        return;
    }
    // Drops the old reason before calling again. The button shows in states 4 to 6, which a
    // finished request has set, so no earlier operation is lost when requestServer stores the new
    // one.
    message.clear();
    setCallSate(1);
    requestServer();
}

void ThreeSideCallViewController::chatAction() {
    // Passes the number the page was created with, not the IM name from the reply. The page does
    // not dismiss itself here.
    if (chatBlock) chatBlock(number);
}
