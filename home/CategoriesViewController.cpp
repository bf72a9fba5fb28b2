/*
 * Shows a two-level subject browser in two tables, where the selected row of the left one decides
 * everything on the right. Loading builds the views, fills them from the stored tree if there is
 * one, then asks the server in any case; the reply renews the store and is drawn only when nothing
 * was shown yet. Sections, rows, heights, headers and banner all go through currentTopSubject, so
 * the left table must be reloaded and selected before the right one is. Banner lists are kept in
 * memory by subject id and fetched when a subject is shown.
 */
#include "home/CategoriesViewController.h"

#include "app/Base/NSString+utils.h"
#include "home/Model/ModelJson.h"
#include "home/View/categories/CategoriesLeftTableViewCell.h"
#include "home/View/categories/CategoriesRightTableViewCell.h"
#include "live/VXLiveCourseFloatView.h"
#include "network/api/APIClient+Search.h"
#include "platform/net/KeyValueCache.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
// Taken off the height of both tables so that their last rows end above the tab bar.
constexpr CGFloat kTabBarHeight = 49;
// Lines shown of a section that is not expanded; a shorter section keeps its own number.
constexpr long kCollapsedLines = 4;
}  // namespace

// Rebuilds models from the stored export, or returns an empty vector when the store holds no
// array, which viewDidLoad takes as the sign to show the progress view.
std::vector<Ref<SubjectModel>> CategoriesViewController::cachedTree() {
    // The export keeps the key "subject_id"; read it back under the server's "id".
    std::function<Json(Json)> serverForm = [&](Json node) {
        if (node.contains("subject_id")) node["id"] = node["subject_id"];
        // The call goes down into each child, so the id is put back at every level. A node that is
        // not an object fails both contains checks and comes back unchanged.
        if (node.contains("child") && node["child"].is_array())
            for (auto& c : node["child"]) c = serverForm(c);
        return node;
    };
    Json stored = KeyValueCache::sharedCache()->objectForKey(kCacheKey);
    if (!stored.is_array()) return {};
    for (auto& node : stored) node = serverForm(node);
    return SubjectModel::initWithNSArrayDic(stored);
}

// With three subjects to a line, 20 subjects need 7 lines: an expanded section gets 7, a collapsed
// one min(7, 4) = 4. Five subjects need 2 lines in either state. A null section counts as having
// no subjects.
long CategoriesViewController::cellNumberForHeight(const Ref<SubjectModel>& section) {
    const long n = section ? static_cast<long>(section->child.size()) : 0;
    const long lines = CategoriesRightTableViewCell::cellNumberForHeight(n);
    return section && section->isExpanded() ? lines : std::min(lines, kCollapsedLines);
}

void CategoriesViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    banners.clear();
    setTitle("全部科目");
    // The base bar's title label is made 44 wide; four characters need their own width.
    if (titleLabel && customNavBar) {
        // The label must have its fitted width before the bar lays out its items again, or the bar
        // would place the old width.
        titleLabel->sizeToFit();
        customNavBar->reloadItemViews();
    }
    // The tables have to exist before showTree, which reloads them and selects a row.
    setUpView();
    subjectDataArray = cachedTree();
    if (!subjectDataArray.empty()) showTree();
    else CustomProgressHUD::showInView(view());
    // Sent even when the stored tree is already on screen, since this reply is what renews the
    // store. The progress view was put up only for an empty screen.
    requestServer1();
}

void CategoriesViewController::viewWillAppear(bool animated) {
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault);
    BaseViewController::viewWillAppear(animated);
}

void CategoriesViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // Paired with the call in viewWillDisappear: the shared float view is told both when this
    // screen comes and when it goes, so the two should be kept or moved together.
    VXLiveCourseFloatView::shareInstance()->vxLiveHelpViewhandleViewDidAppear(self<UIViewController>());
}

void CategoriesViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    VXLiveCourseFloatView::shareInstance()->vxLiveHelpViewhandleViewWillDisAppear(self<UIViewController>());
}

