#pragma once
// The look of a progress ring: slice colours, thicknesses, dividers, label colour, shadow and
// font. Every new theme has the same defaults; the name is not consulted.

#include <functional>
#include <string>
#include <vector>

#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"

class MDRadialProgressTheme : public NSObject {
public:
    static Ref<MDRadialProgressTheme> themeWithName(const std::string& name);
    static Ref<MDRadialProgressTheme> standardTheme();

    Ref<UIColor> completedColor = UIColor::colorWithRed(0, 1, 0, 1);
    Ref<UIColor> incompletedColor = UIColor::colorWithRed(0.8, 0.8, 0.8, 1);
    Ref<UIColor> centerColor = UIColor::clearColor();
    // Observed by the ring's label, which refits to it.
    double thickness() const { return thickness_; }
    void setThickness(double thickness);
    double inthickness = 1;  // stroke width of the not-yet-completed arc
    Ref<UIColor> sliceDividerColor = UIColor::whiteColor();
    bool sliceDividerHidden = false;
    unsigned long sliceDividerThickness = 2;
    bool drawIncompleteArcIfNoProgress = false;
    Ref<UIColor> labelColor = UIColor::blackColor();
    bool dropLabelShadow = true;
    Ref<UIColor> labelShadowColor = UIColor::colorWithRed(0.9686, 0.9686, 0.9686, 1);
    CGSize labelShadowOffset = {1, 1};
    Ref<UIFont> font = UIFont::systemFontOfSize(64);

    // Told after every thickness set while the owner lives.
    void observeThickness(const Ref<NSObject>& owner, std::function<void()> fn);
    void removeThicknessObserver(const NSObject* owner);

private:
    double thickness_ = 15;
    struct Observer {
        Weak<NSObject> owner;
        const NSObject* ownerId;
        std::function<void()> fn;
    };
    std::vector<Observer> observers_;
};
