#include "account/signup/InviteCodeViewController.h"

#include "account/signin/AccountSession.h"
#include "network/api/APIClient+Account.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
Ref<UIButton> framedButton(const std::string& title, CGRect frame, const Ref<UIColor>& titleColor, const Ref<UIColor>& border) {
    auto b = UIButton::buttonWithType(UIButtonTypeCustom);
    b->setFrame(frame);
    b->setTitle(title, UIControlStateNormal);
    b->setTitleColor(titleColor, UIControlStateNormal);
    b->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    b->layer()->borderWidth = 1 / UIScreen::mainScreen()->scale();
    b->layer()->borderColor = border;
    b->layer()->cornerRadius = 2;
    return b;
}
}  // namespace

InviteCodeViewController::~InviteCodeViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void InviteCodeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto me = self<InviteCodeViewController>();
    setTitle("邀请码");
    setEnableBackButton(false);
    CGSize size = view()->bounds().size;
    CGFloat W = size.width;
    contentView = make<UIView>(CGRectMake(0, kNavBarHeight, W, size.height - kNavBarHeight));
    contentView->setBackgroundColor(vx_grey_100());
    view()->addSubview(contentView);
    auto label = make<UILabel>(CGRectMake(0, 30, W, 17));
    label->setText("请填写邀请码");
    label->setFont(UIFont::systemFontOfSize(17));
    label->textColor = vx_grey_600();
    label->textAlignment = NSTextAlignmentCenter;
    contentView->addSubview(label);
    auto row = make<UIView>(CGRectMake(0, 77, W, 48));
    row->setBackgroundColor(UIColor::whiteColor());
    contentView->addSubview(row);
    textField = make<UITextField>(CGRectMake(15, 0, W - 15, 48));
    textField->placeholder = "填写邀请码";
    textField->textColor = vx_grey_400();
    textField->font = UIFont::systemFontOfSize(14);
    textField->textAlignment = NSTextAlignmentLeft;
    textField->returnKeyType = UIReturnKeyDone;
    textField->accessibilityIdentifier = "account.invite";
    textField->delegate = std::static_pointer_cast<UITextFieldDelegate>(me);
    row->addSubview(textField);
    CGFloat w = (W - 98) / 2, top = 125 + 30;
    sureButton = framedButton("确定", CGRectMake(39, top, w, 40), vx_grey_500(), UIColor::blackColor());
    sureButton->addTarget(me, &InviteCodeViewController::sureTapped, UIControlEventTouchUpInside);
    contentView->addSubview(sureButton);
    auto orange = UIColor::colorWithRed(1, 0.5, 0, 1);  // the system orange
    skipButton = framedButton("跳过", CGRectMake(39 + w + 20, top, w, 40), orange, orange);
    skipButton->addTarget(me, &InviteCodeViewController::skipTapped, UIControlEventTouchUpInside);
    contentView->addSubview(skipButton);
    auto hint = make<UILabel>(CGRectMake(0, top + 40 + 20, W, 15));
    hint->setText("如果没有邀请码，请选择 “跳过”");
    hint->setFont(UIFont::systemFontOfSize(15));
    hint->textColor = vx_grey_400();
    hint->textAlignment = NSTextAlignmentCenter;
    contentView->addSubview(hint);
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(me, &InviteCodeViewController::keyboardWillShow, UIKeyboardWillShowNotification);
    center->addObserver(me, &InviteCodeViewController::keyboardWillHide, UIKeyboardWillHideNotification);
}

void InviteCodeViewController::sendCode() {
    textField->resignFirstResponder();
    std::string code =
        NSString_stringByTrimmingCharactersInSet(textField->text(), NSCharacterSet::characterSetWithCharactersInString(" \t"));
    if (code.empty()) return HUDView::showMessage("请填写邀请码", view());
    auto hud = HUDView::showMessag("", view());
    auto me = self<InviteCodeViewController>();
    APIClient::networkValidationInvitationCode(
        code,
        [me, hud](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            hud->hide(true);
            me->textField->resignFirstResponder();
            HUDView::showMessage(r->message, me->view());
            if (r->code == 1) me->showActivity(me->resultDic);
        },
        [me, hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            hud->hide(true);
            me->showActivity(me->resultDic);
        });
}

void InviteCodeViewController::skip() {
    textField->resignFirstResponder();
    showActivity(resultDic);
}

void InviteCodeViewController::showActivity(const Json& result) {
    AccountSession::showActivityOrDismiss(self<UIViewController>(), result, dismissBlock);
}

bool InviteCodeViewController::textFieldShouldReturn(const Ref<UITextField>&) {
    sendCode();
    return true;
}

void InviteCodeViewController::keyboardWillShow(const NSNotification& note) {
    CGRect keyboard = UIKeyboardFrameFromUserInfo(note.userInfo, UIKeyboardFrameBeginUserInfoKey);
    CGRect button = sureButton->frame();
    keyboardOverlap =
        kNavBarHeight + button.origin.y + button.size.height - (view()->bounds().size.height - keyboard.size.height);
    if (keyboardOverlap > 0) {
        CGRect f = contentView->frame();
        f.origin.y = kNavBarHeight - keyboardOverlap;
        contentView->setFrame(f);
    }
}

void InviteCodeViewController::restoreContent() {
    if (keyboardOverlap <= 0) return;
    CGRect f = contentView->frame();
    f.origin.y = kNavBarHeight;
    contentView->setFrame(f);
}

void InviteCodeViewController::keyboardWillHide(const NSNotification&) { restoreContent(); }

void InviteCodeViewController::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) {
    BaseViewController::touchesBegan(touches, event);
    restoreContent();
    textField->resignFirstResponder();
}
