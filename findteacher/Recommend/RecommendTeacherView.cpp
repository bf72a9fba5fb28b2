#include "findteacher/Recommend/RecommendTeacherView.h"

#include "findteacher/Recommend/RecommendFormSupport.h"
#include "network/api/APIClient+Teacher.h"
#include "network/core/Response.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/events/UISwipeGestureRecognizer.h"
#include "platform/webkit/UIWebView.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/popups/SuccessAndErrorPopView.h"
#include "ui/widgets/controls/DropDown.h"
#include "ui/widgets/VXScreenFactor.h"

namespace {

struct Layout {
    CGFloat sectionHeight = 35, fieldHeight = 45;
    CGFloat courseTitleY = 0, subjectY = 35, wayTitleY = 80, wayY = 115, infoTitleY = 160, boxY = 195, boxHeight = 90;
    CGFloat buttonGap = 10, buttonHeight = 50, margin = 10;
    CGSize dropButton{44, 35};
};
constexpr Layout kLayout;

Ref<UIColor> rgb(int r, int g, int b) { return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0, 1); }
Ref<UIColor> borderColor() { return rgb(229, 229, 229); }
Ref<UIFont> formFont() { return UIFont::systemFontOfSize(14 * VXScreenFactor::widthFactor()); }

void recommendFrameBox(const Ref<UIView>& view) {
    view->setBackgroundColor(UIColor::whiteColor());
    view->layer()->cornerRadius = 4;
    view->layer()->borderWidth = 0.5;
    view->layer()->borderColor = borderColor();
}

}  // namespace

RecommendTeacherView::~RecommendTeacherView() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void RecommendTeacherView::didInit() {
    UIView::didInit();
    auto me = self<RecommendTeacherView>();
    const CGFloat w = bounds().size.width - 2 * kLayout.margin;
    formView = make<UIView>(CGRectMake(kLayout.margin, 0, w, bounds().size.height));
    formView->setBackgroundColor(UIColor::whiteColor());
    addSubview(formView);

    auto title = [&](const std::string& text, CGFloat y) {
        auto label = make<UILabel>(CGRectMake(0, y, w, kLayout.sectionHeight));
        label->setText(text);
        label->setFont(formFont());
        label->textColor = rgb(102, 102, 102);
        label->textAlignment = NSTextAlignmentLeft;
        label->setBackgroundColor(UIColor::clearColor());
        formView->addSubview(label);
    };
    title("课程信息", kLayout.courseTitleY);
    subjectField =
        makeField(CGRectMake(0, kLayout.subjectY, w, kLayout.fieldHeight), kSubjectTag, "输入你想学科目的名称", formView);
    recommendFrameBox(subjectField);
    subjectField->returnKeyType = UIReturnKeyNext;

    title("上课方式", kLayout.wayTitleY);
    lessonWayField = makeField(CGRectMake(0, kLayout.wayY, w, kLayout.fieldHeight), kLessonWayTag, "", formView);
    recommendFrameBox(lessonWayField);
    lessonWayField->setText(RecommendFormSupport::lessonWays().front());
    auto arrow = UIButton::buttonWithType(UIButtonTypeCustom);
    arrow->setFrame(CGRectMake(0, 0, kLayout.dropButton.width, kLayout.dropButton.height));
    arrow->setImage(UIImage::imageNamed("ic_small_dropdown"), UIControlStateNormal);
    arrow->addTarget(me, &RecommendTeacherView::courseMethodArrawBtnAction, UIControlEventTouchUpInside);
    lessonWayField->rightView = arrow;
    lessonWayField->rightViewMode = UITextFieldViewModeAlways;
    lessonWayField->addSubview(arrow);
    arrow->setFrame(CGRectMake(w - kLayout.dropButton.width, (kLayout.fieldHeight - kLayout.dropButton.height) / 2,
                               kLayout.dropButton.width, kLayout.dropButton.height));

    title("您的信息", kLayout.infoTitleY);
    auto box = make<UIView>(CGRectMake(0, kLayout.boxY, w, kLayout.boxHeight));
    recommendFrameBox(box);
    formView->addSubview(box);
    nameField = makeField(CGRectMake(0, 0, w, kLayout.fieldHeight), kNameTag, "您的姓名", box);
    nameField->returnKeyType = UIReturnKeyNext;
    auto divider = make<UIView>(CGRectMake(0, kLayout.fieldHeight, w, 0.5));
    divider->setBackgroundColor(borderColor());
    box->addSubview(divider);
    phoneField = makeField(CGRectMake(0, kLayout.fieldHeight + 0.5, w, kLayout.fieldHeight), kPhoneTag, "手机号码", box);
    phoneField->keyboardType = UIKeyboardTypeNumberPad;
    phoneField->returnKeyType = UIReturnKeyGo;

    const CGFloat recommendY = kLayout.boxY + kLayout.boxHeight + kLayout.buttonGap;
    recommendBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    recommendBtn->setFrame(CGRectMake(0, recommendY, w, kLayout.buttonHeight));
    recommendBtn->setTitle("帮我推荐", UIControlStateNormal);
    recommendBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    recommendBtn->titleLabel()->setFont(formFont());
    recommendFrameBox(recommendBtn);
    recommendBtn->setBackgroundColor(rgb(253, 140, 0));
    recommendBtn->addTarget(me, &RecommendTeacherView::recommendBtnAction, UIControlEventTouchUpInside);
    recommendBtn->setEnabled(false);
    formView->addSubview(recommendBtn);

    phoneBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    phoneBtn->setFrame(CGRectMake(0, recommendY + kLayout.buttonHeight + kLayout.buttonGap, w, kLayout.buttonHeight));
    recommendFrameBox(phoneBtn);
    phoneBtn->setTitle(RecommendFormSupport::serviceNumber(), UIControlStateNormal);
    phoneBtn->setTitleColor(rgb(51, 51, 51), UIControlStateNormal);
    phoneBtn->setTitleColor(UIColor::whiteColor(), UIControlStateHighlighted);
    phoneBtn->titleLabel()->setFont(formFont());
    phoneBtn->setImage(UIImage::imageNamed("ic_gray_small_phone"), UIControlStateNormal);
    phoneBtn->imageEdgeInsets = {0, -20, 0, 0};
    phoneBtn->addTarget(me, &RecommendTeacherView::phoneAction, UIControlEventTouchUpInside);
    formView->addSubview(phoneBtn);

    for (auto direction : {UISwipeGestureRecognizerDirectionUp, UISwipeGestureRecognizerDirectionDown}) {
        auto swipe = make<UISwipeGestureRecognizer>(me, &RecommendTeacherView::cancelTextEdit);
        swipe->direction = direction;
        addGestureRecognizer(swipe);
    }
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(me, &RecommendTeacherView::keyboardWillShow, UIKeyboardWillShowNotification);
    center->addObserver(me, &RecommendTeacherView::keyboardWillHide, UIKeyboardWillHideNotification);
    center->addObserver(me, &RecommendTeacherView::TextFieldTextDidChange, UITextFieldTextDidChangeNotification);
}

