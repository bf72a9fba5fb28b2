/*
 * Runs the picker as two animated steps in one view: three identity circles that open into
 * sub-identity bubbles, then a ring of subject bubbles. creatMainButtons makes the circles hidden
 * and startAnimation spreads them; from there mainButtonTapped, subButtonTapped and subjectTapped
 * carry the user forward, and animationSubBtnDismiss leads back to fresh circles. The answers
 * gather in sendDict, which handOver passes to the delegate. setDataDict has to be called before a
 * sub-identity is tapped, or there are no subjects to show. Views are told apart by tag, so the
 * tag ranges must not overlap.
 */
#include "app/Prefer/customizationView.h"

#include <cmath>
#include <iterator>

#include "network/core/NetTool.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/drawing/CGContext.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

namespace {

// The label is both the bubble's title and the key of its subjects in dataDict, so labels must be
// unique across the identities. serverKey is used just by setDataDict to find the list in the
// incoming data.
struct SubIdentity {
    const char* label;
    const char* serverKey;
};

// Bubble tags count up from firstBubbleTag: 13 to 15, 16 to 17 and 18 to 20 in the table below. An
// added sub-identity needs the later groups renumbered, kLastBubbleTag checked, and another pair
// of points in groupShow. The colour is a function, so it is made on use and not during static
// initialisation.
struct Identity {
    const char* label;
    Ref<UIColor> (*colour)();
    std::vector<SubIdentity> subs;
    long firstBubbleTag;
};

// Student, office worker, parent; a group's bubbles share their circle's colour.
const Identity kIdentities[] = {
    {"学生", vx_blue, {{"初中生", "junior"}, {"高中生", "senior"}, {"大学生", "college"}}, 13},
    {"上班族", vx_green, {{"男", "male"}, {"女", "female"}}, 16},
    {"家长", vx_orange, {{"学前", "preschool"}, {"小学", "primary_school"}, {"中学", "junior_school"}}, 18},
};
// Each identity's drawing on its circle, in the same order.
const char* const kIdentityIcons[] = {"ic_student_n", "ic_worker_n", "ic_parents_n"};

// A circle is made at kCircleStart and grows to kCircle in runIntro; kCircleGap runs from centre
// to centre, leaving 20 between full-grown circles.
constexpr CGFloat kCircleStart = 40, kCircle = 80, kCircleGap = 100, kBubble = 70;
constexpr CGFloat kDimmed = 0.4;

// A filled circle: a square view of the colour rendered and clipped to its inscribed ellipse.
Ref<UIImage> circleImage(const Ref<UIColor>& colour) {
    const CGRect square{0, 0, 100, 100};
    auto swatch = make<UIView>(square);
    swatch->setBackgroundColor(colour);
    auto flat = UIImage_utils::imageWithView(swatch);
    // Not opaque, so the corners outside the ellipse stay clear; a scale of 0 takes the screen's
    // own. The clip has to be in place before the draw, and the context is closed once the image
    // is taken.
    UIGraphicsBeginImageContextWithOptions(square.size, false, 0);
    auto c = UIGraphicsGetCurrentContext();
    CGContextAddEllipseInRect(c, square);
    CGContextClip(c);
    UIGraphicsDrawImage(flat, square);
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}

CGPoint moved(CGPoint p, CGFloat dx, CGFloat dy) { return {p.x + dx, p.y + dy}; }

// Where a group's bubbles start and end when it shows, and how the other two circles make way,
// from the three circles' centres at that moment.
struct GroupShow {
    // One point for each sub-identity of the group, in the table's order; showGroup indexes both
    // lists by bubble.
    std::vector<CGPoint> from, to;
    std::array<CGPoint, 3> circleShift{};  // by circle; the group's own stays
};

// The offsets assume the circles rest in the intro row. On a regular screen 320 wide the centres
// are 60, 160 and 260 at y = 284. Group 0 then starts its bubbles at (105, 184), (185, 184) and
// (260, 184) and ends them at (115, 222), (180, 269) and (250, 222), while the other circles drop
// to (150, 354) and (240, 334). Group 1 opens below its circle and moves nothing else.
GroupShow groupShow(size_t group, CGPoint s, CGPoint w, CGPoint p) {
    switch (group) {
        case 0:
            return {{moved(s, 45, -100), moved(s, 125, -100), moved(s, 200, -100)},
                    {moved(s, 55, -62), {w.x + 20, s.y - 15}, {p.x - 10, s.y - 62}},
                    {CGPoint{0, 0}, CGPoint{-10, 70}, CGPoint{-20, 50}}};
        case 1: return {{moved(w, -50, 100), moved(w, 50, 100)}, {moved(w, -50, 70), moved(w, 50, 70)}, {}};
        default:
            return {{moved(p, -185, -90), moved(p, -100, -90), moved(p, -15, -90)},
                    {moved(s, 45, -70), moved(w, 0, -15), moved(p, -45, -70)},
                    {CGPoint{25, 50}, CGPoint{15, 70}, CGPoint{0, 0}}};
    }
}

// Past three characters a subject's name breaks after the second.
std::string subjectTitle(const std::string& name) {
    if (NSString_length(name) <= 3) return name;
    return NSString_substringToIndex(name, 2) + "\n" + NSString_substringFromIndex(name, 2);
}

std::string titleOf(const Ref<UIButton>& b) { return b->titleForState(UIControlStateNormal).value_or(""); }

}  // namespace

