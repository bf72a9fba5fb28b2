/*
 * Joins a segment control to a set of order lists, one for each tab of OrderStatus::listTabs().
 * That table drives the titles, the lists and the counts, so a tab's position means the same in
 * all of them. A tap travels from the control through segmentControl to the base class, which
 * switches lists; counts come back through updateSegmentView into the titles. The sign-in
 * placeholder is checked at each appearance and after a logout. setType or setSegmentIndex must be
 * called before the view loads to choose the opening tab.
 */
#include "order/lists/MyOrdersViewController.h"

#include "account/signin/NonLoginView.h"
#include "app/Base/UserDefaultTool.h"
#include "order/OrderColors.h"
#include "order/lists/OrderListViewController.h"
#include "order/OrderModel.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/screens/BaseNavigationController.h"

namespace {

constexpr CGFloat kSegmentY = 64, kSegmentHeight = 48, kLineHeight = 0.5;

struct TitleColours {
    UIControlState state;
    int title[3];
    int count[3];
};
// Control states are bits, and selected with highlighted is a combination of its own. Its row
// repeats the selected colours so that a chosen tab keeps them while pressed.
const TitleColours kTitleColours[] = {
    {UIControlStateNormal, {156, 156, 156}, {67, 124, 190}},
    {UIControlStateSelected, {253, 140, 0}, {67, 124, 190}},
    {UIControlStateSelected | UIControlStateHighlighted, {253, 140, 0}, {67, 124, 190}},
};

}  // namespace

// Passes the plain pointer because a shared reference can't be taken to an object that is already
// being destroyed.
MyOrdersViewController::~MyOrdersViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void MyOrdersViewController::setType(unsigned long type) {
    type_ = type;
    // This only records the position. viewDidLoad reads it once, so a call after loading doesn't
    // move the selection.
    if (auto position = OrderStatus::positionForListType(static_cast<long>(type)))
        segmentIndex_ = static_cast<unsigned long>(*position);
}

Ref<OrderListViewController> MyOrdersViewController::listAt(long position) const {
    const auto& lists = viewControllers();
    // The sign is tested first; a negative position cast to size_t would turn into a huge index.
    if (position < 0 || position >= static_cast<long>(lists.size())) return nullptr;
    return std::dynamic_pointer_cast<OrderListViewController>(lists[static_cast<size_t>(position)]);
}

void MyOrdersViewController::viewDidLoad() {
    SegmentSwitchBaseViewController::viewDidLoad();
    setTitle("订单");
    NSNotificationCenter::defaultCenter()->addObserver(self<MyOrdersViewController>(), &MyOrdersViewController::loggedOut,
                                                       kAppLoginOutNotification);
    std::vector<std::string> titles;
    for (const auto& tab : OrderStatus::listTabs()) titles.emplace_back(tab.title);
    // The control belongs to this screen and keeps the callback, so a strong reference in it would
    // form a cycle and neither would be freed.
    Weak<MyOrdersViewController> weak = self<MyOrdersViewController>();
    segment = make<CustomSegmentControl>(CGRectMake(0, kSegmentY, view()->frame().size.width, kSegmentHeight), titles,
                                         [weak](long index) {
                                             if (auto me = weak.lock()) me->segmentControl(index);
                                         });
    // The counted titles take two lines.
    for (const auto& item : segment->btnItems) {
        item->titleLabel()->setNumberOfLines(0);
        item->titleLabel()->textAlignment = NSTextAlignmentCenter;
    }
    // Counted tabs start at "(0)" until the first reply. Tabs without a countKey keep their plain
    // one-line title.
    for (const auto& tab : OrderStatus::listTabs())
        if (tab.countKey) setSegmentControl_Title_num_index(segment, tab.title, 0, tab.position);
    // A stored index of 4 or more falls back to the first tab: 2 stays 2, 5 becomes 0.
    const long shown = static_cast<long>(segmentIndex_) < 4 ? static_cast<long>(segmentIndex_) : 0;
    segment->setCurrentSelectIndex(shown);
    auto line = make<UIView>(CGRectMake(0, kSegmentHeight - kLineHeight, segment->frame().size.width, kLineHeight));
    line->setBackgroundColor(orderRGB(229, 229, 229));
    segment->addSubview(line);
    view()->addSubview(segment);
    setSegmentControl(segment);

    std::vector<Ref<UIViewController>> lists;
    for (const auto& tab : OrderStatus::listTabs()) {
        auto list = make<OrderListViewController>();
        list->setType(tab.listType);
        list->parentVC = weak;
        lists.push_back(list);
    }
    setViewControllers(lists);
    // The control and the base class get the same value, so the highlighted tab and the list on
    // show agree from the start.
    setCurrentSelectIndex(shown);
    loadViewControllers();
}

