/*
 * Runs the channel's header: it fetches the categories, shows their names in the strip, and passes
 * strip taps on as an index and bar edits as the filter, through closures its owner sets. The
 * filter is made in didInit because the bar, made later on demand, takes only a weak hold on it.
 * Conditions, subject and sort options come in through methods that write to the filter or the
 * bar. List scrolling slides the bar, with lastPosition as the memory between events.
 */
#include "live/screens/channel/LiveCourseFilterViewController.h"

#include "live/screens/channel/LiveCourseFilterMinorView.h"
#include "network/api/APIClient+VideoCourse.h"
#include "network/core/NetTool.h"
#include "network/core/Response.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/scrolling/VXSegmentStyle3ScrollView.h"

LiveCourseFilterViewController::~LiveCourseFilterViewController() {
    // Ends a category request still under way, whose reply would find no header to fill.
    if (op) op->cancel();
}

void LiveCourseFilterViewController::didInit() {
    UIViewController::didInit();
    courseFilter = make<LiveCourseFilter>();
}

Ref<VXSegmentStyle3ScrollView> LiveCourseFilterViewController::segmentControl() {
    if (!segmentControl_)
        segmentControl_ = make<VXSegmentStyle3ScrollView>(CGRect{0, 0, view()->bounds().size.width, kStripHeight});
    return segmentControl_;
}

Ref<LiveCourseFilterMinorView> LiveCourseFilterViewController::filterMinorView() {
    if (filterMinorView_) return filterMinorView_;
    filterMinorView_ = make<LiveCourseFilterMinorView>(CGRect{0, 0, view()->frame().size.width, kStripHeight});
    filterMinorView_->setViewController(self<UIViewController>());
    // The bar's reference is weak, so courseFilter must stay this same object; putting another in
    // its place would leave the bar without a filter.
    filterMinorView_->setFilter(courseFilter);
    return filterMinorView_;
}

void LiveCourseFilterViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setUpView();
}

void LiveCourseFilterViewController::setUpView() {
    view()->setBackgroundColor(UIColor::clearColor());
    auto strip = segmentControl();
    auto bar = filterMinorView();
    view()->addSubview(strip);
    view()->addSubview(bar);
    // minorViewAnimation moves the bar up into the strip's place, where it would cover the titles
    // if it lay in front.
    view()->sendSubviewToBack(bar);
    auto frame = bar->frame();
    // The bar's resting place is right below the strip, from 40 to 80 points.
    frame.origin.y = CGRectGetMaxY(strip->frame());
    bar->setFrame(frame);
    bar->updateFilterMinorView();
    auto weak = weakSelf<LiveCourseFilterViewController>();
    strip->addTarget(self<LiveCourseFilterViewController>(), &LiveCourseFilterViewController::stripChanged,
                     UIControlEventValueChanged);
    // didFilterChangeBlock is looked up at the time of the change, so the owner may set it after
    // this view has loaded.
    bar->setDidFilterChangeBlock([weak](const Ref<LiveCourseFilter>&) {
        auto header = weak.lock();
        if (header && header->didFilterChangeBlock) header->didFilterChangeBlock(header->courseFilter);
    });
}

void LiveCourseFilterViewController::stripChanged(const Ref<NSObject>&) {
    if (itemChangeBlock) itemChangeBlock(static_cast<long>(segmentControl()->scrollView()->selectedIndex()));
}

// --- the categories

void LiveCourseFilterViewController::requestCategreyDataBlock(
    std::function<void(const std::vector<Ref<MintorCategroyModel>>&)> block) {
    // Both callbacks hold the HUD itself, so it is hidden on success and on failure even when the
    // header is gone.
    auto hud = HUDView::showMessag("", view());
    auto weak = weakSelf<LiveCourseFilterViewController>();
    op = APIClient::networkLiveCategoryWithPage_type(
        Json(kChannelPageType),
        [weak, hud, block](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            if (hud) hud->hide(false);
            if (auto header = weak.lock()) header->handleCategories(reply, block);
        },
        [hud](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
            if (hud) hud->hide(false);
            NetTool::handleAFHttpNetworkError(error);
        });
}