CustomizationMetrics CustomizationMetrics::current() {
    auto screen = UIScreen::mainScreen();
    return forClass(screenClassOf(screen->bounds().size, screen->scale()));
}

customizationView::customizationView(CGRect frame) : UIView(frame) {}

void customizationView::didInit() {
    UIView::didInit();
    // creatMainButtons reads rowTop from the metrics, so they have to be set first.
    metrics_ = CustomizationMetrics::current();
    creatMainButtons();
}

// --- identity step

void customizationView::creatMainButtons() {
    const CGFloat w = bounds().size.width;
    auto me = self<customizationView>();
    for (size_t i = 0; i < std::size(kIdentities); ++i) {
        const auto& identity = kIdentities[i];
        // The circles start stacked in the middle, unseen. Their centre is rowTop + 20 + 20, the
        // same height as the row in runIntro, so they spread sideways without shifting up or down.
        auto circle = make<UIButton>(CGRect{(w - kCircleStart) / 2, metrics_.rowTop + 20, kCircleStart, kCircleStart});
        auto fill = circleImage(identity.colour());
        circle->setBackgroundImage(fill, UIControlStateNormal);
        circle->setBackgroundImage(fill, UIControlStateHighlighted);
        circle->tag = kFirstCircleTag + static_cast<long>(i);
        circle->setAlpha(0);
        circle->addTarget(me, &customizationView::mainButtonTapped, UIControlEventTouchUpInside);

        auto icon = make<UIImageView>(CGRect{10, 5, 20, 20});
        icon->setImage(UIImage::imageNamed(kIdentityIcons[i]));
        icon->tag = kFirstIconTag + static_cast<long>(i);
        icon->setAlpha(0);
        circle->addSubview(icon);

        auto label = make<UILabel>(CGRect{0, 25, 40, 20});
        label->setFont(UIFont::systemFontOfSize(14));
        label->textColor = UIColor::whiteColor();
        label->setBackgroundColor(UIColor::clearColor());
        label->textAlignment = NSTextAlignmentCenter;
        label->setText(identity.label);
        label->tag = kFirstLabelTag + static_cast<long>(i);
        label->setAlpha(0);
        circle->addSubview(label);

        addSubview(circle);
        circles_[i] = circle;
        // This also runs when the user comes back from the subjects, so bubbles of an earlier
        // round are forgotten here.
        groupBubbles_[i].clear();
    }
}

void customizationView::startAnimation() {
    Weak<customizationView> weak = self<customizationView>();
    // The delayed call holds the view weakly; if the view goes away before kIntroDelay is over,
    // nothing runs.
    performSelector("startAnimation", kIntroDelay, [weak] {
        if (auto me = weak.lock()) me->runIntro();
    });
}

