/*
 * Builds the list page, the map page and the filter bar, then swaps the two pages when the right
 * bar button is pressed. Both pages hold the same filtDic object, so confirmed filters are written
 * into it in place and the page on show reloads. The subject lives on the entry screen, held
 * weakly and locked at each use. A flip sets transiting, which blocks further presses until the
 * switch ends or viewDidAppear() clears it.
 */
#include "location/nearby/LbsViewController.h"

#include "location/maps/LBSMapSupport.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/ScreenKeys.h"

namespace {
const Json& emptyFilters() {
    static const Json empty = {{"dsex", ""}, {"has_class", ""}, {"approach", ""}, {"date", ""}, {"video", ""}};
    return empty;
}
}  // namespace

// The category is stored before the switch is asked for, because the button title and
// switchOptions() are both worked out from it.
void LbsViewController::setViewCategory(unsigned long category) {
    viewCategory_ = category;
    retitleFlipButton();
    setCurrentSelectIndex(static_cast<long>(category), [weak = weakSelf<LbsViewController>()](bool) {
        if (auto me = weak.lock()) me->transiting = false;
    });
    // No switch took place (no page shown yet, or the same page).
    if (!isSwitching()) transiting = false;
}

// The title names the page a press leads to, so category 0, the list, offers the map. The guards
// allow a category to be set before viewDidLoad() has made the button.
void LbsViewController::retitleFlipButton() {
    if (flipButton) flipButton->title = viewCategory_ == 0 ? "地图" : "列表";
    if (auto v = cast<UIButton>(flipButton ? flipButton->view() : nullptr)) v->setTitle(flipButton->title, UIControlStateNormal);
}

UIViewAnimationOptions LbsViewController::switchOptions() const {
    return viewCategory_ == 0 ? UIViewAnimationOptionTransitionFlipFromLeft : UIViewAnimationOptionTransitionFlipFromRight;
}

void LbsViewController::viewDidLoad() {
    auto entry = parentVC.lock();
    const std::string subjectName = entry && entry->subject ? entry->subject->name.value_or("") : "";
    *filtDic = emptyFilters();

    filterView =
        make<LbsFilterView>(CGRectMake(0, 64, UIScreen::mainScreen()->bounds().size.width, 47), weakSelf<UIViewController>());
    filterView->setBackgroundColor(UIColor::clearColor());
    filterView->setResultStr(subjectName);
    filterView->addTarget(self<LbsViewController>(), &LbsViewController::teacherTypeAction, UIControlEventTouchUpInside);
    filterView->delegate = weakSelf<LbsFilterViewDelegate>();
    setSegmentControl(filterView);

    listVC = make<LbsListViewController>();
    listVC->parentVC = parentVC;
    // The pointer is shared, not copied: pointing filtDic at a new object later would cut the
    // pages off, so changes go through *filtDic.
    listVC->filterDic = filtDic;
    mapVC = make<LbsMapViewController>();
    mapVC->parentVC = parentVC;
    mapVC->filtDic = filtDic;
    mapVC->lbsFilterView = filterView;
    Weak<LbsViewController> weak = weakSelf<LbsViewController>();
    mapVC->teacherInfoChanged = [weak](bool shown) {
        if (auto me = weak.lock()) me->teacherInfoShown(shown);
    };
    setViewControllers({listVC, mapVC});
    // No page is shown yet, so this only picks the one the base screen shows first.
    setCurrentSelectIndex(static_cast<long>(viewCategory_));

    SegmentSwitchBaseViewController::viewDidLoad();
    setTitle(subjectName);
    // Blocks the flip button until viewDidAppear() reports the screen as shown.
    transiting = true;
    flipButton = make<UIBarButtonItem>("    ", UIBarButtonItemStylePlain, self<LbsViewController>(),
                                       &LbsViewController::flipButtonPressed);
    TextAttributes attributes;
    attributes.font = UIFont::systemFontOfSize(14);
    attributes.foregroundColor = UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1);
    flipButton->setTitleTextAttributes(attributes, UIControlStateNormal);
    addRightBarButtonItem(flipButton);
    retitleFlipButton();
    view()->addSubview(filterView);
    if (LBSMapSupport::systemVersion() >= 8.0f) mapVC->viewWillAppear(false);
}

void LbsViewController::viewWillAppear(bool animated) {
    SegmentSwitchBaseViewController::viewWillAppear(animated);
    if (filterView && filterView->isShow) filterView->reloadDataView();
}

void LbsViewController::viewDidAppear(bool animated) {
    SegmentSwitchBaseViewController::viewDidAppear(animated);
    transiting = false;
}

void LbsViewController::flipButtonPressed() {
    if (transiting || (filterView && filterView->isShow)) return;
    transiting = true;
    // Turns 0 into 1 and 1 into 0. The type is unsigned, so a category above 1 would wrap to a
    // huge value.
    setViewCategory(1 - viewCategory_);
}

void LbsViewController::reloadCurrent() {
    auto current = currentViewController();
    if (current == listVC) listVC->reloadData();
    else if (current == mapVC) mapVC->reloadData();
}

void LbsViewController::lbsFilterView_data(const Ref<LbsFilterView>&, const Json& data) {
    // A payload whose filter entry is not an object clears the filters instead of keeping the old
    // ones.
    const Json& filters = jsonObject(data, "filter");
    *filtDic = filters.is_object() ? filters : Json::object();
    reloadCurrent();
}

void LbsViewController::teacherTypeAction(const Ref<NSObject>&) {
    auto entry = parentVC.lock();
    auto picker = kNearTeacherViewController.make(true);
    auto near = cast<NearTeacherViewController>(picker);
    if (!near || !navigationController()) return;
    // The delegate and position are set before the push: the picker searches as it appears, and
    // its delegate decides whether a tapped row reports back here or opens another nearby-teachers
    // screen.
    near->delegate = weakSelf<NearTeacherSelectSubjectDelegate>();
    if (entry) {
        near->radius = entry->radius;
        near->coordinate = entry->coordinate;
    }
    navigationController()->pushViewController(near, true);
}

// The new subject goes to the entry and the old filters are dropped before the list reloads, so
// the two subjects' settings do not mix.
void LbsViewController::didSelectSubject(const Ref<SubjectModel>& subject) {
    if (!subject) return;
    const std::string name = subject->name.value_or("");
    setTitle(name);
    if (auto entry = parentVC.lock()) entry->subject = subject;
    *filtDic = Json::object();
    filterView->reset();
    filterView->setResultStr(name);
    if (currentViewController() == listVC) listVC->reloadData();
}

void LbsViewController::teacherInfoShown(bool shown) {
    if (filterView) filterView->userInteractionEnabled = !shown;
}
