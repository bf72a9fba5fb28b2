#pragma once
// The footer under a course group with more than three courses: "更多" / "收起" and an arrow
// that turns; each user toggle is reported to the host.

#include <functional>
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class TeacherDetailCourseFooterView : public UITableViewHeaderFooterView {
public:
    using UITableViewHeaderFooterView::UITableViewHeaderFooterView;
    void didInit() override;

    bool isExpand() const { return isExpand_; }
    // Shows the state at once, without the handler; the same state changes nothing.
    void setIsExpand(bool expand);
    const std::string& expandTitle() const { return expandTitle_; }
    void setExpandTitle(const std::optional<std::string>& title);
    std::function<void(bool)> toogleBlock;
    Ref<UIButton> arrowBtn;
    void toogleExpand();

    void layoutSubviews() override;

private:
    void showState();
    bool isExpand_ = false;
    std::string expandTitle_ = "更多";
};
