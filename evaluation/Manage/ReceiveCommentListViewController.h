#pragma once
// "收到的评价": the evaluations teachers wrote about the student, under a score summary, page by
// page from comment/studentComment; it loads the first time it is about to show.

#include "evaluation/Manage/StudentCommentListViewController.h"
#include "evaluation/View/CommentScoreHeaderView.h"

class ReceiveCommentListViewController : public StudentCommentListViewController {
public:
    bool firstApper = true;
    Ref<CommentScoreHeaderView> headContentView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    APIOperation sendRequest(NetToolSuccess success, VXCNFailureHandler failure) override;
    void updateHeaderView() override;

protected:
    bool receivesComments() const override { return true; }
    void refused(const Ref<Response>& response) override;
};
