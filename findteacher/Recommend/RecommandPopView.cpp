#include "findteacher/Recommend/RecommandPopView.h"

#include "app/Base/NSString+match.h"
#include "app/Base/UserDefaultTool.h"
#include "findteacher/Recommend/RecommendFormSupport.h"
#include "network/api/APIClient+Teacher.h"
#include "network/core/Response.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UISwipeGestureRecognizer.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/UIWindow.h"
#include "platform/webkit/UIWebView.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/controls/DropDown.h"
#include "ui/widgets/categories/UITextField+utils.h"

namespace {

constexpr CGPoint kVelocity{100, 10};
constexpr CGFloat kX = 20, kWidth = 230, kGap = 5, kLabelHeight = 20, kFieldHeight = 35, kBoxHeight = 88;
constexpr CGFloat kButtonGap = 10, kButtonHeight = 44, kCardHeight = 390;

Ref<UIColor> lineColor() { return UIColor::colorWithRed(0xE5 / 255.0, 0xE5 / 255.0, 0xE5 / 255.0, 1); }

void frameBox(const Ref<UIView>& view) {
    view->layer()->borderWidth = 0.5;
    view->layer()->borderColor = lineColor();
    view->layer()->cornerRadius = 4;
}

Ref<UIWindow> appWindow() {
    auto app = UIApplication::sharedApplication();
    if (auto delegate = app->delegate.lock())
        if (auto window = delegate->window()) return window;
    return app->keyWindow();
}

void hideWindowHUDs(const Ref<UIWindow>& window) {
    if (!window) return;
    for (const auto& sub : std::vector<Ref<UIView>>(window->subviews()))
        if (auto hud = std::dynamic_pointer_cast<HUDView>(sub)) hud->hide(false);
}

}  // namespace

RecommandPopView::RecommandPopView() : UIView(UIScreen::mainScreen()->bounds()) {}

RecommandPopView::~RecommandPopView() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void RecommandPopView::didInit() {
    UIView::didInit();
    setUpView();
}

CGPoint RecommandPopView::parkedCenter() const {
    const CGSize size = bounds().size;
    return {1.5 * size.width, size.height / 2};
}