void CategoriesViewController::setUpView() {
    // The search button.
    auto image = UIImage::imageNamed("ic_search_orange_n");
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    // Without the image the button still gets a 24 by 24 frame, so it keeps an area to tap.
    button->setFrame({0, 0, image ? image->size().width : 24, image ? image->size().height : 24});
    button->setImage(image, UIControlStateNormal);
    button->accessibilityLabel = "搜索";
    button->exclusiveTouch = true;
    button->addTarget(self<CategoriesViewController>(), &CategoriesViewController::search, UIControlEventTouchUpInside);
    addRightBarButtonItem(make<UIBarButtonItem>(std::static_pointer_cast<UIView>(button)));

    CGFloat W = view()->bounds().size.width, H = view()->bounds().size.height, T = kNavBarHeight;
    // The banner is a third as high as it is wide. At a screen width of 375 the right side is 300
    // wide, so the banner is 300 by 100.
    bannerView = make<UIView>(CGRect{0, 0, W - kLeftWidth, (W - kLeftWidth) / 3});
    bannerView->setBackgroundColor(UIColor::clearColor());
    // 95 is the left table's 75 plus a margin of 10 on each side. At a width of 375 the image is
    // 280 by 85 and starts 10 down, which leaves 5 beneath it.
    bannerImageView = make<AsynImageView>(CGRect{10, 10, W - 95, (W - kLeftWidth) / 3 - 15});
    bannerImageView->defaultImageView->contentMode = UIViewContentModeCenter;
    bannerImageView->defaultImageView->setBackgroundColor(vx_grey_300());
    bannerImageView->addTarget(self<CategoriesViewController>(), &CategoriesViewController::clickBanner,
                               UIControlEventTouchUpInside);
    bannerView->addSubview(bannerImageView);

    auto me = self<CategoriesViewController>();
    leftTableView = make<UITableView>(CGRect{0, T, kLeftWidth, H - kTabBarHeight - T}, UITableViewStylePlain);
    leftTableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    leftTableView->setBackgroundColor(vx_grey_100());
    // In UIKit a tap on the status bar scrolls to the top only if a single scroll view on screen
    // accepts it, so the left table steps back for the right one.
    leftTableView->scrollsToTop = false;
    rightTableView = make<UITableView>(CGRect{kLeftWidth, T, W - kLeftWidth, H - kTabBarHeight - T}, UITableViewStyleGrouped);
    rightTableView->setBackgroundColor(UIColor::whiteColor());
    rightTableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    rightTableView->setContentInset({0, 0, 10, 0});
    // Both tables share this screen as data source and delegate, so the methods below tell them
    // apart by comparing with leftTableView. That member is therefore set before the tables are
    // connected.
    for (auto& table : {leftTableView, rightTableView}) {
        // Weak, because the screen owns the tables and strong links back would keep both alive for
        // good.
        table->setDataSource(Weak<UITableViewDataSource>(me));
        table->setDelegate(Weak<UITableViewDelegate>(me));
        view()->addSubview(table);
    }
}

// The order matters: the left table needs its rows before row 0 can be selected, and the right
// table and banner read that selection through currentTopSubject. Reloading the right table first
// would find no subject and give it no sections.
void CategoriesViewController::showTree() {
    leftTableView->reloadData();
    if (!subjectDataArray.empty())
        leftTableView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), true, UITableViewScrollPositionTop);
    rightTableView->reloadData();
    updateBannerView();
}

// The subject request is a method of its own, not the base screen's requestServer hook, which
// this screen leaves alone.
// NOLINTNEXTLINE(bugprone-virtual-near-miss)
void CategoriesViewController::requestServer1() {
    // The callbacks hold the screen weakly, so a slow request does not keep a closed screen alive,
    // and a late reply finds nothing and stops.
    Weak<CategoriesViewController> weak = self<CategoriesViewController>();
    APIClient::networkGetSubjectCategoriesWithSuccess(
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            // The progress view is already gone here, but any failed view stays up, because only a
            // reply with code 1 removes it.
            if (!response || response->code != 1) return;
            LoadFailedView::hideFailedViewForView(me->view());
            // One branch is a temporary, so the expression yields a copy of the list, and the
            // const reference keeps that copy alive to the end of the callback. A result without
            // the key gives a null value.
            const Json& list = response->result.is_object() && response->result.contains("subject_list")
                                   ? response->result["subject_list"]
                                   : Json();
            auto tree = SubjectModel::initWithNSArrayDic(list);
            // The sections of the first top subject start expanded, and
            // tableView_didSelectRowAtIndexPath leaves them so.
            if (!tree.empty())
                for (auto& section : tree.front()->child) section->isSelected = 1;
            KeyValueCache::sharedCache()->setObject(dictionariesOf(tree), kCacheKey);
            // A tree that is already on screen stays, and with it the selection and the sections
            // opened so far. On a first start, or after a retry with nothing shown, the fresh tree
            // is drawn here.
            if (me->subjectDataArray.empty()) {
                me->subjectDataArray = tree;
                me->showTree();
            }
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            CGRect b = me->view()->bounds();
            auto failed = LoadFailedView::showFailedViewAddedTo(me->view(), {0, 0, b.size.width, b.size.height});
            if (failed)
                failed->reloadBlock = [weak] {
                    // The block sits in a view inside this screen's own view, so a strong
                    // reference would form a cycle.
                    if (auto page = weak.lock()) page->requestServer1();
                };
        });
}

