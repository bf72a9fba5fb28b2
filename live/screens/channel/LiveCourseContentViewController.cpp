/*
 * Runs a channel page made of a banner carousel, three price tabs and a paged list of courses. The
 * banners and the list come from two independent requests, both sent when the view loads. A tab
 * changes the price type, resets the paging and asks for the list again. The time sent with a list
 * request starts as the device's current day and is later replaced by the one a reply brings.
 */
#include "live/screens/channel/LiveCourseContentViewController.h"

#include "network/api/APIClient+VideoCourse.h"
#include "network/core/Response.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/time/NSDateFormatter.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/controls/LineSegmentControl.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

// The price tabs in their order, with the price type each sends.
struct PriceTab {
    const char* title;
    // Not the tab's position: the second tab sends 3 and the third sends 2.
    const char* priceType;
    const char* accessibilityId;  // the rows' prices show "免费" too
};
// The order of these rows is also the order of the buttons, and commentTypeChange finds the price
// type by that position.
constexpr PriceTab kPriceTabs[] = {
    {"全部", "1", "live-price-all"}, {"付费", "3", "live-price-paid"}, {"免费", "2", "live-price-free"}};

// An absent text becomes a null JSON value, which keeps it distinct from an empty text.
Json optionalText(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

}  // namespace

LiveCourseContentViewController::~LiveCourseContentViewController() {
    // The operation is held weakly, so one that has already been released is simply skipped.
    if (auto op = bannerListOperation.lock()) op->cancel();
}

void LiveCourseContentViewController::viewDidLoad() {
    LiveCourseListPage::viewDidLoad();
    resetPaging();
    // The price type of the first tab, so the first list covers all prices.
    priceType = "1";
    dataTime = type ? type->dateTime : std::nullopt;
    // Has to precede the banner request, whose reply uses coverFlowView without checking it.
    setUpView();
    requestServerBanner();
    // A formatter of its own: formatters are not shared across threads.
    auto formatter = make<NSDateFormatter>();
    formatter->setDateFormat("yyyyMMdd");
    // Has to be set before requestServerList, since sendListRequest passes it on.
    firstRequetTime = formatter->stringFromDate(NSDate::date());
    requestServerList();
}

void LiveCourseContentViewController::setUpView() {
    // The table has to exist before it can be given a header.
    buildTableView();
    tableView->setTableHeaderView(tableViewHeaderView());
}

Ref<UIView> LiveCourseContentViewController::tableViewHeaderView() {
    const double width = view()->bounds().size.width;
    auto header = make<UIView>(CGRect{0, 0, width, kHeaderHeight});
    // The carousel is created once and reused, while the header around it and the tabs are built
    // anew on each call.
    if (!coverFlowView) {
        coverFlowView = make<VideoCourseCoverFlowView>(CGRect{0, 0, width, kCoverFlowHeight});
        coverFlowView->setBackgroundColor(vx_grey_200());
        // The delegate is passed as a weak reference because the page itself owns the carousel.
        coverFlowView->setDelegate(weakSelf<LiveCourseContentViewController>());
    }
    header->addSubview(coverFlowView);
    std::vector<Ref<UIButton>> buttons;
    for (const auto& tab : kPriceTabs) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame({0, 0, 100, 40});
        button->setTitle(std::string(tab.title), UIControlStateNormal);
        button->accessibilityIdentifier = tab.accessibilityId;
        button->addTarget(self<LiveCourseContentViewController>(), &LiveCourseContentViewController::commentTypeChange,
                          UIControlEventTouchUpInside);
        buttons.push_back(button);
    }
    segmentControl = make<LineSegmentControl>(CGRect{0, kCoverFlowHeight, width, 50}, buttons);
    segmentControl->setHiddenbottomLine(false);
    segmentControl->setLineWidth(60);
    segmentControl->setLineColor(vx_orange());
    segmentControl->setTitleSelectColor(vx_grey_600());
    header->addSubview(segmentControl);
    // Drawn over the last half point of the tabs, so it adds nothing to the header's height.
    auto line =
        make<UIView>(CGRect{0, CGRectGetMaxY(segmentControl->frame()) - 0.5, UIScreen::mainScreen()->bounds().size.width, 0.5});
    line->setBackgroundColor(vx_grey_200());
    header->addSubview(line);
    return header;
}

