#pragma once
// The base of the filter bars docked at the bottom of the search result pages: it slides the
// bar away while the list scrolls down and back when it scrolls up or stops, keeping the list's
// bottom insets balanced, and holds the change callback a bar reports its filter set through.

#include <functional>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/base/screens/BaseViewController.h"

class SubjectModel;
class FilterSet;

class SearchFilterViewController : public BaseViewController, public UIScrollViewDelegate {
public:
    static constexpr double kAnimationTime = 0.2;
    // What the list's load-more footer puts back at its bottom after a load, beyond the bar.
    static constexpr double kFooterRestoredMargin = 5;

    bool show() const { return show_; }
    const Ref<SubjectModel>& subjectModel() const { return subjectModel_; }
    virtual void setSubjectModel(const Ref<SubjectModel>& subject) { subjectModel_ = subject; }
    std::function<void(const Ref<FilterSet>&)> didFilterChangeBlock;
    void setDidFilterChangeBlock(std::function<void(const Ref<FilterSet>&)> block) { didFilterChangeBlock = std::move(block); }

    // The base form shows the bar at once on the remembered list; bars fill their lists after it.
    virtual void updateWithNearbyOptions(const Json& nearby, const Json& subjects, const Json& sorts);

    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;
    // Shows or hides the bar. The list's bottom insets change only with the state, so they
    // carry the bar's height exactly while it is shown.
    void viewAnimation(bool show, const Ref<UIScrollView>& scroll, bool animated);

    double lastPosition() const { return lastPosition_; }

private:
    void adjustInsets(const Weak<UIScrollView>& scroll, double delta, double footerBottom);
    bool show_ = true;
    Weak<UIScrollView> scrollView_;
    double lastPosition_ = 0;
    Ref<SubjectModel> subjectModel_;
};
