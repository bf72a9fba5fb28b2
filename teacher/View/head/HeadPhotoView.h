#pragma once
// The teacher's avatar as a button, with the photo count on a dark strip along its bottom
// (hidden without photos).

#include "app/Base/Model/TeacherModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/AsynImageView.h"

class HeadPhotoView : public UIButton {
public:
    using UIButton::UIButton;
    void didInit() override;

    Ref<AsynImageView> photoImageView;
    Ref<UILabel> numberLabel;
    Ref<TeacherModel> data;
    // A nil teacher keeps the one shown.
    void setData(const Ref<TeacherModel>& teacher);
};
