#pragma once
// "发布群公告": the presented editor of a group announcement, at most 250 characters (UTF-16
// units) by typing, with a live counter; one publish at a time; success dismisses it.

#include <string>

#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/editing/UITextView.h"
#include "platform/uikit/controllers/UIViewController.h"

class ReleaseAnnouncementViewController : public UIViewController, public UITextViewDelegate {
public:
    static constexpr long kLimit = 250;
    explicit ReleaseAnnouncementViewController(std::string groupId) : im_group_Id(std::move(groupId)) {}

    std::string im_group_Id;
    bool ifCanRrelease = true;
    Ref<UIView> editView;
    Ref<UITextView> textView;
    Ref<UILabel> tipLable;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool shouldAutorotate() const override { return false; }

    void releaseAnnouncement();
    void backAction();
    bool textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange range,
                                                          const std::string& text) override;
    void textViewDidChange(const Ref<UITextView>& textView) override;
};
