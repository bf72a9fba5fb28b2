/*
 * Runs a fixed pool of text labels through a loop. didInit parks them hidden in a queue, a
 * repeating timer calls makeSnow to take labels off its front, snowFall animates each across the
 * band, and flightEnded gives the landed label the next text and queues it again. currentIndex
 * carries the position in the texts from didInit into flightEnded. Separately, startAnimate
 * schedules showIcon, whose logo animation brings in the start button when it ends. didInit must
 * run before startAnimate, since it builds the band and the queue.
 */
#include "app/Promotion/BulletHellView.h"

#include <algorithm>
#include <cstdlib>

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"

namespace {
// Ten labels at five per tick empty the queue by 0.8 s. The shortest flight lasts 3 s, so the
// ticks after that find nothing to launch until about 3.4 s.
constexpr size_t kLabels = 10;
constexpr size_t kLaunchesPerTick = 5;
constexpr double kTick = 0.4;
constexpr double kLogoDelay = 2;
// A crowded band could keep drawing forever; after this many draws the last place stays.
constexpr int kMostDraws = 64;

uint32_t rnd() { return BulletHellView::randomSource()(); }
// The low four bits add 0 to 15, so sizes run from 20 to 35.
Ref<UIFont> randomFont() { return UIFont::systemFontOfSize(20 + (rnd() & 15)); }
}  // namespace

// Returns a reference to one function-local static, so assigning to the result changes the source
// for every view at once.
std::function<uint32_t()>& BulletHellView::randomSource() {
    static std::function<uint32_t()> source = [] { return static_cast<uint32_t>(::arc4random()); };
    return source;
}

BulletHellView::Geometry BulletHellView::geometry() {
    auto screen = UIScreen::mainScreen();
    CGFloat h = screen->bounds().size.height, scale = screen->scale();
    // Scale 3 is tested first and wins whatever the height. A height of 568 differs from the
    // fallback only in the logo's y.
    if (scale == 3) return {380, 90, 260};
    if (scale == 2 && h == 667) return {330, 70, 240};
    if (h == 568) return {200, 50, 183};
    return {200, 50, 163};
}

BulletHellView::BulletHellView(CGRect frame, std::vector<std::string> texts) : UIView(frame), items(std::move(texts)) {}

void BulletHellView::didInit() {
    UIView::didInit();
    Geometry g = geometry();
    bandHeight = g.bandHeight;
    CGFloat w = frame().size.width;
    thanksView = make<UIImageView>(CGRect{w / 2 - 57, g.titleY, 115, 60});
    thanksView->setImage(UIImage::imageNamed("font_ganxie.png"));
    thanksView->contentMode = UIViewContentModeScaleAspectFit;
    addSubview(thanksView);

    // The band starts 10 points below the 60-point title: with titleY 70 its top is at 140.
    bandView = make<UIView>(CGRect{0, g.titleY + 60 + 10, w, static_cast<CGFloat>(bandHeight)});
    // Labels wait left of the band and may hang over its lower edge, so it must not clip them.
    bandView->setClipsToBounds(false);
    addSubview(bandView);

    for (size_t i = 0; i < kLabels && i < items.size(); ++i) {
        auto label = make<UILabel>(CGRect{0, 0, 100, 100});
        label->setFont(randomFont());
        label->setText(items[i]);
        label->sizeToFit();
        label->setBackgroundColor(UIColor::clearColor());
        label->textColor = UIColor::colorWithRed(128 / 255.0, 128 / 255.0, 128 / 255.0, 1);
        // Tags count from 1: the label showing items[0] gets tag 1. After ten labels currentIndex
        // is 10, the index of the next unused text.
        label->tag = ++currentIndex;
        getStartViewTranslation(label);
        bandView->addSubview(label);
        queue.push_back(label);
        label->setHidden(true);
    }
}

// Skips the view itself by pointer, because a label being placed again is already among the band's
// subviews.
bool BulletHellView::checkIntersectionWithView(const Ref<UIView>& view, const std::vector<Ref<UIView>>& views) {
    for (const auto& other : views)
        if (other != view && CGRectIntersectsRect(view->frame(), other->frame())) return true;
    return false;
}

// Draws a position and font until the label overlaps no other in the band. The font is drawn anew
// each time because it changes the fitted size, so sizeToFit has to come before the overlap test.
void BulletHellView::place(const Ref<UILabel>& label, uint32_t spread) {
    for (int draw = 0; draw < kMostDraws; ++draw) {
        // A spread of 200 gives x from -100 down to -299.
        CGFloat x = -100.0 - static_cast<CGFloat>(rnd() % spread);
        // The lower limit of 1 keeps the modulo from dividing by zero when the band has no height.
        CGFloat y = static_cast<CGFloat>(rnd() % static_cast<uint32_t>(std::max<int32_t>(bandHeight, 1)));
        label->setFrame(CGRect{x, y, 100, 100});
        label->setFont(randomFont());
        label->sizeToFit();
        if (!checkIntersectionWithView(label, bandView->subviews())) break;
    }
    // Gives 0.2 to 1.0 in steps of 0.1; a draw of 9 would make 1.1 and is capped.
    label->setAlpha(std::min(1.0, (rnd() % 10) / 10.0 + 0.2));
}

void BulletHellView::getStartViewTranslation(const Ref<UILabel>& label) { place(label, 200); }
void BulletHellView::getViewTranslation(const Ref<UILabel>& label) { place(label, 160); }

