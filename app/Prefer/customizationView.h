#pragma once
// The picker's full-screen animated view: three identity circles, each opening its group of
// sub-identity bubbles, then a ring of up to eight subject bubbles around the chosen one. Every
// choice reaches the delegate as the selection record. Its views are found by tag (below).

#include <array>
#include <vector>

#include "app/Prefer/CustomizationMetrics.h"
#include "app/Prefer/CustomizationViewDelegate.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"

class customizationView : public UIView {
public:
    // Identity circles 10-12, their labels 100-102 and icons 200-202; sub-identity bubbles
    // 13-15 (student), 16-17 (office worker), 18-20 (parent); subject n is 21 + n; the line
    // shown when no subjects can be offered is 1000.
    static constexpr long kFirstCircleTag = 10, kFirstLabelTag = 100, kFirstIconTag = 200;
    static constexpr long kLastBubbleTag = 20, kFirstSubjectTag = 21, kFailureLineTag = 1000;
    static constexpr size_t kMaxSubjects = 8;
    static constexpr double kIntroDelay = 0.4, kIntroDuration = 0.6, kStepDuration = 0.4;

    explicit customizationView(CGRect frame);
    void didInit() override;

    Weak<CustomizationViewDelegate> delegate;
    Json dataDict = Json::object();  // subject lists by sub-identity label
    bool isCanReloadSubBtn = true;
    long buttonTag = 0;
    Json sendDict = Json::object();
    Json sendArray = Json::array();
    Json dataArray = Json::array();

    // Keeps the eight sub-identities' lists of the server's "user_role_prefer", each under
    // its label.
    void setDataDict(const Json& userRolePrefer);
    void startAnimation();
    void animationSubBtnDismiss();

    // The subject step's centre (C).
    CGPoint subjectCentre() const;
    // Where subject n comes to rest.
    CGPoint subjectSlot(size_t n) const;
    const std::vector<Ref<UIButton>>& subjectButtons() const { return subjectButtons_; }

private:
    void creatMainButtons();
    void runIntro();
    void mainButtonTapped(const Ref<UIButton>& circle);
    void showGroup(size_t group);
    void dismissGroup(size_t group);
    void subButtonTapped(const Ref<UIButton>& bubble);
    void removeIdentityStep(const Ref<UIView>& kept);
    void creatSubjectButtons();
    void subjectTapped(const Ref<UIButton>& bubble);
    void setChosenSubjects(Json chosen);
    void tell(long type);
    void handOver();

    CustomizationMetrics metrics_;
    std::array<Ref<UIButton>, 3> circles_;
    std::array<std::vector<Ref<UIButton>>, 3> groupBubbles_;
    std::vector<Ref<UIButton>> subjectButtons_;
    Weak<UIButton> chosenBubble_;
};
