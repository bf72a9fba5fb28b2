/*
 * Shows a lesson on a card and turns taps into delegate calls. didInit builds the fixed views once
 * from the card's size; setData stores the lesson and loadData fills them, ending in
 * setActionStatus, which rebuilds the buttons below. What those buttons are is decided apart from
 * the views: actionArea maps the lesson's status to a layout and a list of elements, and
 * setActionStatus only places them. sysTime is read during that pass, so it has to be set before
 * setData for the cancel button to come out right.
 */
#include "schedule/cards/ScheduleContentCell.h"

#include "app/Base/NSDate+CategoryExt.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/images/UIImage.h"
#include "schedule/models/LessonStatus.h"
#include "schedule/models/ScheduleDates.h"

namespace {

using Cell = ScheduleContentCell;
using L = Cell::Layout;
using K = Cell::Kind;
using A = Cell::Action;

// The side margin of the card's texts, and the height that the stacked action layouts are measured
// against.
constexpr CGFloat kCardSide = 20, kActionBlock = 140;

// A missing value is false; the word "true" is compared separately from the numeric form.
bool truthy(const std::optional<std::string>& t) { return t && (*t == "true" || LessonStatus::integerValue(t) != 0); }
// Missing or "0": no platform guarantee, so no appeal and "确认上课".
bool ensured(const MyScheduleModel& m) { return m.use_plat_ensure && *m.use_plat_ensure != "0"; }

Cell::Element line(const char* text, const char* icon) { return {K::line, text, icon}; }
// Without the guarantee the button is still returned, only hidden, so the element count stays what
// the layout expects.
Cell::Element appealButton(const MyScheduleModel& m) { return {K::outline, "申诉", "", A::appeal, !ensured(m)}; }
Cell::Element modifyButton() { return {K::outline, "修改约课时间", "", A::modifyTime}; }
Cell::Element onlineButton() { return {K::orange, "进入在线课堂", "", A::online}; }

Ref<UIImage> stretched(const std::string& name) {
    auto image = UIImage::imageNamed(name);
    // Caps of 4 points keep the corners unstretched at whatever size the button has; a missing
    // image gives null.
    return image ? image->stretchableImageWithLeftCapWidth(4, 4) : nullptr;
}

}  // namespace

