#pragma once
// The paging of a list screen the server feeds page by page, cursor-paged ("has_more" and
// "next_cursor" in each reply) or page-numbered: which page the next request asks for, whether
// there is more, the pull-down header and the load-more footer of its refresh view, and the
// failed state with its reload. A list screen derives from it beside its base screen, attaches
// its refresh view once, and writes only its layout, its request (`requestServer`, asking for
// `cursor()`) and its cells.

#include <functional>
#include <string>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/uikit/CGGeometry.h"
#include "ui/base/refresh/RefreshDelegate.h"

class UIView;
class UIViewController;

// What a list's last load ended in, as the channel and live-day view models publish it.
enum ListLoadError : unsigned long {
    ListLoadErrorNone = 0,
    ListLoadErrorFailed = 1,  // the request failed or was refused
    ListLoadErrorNoData = 2,  // it succeeded with nothing to show
};

// What a list's load error shows over its page: the no-data view with its two lines and its
// reload, or the network failure tip; nothing for no error.
void showListLoadError(const Ref<UIViewController>& page, ListLoadError error, const std::string& title,
                       const std::string& subTitle, std::function<void()> reload);

class ListLoader : public RefreshDelegate {
public:
    // The cursor (or page number) of the first page; a refresh goes back to it.
    explicit ListLoader(long firstCursor = 1) : firstCursor_(firstCursor), cursor_(firstCursor) {}

    // The header asks for the first page again, the footer for the next one.
    void refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) override;
    void refreshViewViewDidStartLoading(const Ref<UIScrollView>& view) override;
    // The screen's request for the page `cursor()` names.
    virtual void requestServer() = 0;
    // Starts the header's refresh as a pull would (once the list is on screen).
    void startRefreshView();

    long cursor() const { return cursor_; }
    void setCursor(long cursor) { cursor_ = cursor; }
    bool isFirstPage() const { return cursor_ == firstCursor_; }
    // A page-numbered list's count of the pages it holds (those taken since the first).
    long pagesTaken() const { return cursor_ - firstCursor_; }
    bool hasMore() const { return hasMore_; }
    void resetPaging() { cursor_ = firstCursor_; }
    // Back to the first page with nothing more known, as a list whose rows were dropped stands.
    void clearPaging() {
        resetPaging();
        hasMore_ = false;
    }

    // A cursor-paged reply's result arrived: the next cursor (`missingCursor` when the reply
    // names none) and whether there is more. True when it was the first page, whose items
    // replace what the screen held.
    bool takeCursorPage(const Json& result, long missingCursor = 0);
    // The same with the two values read by the screen (some read "has_more" as a number).
    bool takeCursorPage(long nextCursor, bool hasMore);
    // A page-numbered page arrived: the next request asks for the page after it.
    bool takeNumberedPage(bool hasMore);

protected:
    // The refresh table or collection view whose header, footer and load-more switch this
    // drives; held weakly, as the screen's view holds it.
    void attachList(const Ref<UIScrollView>& list);
    // The same for a plain table that has no refresh switches: its pull-down header (unless
    // `pullDown` is false) asks as `refreshViewDidStartRefreshing` does, its load-more footer as
    // `refreshViewViewDidStartLoading`, and the footer stays hidden until a page says there is more.
    void attachRefreshControls(const Ref<UIScrollView>& list, bool pullDown = true);
    Ref<UIScrollView> list() const { return list_.lock(); }

    // The load-more footer follows `hasMore()`: off at the last page (on a plain table, hidden).
    void showLoadMore() const { showLoadMore(hasMore_); }
    void showLoadMore(bool on) const;
    // Ends the header's and the footer's refresh now.
    void endRefreshing() const;
    // A page's request failed: a later page's footer load ends, and the next request asks for
    // the first page again.
    void failPage();
    // failPage as the comment lists show it: the loading HUD over `view` goes, and on the next
    // turn the failed panel covers the list, its reload asking for the first page.
    void showPageFailed(const Ref<UIView>& view);
    // On the next turn of the run loop (the reply's handlers have run by then): ends both
    // refresh controls, reloads the list, then runs `then`; nothing when the screen has gone.
    void endRefreshingThenReload(std::function<void()> then = {});
    // The failed panel over `frame` of `view` (once), whose reload asks again from the first
    // page or from where the list stood.
    void showFailedPanel(const Ref<UIView>& view, CGRect frame, bool fromFirstPage);

private:
    // The screen this is part of, so a deferred step runs only while it lives.
    Weak<NSObject> owner();

    long firstCursor_;
    long cursor_;
    bool hasMore_ = false;
    Weak<UIScrollView> list_;
};
