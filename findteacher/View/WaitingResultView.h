#pragma once
// The overlay of a request nobody has answered yet: the server's main text and info line over
// the screen, one per view.

#include <string>

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIView.h"

class WaitingResultView : public UIView {
public:
    using UIView::UIView;
    // Replaces the texts of the view's overlay, or adds one.
    static Ref<WaitingResultView> showWaitingResultForView(const Ref<UIView>& view, long type, const std::string& text,
                                                           const std::string& info);
    static void hideRecordViewForView(const Ref<UIView>& view);
    static Ref<WaitingResultView> overlayOf(const Ref<UIView>& view);

    long type = 0;
    Ref<UILabel> textLabel, infoLabel;
};
