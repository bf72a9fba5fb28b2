#pragma once
// The record-and-send screen a web page asks for: the card in the middle of a dimmed window
// of its own, above the normal windows and below alerts. The send closure gets the upload's
// result and this controller; the opener dismisses it.

#include <functional>

#include "media/RecordAudio/RecordAudioControl.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/UIWindow.h"

class RecordAudioController : public UIViewController, public RecordAudioControlDelegate {
public:
    using SendBlock = std::function<void(const Json& result, const Ref<RecordAudioController>& controller)>;

    static Ref<RecordAudioController> recordAudioControllerWithSend(SendBlock send);

    int max_time = 0;
    Ref<UIWindow> window;
    SendBlock sendBlock;
    Ref<RecordAudioControl> recordAudioControl();
    void setMax_time(int seconds);

    // In a window of its own (above the normal windows, below alerts)...
    void show();
    void dismiss();
    // ...or presented by an opener, which dismisses it; either way the card lets go of its audio.
    void viewDidLoad() override;
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion = nullptr) override;

    void recordAudioControl_closeBtnAction(const Ref<RecordAudioControl>&, const Ref<NSObject>&) override;
    void recordAudioControl_upload(const Ref<RecordAudioControl>&, const Json& result) override;

private:
    Ref<RecordAudioControl> control_;
};
