#pragma once
// The main-thread composer's content row: a placeholder text view cut at 10000 UTF-16 units; the
// text is reported when the view ends editing.

#include <string>

#include "forum/post/BBSComposeToolbar.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class BBSMainThreadContentCell;

class BBSMainThreadContentCellDelegate {
public:
    virtual ~BBSMainThreadContentCellDelegate() = default;
    virtual void mainThreadContentCell_message(const Ref<BBSMainThreadContentCell>&, const std::string&) {}
    virtual void mainThreadContentCell_contentText(const Ref<BBSMainThreadContentCell>&, const std::string&) {}
};

class BBSMainThreadContentCell : public UITableViewCell, public UITextViewDelegate {
public:
    using UITableViewCell::UITableViewCell;
    static constexpr unsigned long kLimit = 10000;
    ~BBSMainThreadContentCell() override;
    Ref<BBSPostTopicTextView> contentTextView;
    Weak<BBSMainThreadContentCellDelegate> delegate;

    void didInit() override;
    void contentChanged(const NSNotification& notification);
    void textViewDidEndEditing(const Ref<UITextView>& textView) override;
    void layoutSubviews() override;
};
