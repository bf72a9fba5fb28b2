/*
 * Ties the header to the pages. The first appearance asks the header for the categories; their
 * arrival fills itemsArray and sets the number of pages, which generateViewControllerOfPage then
 * makes by index. A tapped title scrolls the pages, and a scroll to a page selects its title. One
 * index therefore has to mean the same category in the strip, in itemsArray and among the pages.
 */
#include "live/screens/channel/LiveCourseViewController.h"

#include "live/screens/channel/LiveCourseContentViewController.h"
#include "live/screens/channel/LiveCourseFilterViewController.h"
#include "live/screens/channel/LiveCourseRecommendViewController.h"
#include "live/screens/channel/LiveCourseTypeListViewController.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/scrolling/VXSegmentStyle3ScrollView.h"

namespace {

// The tag values that have a page class of their own in generateViewControllerOfPage.
enum CategoryTag : long { kBySubject = 1, kRecommend = 2, kDaily = 3 };

}  // namespace

void LiveCourseViewController::didInit() {
    PageBaseViewController::didInit();
    courseFilter = make<LiveCourseFilter>();
}

void LiveCourseViewController::viewDidLoad() {
    PageBaseViewController::viewDidLoad();
    configureCustomViews();
}

void LiveCourseViewController::viewWillAppear(bool animated) {
    PageBaseViewController::viewWillAppear(animated);
    // The style belongs to the whole application, so it is set at each appearance in case another
    // screen has changed it.
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault, false);
}

void LiveCourseViewController::viewDidAppealedFistHangdle() { requestServer(); }

void LiveCourseViewController::configureCustomViews() {
    setTitle("直播课");
    setupSearchBtn();
    auto b = view()->bounds();
    // The height shrinks by as much as the top moves down, so the pages still end at the view's
    // bottom edge.
    scrollView()->setFrame({b.origin.x, b.origin.y + kPagesTop, b.size.width, b.size.height - kPagesTop});
    filterViewController = make<LiveCourseFilterViewController>();
    // The header keeps its height when the page's view is resized.
    filterViewController->view()->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    // The 80 points hold two rows of 40, the title strip and the filter bar, so this height has to
    // follow kStripHeight.
    filterViewController->view()->setFrame({0, kNavBarHeight, b.size.width, kHeaderHeight});
    filterViewController->setDefaultFilterConditions(Json());
    filterViewController->didFilterChangeBlock = [](const Ref<LiveCourseFilter>&) {};
    auto weak = weakSelf<LiveCourseViewController>();
    // This screen owns the header that keeps the closure, hence the weak reference. The pages jump
    // to a tapped title without animation.
    filterViewController->itemChangeBlock = [weak](long index) {
        if (auto page = weak.lock()) page->scrollToPage(index, false);
    };
    addChildViewController(filterViewController);
    view()->addSubview(filterViewController->view());
}

void LiveCourseViewController::setupSearchBtn() {
    auto image = UIImage::imageNamed("ic_search_orange_n");
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setImage(image, UIControlStateNormal);
    // The button is as large as its image, and has no size when the image is not found.
    button->setFrame({0, 0, image ? image->size().width : 0, image ? image->size().height : 0});
    button->accessibilityLabel = "搜索";
    button->exclusiveTouch = true;
    button->addTarget(self<LiveCourseViewController>(), &LiveCourseViewController::search, UIControlEventTouchUpInside);
    addRightBarButtonItem(make<UIBarButtonItem>(button));
}

void LiveCourseViewController::search(const Ref<UIButton>&) {
    kSearchTipViewController.make(navigationController(), 0UL, {.defaultFilterConditions = nullptr, .showsItself = true});
}

void LiveCourseViewController::requestServer() {
    auto weak = weakSelf<LiveCourseViewController>();
    // Uses the header made in configureCustomViews, so the view must have loaded before this runs.
    filterViewController->requestCategreyDataBlock([weak](const std::vector<Ref<MintorCategroyModel>>& categories) {
        auto page = weak.lock();
        if (!page) return;
        // The list is stored before the page count is set, because pages are made from it by
        // index.
        page->itemsArray = categories;
        page->setupWithNumberOfPages(static_cast<long>(categories.size()));
    });
}

Ref<UIViewController> LiveCourseViewController::generateViewControllerOfPage(long page) {
    if (page < 0 || page >= static_cast<long>(itemsArray.size())) return nullptr;
    const auto& category = itemsArray[static_cast<size_t>(page)];
    Ref<LiveCourseListPage> list;
    // A null category or a missing tag counts as 0 and gets the plain controller, so the later
    // pages still match their titles.
    switch (category ? static_cast<long>(category->tag.value_or(0)) : 0) {
        case kBySubject: list = make<LiveCourseTypeListViewController>(); break;
        case kRecommend: list = make<LiveCourseRecommendViewController>(); break;
        case kDaily: list = make<LiveCourseContentViewController>(); break;
        default: return make<UIViewController>();
    }
    // Set before the page is handed out: the subject page sends its request as soon as its view
    // loads, and that request reads the type.
    list->setType(category);
    return list;
}

void LiveCourseViewController::didScrollToPage(long page, bool animated) {
    PageBaseViewController::didScrollToPage(page, animated);
    // Keeps the strip in step with the pages. A negative page is passed over, as it would turn
    // into a huge unsigned index, and so is a call before the header is made.
    if (page >= 0 && filterViewController)
        filterViewController->segmentControl()->scrollView()->setSelectedIndex(static_cast<unsigned long>(page), true);
}
