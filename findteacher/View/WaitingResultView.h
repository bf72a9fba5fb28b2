#pragma once
// Where a find-a-teacher request stands while no teacher is listed for it: a large icon chosen
// by the state code (turning while the request is open), the main text under it and an info
// line near the bottom. One overlay per host view; it has no background of its own.

#include <cstdint>
#include <string>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseView.h"

class WaitingResultView : public BaseView {
public:
    using BaseView::BaseView;

    // The overlay among the view's direct subviews (the first), or a new one covering its
    // bounds; then the type and both texts.
    static Ref<WaitingResultView> showWaitingResultForView(const Ref<UIView>& view, uint64_t type, const std::string& text,
                                                           const std::string& info);
    // Removes every overlay that is a direct subview of the view.
    static void hideRecordViewForView(const Ref<UIView>& view);
    static std::vector<Ref<WaitingResultView>> allWaitViewForView(const Ref<UIView>& view);

    uint64_t type() const { return type_; }
    // Stops the icon's animations and lays the overlay out again (type 0 turns again).
    void setType(uint64_t type);
    void text(const std::string& text, const std::string& info);

    Ref<UIImageView> emptyView;
    Ref<UILabel> textLabel;
    Ref<UILabel> infolabel;

    static constexpr const char* kRotationKey = "Rotation";

    void setUpView() override;
    void didInit() override;

private:
    void upadteSubView();
    void layoutLabels();

    uint64_t type_ = 0;
};

namespace WaitingResultLayout {
// The icon's top: 192 pt for the faint face, 174 pt for the others.
double iconTop(const std::string& iconName);
// k of the layout: the screen width ÷ 320 on the large phones, else 1.
double factor();
// Lays the three views out over a host of that size: the icon at its natural size centred at
// its top, the text 13·k under it, the info line with its bottom 91·k above the host's bottom.
void layout(const Ref<UIImageView>& icon, const Ref<UILabel>& text, const Ref<UILabel>& info, CGSize host,
            const std::string& iconName);
// One full turn every 1.5 s, 1000 times, kept in place when it ends.
void startTurning(const Ref<UIImageView>& icon);
}  // namespace WaitingResultLayout
