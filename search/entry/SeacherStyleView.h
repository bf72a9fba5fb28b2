#pragma once
// The category switch at the left of a course search field: a transparent button with the
// category name and a small down triangle, a thin line and the search icon after it. The view
// is as wide as what it shows.

#include <functional>
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class SeacherStyleView : public UIView {
public:
    explicit SeacherStyleView(CGRect frame) : UIView(frame) {}
    void didInit() override;

    Ref<UIButton> locateBtn;
    Ref<UILabel> nameLabel;
    Ref<UIImageView> triangleView, searchIconView;
    Ref<UIView> lineView;

    // Shows the name (the button takes its width plus 32), then runs `finished`.
    void setStypeName(const std::string& name, std::function<void()> finished);
};