// The one place that turns the left selection into a subject. It gives null before the left table
// is made, with no row selected, or when the selected row lies outside the data, and its callers
// have to allow for that.
Ref<SubjectModel> CategoriesViewController::currentTopSubject() {
    if (!leftTableView) return nullptr;
    auto selected = leftTableView->indexPathForSelectedRow();
    if (!selected || selected->row < 0 || selected->row >= static_cast<long>(subjectDataArray.size())) return nullptr;
    return subjectDataArray[static_cast<size_t>(selected->row)];
}

// Draws the held banner of the selected subject or, if there is none, asks for it. With refresh
// true a held banner is shown at once and asked for again. The reply must pass false, or every
// reply would start the next request.
void CategoriesViewController::updateBannerView(bool refresh) {
    auto top = currentTopSubject();
    if (!top) return;
    // Removes the previous subject's banner first, so it does not stand over the new subject while
    // a request runs. The height is 0.01 because a UIKit grouped table puts its own gap where
    // there is no header.
    rightTableView->setTableHeaderView(make<UIView>(CGRect{0, 0, rightTableView->bounds().size.width, 0.01}));
    auto held = banners.find(top->subject_id);
    if (held == banners.end()) return requestServerForBanner();
    // Index 0 relies on banners holding only non-empty arrays, which requestServerForBanner checks
    // before it stores one.
    const Json& first = held->second[0];
    auto thumb = jsonAsText(first.is_object() && first.contains("thumb") ? first["thumb"] : Json());
    bannerImageView->setAliyunImageWithURL(NSURL::URLWithString(thumb.value_or("")), UIImage::imageNamed("ic_emotion_default_n"));
    rightTableView->setTableHeaderView(bannerView);
    // The section headers already placed move with the new header only on a reload.
    rightTableView->reloadData();
    if (refresh) requestServerForBanner();
}

void CategoriesViewController::requestServerForBanner() {
    auto top = currentTopSubject();
    if (!top) return;
    // The id is fixed when the request goes out, because the selection may change before the
    // reply. If 5 was asked for and 7 is now selected, the list is stored under 5 and the update
    // then draws the banner of 7, or asks for it.
    const int64_t asked = top->subject_id;
    Weak<CategoriesViewController> weak = self<CategoriesViewController>();
    APIClient::networkGetCategoryBannerWithSubjectid(
        std::to_string(asked),
        [weak, asked](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me || !response || response->code != 1 || !response->result.is_object()) return;
            const Json& list = response->result.contains("banner_list") ? response->result["banner_list"] : Json();
            // An empty list is not stored, so the thin placeholder header stays and the subject is
            // asked for again the next time it is chosen.
            if (!list.is_array() || list.empty()) return;
            me->banners[asked] = list;
            me->updateBannerView(false);
        },
        nullptr);
}

// Looks the banner up again at the time of the tap, by the subject then selected, and opens the
// address of its first entry. A missing or empty address does nothing.
void CategoriesViewController::clickBanner() {
    auto top = currentTopSubject();
    if (!top) return;
    auto held = banners.find(top->subject_id);
    if (held == banners.end()) return;
    const Json& first = held->second[0];
    auto url = jsonAsText(first.is_object() && first.contains("url") ? first["url"] : Json());
    if (url && !url->empty()) VXSURLScheme::sendTotarget_handleWithUrl(self(), *url);
}

void CategoriesViewController::search() {
    auto nav = navigationController();
    // The search screen is made through its key, so this code needs no header of that screen.
    // Nothing is pushed if the key gives no screen.
    auto entry = kSearchTipViewController.make(nav, 0UL);
    if (entry && nav) nav->pushViewController(entry, false);
}

long CategoriesViewController::numberOfSectionsInTableView(const Ref<UITableView>& table) {
    if (table == leftTableView) return 1;
    auto top = currentTopSubject();
    return top ? static_cast<long>(top->child.size()) : 0;
}

// On the right each section has exactly one row, a single cell that holds the section's whole
// grid.
long CategoriesViewController::tableView_numberOfRowsInSection(const Ref<UITableView>& table, long) {
    return table == leftTableView ? static_cast<long>(subjectDataArray.size()) : 1;
}