void BulletHellView::startAnimate() {
    // Once finish is set, a call changes nothing, so an alpha of 0 left by stopAnimate stays.
    if (finish) return;
    setAlpha(1);
    if (!timer) {
        // The view owns the timer, so a strong capture here would keep both alive in a cycle.
        Weak<BulletHellView> weak = self<BulletHellView>();
        timer = NSTimer::scheduledTimerWithTimeInterval(kTick, true, [weak](const Ref<NSTimer>&) {
            if (auto me = weak.lock()) me->makeSnow();
        });
    }
    firstWave = true;
    Weak<BulletHellView> weak = self<BulletHellView>();
    performSelector("showIcon", kLogoDelay, [weak] {
        if (auto me = weak.lock()) me->showIcon();
    });
}

// Flights under way are not cancelled here; their completions still refill the queue for a later
// startAnimate.
void BulletHellView::stopAnimate() {
    setAlpha(0);
    if (timer) timer->invalidate();
    timer = nullptr;
}

void BulletHellView::makeSnow() {
    // The flag is read and cleared once per tick, so the whole first wave uses the wider spread
    // and later waves the narrower one.
    bool first = firstWave;
    firstWave = false;
    for (size_t n = 0; n < kLaunchesPerTick && !queue.empty(); ++n) {
        auto label = queue.front();
        label->setHidden(false);
        if (first) getStartViewTranslation(label);
        else getViewTranslation(label);
        queue.erase(queue.begin());
        snowFall(label);
    }
}

void BulletHellView::snowFall(const Ref<UILabel>& label) {
    static constexpr UIViewAnimationOptions kCurves[] = {UIViewAnimationOptionCurveEaseInOut, UIViewAnimationOptionCurveEaseIn,
                                                         UIViewAnimationOptionCurveEaseOut};
    double duration = 3 + (rnd() % 20) / 10;  // whole seconds: 3 or 4
    UIViewAnimationOptions curve = kCurves[rnd() % 3];
    long tag = label->tag;
    // The x is the label's left edge, so it ends wholly past the right side: 480 for a width of
    // 320.
    CGFloat targetX = frame().size.width + 160;
    Weak<BulletHellView> weak = self<BulletHellView>();
    UIView::animateWithDuration(
        duration, 0, curve,
        [label, targetX] {
            CGRect f = label->frame();
            f.origin.x = targetX;
            label->setFrame(f);
        },
        [weak, tag](bool) {
            if (auto me = weak.lock()) me->flightEnded(tag);
        });
}

void BulletHellView::flightEnded(long tag) {
    if (items.empty()) return;
    // Wraps to the first text after the last: with 12 texts, index 12 becomes 0.
    if (currentIndex >= static_cast<int32_t>(items.size())) currentIndex = 0;
    for (const auto& view : bandView->subviews()) {
        auto label = std::dynamic_pointer_cast<UILabel>(view);
        if (!label || label->tag != tag) continue;
        // The text is set before placing, since the fitted size used in the overlap test depends
        // on it.
        label->setText(items[static_cast<size_t>(currentIndex)]);
        label->tag = currentIndex + 1;
        ++currentIndex;
        getViewTranslation(label);
        queue.push_back(label);
        label->setHidden(true);
        return;
    }
}

void BulletHellView::showIcon() {
    if (logoView) return;
    CGFloat w = frame().size.width;
    logoView = make<UIImageView>(CGRect{w / 2 - 64, geometry().logoY, 128, 170});
    logoView->setImage(UIImage::imageNamed("logo.png"));
    logoView->setTransform(CGAffineTransformMakeScale(0, 0));
    addSubview(logoView);
    Weak<BulletHellView> weak = self<BulletHellView>();
    UIView::animateWithDuration(
        0.6,
        [weak] {
            if (auto me = weak.lock()) me->logoView->setTransform(CGAffineTransformMakeScale(1, 1));
        },
        [weak](bool) {
            auto me = weak.lock();
            if (!me || me->startBtn) return;
            CGFloat width = me->frame().size.width, height = me->frame().size.height;
            // Starts just below the view and rises 104 points: at height 568 it goes from 568 to
            // 464, leaving 60 points under the 44-point button.
            me->startBtn = make<UIButton>(CGRect{45, height, width - 90, 44});
            auto image = UIImage::imageNamed("btn_orange_normal.png");
            // The 7-point caps keep the image's edges unstretched across the wide button.
            if (image) image = image->resizableImageWithCapInsets(UIEdgeInsetsMake(7, 7, 7, 7));
            me->startBtn->setBackgroundImage(image, UIControlStateNormal);
            me->startBtn->setTitle("快来约课吧", UIControlStateNormal);
            me->startBtn->addTarget(me, &BulletHellView::startTapped, UIControlEventTouchUpInside);
            me->addSubview(me->startBtn);
            UIView::animateWithDuration(0.4, [weak, height] {
                if (auto m = weak.lock()) {
                    CGRect f = m->startBtn->frame();
                    f.origin.y = height - 104;
                    m->startBtn->setFrame(f);
                }
            });
        });
}

void BulletHellView::startTapped() {
    // Both ways of setting the action write this one slot, so the last one set wins; with none set
    // a tap does nothing.
    if (startAction_) startAction_();
}
