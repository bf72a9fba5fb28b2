/*
 * Fills a carousel and a two-section table from a single request. Section 0 is one row holding a
 * grid of hot courses, and section 1 lists the recommended courses. The reply goes into three
 * arrays, after which the carousel and the table are reloaded and read them back through the data
 * source methods. currentIntersetPage is shared by the header button, which advances it, and the
 * hot-course row, which shows that page.
 */
#include "video/lists/VideoCourseContentViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "app/Base/Model/CityModel.h"
#include "home/View/home/HomeCellHeaderView.h"
#include "network/api/APIClient+VideoCourse.h"
#include "network/core/Response.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/channel/coverflow/VideoCourseCoverView.h"
#include "video/lists/VideoCourseTableViewCell.h"

namespace {
using namespace UIColor_VXCommon;
constexpr const char* kInterestCell = "videoCourseInterestCell";
constexpr long kInterestSection = 0;
}  // namespace

VideoCourseContentViewController::~VideoCourseContentViewController() {
    // The operation is held weakly, so the lock fails and nothing is cancelled once the request
    // has been released.
    if (auto op = requestListOperation.lock()) op->cancel();
}

void VideoCourseContentViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    currentIntersetPage = 0;
    // Sent before the views exist. handleReply() uses flowView and tableView without a check, so
    // it relies on the reply arriving after this method has finished.
    requestServer();
    tableView = make<UITableView>(view()->bounds(), UITableViewStyleGrouped);
    tableView->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->accessibilityIdentifier = "video.recommendation";
    auto me = self<VideoCourseContentViewController>();
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    flowView = make<VideoCourseCoverFlowView>(CGRectMake(0, 0, view()->bounds().size.width, kCarouselHeight));
    flowView->setDelegate(std::static_pointer_cast<VideoCourseCoverFlowViewDataSource>(me));
    // As the table's header view, the carousel scrolls together with the rows.
    tableView->setTableHeaderView(flowView);
    view()->addSubview(tableView);
}

void VideoCourseContentViewController::requestServer() {
    // Without a stored city the request goes out with city id 0.
    auto city = UserDefaultTool::shareInstance()->getCity();
    auto weak = weakSelf<VideoCourseContentViewController>();
    // A failure leaves the page as it is.
    requestListOperation = APIClient::networkVideoCourseRecommendWithCityID(
        Json(city ? city->city_id : 0),
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            if (auto page = weak.lock()) page->handleReply(reply);
        },
        nullptr);
}

// Adds a copy of the last banner in front and of the first behind. Two banners A, B become B, A,
// B, A, and a single A becomes A, A, A. An empty list stays empty, which also keeps front() from
// being called on nothing.
std::vector<Json> VideoCourseContentViewController::wrappedBanners(std::vector<Json> banners) {
    if (banners.empty()) return banners;
    banners.push_back(banners.front());
    // After the push the original last banner sits second from the end, hence size() - 2: for A,
    // B, A that is index 1, B. The standard allows inserting an element of the same vector, even
    // if the storage has to grow.
    banners.insert(banners.begin(), banners[banners.size() - 2]);
    return banners;
}

// Cuts the list into full pages by integer division: 14 courses give two pages, 0 to 5 and 6 to
// 11, and the last two are dropped. Fewer than six give no page at all.
std::vector<std::vector<Ref<videoCourseInterestItem>>> VideoCourseContentViewController::hotCoursePages(const Json& list) {
    std::vector<std::vector<Ref<videoCourseInterestItem>>> pages;
    auto models = videoCourseInterestModel::initWithNSArrayDic(list);
    if (models.size() < kPageSize) return pages;
    for (size_t page = 0; page < models.size() / kPageSize; ++page) {
        std::vector<Ref<videoCourseInterestItem>> items;
        for (size_t k = page * kPageSize; k < (page + 1) * kPageSize; ++k) {
            auto item = make<videoCourseInterestItem>();
            item->subjectModel = models[k];
            // The block is filled in with one that does nothing, so an item is never left without
            // a block to call.
            item->clickBlock = [](const Ref<videoCourseInterestModel>&) {};
            items.push_back(item);
        }
        pages.push_back(std::move(items));
    }
    return pages;
}

void VideoCourseContentViewController::handleHotCourseArray(const Json& list) {
    // Appends to the pages already there instead of replacing them, so currentIntersetPage stays a
    // valid index. Calling it again adds the new pages after the old ones.
    for (auto& page : hotCoursePages(list)) hotCourseArray.push_back(std::move(page));
}

void VideoCourseContentViewController::handleReply(const Ref<Response>& reply) {
    // A null reply or a code other than 1 is dropped silently, before any of the arrays is
    // changed.
    if (!reply || reply->code != 1) return;
    const Json& result = reply->result;
    std::vector<Json> banners;
    for (const auto& banner : jsonArray(result, "video_banner_list")) banners.push_back(banner);
    // Stored already wrapped, so indexes into bannerListArray are carousel positions and not
    // positions in the server's list.
    bannerListArray = wrappedBanners(std::move(banners));
    flowView->reloadData();
    handleHotCourseArray(jsonArray(jsonValue(result, "video_hot_course"), "list"));
    dataArray = ClassCourseListModel::initWithNSArrayDic(jsonArray(jsonValue(result, "video_recommend"), "list"));
    // Reloaded once, after both the hot-course pages and the recommended courses are in place,
    // because the two sections read them.
    tableView->reloadData();
}

