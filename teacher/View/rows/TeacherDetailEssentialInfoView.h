#pragma once
// A teacher's basic facts: the view count header, the "位置:" row, and the three foldable blocks
// (summary, feature, range) laid out one under another as they fold.

#include <string>

#include "app/Base/Model/TeacherModel.h"
#include "ui/widgets/labels/ComboLabel.h"

class TeacherDetailEssentialInfoView;
class TeacherDetailEssentialInfoViewCell;

class TeacherDetailEssentialInfoViewDelegate {
public:
    virtual ~TeacherDetailEssentialInfoViewDelegate() = default;
    virtual void essentialInfoView_didHeightChanged(const Ref<TeacherDetailEssentialInfoView>& view, double height) {
        (void)view, (void)height;
    }
};

class TeacherDetailEssentialInfoView : public UIView, public ComboLabelDelegate {
public:
    using UIView::UIView;
    void didInit() override;

    Ref<TeacherModel> teacherModel;
    Ref<ComboLabel> featureView, rangeView, summaryView;
    Weak<TeacherDetailEssentialInfoViewDelegate> delegate;
    Ref<UILabel> headerLabel;
    Ref<TeacherDetailEssentialInfoViewCell> positionCell;

    void setTeacherModel(const Ref<TeacherModel>& teacher);
    void positionCellPressed() {}
    std::string getSkill() const;
    static std::string appendAreaName(const Json& areas);
    Ref<UIView> addRangeViewContentView(const Ref<UIView>& container);
    void comboLabel_didHeightChanged(const Ref<ComboLabel>& label, double height) override;
};
