#pragma once
// One day or day-part cell of the teaching-time grid: a centred name, a blue underline shown
// for a bookable slot, and a hairline along the bottom. Laid out once, from its first frame.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"

class TeacherButtonView : public UIButton {
public:
    explicit TeacherButtonView(CGRect frame) : UIButton(frame) {}
    void didInit() override;

    Ref<UILabel> textLabel;
    Ref<UILabel> lineLabel;

    void setupSubViews();
};
