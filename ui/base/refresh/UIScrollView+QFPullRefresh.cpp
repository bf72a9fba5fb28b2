#include "ui/base/refresh/UIScrollView+QFPullRefresh.h"

#include "foundation/common/detail/AssociatedValues.h"

namespace {
constexpr const char* kRefreshOpenKey = "isPullToRefreshEnabled";
constexpr const char* kLoadMoreOpenKey = "isPullToLoadMoreEnabled";
constexpr const char* kRefreshViewKey = "qf_pullToRefreshView";
constexpr const char* kLoadMoreViewKey = "qf_pullToLoadMoreView";

bool flag(const Ref<UIScrollView>& s, const char* key) {
    auto v = s ? detail::associated<bool>(s, key) : nullptr;
    return v && *v;
}
void setFlag(const Ref<UIScrollView>& s, const char* key, bool value) {
    if (s) detail::setAssociatedValue(s, key, std::make_shared<bool>(value));
}
Ref<QFPullToRefreshView> view(const Ref<UIScrollView>& s, const char* key) {
    auto v = s ? detail::associated<Ref<QFPullToRefreshView>>(s, key) : nullptr;
    return v ? *v : nullptr;
}
void setView(const Ref<UIScrollView>& s, const char* key, const Ref<QFPullToRefreshView>& value) {
    if (s) detail::setAssociatedValue(s, key, std::make_shared<Ref<QFPullToRefreshView>>(value));
}
}  // namespace

namespace UIScrollView_QFTableViewPrivate {
bool isPullToRefreshEnabled(const Ref<UIScrollView>& s) { return flag(s, kRefreshOpenKey); }
void setIsPullToRefreshEnabled(const Ref<UIScrollView>& s, bool open) { setFlag(s, kRefreshOpenKey, open); }
bool isPullToLoadMoreEnabled(const Ref<UIScrollView>& s) { return flag(s, kLoadMoreOpenKey); }
void setIsPullToLoadMoreEnabled(const Ref<UIScrollView>& s, bool open) { setFlag(s, kLoadMoreOpenKey, open); }
}  // namespace UIScrollView_QFTableViewPrivate

namespace UIScrollView_QFPullRefresh {
Ref<QFPullToRefreshView> qf_pullToRefreshView(const Ref<UIScrollView>& s) { return view(s, kRefreshViewKey); }
void setQf_pullToRefreshView(const Ref<UIScrollView>& s, const Ref<QFPullToRefreshView>& v) { setView(s, kRefreshViewKey, v); }
Ref<QFPullToRefreshView> qf_pullToLoadMoreView(const Ref<UIScrollView>& s) { return view(s, kLoadMoreViewKey); }
void setQf_pullToLoadMoreView(const Ref<UIScrollView>& s, const Ref<QFPullToRefreshView>& v) { setView(s, kLoadMoreViewKey, v); }

void qf_setPullToRefreshHandler(const Ref<UIScrollView>& s, std::function<void()> handler, long orientation) {
    if (!s) return;
    auto v = qf_pullToRefreshView(s);
    if (!v) {
        v = make<QFPullToRefreshView>(s);
        setQf_pullToRefreshView(s, v);
        v->scrollOrientationType = orientation;
        v->userInteractionEnabled = false;
    }
    v->setPullToRefreshHandler(std::move(handler));
}

void qf_setPullToLoadMoreHandler(const Ref<UIScrollView>& s, std::function<void()> handler, long orientation) {
    if (!s) return;
    auto v = qf_pullToLoadMoreView(s);
    if (!v) {
        v = make<QFPullToRefreshView>(s);
        setQf_pullToLoadMoreView(s, v);
        v->scrollOrientationType = orientation;
    }
    v->setPullToLoadMoreHandler(std::move(handler));
}

void qf_pullToRefresh(const Ref<UIScrollView>& s) {
    if (auto v = qf_pullToRefreshView(s)) v->pullToRefresh();
}
void qf_pullToLoadMore(const Ref<UIScrollView>& s) {
    if (auto v = qf_pullToLoadMoreView(s)) v->pullToLoadMore();
}
void qf_refreshFinished(const Ref<UIScrollView>& s) {
    if (auto v = qf_pullToRefreshView(s)) v->refreshFinished();
}
void qf_loadMoreFinished(const Ref<UIScrollView>& s) {
    if (auto v = qf_pullToLoadMoreView(s)) v->refreshFinished();
}
Ref<UILabel> qf_pullToRefreshLabel(const Ref<UIScrollView>& s) {
    auto v = qf_pullToRefreshView(s);
    return v ? v->label : nullptr;
}
Ref<UILabel> qf_pullToLoadMoreLabel(const Ref<UIScrollView>& s) {
    auto v = qf_pullToLoadMoreView(s);
    return v ? v->label : nullptr;
}
void qf_setPullToRefreshViewBackgroundColor(const Ref<UIScrollView>& s, const Ref<UIColor>& color) {
    if (auto v = qf_pullToRefreshView(s)) v->setBackgroundColor(color);
}
void qf_setPullToLoadMoreViewBackgroundColor(const Ref<UIScrollView>& s, const Ref<UIColor>& color) {
    if (auto v = qf_pullToLoadMoreView(s)) v->setBackgroundColor(color);
}

#define QF_TEXT(name, getter, member)                                \
    void name(const Ref<UIScrollView>& s, const std::string& text) { \
        if (auto v = getter(s)) v->member = text;                    \
    }
QF_TEXT(qf_setPullToRefreshViewPullingText, qf_pullToRefreshView, pullingText)
QF_TEXT(qf_setPullToRefreshViewReleaseText, qf_pullToRefreshView, releaseText)
QF_TEXT(qf_setPullToRefreshViewLoadingText, qf_pullToRefreshView, loadingText)
QF_TEXT(qf_setPullToRefreshViewLoadedText, qf_pullToRefreshView, loadedText)
QF_TEXT(qf_setPullToLoadMoreViewPullingText, qf_pullToLoadMoreView, pullingText)
QF_TEXT(qf_setPullToLoadMoreViewReleaseText, qf_pullToLoadMoreView, releaseText)
QF_TEXT(qf_setPullToLoadMoreViewLoadingText, qf_pullToLoadMoreView, loadingText)
QF_TEXT(qf_setPullToLoadMoreViewLoadedText, qf_pullToLoadMoreView, loadedText)
#undef QF_TEXT

void qf_setPullToLoadMoreViewState(const Ref<UIScrollView>& s, long state) {
    if (auto v = qf_pullToLoadMoreView(s)) v->setPullToLoadMoreViewState(state);
}
}  // namespace UIScrollView_QFPullRefresh
