#pragma once
// The form on which a student changes an evaluation given earlier: the writing screen's form,
// filled from the evaluation, whose score may only rise, sent with comment/modifyComment; on
// success the evaluation is changed in place and the screen goes back 1.5 s later.

#include "app/Base/Model/CommentModel.h"
#include "evaluation/Write/NewCommentViewController.h"

class UpdateCommentViewController : public NewCommentViewController {
public:
    static constexpr const char* kHigherOnlyToast = "当前只支持改成高分哦";

    Ref<CommentModel> model;  // set by the opener before the view loads
    std::function<void()> reloadDataBlock;
    long defaultStarNumber = 0;

    void viewDidLoad() override;
    void setUpView() override;
    void gotoCommentViewWith(const Ref<RatingBar>& bar) override;
    void textViewDidChange(const Ref<UITextView>& textView) override;
    void backAction(const Ref<NSObject>& sender) override;

protected:
    void send() override;
};