// Picks by status first, then by live_status, disabled and is_class where they matter. It touches
// no view, and a combination with nothing to show returns an empty area, which leaves the action
// view blank.
Cell::Area Cell::actionArea(const MyScheduleModel& m) {
    const long live = LessonStatus::integerValue(m.live_status);
    const bool disabled = truthy(m.disabled);
    const bool cls = m.is_class;
    switch (m.statusCode()) {
        case 10:
            // A disabled lesson loses the change-time button, so the status line stands alone.
            if (disabled) return {L::single, {line("待老师确认约课", "ic_tobeconfirmed")}};
            return {L::twoRows, {line("待老师确认约课", "ic_tobeconfirmed"), modifyButton()}};
        case 101:
            // Here disabled removes only the change-time button; the student can still confirm, in
            // the two-element layout.
            if (disabled)
                return {L::lineOverButton,
                        {line("待学生确认约课", "ic_tobeconfirmed"), {K::orange, "确认约课", "", A::confirmClass}}};
            return {L::threeRows,
                    {line("待学生确认约课", "ic_tobeconfirmed"), {K::orange, "确认约课", "", A::confirmClass}, modifyButton()}};
        case 20:
            // live_status is tested before disabled, so 1 offers the online classroom even on a
            // disabled lesson, and other nonzero values show nothing. Only at 0 do disabled and
            // course_type decide: a disabled lesson of type 5 gets the contact button, one of
            // another type just the line.
            if (live == 1) return {L::online, {line("即将上课", "ic_upclasses.png"), onlineButton()}};
            if (live != 0) return {};
            if (!disabled) return {L::twoRows, {line("老师已确认，待上课  ", "ic_pendingclass"), modifyButton()}};
            if (LessonStatus::integerValue(m.course_type) == 5)
                return {L::twoRows, {line("待上课，修改请联系老师", "ic_pendingclass"), {K::orange, "联系老师", "", A::contact}}};
            return {L::single, {line(cls ? "待上课" : "老师已确认，待上课  ", "ic_pendingclass")}};
        case 30:
            // Outside a class live_status is ignored and the appeal row is used. For a class, 2
            // opens the online layout, 0 gives the line alone, and other values show nothing.
            if (!cls) return {L::twoRows, {line("上课中", "ic_middleclass"), appealButton(m)}};
            if (live == 2) return {L::online, {line("上课中", "ic_middleclass"), onlineButton()}};
            if (live == 0) return {L::single, {line("上课中", "ic_middleclass")}};
            return {};
        case 40:
            if (live == 3) return {L::online, {line("已下课", "ic_hasclass"), onlineButton()}};
            if (live != 0) return {};
            // The guarantee changes the button's wording and whether the appeal is visible, but
            // the action is confirmDone either way. With use_plat_ensure "0" the button reads
            // "确认上课" and the third row stays blank.
            return {L::threeRows,
                    {line("已下课", "ic_hasclass"),
                     {K::orange, ensured(m) ? "确认课酬" : "确认上课", "", A::confirmDone},
                     appealButton(m)}};
        case 50:
        case 60:
            if (live == 2 || live == 3) return {L::online, {line("已完成", "ic_completed"), onlineButton()}};
            if (live != 0) return {};
            // Both statuses read as completed, but only 50 outside a class goes on to the appeal
            // row.
            if (m.statusCode() == 60 || cls) return {L::single, {line("已完成", "ic_completed")}};
            return {L::twoRows, {line("已完成", "ic_completed"), appealButton(m)}};
        case 61: return {L::singleTall, {line("申诉已处理", "ic_complaintshandling")}};
        case 62:
        case 80: return {L::single, {line("已取消", "ic_expired")}};
        case 81:
            // The flag is looked up only once button is known to be a JSON object; otherwise the
            // lesson falls through to the plain cancelled line.
            if (!cls && m.button.is_object() && LessonStatus::flag(m.button, "is_appeal"))
                return {L::twoRows, {line("已取消", "ic_expired"), appealButton(m)}};
            return {L::single, {line("已取消", "ic_expired")}};
        case 63: return {L::single, {line("约课已过期，自动取消", "ic_expired")}};
        case 90:
        case 91:
        case 92: return {L::single, {line("已申诉，处理中", "ic_claimed")}};
        default: return {};
    }
}

std::optional<bool> Cell::cancelButtonShown(const MyScheduleModel& m, double sysTime) {
    const long code = m.statusCode();
    if (code == 10 || code == 101) return true;
    if (code != 20) return std::nullopt;
    if (m.is_class) return false;
    // An unreadable start counts as 1970, which hides the button.
    const double start = ScheduleDates::parse(m.start_time).value_or(NSDate(0)).timeIntervalSince1970();
    // Both times are in seconds, and exactly 24 hours still shows the button: a start 90000
    // seconds ahead shows it, one 86399 seconds ahead hides it.
    return start - sysTime >= 86400;
}

std::string Cell::timeLine(const MyScheduleModel& m) {
    auto start = ScheduleDates::parse(m.start_time), end = ScheduleDates::parse(m.end_time);
    if (!start || !end) return "";
    const std::string week = NSDate_CategoryExt::weekDayStr1(*start);
    const std::string from = NSDate_CategoryExt::strFromDate(*start, "HH:mm"),
                      to = NSDate_CategoryExt::strFromDate(*end, "HH:mm");
    const std::string slice = NSDate_CategoryExt::timeSliceStr(*start);
    // The part of day is named only when start and end share it. The weekday is the start's, so a
    // lesson running past midnight shows just the day it begins.
    if (slice == NSDate_CategoryExt::timeSliceStr(*end)) return week + slice + " " + from + "-" + to;
    return week + " " + from + "-" + to;
}

