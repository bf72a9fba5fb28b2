#pragma once
// A course cover: the picture (grey until it arrives, cross-faded in when it came from the
// network) and, for a course that is live now, the "直播中" badge with its looping frames,
// centred (a row's cover) or at the bottom right (a popular tile).

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/views/UIView.h"
#include "video/channel/QVLVideoCourceViewModel.h"

class QVLVideoCourceImageView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;
    void layoutSubviews() override;

    Ref<UIImageView> courceImageView;
    Ref<UIView> livingTipView;  // made on first need
    Ref<UIImageView> livingImageView;
    Ref<QVLVideoCourceImageViewModel> imageViewModel;

    // None hides the whole view and changes nothing else.
    void updateWithViewModel(const Ref<QVLVideoCourceImageViewModel>& model);
    void prepareForReuse();
    bool isShowingLivingTip() const { return livingTipView && livingTipView->superview() != nullptr; }
    // The twelve live frames, shared by every cover; looked up again while none is found.
    static const std::vector<Ref<UIImage>>& livingFrames();

private:
    void addLivingTip();
    void removeLivingTip();
    void placeLivingTip();
};
