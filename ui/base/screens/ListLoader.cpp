/*
 * Keeps a list's place in its pages and drives its refresh controls. A pull goes back to the first
 * cursor before calling the screen's requestServer, while the footer calls it with the cursor as
 * it stands. When a page arrives, one of the take functions moves the cursor and tells whether
 * that page was the first; a failure returns to the first cursor. Steps that run later hold the
 * screen weakly and do nothing once it is gone.
 */
#include "ui/base/screens/ListLoader.h"

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/threads/Dispatch.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/UIViewController+ListPage.h"
#include "ui/base/refresh/UIRefreshCollectionView.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

// The reload and both lines of text go only to the no-data view; the failure tip is shown without
// them. ListLoadErrorNone matches neither branch and leaves the page as it is.
void showListLoadError(const Ref<UIViewController>& page, ListLoadError error, const std::string& title,
                       const std::string& subTitle, std::function<void()> reload) {
    if (!page) return;
    if (error == ListLoadErrorNoData)
        UIViewController_ListPage::showNoDataViewInView(page, page->view(), title, subTitle, std::move(reload));
    else if (error == ListLoadErrorFailed) UIViewController_ListPage::showNetworkError(page);
}

void ListLoader::refreshViewDidStartRefreshing(const Ref<UIScrollView>&) {
    // The reset comes first because the request asks for whatever cursor() says at that moment.
    resetPaging();
    requestServer();
}

void ListLoader::refreshViewViewDidStartLoading(const Ref<UIScrollView>&) { requestServer(); }

void ListLoader::startRefreshView() {
    if (auto view = list_.lock()) UIScrollView_VXRefresh::headerBeginRefreshing(view);
}

bool ListLoader::takeCursorPage(const Json& result, long missingCursor) {
    return takeCursorPage(jsonLong(result, "next_cursor", missingCursor), jsonBool(result, "has_more"));
}

bool ListLoader::takeCursorPage(long nextCursor, bool hasMore) {
    // Read before the cursor moves, as isFirstPage compares it with its starting value. Starting
    // from 1, a reply naming 20 returns true and leaves 20; the reply after that returns false.
    const bool first = isFirstPage();
    hasMore_ = hasMore;
    cursor_ = nextCursor;
    return first;
}

bool ListLoader::takeNumberedPage(bool hasMore) {
    const bool first = isFirstPage();
    hasMore_ = hasMore;
    // Moves on even when there is no more. From a first cursor of 1, the first page returns true
    // and leaves 2, so pagesTaken() is 1.
    ++cursor_;
    return first;
}

void ListLoader::attachList(const Ref<UIScrollView>& list) { list_ = list; }

void ListLoader::attachRefreshControls(const Ref<UIScrollView>& list, bool pullDown) {
    attachList(list);
    // The loader is part of its screen: alive while the screen is.
    if (pullDown)
        UIScrollView_VXRefresh::addHeaderWithCallback(list, [owner = owner(), loader = this] {
            if (auto screen = owner.lock()) loader->refreshViewDidStartRefreshing(loader->list());
        });
    UIScrollView_VXRefresh::addFooterWithCallback(list, [owner = owner(), loader = this] {
        if (auto screen = owner.lock()) loader->refreshViewViewDidStartLoading(loader->list());
    });
    UIScrollView_VXRefresh::setFooterHidden(list, true);
}

void ListLoader::showLoadMore(bool on) const {
    auto view = list_.lock();
    if (auto table = cast<UIRefreshTableView>(view)) table->setCanEnableLoadMore(on);
    else if (auto collection = cast<UIRefreshCollectionView>(view)) collection->setCanEnableLoadMore(on);
    else UIScrollView_VXRefresh::setFooterHidden(view, !on);
}

void ListLoader::endRefreshing() const {
    auto view = list_.lock();
    UIScrollView_VXRefresh::headerEndRefreshing(view);
    UIScrollView_VXRefresh::footerEndRefreshing(view);
}

void ListLoader::failPage() {
    // Tested before the reset, after which isFirstPage would be true for any page and a later
    // page's footer would go on spinning.
    if (!isFirstPage()) UIScrollView_VXRefresh::footerEndRefreshing(list_.lock());
    resetPaging();
}

void ListLoader::showPageFailed(const Ref<UIView>& view) {
    CustomProgressHUD::hideViewForView(view);
    failPage();
    // The frame is read when the block runs, not now. Passing false is enough for a reload from
    // the first page, since failPage has already moved the cursor back.
    dispatch_async(dispatch_get_main_queue(), [owner = owner(), loader = this, weakView = Weak<UIView>(view)] {
        auto screen = owner.lock();
        auto shown = weakView.lock();
        auto list = loader->list_.lock();
        if (screen && shown && list) loader->showFailedPanel(shown, list->frame(), false);
    });
}

void ListLoader::endRefreshingThenReload(std::function<void()> then) {
    // The list attached at the time of the call is the one reloaded, and `then` is dropped
    // together with the screen or the list.
    dispatch_async(dispatch_get_main_queue(), [owner = owner(), list = list_, then = std::move(then)] {
        auto screen = owner.lock();
        auto view = list.lock();
        if (!screen || !view) return;
        UIScrollView_VXRefresh::footerEndRefreshing(view);
        UIScrollView_VXRefresh::headerEndRefreshing(view);
        if (auto table = cast<UITableView>(view)) table->reloadData();
        else if (auto collection = cast<UICollectionView>(view)) collection->reloadData();
        if (then) then();
    });
}

void ListLoader::showFailedPanel(const Ref<UIView>& view, CGRect frame, bool fromFirstPage) {
    auto failed = LoadFailedView::showFailedViewAddedTo(view, frame);
    if (!failed) return;
    // The loader is part of its screen: alive while the screen is.
    failed->reloadBlock = [owner = owner(), loader = this, fromFirstPage] {
        auto screen = owner.lock();
        if (!screen) return;
        // Without the reset the cursor stays where it stood: a list waiting for page 3 asks for
        // page 3 again.
        if (fromFirstPage) loader->resetPaging();
        loader->requestServer();
    };
}

// The cast crosses from this base to the NSObject side of the same screen. A loader whose object
// is no NSObject gets an empty pointer, and then its refresh callbacks, deferred steps and panel
// reload all do nothing.
Weak<NSObject> ListLoader::owner() {
    auto* object = dynamic_cast<NSObject*>(this);
    return object ? object->weakSelf<NSObject>() : Weak<NSObject>();
}