void Cell::didInit() {
    VXCoverCell::didInit();
    auto me = self<ScheduleContentCell>();
    // Swallows taps on the card, so the browser's close-on-tap sees only taps beside it.
    addGestureRecognizer(make<UITapGestureRecognizer>());
    // The frames below are computed from this size once, so the card needs its final size before
    // this runs.
    const CGSize s = bounds().size;
    body = make<UIView>(bounds());
    body->setBackgroundColor(UIColor::whiteColor());
    body->layer()->cornerRadius = 4;
    body->layer()->shadowColor = UIColor::colorWithWhite(0, 0.1);
    body->layer()->shadowOpacity = 1;
    body->layer()->shadowRadius = 2;
    body->layer()->shadowOffset = {0, 2};
    // The path repeats the body's corner radius of 4, so the two must change together. The body
    // itself isn't clipped, since clipping its layer would cut the shadow off.
    body->layer()->shadowPath = UIBezierPath::bezierPathWithRoundedRect(bounds(), 4);
    addSubview(body);
    classBadge = make<UIImageView>(UIImage::imageNamed("ic_bank_elabel_green"));
    classBadge->setFrame(CGRectMake(0, 0, 50, 50));
    classBadge->contentMode = UIViewContentModeScaleAspectFit;
    classBadge->setHidden(true);
    body->addSubview(classBadge);
    avatar = make<AsynImageView>(CGRectMake((s.width - 80) / 2, 20, 80, 80));
    // Half of the 80-point side, which together with clipping makes the picture a circle.
    avatar->layer()->cornerRadius = 40;
    avatar->setClipsToBounds(true);
    avatar->setBackgroundColor(UIColor::lightGrayColor());
    avatar->addTarget(me, &ScheduleContentCell::avatarBtnPressd, UIControlEventTouchUpInside);
    body->addSubview(avatar);
    cancelButton = UIButton::buttonWithType(UIButtonTypeCustom);
    cancelButton->setFrame(CGRectMake(s.width - 10 - 65, 10, 65, 25));
    cancelButton->setTitle("取消约课", UIControlStateNormal);
    cancelButton->titleLabel()->setFont(UIFont::systemFontOfSize(10));
    cancelButton->setTitleColor(LessonStatus::grey(), UIControlStateNormal);
    cancelButton->setBackgroundImage(stretched("btn_whitestroke_label"), UIControlStateNormal);
    // Starts hidden because cancelButtonShown may give no answer, and the button then stays as it
    // is.
    cancelButton->setHidden(true);
    cancelButton->addTarget(me, &ScheduleContentCell::cancelClassAction, UIControlEventTouchUpInside);
    body->addSubview(cancelButton);
    auto label = [&](CGRect frame, CGFloat size, bool bold, NSTextAlignment align, const Ref<UIColor>& colour) {
        auto l = make<UILabel>(frame);
        l->setFont(bold ? UIFont::boldSystemFontOfSize(size) : UIFont::systemFontOfSize(size));
        l->textAlignment = align;
        l->textColor = colour;
        body->addSubview(l);
        return l;
    };
    const CGFloat w = s.width - 2 * kCardSide;
    // The rows are stacked by fixed offsets: name 110 to 130, time 140 to 180, content 180 to 230,
    // then the action view down to the number's 30 points at the bottom. Moving one means moving
    // its neighbours.
    nameLabel = label(CGRectMake(kCardSide, 110, w, 20), 16, false, NSTextAlignmentCenter, LessonStatus::text());
    timeLabel = label(CGRectMake(kCardSide, 140, w, 40), 16, true, NSTextAlignmentLeft, LessonStatus::text());
    contentLabel = label(CGRectMake(kCardSide, 180, w, 50), 14, false, NSTextAlignmentLeft, LessonStatus::text());
    contentLabel->setNumberOfLines(0);
    numberLabel = label(CGRectMake(kCardSide, s.height - 30, w, 30), 10, false, NSTextAlignmentLeft, LessonStatus::grey());
    // The flag puts the hairline at the label's top for the number and at its bottom for the other
    // two: in the 40-point time label it lies at 39.5.
    for (auto& [l, top] : {std::pair{timeLabel, false}, std::pair{contentLabel, false}, std::pair{numberLabel, true}}) {
        auto rule = make<UIView>(CGRectMake(0, top ? 0 : l->bounds().size.height - 0.5, w, 0.5));
        rule->setBackgroundColor(LessonStatus::line());
        l->addSubview(rule);
    }
    actionView = make<UIView>(CGRectMake(kCardSide, 230, w, s.height - 30 - 230));
    body->addSubview(actionView);
}

