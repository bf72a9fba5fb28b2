#pragma once
// The vote's description row: a placeholder text view cut at 200 UTF-16 units; the text reaches
// the composer when the view ends editing.

#include <string>

#include "forum/post/BBSComposeToolbar.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class BBSVoteDescribeCell;

class BBSVoteDescribeCellDelegate {
public:
    virtual ~BBSVoteDescribeCellDelegate() = default;
    virtual void voteDescribeCell_message(const Ref<BBSVoteDescribeCell>&, const std::string&) {}
    virtual void voteDescribeCell_describeText(const Ref<BBSVoteDescribeCell>&, const std::string&) {}
};

class BBSVoteDescribeCell : public UITableViewCell, public UITextViewDelegate {
public:
    using UITableViewCell::UITableViewCell;
    static constexpr unsigned long kLimit = 200;
    ~BBSVoteDescribeCell() override;
    Weak<BBSVoteDescribeCellDelegate> voteDescribeCellDelegate;
    Ref<BBSPostTopicTextView> descriptionTextView;

    void didInit() override;
    void setUPDescriptionView();
    void descriptionTextViewChange(const NSNotification& notification);
    void textViewDidEndEditing(const Ref<UITextView>& textView) override;
    void layoutSubviews() override;
};
