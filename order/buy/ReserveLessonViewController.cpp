/*
 * Works out which kinds of lesson the teacher has, then builds a matching row of buttons and list
 * of tabs. viewDidLoad sets the three have flags and isTwoType first, because the position methods
 * and the layout read them. Buttons, tabs and positionOf share one order (class, video,
 * one-to-one), so a change to one must be made to the others. Button presses go through
 * switchLater to the base class's current index.
 */
#include "order/buy/ReserveLessonViewController.h"

#include "order/buy/ReserveLessonOne2OneViewController.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/widgets/controls/LineSegmentControl.h"

namespace {
constexpr CGFloat kReserveNavigationBar = 64, kReserveSegmentBar = 48;

// A tab whose screen is not in this build still holds its place.
Ref<UIViewController> orPlaceholder(Ref<UIViewController> screen) {
    return screen ? screen : std::static_pointer_cast<UIViewController>(make<BaseViewController>());
}
}  // namespace

// With all three kinds the positions are 0, 1 and 2. Without class courses one-to-one is put at 1,
// which counts on a video tab at 0; that holds whenever the segment bar is shown, as two kinds are
// then present.
long ReserveLessonViewController::positionOf(Kind kind) const {
    switch (kind) {
        case kClassCourses: return 0;
        case kVideoCourses: return haveCourse_ ? 1 : 0;
        case kOneToOne: return !haveCourse_ ? 1 : (haveVideoClass_ ? 2 : 1);
    }
    return 0;
}

long ReserveLessonViewController::firstPosition() const {
    if (!isTwoType) return 0;
    long position = 0;
    if (segmentIndex == 1) position = haveCourse_ ? 1 : 0;
    else if (segmentIndex == 2) position = positionOf(kOneToOne);
    const long tabs = static_cast<long>(haveCourse_) + static_cast<long>(haveVideoClass_) + static_cast<long>(haveOneToOne_);
    // Guards against a segment index for a missing kind: with class and video courses only, index
    // 2 gives position 2, which is not below the 2 tabs, so the page opens on 0.
    return position < tabs ? position : 0;
}

void ReserveLessonViewController::viewDidLoad() {
    SegmentSwitchBaseViewController::viewDidLoad();
    setEnableBackButton(true);
    setTitle(std::string("购买课时"));
    haveCourse_ = teacherModel && !teacherModel->class_course.empty();
    haveOneToOne_ = teacherModel && !teacherModel->courses.empty();
    haveVideoClass_ = teacherModel && !teacherModel->video_course.empty();
    if (!haveCourse_ && !haveOneToOne_ && !haveVideoClass_) {
        // Leaving here means no buttons, segment or tabs are made, so segment stays null on a page
        // with nothing to offer.
        NoRecordView::showRecordViewAddedTo(view(), "最近没有课程安排，请先收藏这位老师吧");
        return;
    }
    isTwoType = static_cast<int>(haveCourse_) + static_cast<int>(haveOneToOne_) + static_cast<int>(haveVideoClass_) >= 2;

    const auto button = [&](const char* title, void (ReserveLessonViewController::*action)(const Ref<UIButton>&)) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        b->setTitle(std::string(title), UIControlStateNormal);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        b->addTarget(self<ReserveLessonViewController>(), action, UIControlEventTouchUpInside);
        return b;
    };
    classTeachBtn = button("班课", &ReserveLessonViewController::classTeachBtnPressed);
    videoClassBtn = button("视频课", &ReserveLessonViewController::videoClassBtnPressed);
    oneToOneBtn = button("1对1课程", &ReserveLessonViewController::oneToOneBtnPressed);
    // All three buttons exist, but only those of present kinds reach the segment bar, in the same
    // order as the tabs below.
    std::vector<Ref<UIButton>> present;
    if (haveCourse_) present.push_back(classTeachBtn);
    if (haveVideoClass_) present.push_back(videoClassBtn);
    if (haveOneToOne_) present.push_back(oneToOneBtn);
    // With a single kind the control is still made, at zero height and outside the view, because
    // the base class and the last line of this method use it.
    segment = make<LineSegmentControl>(
        CGRectMake(0, kReserveNavigationBar, view()->bounds().size.width, isTwoType ? kReserveSegmentBar : 0), present);
    segment->setSelectedImage(UIImage::imageNamed("btn_session_white_orange.png"));
    setSegmentControl(segment);
    if (isTwoType) view()->addSubview(segment);
    const long first = firstPosition();

    // teacherModel is known to be set from here on, since at least one have flag is true.
    auto classes = orPlaceholder(kReserveClassCourseViewController.make(teacherModel, isTwoType));
    auto videos =
        orPlaceholder(kAllVideoCourseViewController.make(teacherModel->number.value_or(""), std::string("order"), isTwoType));
    auto one = make<ReserveLessonOne2OneViewController>();
    one->teacherModel = teacherModel;
    one->isTwoType = isTwoType;
    one->row = row;
    std::vector<Ref<UIViewController>> tabs;
    if (haveCourse_) tabs.push_back(classes);
    if (haveVideoClass_) tabs.push_back(videos);
    if (haveOneToOne_) tabs.push_back(one);
    setViewControllers(tabs);
    // The page and the segment bar get the same position, so the marked button and the open tab
    // agree from the start.
    setCurrentSelectIndex(first);
    loadViewControllers();
    segment->setCurrentIndex(first);
}

// Queues the switch on the main queue, so it runs after the button's own event handling has
// finished. The weak reference lets the page go away in the meantime, and the switch is then
// dropped.
void ReserveLessonViewController::switchLater(long position) {
    Weak<ReserveLessonViewController> weak = weakSelf<ReserveLessonViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak, position] {
        if (auto me = weak.lock()) me->setCurrentSelectIndex(position);
    });
}

void ReserveLessonViewController::classTeachBtnPressed(const Ref<UIButton>&) { switchLater(positionOf(kClassCourses)); }
void ReserveLessonViewController::videoClassBtnPressed(const Ref<UIButton>&) { switchLater(positionOf(kVideoCourses)); }
void ReserveLessonViewController::oneToOneBtnPressed(const Ref<UIButton>&) { switchLater(positionOf(kOneToOne)); }
void ReserveLessonViewController::segmentControl(long position) { setCurrentSelectIndex(position); }
