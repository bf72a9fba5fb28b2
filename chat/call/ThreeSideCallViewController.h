#pragma once
// The free call-back page: asks the marketplace's telephone platform to ring the student and put
// the callee through, shows the callee and a calling state with turning dots, and, when the
// call cannot go through, the reason with buttons to call again, leave a message or close. It
// closes itself when the platform's call comes in.

#include <functional>
#include <string>

#include "network/api/APIClient.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/sdk/telephony/CTCallCenter.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/widgets/AsynImageView.h"

class ThreeSideCallViewController : public BaseViewController {
public:
    ThreeSideCallViewController(std::string name, std::string avatarUrl, std::string number, unsigned long callType,
                                std::string greenChannel)
        : name(std::move(name)),
          avtarUrl(std::move(avatarUrl)),
          number(std::move(number)),
          channel(std::move(greenChannel)),
          callType(callType) {}
    ~ThreeSideCallViewController() override;

    const std::string name, avtarUrl, number, channel;
    const unsigned long callType;
    std::string mobile, imUserName, message;
    std::function<void(const std::string&)> chatBlock;

    long callSate() const { return callSate_; }
    void setCallSate(long state);
    long repeatCount = 0;
    Ref<UILabel> callStateLabel, waitingDotLabel, freeLabel, tipLabel, nameLabel;
    Ref<AsynImageView> teacherImageView;
    Ref<UIButton> closeButton, cancelCallBtn, keepCallBtn, chatBtn;

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void requestServer() override;
    void cancelAction();
    void keepCallAction();
    void chatAction();

private:
    void startDots();
    void stopDots();
    void layoutButtons();
    long callSate_ = 0;
    Ref<CTCallCenter> callCenter_;
    Ref<NSTimer> waitingDotTimer_;
    APIOperation requestObj_;
};
