#pragma once
// The trial booking pop-up: a sheet sliding up over a dimmed backdrop in a window of its own,
// sending a trial or consultation booking for the course.

#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/UIWindow.h"

class CourseDetailViewModel;
class PreListeningActionView;
class VXCNNetRequestOperation;
struct NSNotification;

class PreListeningViewController : public UIViewController {
public:
    explicit PreListeningViewController(bool mode) : mode(mode) {}
    ~PreListeningViewController() override;

    bool mode = false;
    Ref<CourseDetailViewModel> courseDetailViewModel;
    void setCourseDetailViewModel(const Ref<CourseDetailViewModel>& model) { courseDetailViewModel = model; }
    Ref<UIWindow> customWindow;
    Ref<UIView> backgroundView;
    Ref<PreListeningActionView> actionView;
    Weak<VXCNNetRequestOperation> op;

    // The sheet's height: 250, scaled by the screen width factor on the larger screens.
    static double sheetHeight();

    void show();
    void hidden();
    void submit(const std::string& words);
    void viewDidLoad() override;

private:
    void keyboardWillShow(const NSNotification& notification);
    void keyboardWillHide(const NSNotification& notification);
    void backgroundTapped(const Ref<NSObject>& sender);
    Ref<PreListeningViewController> keepAlive_;  // the open pop-up keeps itself until it closes
    Weak<UIWindow> previousKeyWindow_;           // key again when the app delegate has no main window
};