Ref<UITableViewCell> CategoriesViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                               const NSIndexPath& indexPath) {
    if (table == leftTableView) {
        auto cell = std::dynamic_pointer_cast<CategoriesLeftTableViewCell>(table->dequeueReusableCellWithIdentifier("leftCell"));
        if (!cell) cell = make<CategoriesLeftTableViewCell>(UITableViewCellStyleDefault, std::string("leftCell"));
        cell->setTitle(subjectDataArray.at(static_cast<size_t>(indexPath.row))->name.value_or(""));
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<CategoriesRightTableViewCell>(table->dequeueReusableCellWithIdentifier("rightCell"));
    if (!cell) {
        cell = make<CategoriesRightTableViewCell>(UITableViewCellStyleDefault, std::string("rightCell"));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        cell->setBackgroundView(make<UIView>(CGRect{}));
    }
    auto top = currentTopSubject();
    // Without a matching section the cell goes back as it is; tableView_heightForRowAtIndexPath
    // gives such a row a height of 0.
    if (!top || indexPath.section >= static_cast<long>(top->child.size())) return cell;
    auto section = top->child[static_cast<size_t>(indexPath.section)];
    Weak<CategoriesViewController> weak = self<CategoriesViewController>();
    // The cell stores the block, so a strong reference to the cell inside it would keep the cell
    // alive. The section is held strongly, so the block expands the section it was made for.
    Weak<CategoriesRightTableViewCell> weakCell = cell;
    cell->reloadMoreBlock = [weak, weakCell, section] {
        auto me = weak.lock();
        auto grid = weakCell.lock();
        if (!me || !grid) return;
        // The flag goes on the model before the table updates, because the row height is worked
        // out from the model and not from the cell.
        section->isSelected = 1;
        grid->setIsSelect(true);
        grid->setDataArray(section->child);
        // As in UIKit, an empty update pair makes the table ask for its row heights again without
        // reloading the cells, so the row grows to fit the full grid.
        me->rightTableView->beginUpdates();
        me->rightTableView->endUpdates();
    };
    cell->sendDataBlock = [weak](const Ref<SubjectModel>& subject) {
        auto me = weak.lock();
        if (!me || !me->navigationController()) return;
        // Teacher results (style 0) of the tapped subject, reported with the source "cat".
        auto results = kSearchViewController.make(0, std::nullopt, std::string("cat"), subject, Json());
        if (!results) return;
        results->hidesBottomBarWhenPushed = true;
        me->navigationController()->pushViewController(results, true);
    };
    // A reused cell may still show another section, so its expanded state and subjects are both
    // set again from the model.
    cell->setIsSelect(section->isExpanded());
    cell->setDataArray(section->child);
    return cell;
}

std::optional<CGFloat> CategoriesViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                   const NSIndexPath& indexPath) {
    if (table == leftTableView) return 50;
    auto top = currentTopSubject();
    if (!top || indexPath.section >= static_cast<long>(top->child.size())) return 0;
    // Uses the same line count as the collapsed grid: a closed section of 20 subjects is 4 lines
    // high, and 7 once expanded.
    return CategoriesRightTableViewCell::kLineHeight *
           static_cast<CGFloat>(cellNumberForHeight(top->child[static_cast<size_t>(indexPath.section)]));
}

std::optional<CGFloat> CategoriesViewController::tableView_heightForHeaderInSection(const Ref<UITableView>& table, long) {
    // The 40 must match the height that rightHeaderView gives its view and centres its contents
    // in.
    return table == leftTableView ? 0 : 40;
}

// A UIKit grouped table takes 0 as a wish for its default footer, so a tiny height is what closes
// the gap between sections.
std::optional<CGFloat> CategoriesViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) { return 0.1; }

Ref<UIView> CategoriesViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    if (table == leftTableView) return nullptr;
    auto top = currentTopSubject();
    if (!top || section >= static_cast<long>(top->child.size())) return nullptr;
    return rightHeaderView(top->child[static_cast<size_t>(section)]->name.value_or(""));
}

Ref<UIView> CategoriesViewController::rightHeaderView(const std::string& title) {
    auto header = make<UIView>(CGRect{0, 0, rightTableView->bounds().size.width, 40});
    header->setBackgroundColor(UIColor::whiteColor());
    auto font = UIFont::systemFontOfSize(12);
    CGFloat h = NSString_utils::stringHeightWithFont(title, font, {300, 300});
    // The bar is 4 shorter than the text and 44 is the header's 40 plus that 4, so both share one
    // centre. For h = 14 the bar runs from 15 to 25 and the label from 13 to 27, both centred on
    // 20.
    auto bar = make<UIView>(CGRect{10, (44 - h) / 2, 2, h - 4});
    bar->setBackgroundColor(vx_orange());
    bar->layer()->cornerRadius = 1.6;
    bar->setClipsToBounds(true);
    header->addSubview(bar);
    auto label = make<UILabel>(CGRect{17, (40 - h) / 2, 100, h});
    label->setFont(font);
    label->textColor = vx_grey_400();
    label->setText(title);
    header->addSubview(label);
    return header;
}

void CategoriesViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath&) {
    if (table != leftTableView) return;
    // Starts at 1, so choosing a row closes the sections of each top subject but the first, whose
    // sections keep their state. It runs before the reload, which reads these flags for cells and
    // heights.
    for (size_t i = 1; i < subjectDataArray.size(); ++i)
        for (auto& section : subjectDataArray[i]->child) section->isSelected = 0;
    rightTableView->reloadData();
    updateBannerView();
}
