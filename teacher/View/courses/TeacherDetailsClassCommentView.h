#pragma once
// A summary of a teacher's course evaluations: the count, the average and three partial scores
// over the first evaluation with its course; or, with none, an invitation to write one.

#include <optional>
#include <string>

#include "app/Base/Model/CommentModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/text/UILabel.h"

class TeacherDetailsClassCommentView;

class TeacherDetailsClassCommentViewDelegate {
public:
    virtual ~TeacherDetailsClassCommentViewDelegate() = default;
    virtual void didSelectCommentAction(const Ref<TeacherDetailsClassCommentView>& view) { (void)view; }
    virtual void addCommentAction(const Ref<TeacherDetailsClassCommentView>& view) { (void)view; }
};

class TeacherDetailsClassCommentView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;

    Ref<UIView> contentView;
    Ref<CommentModel> commmentModel;
    Json comment_block;
    Weak<TeacherDetailsClassCommentViewDelegate> delegate;
    Ref<UILabel> courseNameLabel, courseDetailLabel;
    Ref<UIButton> writeButton;

    // An empty block, or one without evaluations, builds nothing.
    void setComment_block(const Json& block);
    void setNoCommmentSubview();
    // 0 without a count above 0; else the text's height (14 pt, screen width − 40) + 135.
    static double getViewHeight(const std::optional<std::string>& count, const std::optional<std::string>& info);
    static double labelheight(const std::string& text, const Ref<UIFont>& font, double width);
    void turnToCommentsView();
    void btnAction();

private:
    void setUpSubviews();
    void clear();
};
