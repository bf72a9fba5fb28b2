#pragma once
// One lesson as a white card: the teacher's avatar and name, the day and time, course and way
// of teaching, the reservation number, the corner "取消约课" and an action area whose status line
// and buttons follow the lesson's status. It sends nothing itself: every tap goes to the delegate.

#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "schedule/models/MyScheduleModel.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/scrolling/VXCoverCell.h"

class ScheduleContentCell;

class ScheduleContentCellDelegate {
public:
    virtual ~ScheduleContentCellDelegate() = default;
    virtual void scheduleContentCell_avataPressedAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) = 0;
    virtual void scheduleContentCell_confirmDoneClassAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) = 0;
    virtual void scheduleContentCell_appealClassAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) = 0;
    virtual void scheduleContentCell_cancelClassAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) = 0;
    virtual void scheduleContentCell_confirmClassAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) = 0;
    virtual void scheduleContentCell_appealResultAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) = 0;
    virtual void scheduleContentCell_modifyTimeBtnAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) = 0;
    virtual void scheduleContentCell_browseAddressBtnAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) = 0;
    virtual void scheduleContentCell_onlineMoblieClassAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) = 0;
    virtual void scheduleContentCell_contactTeacherAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) = 0;
};

class ScheduleContentCell : public VXCoverCell {
public:
    using VXCoverCell::VXCoverCell;
    void didInit() override;

    // The action area of a lesson, as data: how its rows stand and what each row is.
    enum class Layout { empty, single, singleTall, twoRows, threeRows, lineOverButton, online };
    enum class Kind { line, orange, outline };
    enum class Action { none, confirmDone, appeal, confirmClass, modifyTime, online, contact };
    struct Element {
        Kind kind;
        std::string text;
        std::string icon;
        Action action = Action::none;
        bool hidden = false;
    };
    struct Area {
        Layout layout = Layout::empty;
        std::vector<Element> elements;
    };
    static Area actionArea(const MyScheduleModel& lesson);
    // The corner button for a status: shown, hidden, or left as it was (nullopt).
    static std::optional<bool> cancelButtonShown(const MyScheduleModel& lesson, double sysTime);
    // "周三下午 14:00-16:00" or "周三 11:00-13:00".
    static std::string timeLine(const MyScheduleModel& lesson);

    const Ref<MyScheduleModel>& data() const { return data_; }
    void setData(const Ref<MyScheduleModel>& data);
    double sysTime = 0;
    Weak<ScheduleContentCellDelegate> delegate;
    template <class T> void setDelegate(const Ref<T>& d) { delegate = std::static_pointer_cast<ScheduleContentCellDelegate>(d); }

    void reloadView() { loadData(); }
    void loadData();
    void setActionStatus();

    void avatarBtnPressd();
    void confirmDoneClass();
    void appealClass();
    void cancelClassAction();
    void confirmClassAction();
    void modifyTimeBtnAction();
    void gotoMobileOnlineClass();
    void contactBtnAction();

    Ref<UIView> body, actionView;
    Ref<UIImageView> classBadge;
    Ref<AsynImageView> avatar;
    Ref<UIButton> cancelButton;
    Ref<UILabel> nameLabel, timeLabel, contentLabel, numberLabel;

private:
    void forward(void (ScheduleContentCellDelegate::*call)(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&));
    Ref<MyScheduleModel> data_;
};
