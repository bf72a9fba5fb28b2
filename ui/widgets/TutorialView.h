#pragma once
// The tap-through guide overlay feature screens explain themselves with: a dimmed layer over
// a view holding a custom view; a tap runs the dismiss closure (the overlay stays until the
// screen removes it).

#include <functional>
#include <vector>

#include "platform/uikit/views/UIView.h"

class TutorialView : public UIView {
public:
    TutorialView(CGRect frame, const Ref<UIView>& customView);
    void didInit() override;
    // On the application window when `view` is null.
    static Ref<TutorialView> showTutorialViewAddedTo(const Ref<UIView>& view, const Ref<UIView>& customView);
    static void hideRecordViewForView(const Ref<UIView>& view);
    static std::vector<Ref<TutorialView>> allHUDsForView(const Ref<UIView>& view);

    Ref<UIView> customView;
    std::function<void()> dismissBlock;

private:
    void tapped();
};
