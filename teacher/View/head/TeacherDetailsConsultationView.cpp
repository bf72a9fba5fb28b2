/*
 * Builds a small alert holding a message, two outlined buttons and a close button, and routes the
 * taps to blocks supplied by the caller. didInit assembles the views and wraps them in the alert,
 * so it has to run before showViewWithGotoLoginBlock, which stores the two blocks and shows the
 * alert. A tap on either choice dismisses the alert and then runs its block; the close button only
 * dismisses.
 */
#include "teacher/View/head/TeacherDetailsConsultationView.h"

#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void TeacherDetailsConsultationView::didInit() {
    NSObject::didInit();
    auto content = make<UIView>(CGRect{0, 0, 250, 200});
    content->setBackgroundColor(UIColor::clearColor());
    auto message = make<UILabel>(CGRect{30, 10, 190, 50});
    message->setFont(UIFont::systemFontOfSize(14));
    message->textColor = vx_grey_600();
    message->setNumberOfLines(0);
    message->textAlignment = NSTextAlignmentCenter;
    message->setText("未登录状态还不能直接联系老师哦，要不要先咨询下客服？");
    content->addSubview(message);
    auto me = self<TeacherDetailsConsultationView>();
    // Only y places a button: login spans 75 to 115 and service 135 to 175, 20 points apart within
    // the 200-point content.
    auto outlined = [&](const char* title, const Ref<UIColor>& colour, double y) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame({30, y, 190, 40});
        button->setTitle(std::string(title), UIControlStateNormal);
        button->setTitleColor(colour, UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(16));
        button->layer()->borderWidth = 1;
        button->layer()->borderColor = colour;
        content->addSubview(button);
        return button;
    };
    loginButton = outlined("立即登录", vx_orange(), 75);
    serviceButton = outlined("咨询客服", vx_blue(), 135);
    loginButton->addTarget(me, &TeacherDetailsConsultationView::loginButtonClick, UIControlEventTouchUpInside);
    serviceButton->addTarget(me, &TeacherDetailsConsultationView::customServiceButtonClick, UIControlEventTouchUpInside);
    closeButton = UIButton::buttonWithType(UIButtonTypeCustom);
    closeButton->setFrame({230, 0, 20, 20});
    closeButton->setImage(UIImage::imageNamed("ic_learnheadline_close_grey_n"), UIControlStateNormal);
    closeButton->addTarget(me, &TeacherDetailsConsultationView::dismissAlertView, UIControlEventTouchUpInside);
    content->addSubview(closeButton);
    alert = make<CustomAlertView>("", content);
    // A tap outside the prompt closes it and runs neither block.
    alert->dismissedByTapOutside = [] {};
}

void TeacherDetailsConsultationView::showViewWithGotoLoginBlock(std::function<void()> login, std::function<void()> consultation) {
    loginBlock = std::move(login);
    consultationBlock = std::move(consultation);
    alert->show();
}

void TeacherDetailsConsultationView::loginButtonClick() {
    // With no block stored the tap does nothing and the alert stays up; calling an empty
    // std::function would throw.
    if (!loginBlock) return;
    // The dismissal is requested before the block runs, so anything the block presents comes after
    // it.
    dismissAlertView();
    loginBlock();
}

void TeacherDetailsConsultationView::customServiceButtonClick() {
    if (!consultationBlock) return;
    dismissAlertView();
    consultationBlock();
}

// Button positions count from 0, so -1 stands for none of them.
void TeacherDetailsConsultationView::dismissAlertView() { alert->dismissWithClickedButtonIndex(-1, true); }
