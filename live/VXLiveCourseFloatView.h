#pragma once
// The floating live-lesson reminder: a 50-point badge over the four tab roots with the teacher's
// avatar, the server's status text and, while the lesson is on, a "playing" overlay. It polls the
// server on the period the server sets while a user is logged in; a tap opens the reminder's URL.

#include <optional>
#include <string>

#include "network/api/APIClient.h"
#include "platform/foundation/coding/JsonFwd.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "ui/base/popups/VXFloatHelpView.h"

class GIFImageView;
struct NSNotification;
class UIViewController;
class VXTimer;

class VXLiveCourseFloatView : public VXFloatHelpView {
public:
    static Ref<VXLiveCourseFloatView> shareInstance();
    ~VXLiveCourseFloatView() override;

    // The record shown (null when none); setting it refreshes the subviews.
    const Ref<Json>& data() const { return data_; }
    void setData(const Ref<Json>& data);

    Ref<UIView> control;
    Ref<UIImageView> avatorImageView;
    Ref<UIView> avatorImageViewContain;
    Ref<GIFImageView> playImageView;
    Ref<UIImageView> playImageViewContainView;
    Ref<UIImageView> imageView;
    Ref<UIButton> textBtn;
    // The last record accepted from the server; null while nothing is shown.
    Ref<Json> app_bell;
    double timeInterval = 0;
    Ref<VXTimer> timer;
    Weak<VXCNNetRequestOperation> op;

    void checkCourses();
    void polling();
    void releaseTime();
    // A record that is no object (null, absent) removes the reminder.
    void showWithData(const Json& record);
    void dismiss();
    void vxLiveHelpViewhandleViewDidAppear(const Ref<UIViewController>& screen);
    void vxLiveHelpViewhandleViewWillDisAppear(const Ref<UIViewController>& screen);
    static Ref<UIViewController> getCurrentRootTabController();
    void controlAction();

    void didInit() override;

private:
    void setUpView();
    void registerNotifiaction();
    void loadViewData();
    void notified(const NSNotification& note);
    void handleReply(const Json& result);
    Ref<Json> data_;
};
