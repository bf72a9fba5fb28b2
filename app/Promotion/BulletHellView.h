#pragma once
// A thank-you scene: a thanks title at the top, a band of grey texts flying left to right
// again and again (at most five set off every 0.4 s), a logo popping up after two seconds and a
// start button "快来约课吧" sliding in from below.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class BulletHellView : public UIView {
public:
    // At least ten texts.
    BulletHellView(CGRect frame, std::vector<std::string> items);
    void didInit() override;

    std::vector<std::string> items;
    std::vector<Ref<UILabel>> queue;
    int32_t currentIndex = 0;
    int32_t bandHeight = 0;
    bool finish = false;
    bool firstWave = false;
    Ref<NSTimer> timer;
    Ref<UIImageView> thanksView;
    Ref<UIView> bandView;
    Ref<UIImageView> logoView;
    Ref<UIButton> startBtn;

    // Screen-class geometry: band height, thanks title y, logo y.
    struct Geometry {
        int32_t bandHeight;
        CGFloat titleY, logoY;
    };
    static Geometry geometry();
    // The random source of sizes, places, durations and curves; tests may set their own.
    static std::function<uint32_t()>& randomSource();

    void startAnimate();
    void stopAnimate();
    template <class T> void addStartBtnTarget(const Ref<T>& target, void (T::*action)()) {
        startAction_ = [target, action] { ((*target).*action)(); };
    }
    void addStartBtnAction(std::function<void()> action) { startAction_ = std::move(action); }
    static bool checkIntersectionWithView(const Ref<UIView>& view, const std::vector<Ref<UIView>>& views);
    void getViewTranslation(const Ref<UILabel>& label);
    void getStartViewTranslation(const Ref<UILabel>& label);
    void makeSnow();
    void snowFall(const Ref<UILabel>& label);
    void showIcon();

private:
    void place(const Ref<UILabel>& label, uint32_t spread);
    void flightEnded(long tag);
    void startTapped();
    std::function<void()> startAction_;
};