Ref<UITextField> RecommendTeacherView::makeField(CGRect rect, long tag, const std::string& placeholder, const Ref<UIView>& in) {
    auto field = make<UITextField>(rect);
    field->tag = tag;
    if (!placeholder.empty()) field->placeholder = placeholder;
    field->font = formFont();
    field->setBackgroundColor(UIColor::whiteColor());
    field->leftView = make<UIView>(CGRectMake(0, 0, 10, rect.size.height));
    field->leftViewMode = UITextFieldViewModeAlways;
    field->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<RecommendTeacherView>());
    in->addSubview(field);
    return field;
}

bool RecommendTeacherView::isComplete() const {
    return !subjectField->text().empty() && !nameField->text().empty() && !phoneField->text().empty();
}

void RecommendTeacherView::TextFieldTextDidChange(const NSNotification&) { recommendBtn->setEnabled(isComplete()); }

void RecommendTeacherView::cancelTextEdit() { endEditing(true); }

void RecommendTeacherView::recommendBtnAction(const Ref<NSObject>&) {
    endEditing(true);
    requestServer();
}

void RecommendTeacherView::requestServer() {
    Weak<RecommendTeacherView> weak = self<RecommendTeacherView>();
    APIClient::networkGetTeacherRecommendWithUser_name(
        nameField->text(), phoneField->text(), subjectField->text(), lessonWayField->text(),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me || !response || response->code != 1) return;
            auto pop = make<SuccessAndErrorPopView>();
            me->resultPopView = pop;
            pop->showSuccessWithMessage(response->message, "确定", nullptr);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) HUDView::showError(kNetworkError, me);
        });
}

void RecommendTeacherView::phoneAction(const Ref<NSObject>&) {
    endEditing(true);
    RecommendFormSupport::dialServiceNumber(callView, self<UIView>());
}

void RecommendTeacherView::courseMethodArrawBtnAction(const Ref<NSObject>&) {
    formView->endEditing(true);
    Weak<RecommendTeacherView> weak = self<RecommendTeacherView>();
    dropDown = RecommendFormSupport::toggleLessonWays(dropDown, lessonWayField, formView, [weak](const Ref<DropDown>& closed) {
        if (auto me = weak.lock(); me && me->dropDown == closed) me->dropDown = nullptr;
    });
}

void RecommendTeacherView::dropDownDelegateSelectedContent(const std::string& content) { lessonWayField->setText(content); }

bool RecommendTeacherView::textFieldShouldBeginEditing(const Ref<UITextField>& textField) {
    if (textField != lessonWayField) return true;
    courseMethodArrawBtnAction(nullptr);
    return false;
}

bool RecommendTeacherView::textFieldShouldReturn(const Ref<UITextField>& textField) {
    if (textField == subjectField) {
        nameField->becomeFirstResponder();
    } else if (textField == nameField) {
        phoneField->becomeFirstResponder();
    } else if (textField == phoneField) {
        endEditing(true);
        if (isComplete()) recommendBtnAction(nullptr);
    }
    return true;
}

void RecommendTeacherView::keyboardWillShow(const NSNotification& note) {
    const CGFloat room = RecommendFormSupport::keyboardRoom(note.userInfo, formView, kKeyboardMargin);
    if (room >= 0) return;
    Weak<UIView> form = formView;
    RecommendFormSupport::animationWithUserInfo(note.userInfo, [form, room] {
        if (auto f = form.lock()) f->setTransform(CGAffineTransformMakeTranslation(0, room));
    });
}

void RecommendTeacherView::keyboardWillHide(const NSNotification& note) {
    Weak<UIView> form = formView;
    RecommendFormSupport::animationWithUserInfo(note.userInfo, [form] {
        if (auto f = form.lock()) f->setTransform(CGAffineTransformIdentity);
    });
}