void RecommandPopView::setUpView() {
    auto me = self<RecommandPopView>();
    setFrame(UIScreen::mainScreen()->bounds());
    setBackgroundColor(UIColor::clearColor());
    for (auto direction : {UISwipeGestureRecognizerDirectionUp, UISwipeGestureRecognizerDirectionDown}) {
        auto swipe = make<UISwipeGestureRecognizer>(me, &RecommandPopView::cancelTextEdit);
        swipe->direction = direction;
        addGestureRecognizer(swipe);
    }
    bgColorView = make<UIView>(bounds());
    bgColorView->addGestureRecognizer(make<UITapGestureRecognizer>(me, &RecommandPopView::backgroundTapAction));
    addSubview(bgColorView);

    contentView = make<UIView>(CGRectMake(0, 0, kContentSize.width, kContentSize.height));
    contentView->setBackgroundColor(UIColor::clearColor());
    contentView->exclusiveTouch = true;
    contentView->setCenter(parkedCenter());
    addSubview(contentView);
    bgView = make<UIView>(CGRectMake(0, 0, kContentSize.width, kCardHeight));
    bgView->setBackgroundColor(UIColor::whiteColor());
    bgView->layer()->cornerRadius = 4;
    bgView->setClipsToBounds(true);
    contentView->addSubview(bgView);

    CGFloat y = 20;
    auto section = [&](const std::string& text) {
        auto label = make<UILabel>(CGRectMake(kX, y, kWidth, kLabelHeight));
        label->setText(text);
        label->setFont(UIFont::systemFontOfSize(16));
        label->textColor = UIColor::colorWithRed(0x66 / 255.0, 0x66 / 255.0, 0x66 / 255.0, 1);
        label->setBackgroundColor(UIColor::clearColor());
        bgView->addSubview(label);
        y += kLabelHeight + kGap;
    };
    section("课程");
    courseTextField = makeField(CGRectMake(kX, y, kWidth, kFieldHeight), kCourseTag, "请输入课程信息", bgView, true);
    courseTextField->returnKeyType = UIReturnKeyNext;
    y += kFieldHeight + kGap;
    section("上课方式");
    courseMethod = makeField(CGRectMake(kX, y, kWidth, kFieldHeight), kMethodTag, "请选择上课方式", bgView, true);
    courseMethod->returnKeyType = UIReturnKeyNext;
    auto arrow = UIButton::buttonWithType(UIButtonTypeCustom);
    arrow->setImage(UIImage::imageNamed("ic_small_dropdown"), UIControlStateNormal);
    arrow->setFrame(CGRectMake(kWidth - 44, 0, 44, kFieldHeight));
    arrow->addTarget(me, &RecommandPopView::courseMethodArrawBtnAction, UIControlEventTouchUpInside);
    courseMethod->rightView = arrow;
    courseMethod->rightViewMode = UITextFieldViewModeAlways;
    courseMethod->addSubview(arrow);
    y += kFieldHeight + kGap;
    section("您的信息");
    auto box = make<UIView>(CGRectMake(kX, y, kWidth, kBoxHeight));
    frameBox(box);
    bgView->addSubview(box);
    nameTextField = makeField(CGRectMake(0, 0, kWidth, 44), kNameTag, "您的名字", box, false);
    nameTextField->returnKeyType = UIReturnKeyNext;
    auto line = make<UIView>(CGRectMake(0, 44, kWidth, 0.5));
    line->setBackgroundColor(lineColor());
    box->addSubview(line);
    contactTextField = makeField(CGRectMake(0, 44, kWidth, 44), kContactTag, "联系方式", box, false);
    contactTextField->keyboardType = UIKeyboardTypePhonePad;
    contactTextField->returnKeyType = UIReturnKeyGo;
    y += kBoxHeight + kButtonGap;

    const UIEdgeInsets caps{4, 4, 4, 4};
    recommendBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    recommendBtn->setFrame(CGRectMake(kX, y, kWidth, kButtonHeight));
    recommendBtn->setTitle("帮我推荐", UIControlStateNormal);
    recommendBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    if (auto image = UIImage::imageNamed("btn_deepblue_normal"))
        recommendBtn->setBackgroundImage(image->resizableImageWithCapInsets(caps), UIControlStateNormal);
    recommendBtn->addTarget(me, &RecommandPopView::recommendBtnAction, UIControlEventTouchUpInside);
    bgView->addSubview(recommendBtn);
    y += kButtonHeight + kButtonGap;

    phoneBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    phoneBtn->setFrame(CGRectMake(kX, y, kWidth, kButtonHeight));
    if (auto image = UIImage::imageNamed("btn_orange_normal.png"))
        phoneBtn->setBackgroundImage(image->resizableImageWithCapInsets(caps), UIControlStateNormal);
    phoneBtn->setImage(UIImage::imageNamed("ic_phone"), UIControlStateNormal);
    phoneBtn->titleLabel()->setFont(UIFont::boldSystemFontOfSize(18));
    phoneBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    phoneBtn->imageEdgeInsets = {0, -50, 0, 0};
    phoneBtn->titleEdgeInsets = {0, -30, 0, 0};
    phoneBtn->setTitle(jsonString(UserDefaultTool::shareInstance()->appInfo(), "phone"), UIControlStateNormal);
    phoneBtn->addTarget(me, &RecommandPopView::phoneAction, UIControlEventTouchUpInside);
    bgView->addSubview(phoneBtn);

    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(me, &RecommandPopView::keybordWillShow, UIKeyboardWillShowNotification);
    center->addObserver(me, &RecommandPopView::keybordWillHide, UIKeyboardWillHideNotification);
}

