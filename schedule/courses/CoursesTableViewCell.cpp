/*
 * Shows one course in a reusable table cell. Setting the data fills the labels, avatar and
 * progress bar and rebuilds the action buttons, then asks for a layout pass, which places
 * everything from the cell's current size. Buttons are found again by consecutive tags, so the
 * code that creates them and the code that looks them up must agree on the numbering. A tap waits
 * briefly before it goes to the delegate together with the button's own model.
 */
#include "schedule/courses/CoursesTableViewCell.h"

#include <cmath>
#include <cstdlib>

#include "app/Base/NSString+utils.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace UIColor_VXCommon;

namespace {
constexpr CGFloat kCourseButtonWidth = 64, kCourseButtonHeight = 26, kCourseButtonGap = 10;
// Tag of the first button; the others count up from it without gaps.
constexpr long kCourseButtonTag = 10;
}  // namespace

// Text that is missing or does not parse counts as 0. "3" of "12" gives 0.25; 0 of 0 is NaN and
// gives 0; 5 of 0 is infinite and is clamped to 1. The NaN test has to come before the clamp,
// which would let NaN through.
double CoursesTableViewCell::progressOf(const StudentCourseModel& c) {
    const double total = c.lesson_total ? std::strtod(c.lesson_total->c_str(), nullptr) : 0;
    const double learned = c.lesson_learned ? std::strtod(c.lesson_learned->c_str(), nullptr) : 0;
    const double q = static_cast<double>(static_cast<float>(learned) / static_cast<float>(total));
    if (std::isnan(q)) return 0;
    return std::clamp(q, 0.0, 1.0);
}

void CoursesTableViewCell::setUpView() {
    contentView()->setBackgroundColor(UIColor::clearColor());
    innerContentView = make<UIView>();
    innerContentView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(innerContentView);
    avatar = make<AsynImageView>(CGRectMake(15, 15, 45, 45));
    // Half of the 45-point side, which makes the avatar a circle.
    avatar->layer()->cornerRadius = 22.5;
    avatar->setClipsToBounds(true);
    avatar->setBackgroundColor(vx_grey_100());
    avatar->userInteractionEnabled = false;
    innerContentView->addSubview(avatar);
    tagLabel = make<UILabel>();
    tagLabel->setFont(UIFont::systemFontOfSize(10));
    tagLabel->textColor = vx_blue();
    tagLabel->textAlignment = NSTextAlignmentCenter;
    tagLabel->setBackgroundColor(UIColor::clearColor());
    innerContentView->addSubview(tagLabel);
    nameLabel = make<UILabel>();
    nameLabel->setFont(UIFont::systemFontOfSize(14));
    nameLabel->textColor = vx_grey_600();
    innerContentView->addSubview(nameLabel);
    courseProgressView = make<CustomProgressView>();
    courseProgressView->setTrackTintColor(vx_grey_100());
    courseProgressView->setProgressTintColor(vx_blue_200());
    courseProgressView->setProgress(0);
    innerContentView->addSubview(courseProgressView);
    tipsLabel = make<UILabel>();
    tipsLabel->setFont(UIFont::systemFontOfSize(12));
    tipsLabel->textColor = vx_grey_400();
    innerContentView->addSubview(tipsLabel);
    buttonsView = make<UIView>();
    innerContentView->addSubview(buttonsView);
}

// The card is inset 5 points at top and bottom, so neighbouring rows show a 10-point gap and a
// 124-point row holds a card 114 high. The text column starts at 15 + 45 + 25 = 85.
void CoursesTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGSize s = contentView()->bounds().size;
    innerContentView->setFrame(CGRectMake(0, 5, s.width, s.height - 10));
    const CGFloat w = s.width, h = s.height - 10;
    const CGFloat tagX = CGRectGetMaxX(avatar->frame()) + 25;
    const CGFloat tagWidth = tagLabel->text().empty() ? 0 : tagLabel->sizeThatFits({w, 15}).width;
    tagLabel->setFrame(CGRectMake(tagX, 15, tagWidth, 15));
    nameLabel->setFrame(CGRectMake(tagX, 38, w - tagX - 15, 14));
    courseProgressView->setFrame(CGRectMake(tagX, 62, w - tagX - 101, 2));
    // Must come after the card's frame is set, whose bounds it reads, and before the hint line,
    // which needs the left edge of buttonsView.
    layoutsActionView();
    const CGFloat buttonsX = buttonsView->frame().origin.x;
    // The hint ends 15 points before the buttons but is never narrower than half the screen less
    // 30. At 375 points wide, two buttons start at 222, giving 192; three start at 148, so the
    // minimum of 157.5 applies.
    tipsLabel->setFrame(CGRectMake(15, CGRectGetMaxY(avatar->frame()) + 22,
                                   std::max(buttonsX - 15 - 15, UIScreen::mainScreen()->bounds().size.width / 2 - 30), 12));
    (void)h;
}

void CoursesTableViewCell::setHighlighted(bool highlighted, bool animated) {
    BaseTableViewCell::setHighlighted(highlighted, animated);
    innerContentView->setBackgroundColor(highlighted ? vx_grey_200() : UIColor::whiteColor());
}

// Null is ignored and the cell keeps its former course. loadViewData relies on data_ being set, so
// it is stored first.
void CoursesTableViewCell::setData(const Ref<StudentCourseModel>& data) {
    if (!data) return;
    data_ = data;
    loadViewData();
}