void customizationView::runIntro() {
    const CGFloat w = bounds().size.width, y = metrics_.rowTop + kCircle / 2;
    auto circles = circles_;
    UIView::animateWithDuration(kIntroDuration, [circles, w, y] {
        for (size_t i = 0; i < circles.size(); ++i) {
            const auto& circle = circles[i];
            circle->setFrame({0, 0, kCircle, kCircle});
            // The centres are w / 2 - 100, w / 2 and w / 2 + 100, so 60, 160 and 260 on a view 320
            // wide. dismissGroup sends circles back to these same places, so the two must change
            // together.
            circle->setCenter({w / 2 + (static_cast<CGFloat>(i) - 1) * kCircleGap, y});
            circle->setAlpha(1);
            for (auto& sub : circle->subviews()) {
                // Tags from kFirstIconTag up get the icon's frame and lower ones the label's, so
                // the label tags have to stay below the icon tags.
                if (sub->tag >= kFirstIconTag) sub->setFrame({20, 10, 40, 40});
                else sub->setFrame({15, 50, 50, 20});
                sub->setAlpha(1);
            }
        }
    });
}

void customizationView::mainButtonTapped(const Ref<UIButton>& tapped) {
    tell(1);
    size_t group = 0;
    while (group < circles_.size() && circles_[group] != tapped) ++group;
    if (group == circles_.size()) return;
    // A tap on the open circle closes it; a tap on another one moves the selection, leaving at
    // most one circle selected.
    if (tapped->isSelected()) {
        tapped->setSelected(false);
    } else {
        for (auto& c : circles_) c->setSelected(false);
        tapped->setSelected(true);
    }
    // Closing comes before showing. dismissGroup puts shifted circles back and undoes their
    // dimming, while showGroup reads the centres and dims afresh; the other way round, the new
    // group would be laid out from shifted circles.
    for (size_t other = 0; other < circles_.size(); ++other)
        if (other != group) dismissGroup(other);
    if (tapped->isSelected()) showGroup(group);
    else dismissGroup(group);
    // The name is just stored here; the record goes out later, from subButtonTapped or
    // subjectTapped.
    sendDict["mainName"] = kIdentities[group].label;
}

void customizationView::showGroup(size_t group) {
    const auto& identity = kIdentities[group];
    auto shape = groupShow(group, circles_[0]->center(), circles_[1]->center(), circles_[2]->center());
    for (size_t i = 0; i < circles_.size(); ++i)
        if (i != group) circles_[i]->setAlpha(kDimmed);

    auto me = self<customizationView>();
    auto fill = circleImage(identity.colour());
    std::vector<Ref<UIButton>> bubbles;
    for (size_t i = 0; i < identity.subs.size(); ++i) {
        auto bubble = make<UIButton>(CGRect{0, 0, kBubble, kBubble});
        // Bubbles begin clear at their starting points and glide to their final ones while fading
        // in.
        bubble->setCenter(shape.from[i]);
        bubble->setBackgroundImage(fill, UIControlStateNormal);
        bubble->setBackgroundImage(fill, UIControlStateHighlighted);
        bubble->setTitle(std::string(identity.subs[i].label), UIControlStateNormal);
        bubble->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        bubble->titleLabel()->setFont(UIFont::systemFontOfSize(15));
        bubble->titleLabel()->setNumberOfLines(0);
        bubble->tag = identity.firstBubbleTag + static_cast<long>(i);
        bubble->setAlpha(0);
        bubble->addTarget(me, &customizationView::subButtonTapped, UIControlEventTouchUpInside);
        addSubview(bubble);
        bubbles.push_back(bubble);
    }
    // Kept so that dismissGroup can find the bubbles. The animation holds its own copies and
    // doesn't need the view.
    groupBubbles_[group] = bubbles;
    auto circles = circles_;
    UIView::animateWithDuration(kStepDuration, [bubbles, shape, circles] {
        for (size_t i = 0; i < bubbles.size(); ++i) {
            bubbles[i]->setCenter(shape.to[i]);
            bubbles[i]->setAlpha(1);
        }
        for (size_t i = 0; i < circles.size(); ++i) {
            CGPoint d = shape.circleShift[i];
            // The shift adds to the circle's present centre, so showing a group twice without
            // dismissGroup between would push the circles further each time.
            if (d.x != 0 || d.y != 0) circles[i]->setCenter(moved(circles[i]->center(), d.x, d.y));
        }
    });
}