Ref<UITextField> RecommandPopView::makeField(CGRect rect, long tag, const std::string& placeholder, const Ref<UIView>& in,
                                             bool framed) {
    auto field = make<UITextField>(rect);
    field->tag = tag;
    field->placeholder = placeholder;
    field->font = UIFont::systemFontOfSize(14);
    field->borderStyle = UITextBorderStyleNone;
    field->leftView = make<UIView>(CGRectMake(0, 0, 10, kFieldHeight));
    field->leftViewMode = UITextFieldViewModeAlways;
    if (framed) frameBox(field);
    field->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<RecommandPopView>());
    if (tag != kMethodTag)
        field->addTarget(self<RecommandPopView>(), &RecommandPopView::textFieldDidChange, UIControlEventEditingChanged);
    in->addSubview(field);
    return field;
}

// --- showing and hiding

void RecommandPopView::animateCard(const char* name, CGPoint to, std::optional<CGPoint> scaleFrom, CGPoint scaleTo,
                                   double alphaFrom, double alphaTo, double dimFrom, double dimTo, bool scaleBothAxes) {
    auto spring = SpringAnimation::spring(SpringAnimationPropertyCenter);
    spring->toValue = to;
    spring->velocity = kVelocity;
    spring->name = name;
    spring->delegate = std::static_pointer_cast<SpringAnimationDelegate>(self<RecommandPopView>());
    SpringAnimation::addAnimation(contentView, spring, "center");
    auto scale = SpringAnimation::timed(SpringAnimationPropertyScaleXY);
    // The leaving card only shrinks vertically.
    scale->fromValue = scaleBothAxes ? scaleFrom : std::optional<CGPoint>(CGPoint{1, scaleFrom->y});
    scale->toValue = scaleBothAxes ? scaleTo : CGPoint{1, scaleTo.y};
    SpringAnimation::addAnimation(contentView, scale, "scalexy");
    auto alpha = SpringAnimation::timed(SpringAnimationPropertyAlpha);
    alpha->fromValue = CGPoint{alphaFrom, 0};
    alpha->toValue = {alphaTo, 0};
    SpringAnimation::addAnimation(contentView, alpha, "alpha");
    auto dim = SpringAnimation::timed(SpringAnimationPropertyAlpha);
    dim->fromValue = CGPoint{dimFrom, 0};
    dim->toValue = {dimTo, 0};
    SpringAnimation::addAnimation(bgColorView, dim, "alpha");
}

void RecommandPopView::show() {
    auto window = appWindow();
    if (!window) return;
    window->addSubview(self<UIView>());
    contentView->setCenter(parkedCenter());
    const CGSize size = bounds().size;
    animateCard(kShowName, {size.width / 2, size.height / 2}, CGPoint{0.7, 0.7}, {1, 1}, 0, 1, 0.1, 0.3, true);
}

void RecommandPopView::dismiss() {
    animateCard(kDismissName, parkedCenter(), CGPoint{1, 1}, {0.7, 0.7}, 1, 0, 0.3, 0, false);
    NSNotificationCenter::defaultCenter()->removeObserver(this, UIKeyboardWillShowNotification);
    NSNotificationCenter::defaultCenter()->removeObserver(this, UIKeyboardWillHideNotification);
}

void RecommandPopView::pop_animationDidStart(const Ref<SpringAnimation>& animation) {
    if (animation->name == kShowName) bgColorView->setBackgroundColor(UIColor::blackColor());
}

void RecommandPopView::pop_animationDidStop_finished(const Ref<SpringAnimation>& animation, bool finished) {
    auto me = self<RecommandPopView>();  // alive while the window lets go of it
    SpringAnimation::removeAllAnimations(contentView);
    SpringAnimation::removeAllAnimations(me);
    if (animation->name == kDismissName && finished) removeFromSuperview();
}

void RecommandPopView::backgroundTapAction(const Ref<UIGestureRecognizer>&) {
    if (auto editing = findFistResponder(contentView)) {
        editing->resignFirstResponder();
        return;
    }
    dismiss();
}

void RecommandPopView::cancelTextEdit() { endEditing(true); }

Ref<UIView> RecommandPopView::findFistResponder(const Ref<UIView>& view) {
    if (!view) return nullptr;
    for (const auto& sub : view->subviews()) {
        if (sub->isFirstResponder()) return sub;
        if (auto found = findFistResponder(sub)) return found;
    }
    return nullptr;
}

