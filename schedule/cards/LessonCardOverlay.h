#pragma once
// What the lesson card browser and the single-lesson view share: their own window above the
// application's (alert level − 2, portrait root), the 0.2 s dimming in and out, the close
// button, and the card actions: confirmations in place (the reply's status written into the
// lesson, the card redrawn, the timetable told), the other actions closing the overlay and
// opening their screen 0.25 s later from the screen underneath.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/UIWindow.h"
#include "schedule/cards/ScheduleContentCell.h"

class UIViewController;

class LessonCardOverlay : public UIView, public ScheduleContentCellDelegate {
public:
    LessonCardOverlay() = default;
    ~LessonCardOverlay() override;
    void didInit() override;

    Weak<UIViewController> parentViewController;
    template <class T> void setParentViewController(const Ref<T>& p) {
        parentViewController = std::static_pointer_cast<UIViewController>(p);
    }
    // The overlay's own window, made and shown on first use.
    Ref<UIWindow> ownWindow();
    Ref<UIButton> closeButton;

    void showWithView(const Ref<UIView>& view);
    void dissmiss();
    void showWithAnimation(bool animated);
    void hideWithAnimation(bool animated);
    void closeButtonAction() { dissmiss(); }
    void toMyTeacherVC(const std::string& number);

    void scheduleContentCell_avataPressedAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) override;
    void scheduleContentCell_confirmDoneClassAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) override;
    void scheduleContentCell_appealClassAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) override;
    void scheduleContentCell_cancelClassAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) override;
    void scheduleContentCell_confirmClassAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) override;
    void scheduleContentCell_appealResultAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) override {}
    void scheduleContentCell_modifyTimeBtnAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) override;
    void scheduleContentCell_browseAddressBtnAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) override;
    void scheduleContentCell_onlineMoblieClassAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) override;
    void scheduleContentCell_contactTeacherAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) override;

protected:
    virtual void setUpView();
    // The close button's x; the question before confirming that a lesson took place.
    virtual CGFloat closeButtonX() const { return 20; }
    virtual std::string confirmDoneQuestion(const MyScheduleModel& lesson) const;
    virtual void didShow() {}
    // Closes, then runs the opening on the main queue 0.25 s later, holding the overlay.
    void closeThen(std::function<void(const Ref<UIViewController>& parent)> open);

private:
    void confirm(bool payLesson, const Ref<ScheduleContentCell>& card, const Ref<MyScheduleModel>& lesson);
    Ref<UIWindow> window_;
};