// Cells are reused, so each optional part also has a branch for its absence; without it the former
// course's tag and frame would stay visible.
void CoursesTableViewCell::loadViewData() {
    const auto& c = *data_;
    if (c.teacher_avatar) {
        // Pixels rather than points: a screen scale of 3 gives 180 for both width and height in
        // the image address.
        const int side = static_cast<int>(60 * UIScreen::mainScreen()->scale());
        const std::string url =
            *c.teacher_avatar + "@0e_" + std::to_string(side) + "w_" + std::to_string(side) + "h_1c_0i_1o_90Q_1x.png";
        avatar->setImageWithURL(NSURL::URLWithString(url));
    } else {
        avatar->setImageWithURL(nullptr);
    }
    if (c.tag && !c.tag->empty()) {
        // The trailing spaces belong to the text that layoutSubviews measures for the width of the
        // frame.
        tagLabel->setText(*c.tag + "    ");
        tagLabel->layer()->borderWidth = 0.6;
        tagLabel->layer()->borderColor = vx_blue();
        tagLabel->layer()->cornerRadius = 2;
        tagLabel->setClipsToBounds(true);
    } else {
        tagLabel->setText(std::string());
        tagLabel->layer()->borderWidth = 0;
    }
    nameLabel->setText(c.course_name.value_or(""));
    courseProgressView->setProgress(progressOf(c));
    const std::string tips = c.tips.value_or("");
    // HTML hints get their grey from a style rule placed in front; plain ones use the label's
    // textColor.
    if (NSString_utils::containsHTMLTag(tips)) UILabel_utils::setHtml(tipsLabel, "<style>*{color: #9d9e9e}</style>" + tips);
    else tipsLabel->setText(NSString_utils::stringByStrippingHTML(tips));
    loadButtons(c.buttons);
    setNeedsLayout();
}

// Buttons are made anew for each course rather than restyled, since a look is not undone by the
// next one. An empty list gives one button of type 99, which is only a caption and takes no taps.
void CoursesTableViewCell::loadButtons(const std::vector<Ref<ButtonModel>>& models) {
    // Iterates over a copy, because removing a view changes the subview list.
    for (auto v : std::vector<Ref<UIView>>(buttonsView->subviews())) v->removeFromSuperview();
    std::vector<Ref<ButtonModel>> shown = models;
    if (shown.empty()) shown.push_back(make<ButtonModel>(99, std::string("查看详情"), std::nullopt));
    auto me = self<CoursesTableViewCell>();
    for (size_t i = 0; i < shown.size(); ++i) {
        auto b = CoursesButton::buttonWithData(shown[i]);
        b->tag = kCourseButtonTag + static_cast<long>(i);
        b->addTarget(me, &CoursesTableViewCell::coursesBtnAction, UIControlEventTouchUpInside);
        buttonsView->addSubview(b);
    }
    layoutsActionView();
}

// Looks up tags from 10 upwards and stops at the first one missing, so the result is in the order
// of the models and a gap would hide the buttons after it.
std::vector<Ref<CoursesButton>> CoursesTableViewCell::buttons() const {
    std::vector<Ref<CoursesButton>> out;
    for (long tag = kCourseButtonTag;; ++tag) {
        Ref<CoursesButton> found;
        for (auto& v : buttonsView->subviews())
            if (v->tag == tag) found = std::dynamic_pointer_cast<CoursesButton>(v);
        if (!found) break;
        out.push_back(found);
    }
    return out;
}

void CoursesTableViewCell::layoutsActionView() {
    auto all = buttons();
    // Counting at least one button keeps the width at 64 for an empty row instead of -10. Two
    // buttons need 2 × 64 + 10 = 138, three need 212.
    const CGFloat n = static_cast<CGFloat>(std::max<size_t>(all.size(), 1));
    const CGFloat width = n * kCourseButtonWidth + (n - 1) * kCourseButtonGap;
    const CGSize s = innerContentView->bounds().size;
    // The container grows to the left from its right edge.
    buttonsView->setFrame(CGRectMake(s.width - 15 - width, s.height - 15 - kCourseButtonHeight, width, kCourseButtonHeight));
    for (size_t i = 0; i < all.size(); ++i)
        all[i]->setFrame(CGRectMake((kCourseButtonWidth + kCourseButtonGap) * static_cast<CGFloat>(i), 0, kCourseButtonWidth,
                                    kCourseButtonHeight));
}

// Each tap raises the button's count and remembers it. With taps at 0 and 0.1 s, the first block
// finds 2 instead of its 1 and does nothing; the second reports at 0.3 s.
void CoursesTableViewCell::coursesBtnAction(const Ref<CoursesButton>& sender) {
    // A newer tap on the same button replaces the pending report.
    const long token = ++pendingReport_[sender.get()];
    Weak<CoursesTableViewCell> weak = self<CoursesTableViewCell>();
    Weak<CoursesButton> button = sender;
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC / 5), dispatch_get_main_queue(), [weak, button, token] {
        auto me = weak.lock();
        auto b = button.lock();
        // If the cell took another course meanwhile, its old buttons were removed; once released,
        // they report nothing, so a late tap is not matched with the new course.
        if (!me || !b || me->pendingReport_[b.get()] != token) return;
        if (auto d = me->delegate.lock()) d->coursesTableViewCell_actionWithdata(me, b->data);
    });
}
