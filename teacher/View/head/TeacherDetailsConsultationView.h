#pragma once
// The prompt an anonymous student gets on asking to consult a teacher: log in now, or ask
// customer service without logging in. It decides nothing: its owner hands it one block per
// choice, and each showing replaces them.

#include <functional>

#include "platform/foundation/NSObject.h"

class CustomAlertView;
class UIButton;

class TeacherDetailsConsultationView : public NSObject {
public:
    void didInit() override;
    void showViewWithGotoLoginBlock(std::function<void()> login, std::function<void()> consultation);
    void loginButtonClick();
    void customServiceButtonClick();
    void dismissAlertView();

    std::function<void()> loginBlock, consultationBlock;
    Ref<CustomAlertView> alert;
    Ref<UIButton> loginButton, serviceButton, closeButton;
};
