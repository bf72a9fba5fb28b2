#pragma once
// The medal row: the teacher's badges left to right (16-point icons or bordered text labels)
// and an info button that asks the host, up the responder chain, for the identification card.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

inline constexpr const char* kTeacherDetailTagCellInfoPressed = "kTeacherDetailTagCellInfoPressed";

class TeacherDetailTagTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Ref<UIView> lineView;
    Ref<UIButton> infoButton;
    // Replaces the badges shown with one per medal.
    void setMedal(const Json& medal);
    const Json& medal() const { return medal_; }
    const std::vector<Ref<UIView>>& badges() const { return badges_; }
    void btnPressed();

    void layoutSubviews() override;

private:
    Json medal_;
    std::vector<Ref<UIView>> badges_;
};
