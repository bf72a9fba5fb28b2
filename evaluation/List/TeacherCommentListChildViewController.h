#pragma once
// One teacher's evaluations: a score header, the course-type segments (built from the first
// reply's types), the tag filter of the list base, page by page from comment/teacherComment2.

#include "evaluation/List/BaseCommentListViewController.h"
#include "platform/uikit/UISegmentedControl.h"

class TeacherCommentListChildViewController : public BaseCommentListViewController {
public:

    Ref<UILabel> scoreLabel;
    Ref<UISegmentedControl> segmentControl;

    void viewDidLoad() override;
    void requestServer() override;
    void setResultDic(const Json& result) override;
    // The segment's course type; "0" (all) while none is chosen.
    std::string selectedCommentType() const;
    void segmentChanged(const Ref<NSObject>& sender);
    // The write-evaluation action: the base's, after marking the list for a reload on return.
    void commentBtnItemPressed() override;
};