// Works on a group that isn't open too: its bubble list is empty, but the circles still return to
// the row. mainButtonTapped relies on this when it closes the other two groups.
void customizationView::dismissGroup(size_t group) {
    for (size_t i = 0; i < circles_.size(); ++i)
        if (i != group) circles_[i]->setAlpha(1);
    const CGFloat w = bounds().size.width;
    const CGRect middle{(w - kCircle) / 2, metrics_.rowTop, kCircle, kCircle};
    // The list leaves the member at once, so a second dismissal finds nothing to animate. The
    // clear is needed because a moved-from vector has no promised content.
    auto bubbles = std::move(groupBubbles_[group]);
    groupBubbles_[group].clear();
    auto circles = circles_;
    UIView::animateWithDuration(
        kStepDuration,
        [group, bubbles, circles, middle] {
            // The circles that made way go back to their places of the intro row.
            if (group == 0 || group == 2) {
                circles[1]->setFrame(middle);
                circles[group == 0 ? 2 : 0]->setFrame(CGRectOffset(middle, group == 0 ? kCircleGap : -kCircleGap, 0));
            }
            // Read after the frames above are restored, so the bubbles leave towards points
            // measured from the resting row. Group 0 rises and fans out by 10, group 1 sinks by 50
            // and group 2 gathers above the circles.
            const CGPoint s = circles[0]->center(), wc = circles[1]->center(), p = circles[2]->center();
            for (size_t i = 0; i < bubbles.size(); ++i) {
                const auto& b = bubbles[i];
                CGPoint c = b->center();
                if (group == 0) b->setCenter({c.x + (static_cast<CGFloat>(i) - 1) * 10, s.y - 100});
                else if (group == 1) b->setCenter({c.x, c.y + 50});
                else b->setCenter(std::array<CGPoint, 3>{moved(s, 15, -90), moved(wc, 0, -90), moved(p, -15, -90)}[i]);
                b->setAlpha(0);
            }
        },
        [bubbles](bool) {
            // The views stay until the fade has finished; taking them out earlier would cut it
            // short.
            for (auto& b : bubbles) b->removeFromSuperview();
        });
}

// --- sub-identity and subject steps

void customizationView::subButtonTapped(const Ref<UIButton>& bubble) {
    // A second tap during the animation would run this step again, so the bubble stops taking
    // touches first.
    bubble->userInteractionEnabled = false;
    tell(2);
    const std::string title = titleOf(bubble);
    sendDict["subName"] = title;
    // Subjects picked under an earlier sub-identity don't belong to this one, so the choice starts
    // empty.
    setChosenSubjects(Json::array());
    // Without the subject step, the sub-identity is the whole answer: the record goes out now and
    // the identity step stays on screen.
    if (!isCanReloadSubBtn) {
        handOver();
        return;
    }

    removeIdentityStep(bubble);
    // A tag other than 0 tells animationSubBtnDismiss that a sub-identity was chosen and there may
    // be a subject step to fade out.
    buttonTag = bubble->tag;
    chosenBubble_ = bubble;

    const bool reachable = NetTool::netWorkIsUseful();
    // With data and a network, the chosen bubble moves to the middle of the coming ring; otherwise
    // it goes, making room for the failure line.
    if (!dataDict.empty() && reachable) {
        const CGPoint c = subjectCentre();
        UIView::animateWithDuration(kStepDuration, [bubble, c] { bubble->setCenter(c); });
    } else {
        bubble->removeFromSuperview();
    }
    const Json* list = dataDict.contains(title) ? &dataDict[title] : nullptr;
    // A missing entry or one that isn't an array becomes an empty list, which leads to the failure
    // line below.
    dataArray = list && list->is_array() ? *list : Json::array();
    if (reachable && !dataArray.empty()) {
        creatSubjectButtons();
        sendDict["isGetPrefer"] = "1";
        handOver();
        return;
    }
    // This path sends no record; the delegate has had just the type 2 call. The tag lets
    // animationSubBtnDismiss find the line and take it away.
    const CGFloat w = bounds().size.width, h = bounds().size.height;
    auto line = make<UILabel>(CGRect{0, h / 2 - 10, w, 20});
    line->setFont(UIFont::systemFontOfSize(15));
    line->textColor = vx_grey_400();
    line->textAlignment = NSTextAlignmentCenter;
    line->setText("网络连接失败，建议直接进入Quorvel");
    line->tag = kFailureLineTag;
    addSubview(line);
}