void VideoCourseContentViewController::changeInterestClick(const Ref<NSObject>&) {
    // Also protects the modulo below from dividing by zero before any page has loaded.
    if (hotCourseArray.empty()) return;
    // Wraps round at the end: with three pages the index goes 0, 1, 2, 0. With a single page it
    // stays at 0 and the same items are set again.
    currentIntersetPage = (currentIntersetPage + 1) % int64_t(hotCourseArray.size());
    if (interestHeader_) interestHeader_->startAnimating();
    // The grid is updated directly, without reloading the table. It is null until the section 0
    // cell has been made, and that cell picks up the current page by itself.
    if (interestView) interestView->setItems(hotCourseArray[size_t(currentIntersetPage)], true);
}

// --- carousel

long VideoCourseContentViewController::numberOfCovers(const Ref<VideoCourseCoverFlowView>&) {
    // Counts the two wrapping copies as well: three server banners give five covers, and no
    // banners give none.
    return static_cast<long>(bannerListArray.size());
}

Ref<UIView> VideoCourseContentViewController::coverFlowView_coverViewAtIndex(const Ref<VideoCourseCoverFlowView>& view,
                                                                             long index) {
    auto cover = make<VideoCourseCoverView>(CGRect{CGPointZero, view->coverSize()});
    // An index out of range still returns a cover, only without an image, so the carousel always
    // gets a view.
    if (index >= 0 && size_t(index) < bannerListArray.size())
        UIImageView_WebCache::setImageWithURL(cover->imageView(), jsonString(bannerListArray[size_t(index)], "icon"));
    return cover;
}

// --- table

long VideoCourseContentViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    // The hot-course row is present even before any hot course has loaded.
    return section == kInterestSection ? 1 : static_cast<long>(dataArray.size());
}

Ref<UITableViewCell> VideoCourseContentViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                       const NSIndexPath& indexPath) {
    if (indexPath.section == kInterestSection) {
        // Has its own reuse identifier, so a cell carrying the grid is never handed out as a
        // course row.
        auto cell = table->dequeueReusableCellWithIdentifier(kInterestCell);
        if (!cell) {
            cell = make<UITableViewCell>(UITableViewCellStyleDefault, std::string(kInterestCell));
            cell->selectionStyle = UITableViewCellSelectionStyleNone;
            // The grid is made together with its cell and stays in it through reuse. If the table
            // needs another cell, interestView moves on to the newer grid, which is the one
            // changeInterestClick() updates.
            interestView = make<videoCourseInterestView>(
                CGRectMake(5, 0, table->bounds().size.width - 10, videoCourseInterestView::heightForView()));
            interestView->delegate =
                std::static_pointer_cast<videoCourseInterestViewDelegate>(self<VideoCourseContentViewController>());
            cell->contentView()->addSubview(interestView);
        }
        // With no page available the grid is left as it is; the reload after a good reply brings
        // it here again.
        if (!hotCourseArray.empty() && size_t(currentIntersetPage) < hotCourseArray.size())
            interestView->setItems(hotCourseArray[size_t(currentIntersetPage)], true);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<VideoCourseTableViewCell>(
        table->dequeueReusableCellWithIdentifier(VideoCourseTableViewCell::kReuseIdentifier));
    if (!cell) {
        cell =
            make<VideoCourseTableViewCell>(UITableViewCellStyleDefault, std::string(VideoCourseTableViewCell::kReuseIdentifier));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    const auto row = static_cast<size_t>(indexPath.row);
    // The sign is tested on the original row, since a negative one would become huge as size_t. A
    // row out of range gets a null model, which the cell accepts.
    cell->setVideoModel(indexPath.row >= 0 && row < dataArray.size() ? dataArray[row] : nullptr);
    return cell;
}

std::optional<CGFloat> VideoCourseContentViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                           const NSIndexPath& indexPath) {
    // The grid sits at the top of its cell, so the extra 10 points become a gap below it.
    if (indexPath.section == kInterestSection) return videoCourseInterestView::heightForView() + 10;
    // Course rows share one height, so no model is needed to ask for it.
    return VideoCourseTableViewCell::heightForVideoModel(nullptr);
}

std::optional<CGFloat> VideoCourseContentViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    return kHeaderHeight;
}

Ref<UIView> VideoCourseContentViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    const CGFloat width = UIScreen::mainScreen()->bounds().size.width;
    auto header = make<UIView>(CGRectMake(0, 0, table->bounds().size.width, kHeaderHeight));
    header->setBackgroundColor(UIColor::whiteColor());
    // The bar's 39.5 points and the 0.5-point line below it add up to kHeaderHeight, 40. Change
    // them together.
    auto bar = make<HomeCellHeaderView>(CGRectMake(0, 0, width - 10, 39.5));
    bar->setFrame(CGRectMake(0, 0, width - 10, 39.5));
    bar->setBackgroundColor(UIColor::clearColor());
    if (section == kInterestSection) {
        bar->setTitle("视频精选");
        bar->setAccessoryType(1);
        bar->setTitleColor(vx_blue(), UIControlStateNormal);
        bar->setSubTitle("换一批");
        // The bar is new each time the header is built, so the click handler is registered only
        // once on it.
        bar->addTarget(self<VideoCourseContentViewController>(), &VideoCourseContentViewController::changeInterestClick,
                       UIControlEventTouchUpInside);
        // Kept so that changeInterestClick() can animate the bar; a header built later replaces
        // it.
        interestHeader_ = bar;
    } else {
        bar->setTitle("为你定制");
        bar->setImage(nullptr, UIControlStateNormal);
    }
    header->addSubview(bar);
    auto line = make<UIView>(CGRectMake(0, kHeaderHeight - 0.5, table->bounds().size.width, 0.5));
    line->setBackgroundColor(vx_grey_200());
    header->addSubview(line);
    return header;
}