// --- banners

std::vector<Json> LiveCourseContentViewController::carouselOrder(const Json& banners) {
    std::vector<Json> order;
    // Anything but an array counts as no banners.
    if (banners.is_array())
        for (const auto& banner : banners) order.push_back(banner);
    if (order.empty()) return order;
    // Adds a copy of the first banner at the end and one of the last at the front, so that each
    // end has its neighbour for wrapping round. A, B, C first becomes A, B, C, A; the element
    // before the end is then C, which gives C, A, B, C, A. A single banner ends up three times.
    order.push_back(order.front());
    order.insert(order.begin(), order[order.size() - 2]);
    return order;
}

void LiveCourseContentViewController::requestServerBanner() {
    // The reply may arrive after the page is gone, so the callback holds it weakly and then does
    // nothing. A failed request leaves the current banners in place.
    auto weak = weakSelf<LiveCourseContentViewController>();
    bannerListOperation = APIClient::networkApi_liveCourseBannerList(
        optionalText(dataTime),
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            auto page = weak.lock();
            if (!page) return;
            // Whatever the code: a reply without banners empties the carousel.
            page->bannerListArray = carouselOrder(reply ? jsonArray(reply->result, "live_banner_list") : Json());
            page->coverFlowView->reloadData();
        },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
}

long LiveCourseContentViewController::numberOfCovers(const Ref<VideoCourseCoverFlowView>&) {
    // Counts the two added copies as well: three banners give five covers.
    return static_cast<long>(bannerListArray.size());
}

Ref<UIView> LiveCourseContentViewController::coverFlowView_coverViewAtIndex(const Ref<VideoCourseCoverFlowView>&, long index) {
    auto cover = make<AsynImageView>(CGRect{0, 0, 100, 100});
    cover->contentMode = UIViewContentModeScaleAspectFill;
    cover->layer()->cornerRadius = 3;
    cover->setClipsToBounds(true);
    // An index outside the list, or a banner without an icon, still yields a cover, just without
    // an image.
    if (index >= 0 && index < static_cast<long>(bannerListArray.size())) {
        const auto icon = jsonString(bannerListArray[static_cast<size_t>(index)], "icon");
        if (!icon.empty()) cover->setImageWithURL(NSURL::URLWithString(icon));
    }
    return cover;
}

void LiveCourseContentViewController::coverFlowDidSelectedAtIndex(long) {}

// --- the day's list

// The segment control numbers its buttons itself: a tab is known by its place.
void LiveCourseContentViewController::commentTypeChange(const Ref<UIButton>& sender) {
    const auto& buttons = segmentControl->btnArray();
    // Stops at the shorter of the two lists; a sender that matches no button keeps the price type,
    // but the list is still requested again.
    for (size_t i = 0; i < buttons.size() && i < std::size(kPriceTabs); ++i)
        if (sender && buttons[i] == sender) priceType = kPriceTabs[i].priceType;
    // Must come before the request, which reads cursor() and would otherwise carry on from the
    // previous tab's position. The time from the last reply is kept.
    resetPaging();
    requestServerList();
}

// Price type, time and cursor are read when the request is sent, so they must be up to date by
// then. The callbacks pass on the reply alone, and a failure without its error.
APIOperation LiveCourseContentViewController::sendListRequest(Reply reply, Failure failure) {
    return APIClient::networkApi_liveCourseDaily(
        optionalText(dataTime), Json(priceType), optionalText(firstRequetTime), Json(cursor()),
        [reply](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) { reply(r); },
        [failure](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { failure(); });
}

void LiveCourseContentViewController::takeReplyFields(const Json& result) {
    // Replaces the device's day from viewDidLoad, so later requests send back the time the server
    // gave.
    firstRequetTime = jsonAsText(jsonValue(result, "begin_time"));
}
