#pragma once
// "给出的评价": the evaluations the student wrote, page by page from comment/myCommentList, under
// an invitation to evaluate waiting courses and an information row. A card's menu changes an
// evaluation (the editing screen) or appends a short text through a bar above the keyboard.

#include "evaluation/Manage/StudentCommentListViewController.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/popups/BlackCornerPopView.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/labels/UIPlaceHolderTextView.h"

class MyGiveEvaluationViewController : public StudentCommentListViewController, public UITextViewDelegate {
public:
    static constexpr long kModifyTag = 889, kAppendTag = 879;
    static constexpr const char* kAppendPlaceholder = "您可以追加补充评价";

    Ref<UIView> headerView();
    Ref<UIView> gotoCommentView, infoView, listContentView, textBgView, bgView;
    Ref<UILabel> canCommentCountLabel, infoLabel;
    Ref<AsynImageView> avaterView;
    Ref<UIPlaceHolderTextView> textView;
    Ref<UIButton> senderBtn;
    Ref<BlackCornerPopView> listView;
    Ref<CommentModel> selectCommmentModel;
    Weak<UIView> currentCell;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void setUpView() override;
    APIOperation sendRequest(NetToolSuccess success, VXCNFailureHandler failure) override;
    void handleDataToUpdateView() override;
    void updateHeaderView() override;
    void gotoCommentAction();

    void openWriteCommmentWithModel(const Ref<CommentModel>& model, const Ref<UIView>& card) override;
    void showBlackPopView();
    void setupBlackCornerContentView();
    void gotoManageComment(const Ref<UIButton>& sender);
    void writeComment();
    void senderBtnPressed();
    void requestAddCommentWith(const Ref<CommentModel>& model);
    void keyboardWillShow(const NSNotification& note);
    void keyboardWillHide(const NSNotification& note);

    void textViewDidChange(const Ref<UITextView>& textView) override;
    bool textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>&, NSRange, const std::string& text) override;
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;

protected:
    bool receivesComments() const override { return false; }

private:
    Ref<UIView> headerView_;
};
