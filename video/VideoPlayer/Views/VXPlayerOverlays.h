#pragma once
// What lies over the player: the definition chooser of the full-screen layer, the purchase
// overlay (shown and answered by the embedding page) and the failed overlay with its reload.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class VideoPlayerModel;

class DefinitionViewDelegate {
public:
    virtual ~DefinitionViewDelegate() = default;
    virtual void selectedDefinition(unsigned long definitionType) = 0;
};

class DefinitionView : public UIView {
public:
    explicit DefinitionView(CGRect frame);
    void didInit() override;

    bool isShow = false;
    Weak<DefinitionViewDelegate> delegate;
    unsigned long definitionType() const { return definitionType_; }
    void setDefinitionType(unsigned long type);
    Ref<UIImageView> bgImageView, triangleImageView;
    Ref<UIButton> superBtn, highBtn, lowBtn;

    // Makes the button of every definition the model has active; none is made inactive again.
    void loadDefinitionViewWithVideoPlayerModel(const Ref<VideoPlayerModel>& model);
    void showDefinitionView();
    void hidDefinitionView();

private:
    void selectDefinition(const Ref<UIButton>& sender);
    unsigned long definitionType_ = 0;
};

class VideoPlayerPurchaseViewDelegate {
public:
    virtual ~VideoPlayerPurchaseViewDelegate() = default;
    virtual void buyLessonVideo() = 0;
};
class VideoPlayerFailedViewDelegate {
public:
    virtual ~VideoPlayerFailedViewDelegate() = default;
    virtual void replayVideo() = 0;
};

// The two overlays differ only in look and in the message their button sends.
class VideoPlayerOverlayView : public UIView {
public:
    using UIView::UIView;
    Ref<UILabel> label;
    Ref<UIButton> btn;
    // Places the label and the button for the small (0) or the full screen.
    void updateViewWithPlayerScreenType(unsigned long screenType);

protected:
    void build(const char* text, const char* title, const Ref<UIColor>& colour, double buttonFont);
    virtual void tapped() = 0;
};

class VideoPlayerPurchaseView : public VideoPlayerOverlayView {
public:
    explicit VideoPlayerPurchaseView(CGRect frame) : VideoPlayerOverlayView(frame) {}
    void didInit() override;
    Weak<VideoPlayerPurchaseViewDelegate> delegate;

protected:
    void tapped() override;
};

class VideoPlayerFailedView : public VideoPlayerOverlayView {
public:
    explicit VideoPlayerFailedView(CGRect frame) : VideoPlayerOverlayView(frame) {}
    void didInit() override;
    Weak<VideoPlayerFailedViewDelegate> delegate;

protected:
    void tapped() override;
};