// Circles and sub-identity bubbles (tags 10-20), all but `kept`.
void customizationView::removeIdentityStep(const Ref<UIView>& kept) {
    // Works on a copy, as removing views changes the list being walked. Icons and labels are
    // children of their circles and go with them.
    const auto shown = subviews();
    for (const auto& sub : shown)
        if (sub != kept && sub->tag >= kFirstCircleTag && sub->tag <= kLastBubbleTag) sub->removeFromSuperview();
    for (auto& g : groupBubbles_) g.clear();
}

CGPoint customizationView::subjectCentre() const {
    return {bounds().size.width / 2, bounds().size.height / 2 + metrics_.centreDrop};
}

CGPoint customizationView::subjectSlot(size_t n) const {
    // From the left on through the bottom, the right and the top (y grows downwards).
    static constexpr CGFloat kRing[8][2] = {{-1, 0}, {-M_SQRT1_2, M_SQRT1_2}, {0, 1},  {M_SQRT1_2, M_SQRT1_2},
                                            {1, 0},  {M_SQRT1_2, -M_SQRT1_2}, {0, -1}, {-M_SQRT1_2, -M_SQRT1_2}};
    const CGPoint c = subjectCentre();
    const CGFloat r = metrics_.ringRadius;
    // Slots lie 45 degrees apart. At radius 100 neighbouring centres are about 76.5 apart, leaving
    // some 21 between bubbles 55 wide. A ninth bubble would wrap round and cover the first.
    return {c.x + kRing[n % 8][0] * r, c.y + kRing[n % 8][1] * r};
}

void customizationView::creatSubjectButtons() {
    auto me = self<customizationView>();
    const CGFloat side = metrics_.subjectSide;
    const CGPoint c = subjectCentre();
    subjectButtons_.clear();
    // The tag carries the index into dataArray, which subjectTapped reads back, so the array must
    // stay unchanged while the bubbles show. A subject without a text name gets a blank bubble but
    // keeps its place.
    for (size_t n = 0; n < dataArray.size() && n < kMaxSubjects; ++n) {
        const Json& subject = dataArray[n];
        std::string name = subject.is_object() && subject.contains("name") && subject["name"].is_string()
                               ? subject["name"].get<std::string>()
                               : std::string();
        auto bubble = make<UIButton>(CGRect{0, 0, side, side});
        bubble->setCenter(c);
        bubble->layer()->cornerRadius = side / 2;
        bubble->layer()->borderWidth = 1;
        bubble->layer()->borderColor = vx_grey_300();
        bubble->setTitle(subjectTitle(name), UIControlStateNormal);
        bubble->setTitleColor(vx_grey_500(), UIControlStateNormal);
        bubble->setTitleColor(vx_blue(), UIControlStateSelected);
        bubble->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        bubble->titleLabel()->setNumberOfLines(0);
        bubble->tag = kFirstSubjectTag + static_cast<long>(n);
        bubble->setAlpha(0);
        bubble->addTarget(me, &customizationView::subjectTapped, UIControlEventTouchUpInside);
        addSubview(bubble);
        subjectButtons_.push_back(bubble);
    }
    auto bubbles = subjectButtons_;
    std::vector<CGPoint> slots;
    for (size_t n = 0; n < bubbles.size(); ++n) slots.push_back(subjectSlot(n));
    // The delay equals the time the chosen bubble needs to reach the centre, so the ring opens
    // once it has arrived.
    UIView::animateWithDuration(
        kStepDuration, kStepDuration, UIViewAnimationOptionCurveEaseInOut,
        [bubbles, slots] {
            for (size_t n = 0; n < bubbles.size(); ++n) {
                bubbles[n]->setCenter(slots[n]);
                bubbles[n]->setAlpha(1);
            }
        },
        nullptr);
}

