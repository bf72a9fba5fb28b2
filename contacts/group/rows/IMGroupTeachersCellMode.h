#pragma once
// The group detail's expandable row of the course's main teachers: one 80-point view per
// teacher in a strip that scrolls sideways when they do not fit.

#include <optional>
#include <vector>

#include "contacts/group/table/BaseModeCell.h"
#include "im/core/Models/GroupDetail.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class IMGroupTeachersCellMode : public BaseCellMode {
public:
    std::vector<Ref<GroupTeacher>> teacherArray;
    void setTeacherArray(const std::vector<Ref<GroupTeacher>>& teachers) { teacherArray = teachers; }

    std::string getCellIdentifier() override { return "IMGroupTeachersCellMode"; }
    double getCellHeight() override { return 110; }
    Ref<BaseModeCell> createModeCell() override;
};

class GroupTeacherView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;
    Ref<UIImageView> faceImageView;
    Ref<UILabel> teacherNameL;
    Ref<UILabel> teacherPositionL;
    void setGroupTeacher(const Ref<GroupTeacher>& teacher);
};

class IMGroupTeachersCell : public BaseModeCell {
public:
    using BaseModeCell::BaseModeCell;
    void didInit() override;
    Ref<UIScrollView> scrollerView();
    std::vector<Ref<GroupTeacherView>> teacherViewArray;
    void setMyCellMode(const Ref<BaseCellMode>& mode) override;

private:
    Ref<UIScrollView> scrollerView_;
};
