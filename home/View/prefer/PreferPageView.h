#pragma once
// One page of the interest intro: a rounded tag button per subject of a section in a staggered
// five-row pattern, ticked on and off by taps. The ticks live only in the buttons.

#include <vector>

#include "home/Model/PreferSubjectSectionModel.h"
#include "platform/uikit/controls/UIButton.h"

class PreferPageView;

class PreferPageViewDelegate {
public:
    virtual ~PreferPageViewDelegate() = default;
    virtual void preferPageView_selectedButtonDidChange(const Ref<PreferPageView>& view,
                                                        const std::vector<unsigned long>& selectedIndexes) {
        (void)view, (void)selectedIndexes;
    }
};

class PreferPageView : public UIView {
public:
    // The page's own layout before the screen ratio.
    static constexpr CGFloat kPageWidth = 258, kPageHeight = 250;
    static constexpr CGFloat kTagWidth = 76, kTagHeight = 30, kColumnPitch = 86, kRowPitch = 45, kCorner = 15;
    static constexpr size_t kLaidOut = 13;  // positions past these get no frame
    using UIView::UIView;

    Weak<PreferPageViewDelegate> delegate;
    std::vector<Ref<UIButton>> btns;

    void updateWithTags(const Ref<PreferSubjectSectionModel>& section, const Ref<UIColor>& color);
    void updateWithAlpha(CGFloat alpha);
    // The positions of the ticked tags, ascending.
    std::vector<unsigned long> selectedIndexes() const;

private:
    void tapped(const Ref<UIButton>& button);
};