void customizationView::subjectTapped(const Ref<UIButton>& bubble) {
    bubble->setSelected(!bubble->isSelected());
    bubble->layer()->borderColor = bubble->isSelected() ? vx_blue() : vx_grey_300();
    const size_t n = static_cast<size_t>(bubble->tag - kFirstSubjectTag);
    if (n >= dataArray.size()) return;
    const Json& subject = dataArray[n];
    // Edits a copy and stores it through setChosenSubjects. Whole records are compared, and a new
    // one goes to the end: tapping A, B and A again leaves just B.
    Json chosen = sendArray;
    bool removed = false;
    for (auto it = chosen.begin(); it != chosen.end(); ++it)
        if (*it == subject) {
            chosen.erase(it);
            removed = true;
            // The erase invalidates the iterator, so the loop has to stop here.
            break;
        }
    if (!removed) chosen.push_back(subject);
    setChosenSubjects(std::move(chosen));
    // setChosenSubjects updates this key only if it exists, so the first tap has to create it. The
    // full record goes out after each change, and the delegate needs no memory of earlier ones.
    sendDict["subBtnArray"] = sendArray;
    handOver();
}

// The record's list is the chosen list itself: emptying one empties the other.
void customizationView::setChosenSubjects(Json chosen) {
    sendArray = std::move(chosen);
    if (sendDict.contains("subBtnArray")) sendDict["subBtnArray"] = sendArray;
}

// Goes back to the identity step. Old bubbles fade on their own, held by their animations, while a
// new set of circles is made and brought in at once. sendDict is left as it is; the next
// subButtonTapped replaces the sub-identity and empties the subjects.
void customizationView::animationSubBtnDismiss() {
    tell(1);
    if (buttonTag != 0) {
        const CGPoint c = subjectCentre();
        for (auto& bubble : subjectButtons_) {
            UIView::animateWithDuration(
                kStepDuration,
                [bubble, c] {
                    bubble->setCenter(c);
                    bubble->setAlpha(0);
                },
                [bubble](bool) { bubble->removeFromSuperview(); });
        }
        if (auto chosen = chosenBubble_.lock())
            UIView::animateWithDuration(
                kStepDuration, [chosen] { chosen->setAlpha(0); }, [chosen](bool) { chosen->removeFromSuperview(); });
    }
    // Whatever else is left of the identity step goes, so each tag names one view.
    removeIdentityStep(chosenBubble_.lock());
    // Cleared after the animations have taken their references, so the bubbles live until their
    // fades end.
    subjectButtons_.clear();
    chosenBubble_.reset();
    if (auto line = viewWithTag(kFailureLineTag)) line->removeFromSuperview();
    creatMainButtons();
    startAnimation();
}

// Turns the server's keys into bubble titles, so the list under "junior" is stored under "初中生".
// Absent keys are left out and unknown ones dropped; input that isn't an object leaves the
// dictionary empty, and subButtonTapped then shows the failure line.
void customizationView::setDataDict(const Json& userRolePrefer) {
    dataDict = Json::object();
    if (!userRolePrefer.is_object()) return;
    for (const auto& identity : kIdentities)
        for (const auto& sub : identity.subs)
            if (userRolePrefer.contains(sub.serverKey)) dataDict[sub.label] = userRolePrefer[sub.serverKey];
}

void customizationView::tell(long type) {
    // The delegate is held weakly; once it has gone, this call and handOver do nothing.
    if (auto d = delegate.lock()) d->customizationViewButtonClickType(type);
}

void customizationView::handOver() {
    if (auto d = delegate.lock()) d->customizationViewDataSend(sendDict);
}