// --- the form

void RecommandPopView::toast(const std::string& text) {
    auto window = appWindow();
    hideWindowHUDs(window);
    HUDView::showMessage(text, window);
}

void RecommandPopView::requestServer() {
    const std::string course = courseTextField->text(), way = courseMethod->text(), name = nameTextField->text(),
                      contact = contactTextField->text();
    const std::pair<bool, const char*> checks[] = {
        {course.empty(), "课程不能为空"},
        {way.empty(), "上课方式不能为空"},
        {name.empty(), "用户名不能为空"},
        {contact.empty(), "手机号不能为空"},
        {!NSString_match::isValidateMobile(contact), "手机号格式有误"},
    };
    for (const auto& [failed, message] : checks)
        if (failed) return toast(message);
    Weak<RecommandPopView> weak = self<RecommandPopView>();
    APIClient::networkGetTeacherRecommendWithUser_name(
        name, contact, course, way,
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me || !response) return;
            hideWindowHUDs(appWindow());
            if (response->code == 1) {
                auto alert = make<UIAlertView>("", response->message, std::static_pointer_cast<UIAlertViewDelegate>(me),
                                               std::optional<std::string>("确定"));
                alert->show();
            } else {
                HUDView::showError(response->message, appWindow());
            }
        },
        nullptr);
}

void RecommandPopView::recommendBtnAction(const Ref<NSObject>&) {
    endEditing(true);
    requestServer();
}

void RecommandPopView::alertView_clickedButtonAtIndex(const Ref<UIAlertView>&, long index) {
    if (index == 0) dismiss();
}

void RecommandPopView::phoneAction(const Ref<NSObject>&) {
    endEditing(true);
    RecommendFormSupport::dialServiceNumber(phoneCallWebView, self<UIView>());
}

void RecommandPopView::courseMethodArrawBtnAction(const Ref<NSObject>&) {
    contentView->endEditing(true);
    Weak<RecommandPopView> weak = self<RecommandPopView>();
    dropDown = RecommendFormSupport::toggleLessonWays(dropDown, courseMethod, bgView, [weak](const Ref<DropDown>& closed) {
        if (auto me = weak.lock(); me && me->dropDown == closed) me->dropDown = nullptr;
    });
}

void RecommandPopView::dropDownDelegateSelectedContent(const std::string& content) { courseMethod->setText(content); }

bool RecommandPopView::textFieldShouldBeginEditing(const Ref<UITextField>& textField) {
    if (textField != courseMethod) return true;
    courseMethodArrawBtnAction(nullptr);
    return false;
}

bool RecommandPopView::textFieldShouldReturn(const Ref<UITextField>& textField) {
    if (textField == courseTextField) {
        courseMethodArrawBtnAction(nullptr);
    } else if (textField == nameTextField) {
        contactTextField->becomeFirstResponder();
    } else if (textField == contactTextField) {
        endEditing(true);
        recommendBtnAction(nullptr);
    }
    return true;
}

void RecommandPopView::textFieldDidChange(const Ref<UITextField>& textField) {
    const long limit = textField == courseTextField ? kCourseLimit : textField == nameTextField ? kNameLimit : kContactLimit;
    UITextField_utils::setTextFieldLimitNumber(textField, limit, nullptr, nullptr);
}

void RecommandPopView::keybordWillShow(const NSNotification& note) {
    const CGFloat room = RecommendFormSupport::keyboardRoom(note.userInfo, contentView, kKeyboardMargin);
    if (room >= 0) return;
    Weak<UIView> card = contentView;
    RecommendFormSupport::animationWithUserInfo(note.userInfo, [card, room] {
        if (auto c = card.lock()) c->setTransform(CGAffineTransformMakeTranslation(0, room));
    });
}

void RecommandPopView::keybordWillHide(const NSNotification& note) {
    Weak<UIView> card = contentView;
    RecommendFormSupport::animationWithUserInfo(note.userInfo, [card] {
        if (auto c = card.lock()) c->setTransform(CGAffineTransformIdentity);
    });
}