void Cell::setData(const Ref<MyScheduleModel>& data) {
    // Null is ignored and the card keeps the lesson it has.
    if (!data) return;
    data_ = data;
    loadData();
}

// Redraws from the model the card holds, so an owner that changed that same lesson in place can
// call it through reloadView without setData.
void Cell::loadData() {
    if (!data_) return;
    const auto& m = *data_;
    classBadge->setHidden(!m.is_class);
    // Both branches set an image, so a card given another lesson doesn't keep the previous
    // teacher's picture.
    if (m.user && m.user->avatar_url)
        avatar->setImageWithURL(NSURL::URLWithString(*m.user->avatar_url), UIImage::imageNamed("user_avatar"));
    else avatar->setImageWithURL(nullptr, UIImage::imageNamed("user_avatar"));
    nameLabel->setText(m.user ? m.user->name.value_or("") : "");
    timeLabel->setText(timeLine(m));
    std::string way = m.lesson_way_name.value_or("");
    // The note depends on the exact wording of the name; a differently worded online lesson gets
    // none.
    if (way == "在线授课" && LessonStatus::integerValue(m.is_mobile_live) == 0) way += "(暂只支持PC端在线授课)";
    // The line break is added even when the course name is missing, which keeps the way of
    // teaching on the second line.
    contentLabel->setText(m.course_name.value_or("") + "\n" + way);
    numberLabel->setText("约课号:" + m.serial_number.value_or(""));
    setActionStatus();
}

