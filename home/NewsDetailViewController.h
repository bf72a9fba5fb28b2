#pragma once
// One learning-headline article: the article's web page (which owns the comments, their
// posting and the favourite and share data) over a bottom toolbar with a write field, a
// comment count, share and favourite, and a comment panel that rides above the keyboard.
// Page and screen talk through the script bridge: the page asks to answer a comment
// ("writeComment") and reports the count ("sendWebMessage"); the screen posts a comment
// ("sendComment") and asks for the comments ("scrollToComment").

#include <optional>
#include <string>

#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/bars/UIToolbar.h"
#include "routing/BaseWebViewController.h"
#include "ui/widgets/labels/UIPlaceHolderTextView.h"

struct NSNotification;

class NewsDetailViewController : public BaseWebViewController, public UITextViewDelegate {
public:
    static constexpr CGFloat kToolbarHeight = 50;
    static constexpr CGFloat kPanelHeight = 70;
    static constexpr unsigned long kCommentLimit = 140;  // UTF-16 units
    static constexpr const char* kWritePrompt = "写评论...";

    ~NewsDetailViewController() override;

    Ref<UIToolbar> toolbar;
    Ref<UIControl> writeField;
    Ref<UILabel> writeLabel;
    Ref<UIButton> commentButton;
    Ref<UILabel> badgeLabel;
    Ref<UIButton> shareButton;
    Ref<UIButton> favouriteButton;
    Ref<UIBarButtonItem> favouriteItem;
    Ref<UIView> touchLayer;
    Ref<UIView> commentPanel;
    Ref<UIPlaceHolderTextView> textView;
    Ref<UIButton> sendButton;
    std::optional<std::string> commentId;

    void viewDidLoad() override;
    // The page's share content and favourite payload are kept; the toolbar has their buttons.
    void setShareInfo(const Json& payload);
    void setCollectInfo(const Json& payload);
    void setBadgeNum(const Json& payload);
    void writeComment();
    void writeComment(const Json& payload);
    void commentBtnPressed();
    void senderBtnPressed();
    void setWriteLabelText(const std::string& text);
    void keyboardWillShow(const NSNotification& note);
    void keyboardWillHide(const NSNotification& note);

    // --- the text view's delegate
    void textViewDidChange(const Ref<UITextView>& textView) override;
    void textViewDidEndEditing(const Ref<UITextView>& textView) override;
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;

private:
    void buildToolbar();
    void buildCommentPanel();
    void addBridgeHandlers();
    // Sign-in first for an anonymous reader; true when the panel may open.
    bool signedInOrAsk();
    void resetComposer();
};