void MyOrdersViewController::viewWillAppear(bool animated) {
    SegmentSwitchBaseViewController::viewWillAppear(animated);
    checkLogin();
    // The first appearance skips the refresh; later ones, such as coming back from an order,
    // refresh the list on show. The login check above runs in both cases.
    if (firstAppear_) {
        firstAppear_ = false;
        return;
    }
    if (auto list = std::dynamic_pointer_cast<OrderListViewController>(currentViewController())) list->startRefreshView();
}

void MyOrdersViewController::checkLogin() {
    if (UserDefaultTool::shareInstance()->isAnonymous())
        NonLoginView::showWithContent_above(kNotLoggedInText, view(), self<UIViewController>());
    else NonLoginView::dismissAbove(view());
}

void MyOrdersViewController::loggedOut(const NSNotification&) {
    Weak<MyOrdersViewController> weak = self<MyOrdersViewController>();
    // The notification may arrive on another thread, and views may only be touched on the main
    // one. The screen can be gone by the time the block runs, hence the weak reference.
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        auto nav = me->navigationController();
        // When another screen is on top nothing happens here; viewWillAppear makes the same check
        // once this one returns.
        if (nav && nav->topViewController() == me) me->checkLogin();
    });
}

void MyOrdersViewController::segmentControl(long index) {
    Weak<MyOrdersViewController> weak = self<MyOrdersViewController>();
    // Switching waits for a later turn of the main queue, so the control finishes handling the tap
    // first.
    dispatch_async(dispatch_get_main_queue(), [weak, index] {
        if (auto me = weak.lock()) me->setCurrentSelectIndex(index);
    });
}

void MyOrdersViewController::setSegmentControl_Title_num_index(const Ref<CustomSegmentControl>& control, const std::string& title,
                                                               long num, long index) {
    if (!control) return;
    const std::string count = std::to_string(num);
    const std::string text = title + "\n(" + count + ")";
    // Attribute ranges count UTF-16 units, not bytes, so std::string::size() would be wrong for
    // Chinese titles. "待支付" with 3 becomes "待支付\n(3)": the title covers 0 to 2, and the count part
    // starts at 3 with length 7 - 3 = 4, line break included.
    const unsigned long titleLength = NSString_length(title);
    const unsigned long total = NSString_length(text);
    for (const auto& colours : kTitleColours) {
        auto attributed = make<NSMutableAttributedString>(text);
        TextAttributes titlePart, countPart;
        titlePart.foregroundColor = orderRGB(colours.title[0], colours.title[1], colours.title[2]);
        countPart.foregroundColor = orderRGB(colours.count[0], colours.count[1], colours.count[2]);
        attributed->addAttributes(titlePart, NSMakeRange(0, titleLength));
        attributed->addAttributes(countPart, NSMakeRange(titleLength, total - titleLength));
        control->setAttributedTitle(attributed, index, colours.state);
    }
}

void MyOrdersViewController::updateSegmentView(const Json& additional) {
    for (const auto& tab : OrderStatus::listTabs())
        if (tab.countKey) setSegmentControl_Title_num_index(segment, tab.title, jsonLong(additional, tab.countKey), tab.position);
}
