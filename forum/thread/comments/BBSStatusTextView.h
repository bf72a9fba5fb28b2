#pragma once
// The text of one reply on the reply page. A touch on the replier's name asks for the home
// page, on the delete mark for the deletion, anywhere else for an answer to the reply.

#include <cstdint>
#include <string>
#include <vector>

#include "forum/thread/comments/BBSCommentModel.h"
#include "forum/ui/BBSTextSpecial.h"
#include "platform/uikit/scrolling/NSIndexPath.h"
#include "platform/uikit/editing/UITextView.h"

class BBSStatusTextView;

class statusTextViewDelegate {
public:
    virtual ~statusTextViewDelegate() = default;
    virtual void statusTextView_commentData(const Ref<BBSStatusTextView>&, const Ref<BBSCommentModel>&) {}
    virtual void statusTextView_commentId_deleteIndexPath(const Ref<BBSStatusTextView>&, int64_t, const NSIndexPath&) {}
    virtual void statusTextView_postid_commentid_name(const Ref<BBSStatusTextView>&, int64_t, int64_t, const std::string&) {}
};

class BBSStatusTextView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;

    Weak<UITextView> tv;
    std::vector<Ref<BBSTextSpecial>> specialSegments;
    Ref<BBSCommentModel> commentModel;
    NSIndexPath indexPath{0, 0};
    Weak<statusTextViewDelegate> delegate;

    Ref<NSAttributedString> attributedText() const;
    void setAttributedText(const Ref<NSAttributedString>& text);
    void layoutSubviews() override;
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
};