// Needs a lesson in data_; loadData checks for one before calling.
void Cell::setActionStatus() {
    // Iterates over a copy, because removing a view changes the list of subviews being walked.
    for (auto v : std::vector<Ref<UIView>>(actionView->subviews())) v->removeFromSuperview();
    // Comes before the return for an empty area, so the corner button is updated even when there
    // is no action to show.
    if (auto shown = cancelButtonShown(*data_, sysTime)) cancelButton->setHidden(!*shown);
    const Area area = actionArea(*data_);
    if (area.layout == L::empty) return;
    const CGFloat w = actionView->bounds().size.width, h = actionView->bounds().size.height;
    auto me = self<ScheduleContentCell>();
    // Makes a button for the status line too, which gives it an icon beside its text. Look follows
    // kind and the tap handler follows action, so the two can be combined freely.
    auto build = [&](const Element& e, CGRect frame) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        b->setFrame(frame);
        b->setTitle(e.text, UIControlStateNormal);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        switch (e.kind) {
            case K::line:
                // With interaction off, hit testing skips the line and a tap on it reaches the
                // views beneath.
                b->userInteractionEnabled = false;
                b->setImage(UIImage::imageNamed(e.icon), UIControlStateNormal);
                b->titleEdgeInsets = {0, 10, 0, 0};
                b->setTitleColor(LessonStatus::text(), UIControlStateNormal);
                break;
            case K::orange:
                b->setBackgroundImage(stretched(e.action == A::online ? "btn_orange_normal.png" : "btn_orange_normal"),
                                      UIControlStateNormal);
                b->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
                break;
            case K::outline:
                b->setBackgroundImage(stretched("btn_whitestroke_label"), UIControlStateNormal);
                b->setTitleColor(LessonStatus::text(), UIControlStateNormal);
                break;
        }
        b->setHidden(e.hidden);
        switch (e.action) {
            case A::confirmDone: b->addTarget(me, &Cell::confirmDoneClass, UIControlEventTouchUpInside); break;
            case A::appeal: b->addTarget(me, &Cell::appealClass, UIControlEventTouchUpInside); break;
            case A::confirmClass: b->addTarget(me, &Cell::confirmClassAction, UIControlEventTouchUpInside); break;
            case A::modifyTime: b->addTarget(me, &Cell::modifyTimeBtnAction, UIControlEventTouchUpInside); break;
            case A::online: b->addTarget(me, &Cell::gotoMobileOnlineClass, UIControlEventTouchUpInside); break;
            case A::contact: b->addTarget(me, &Cell::contactBtnAction, UIControlEventTouchUpInside); break;
            case A::none: break;
        }
        actionView->addSubview(b);
    };
    // On a card 420 points high the action view is 420 - 30 - 230 = 160, so top is 10; at 400 it
    // is 0.
    const CGFloat top = (h - kActionBlock) / 2;  // the 140-point blocks stay centred on a larger card
    const auto& e = area.elements;
    // The cases index elements without checking their number, so actionArea must return one for
    // the single layouts, two for twoRows, online and lineOverButton, and three for threeRows.
    switch (area.layout) {
        case L::single: build(e[0], CGRectMake(0, (h - 40) / 2, w, 40)); break;
        case L::singleTall: build(e[0], CGRectMake(0, (h - 90) / 2, w, 90)); break;
        case L::twoRows:
        case L::online: {
            // The "已完成"-with-appeal block and the online layouts put the line at the block's top.
            const bool flush = area.layout == L::online || (data_->statusCode() == 50 && e[1].action == A::appeal);
            // The two rows and their gap take 76.7 + 10 + 33.3 = 120 points, so starting at 10
            // centres them in the block of 140.
            const CGFloat y = top + (flush ? 0 : 10);
            build(e[0], CGRectMake(0, y, w, 230.0 / 3));
            build(e[1], CGRectMake(0, y + 230.0 / 3 + 10, w, 100.0 / 3));
            break;
        }
        case L::threeRows: {
            // The 40 points taken off are two gaps and a margin above and below, leaving 33.3 for
            // a row; the rows start at 10, 53.3 and 96.7 from top.
            const CGFloat row = (kActionBlock - 40) / 3;
            for (size_t i = 0; i < 3; ++i) build(e[i], CGRectMake(0, top + 10 + (row + 10) * static_cast<CGFloat>(i), w, row));
            break;
        }
        case L::lineOverButton:
            // A 90-point line, a gap of 10 and a 40-point button fill the 140 exactly.
            build(e[0], CGRectMake(0, top, w, 90));
            build(e[1], CGRectMake(0, top + 100, w, 40));
            break;
        case L::empty: break;
    }
}

void Cell::forward(void (ScheduleContentCellDelegate::*call)(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&)) {
    // The delegate is held weakly: once it is gone a tap does nothing, and the lock keeps it alive
    // during the call. The lesson is passed as a reference to data_, so if the delegate gives this
    // card another lesson meanwhile, its argument changes too.
    if (auto d = delegate.lock()) ((*d).*call)(self<ScheduleContentCell>(), data_);
}

// The tap handlers leave the card as it is; a new status appears only after the owner calls
// setData or reloadView.
void Cell::avatarBtnPressd() { forward(&ScheduleContentCellDelegate::scheduleContentCell_avataPressedAction); }
void Cell::confirmDoneClass() { forward(&ScheduleContentCellDelegate::scheduleContentCell_confirmDoneClassAction); }
void Cell::appealClass() { forward(&ScheduleContentCellDelegate::scheduleContentCell_appealClassAction); }
void Cell::cancelClassAction() { forward(&ScheduleContentCellDelegate::scheduleContentCell_cancelClassAction); }
void Cell::confirmClassAction() { forward(&ScheduleContentCellDelegate::scheduleContentCell_confirmClassAction); }
void Cell::modifyTimeBtnAction() { forward(&ScheduleContentCellDelegate::scheduleContentCell_modifyTimeBtnAction); }
void Cell::gotoMobileOnlineClass() { forward(&ScheduleContentCellDelegate::scheduleContentCell_onlineMoblieClassAction); }
void Cell::contactBtnAction() { forward(&ScheduleContentCellDelegate::scheduleContentCell_contactTeacherAction); }
