#pragma once
// The form for a new evaluation of a video course: a star rating, the text (shown here, edited
// in the owner's pop-up), an anonymity check box and the send button. It checks nothing; the
// stars, the text and the flag go to its delegate.

#include <cstdint>
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/widgets/indicators/RatingBar.h"
#include "ui/widgets/labels/UIPlaceHolderTextView.h"

class VideoAddEvaluationView;

class videoAddEvaluationViewDelegate {
public:
    virtual ~videoAddEvaluationViewDelegate() = default;
    virtual void tapEvaluateTextWith(const Ref<VideoAddEvaluationView>& /*view*/, const std::string& /*text*/) {}
    virtual void sendEvaluateInfoWith(const Ref<VideoAddEvaluationView>& /*view*/, const std::string& /*text*/,
                                      long /*startNumber*/, bool /*isAnonymity*/) {}
    virtual void dissmissWith(const Ref<VideoAddEvaluationView>& /*view*/) {}
};

class VideoAddEvaluationView : public UIView {
public:
    static constexpr long kTextViewTag = 200;
    static constexpr CGFloat kTextFrameHeight = 75;

    using UIView::UIView;
    void didInit() override;

    int64_t startNumber() const { return startNumber_; }
    // Also lights the bar.
    void setStartNumber(int64_t stars);
    int64_t anonymity = 0;
    Weak<videoAddEvaluationViewDelegate> delegate;
    void setDelegate(const Weak<videoAddEvaluationViewDelegate>& d) { delegate = d; }

    // Shows a text coming back from the owner's editor; a blank one brings the placeholder back.
    void updateViewWithText(const std::string& text);
    // Slides down by its own height in 0.5 s, leaves its superview and tells the delegate.
    void dissmiss();
    void hideEvaluateView(const Ref<NSObject>& sender);
    void doneBtnPressed(const Ref<NSObject>& sender);
    void isAnonymityBtnAction(const Ref<NSObject>& sender);
    void writeComment();
    const Ref<UIPlaceHolderTextView>& textView() const { return textView_; }
    // The rating bar's width on the main screen.
    static CGFloat ratingBarWidth();

    Ref<UIScrollView> evaluateView, scroView;
    Ref<RatingBar> allStarBar;
    Ref<UIButton> closeBtn, anonymityBtn, doneBtn;

private:
    Ref<UIPlaceHolderTextView> textView_;
    int64_t startNumber_ = 0;
};