void LiveCourseFilterViewController::handleCategories(
    const Ref<Response>& reply, const std::function<void(const std::vector<Ref<MintorCategroyModel>>&)>& block) {
    // A null reply ends quietly, and a code other than 1 shows the server's message; both keep the
    // earlier categories and skip the block. On success the strip is filled before the block runs,
    // so pages set up by the block find their titles in place.
    if (!reply) return;
    if (reply->code != 1) return HUDView::showError(reply->message, view());
    itemsArray = MintorCategroyModel::initWithNSArrayDic(jsonArray(reply->result, "common_category_list"));
    handleDataToUpdateView();
    if (block) block(itemsArray);
}

void LiveCourseFilterViewController::handleDataToUpdateView() {
    auto strip = segmentControl()->scrollView();
    std::vector<std::string> titles;
    // A null item still takes a place, with an empty title, so that strip indexes stay equal to
    // itemsArray indexes.
    for (const auto& item : itemsArray) titles.push_back(item ? item->name.value_or("") : "");
    strip->divideLineIndex = getDivideLineIndex();
    strip->setDataArray(titles);
    strip->setSelectedIndex(0, false);
}

long LiveCourseFilterViewController::getDivideLineIndex() const {
    // The count serves as a position, which holds while the categories tagged above 1 lead the
    // list: tags 2, 3, 1, 1 give 2, the third title. A missing tag counts as 0.
    long count = 0;
    for (const auto& item : itemsArray)
        if (item && item->tag.value_or(0) > 1) ++count;
    return count;
}

// --- the filter

void LiveCourseFilterViewController::setDefaultFilterConditions(const Json& conditions) {
    courseFilter->updateWithDictinary(conditions);
}

Json LiveCourseFilterViewController::searchFilterDictionary() const { return courseFilter->toDictinary(); }

void LiveCourseFilterViewController::setSubjectModel(const Ref<SubjectModel>& subject) {
    courseFilter->updateWithSubjectModel(subject);
}

// The nearby and subject options are not read. The bar is also slid back into view, in case
// scrolling had hidden it.
void LiveCourseFilterViewController::updateWithNearbyOptions_subjectOptions_sortOptions(
    const Json&, const Json&, std::vector<Ref<SearchFilterOptionModel>> sorts) {
    sortOptions = std::move(sorts);
    filterMinorView()->setSortOptions(sortOptions);
    filterMinorView()->updateFilterMinorView();
    minorViewAnimation(true);
}

// Dropping the pop-up along with the filter's values makes the next one start from the reset
// filter.
void LiveCourseFilterViewController::reset() {
    courseFilter->reset();
    filterMinorView()->reset();
}

void LiveCourseFilterViewController::dismissAllPopup() { filterMinorView()->dismissAllPopup(); }

// --- the bar follows a list's scrolling

void LiveCourseFilterViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    if (!scrollView) return;
    // The fraction is cut off, so 0.9 becomes 0; the top of the list and the pull-down bounce are
    // then ignored.
    const auto y = static_cast<int32_t>(scrollView->contentOffset().y);
    if (y < 1) return;
    const auto inset = scrollView->contentInset();
    // Keeps the bounce at the list's end from counting as a scroll up. With 2000 points of
    // content, a 600-point frame and no insets, offsets from 1400 on are skipped.
    if (y + scrollView->frame().size.height - inset.top - inset.bottom >= scrollView->contentSize().height) return;
    // lastPosition moves only when the bar is told to, so small steps add up. With 300 stored, the
    // bar hides at 401 and shows at 199.
    if (y - lastPosition >= kBarToggleDistance) {
        lastPosition = y;
        minorViewAnimation(false);
    } else if (lastPosition - y >= kBarToggleDistance) {
        lastPosition = y;
        minorViewAnimation(true);
    }
}

void LiveCourseFilterViewController::minorViewAnimation(bool show) {
    auto bar = filterMinorView();
    // Starting from the current state lets a change of direction in mid-slide go on from where the
    // bar is.
    UIView::animateWithDuration(
        0.2, 0, UIViewAnimationOptionBeginFromCurrentState,
        [bar, show] {
            // Each transform is absolute, not added to the last, so repeated calls with the same
            // value move the bar no further.
            bar->setTransform(show ? CGAffineTransformIdentity : CGAffineTransformMakeTranslation(0, -bar->bounds().size.height));
        },
        nullptr);
}
