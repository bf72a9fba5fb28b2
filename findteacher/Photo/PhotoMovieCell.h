#pragma once
// One page of the teacher photo slider: a photo reports a tap; a video shows its cover dimmed
// under a play button, which reports a play request.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"

class PhotoMovieCellDelegate {
public:
    virtual ~PhotoMovieCellDelegate() = default;
    // The page's model: a PhotoModel or a Video.
    virtual void PhotoMovieCellTapAction(const Ref<NSObject>& model) { (void)model; }
    virtual void MovieCellTapAction(const Ref<NSObject>& model) { (void)model; }
};

class PhotoMovieCell : public UIImageView {
public:
    static constexpr CGFloat kPlaySide = 69;

    PhotoMovieCell(CGRect frame, Ref<NSObject> model) : UIImageView(frame), model(std::move(model)) {}
    void didInit() override;

    Ref<NSObject> model;
    Weak<PhotoMovieCellDelegate> delegate;
    Ref<UIView> maskView;   // videos only
    Ref<UIButton> playBtn;  // videos only

    void setupView();
    void tapAction(const Ref<NSObject>& sender);
    void playBtnAction(const Ref<NSObject>& sender);
    void layoutSubviews() override;
};
