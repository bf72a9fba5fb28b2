#include "ui/base/refresh/UIScrollView+VXRefresh.h"

#include "foundation/common/detail/AssociatedValues.h"

namespace UIScrollView_VXRefresh {
namespace {
constexpr const char* kHeaderKey = "VXRefreshHeaderViewKey";
constexpr const char* kFooterKey = "VXRefreshFooterViewKey";

template <class V> Ref<V> stored(const Ref<UIScrollView>& scrollView, const char* key) {
    if (!scrollView) return nullptr;
    auto slot = detail::associated<Weak<V>>(scrollView, key);
    return slot ? slot->lock() : nullptr;
}
template <class V> void store(const Ref<UIScrollView>& scrollView, const char* key, const Ref<V>& view) {
    if (!scrollView) return;
    detail::setAssociatedValue(scrollView, key, std::make_shared<Weak<V>>(view));
}
}  // namespace

Ref<VXRefreshHeaderView> header(const Ref<UIScrollView>& s) { return stored<VXRefreshHeaderView>(s, kHeaderKey); }
void setHeader(const Ref<UIScrollView>& s, const Ref<VXRefreshHeaderView>& h) { store(s, kHeaderKey, h); }
Ref<VXRefreshFooterView> footer(const Ref<UIScrollView>& s) { return stored<VXRefreshFooterView>(s, kFooterKey); }
void setFooter(const Ref<UIScrollView>& s, const Ref<VXRefreshFooterView>& f) { store(s, kFooterKey, f); }

Ref<VXRefreshHeaderView> ensureHeader(const Ref<UIScrollView>& s) {
    if (!s) return nullptr;
    auto h = header(s);
    if (!h) {
        h = VXRefreshHeaderView::header();
        s->addSubview(h);
        setHeader(s, h);
    }
    return h;
}

Ref<VXRefreshFooterView> ensureFooter(const Ref<UIScrollView>& s) {
    if (!s) return nullptr;
    auto f = footer(s);
    if (!f) {
        f = VXRefreshFooterView::footer();
        s->addSubview(f);
        setFooter(s, f);
    }
    return f;
}

void addHeaderWithCallback(const Ref<UIScrollView>& s, std::function<void()> callback) {
    if (auto h = ensureHeader(s)) h->beginRefreshingCallback = std::move(callback);
}
void addFooterWithCallback(const Ref<UIScrollView>& s, std::function<void()> callback) {
    if (auto f = ensureFooter(s)) f->beginRefreshingCallback = std::move(callback);
}

void removeHeader(const Ref<UIScrollView>& s) {
    if (auto h = header(s)) h->removeFromSuperview();
    setHeader(s, nullptr);
}
void removeFooter(const Ref<UIScrollView>& s) {
    if (auto f = footer(s)) f->removeFromSuperview();
    setFooter(s, nullptr);
}

void headerBeginRefreshing(const Ref<UIScrollView>& s) {
    if (auto h = header(s)) h->beginRefreshing();
}
void headerEndRefreshing(const Ref<UIScrollView>& s) {
    if (auto h = header(s)) h->endRefreshing();
}
void footerBeginRefreshing(const Ref<UIScrollView>& s) {
    if (auto f = footer(s)) f->beginRefreshing();
}
void footerEndRefreshing(const Ref<UIScrollView>& s) {
    if (auto f = footer(s)) f->endRefreshing();
}

void setHeaderHidden(const Ref<UIScrollView>& s, bool hidden) {
    if (auto h = header(s)) h->setHidden(hidden);
}
bool isHeaderHidden(const Ref<UIScrollView>& s) {
    auto h = header(s);
    return h && h->isHidden();
}
void setFooterHidden(const Ref<UIScrollView>& s, bool hidden) {
    if (auto f = footer(s)) f->setHidden(hidden);
}
bool isFooterHidden(const Ref<UIScrollView>& s) {
    auto f = footer(s);
    return f && f->isHidden();
}
void setHasNoMoreData(const Ref<UIScrollView>& s, bool value) {
    if (auto f = footer(s)) f->setHasNoMoreData(value);
}
bool isHasNoMoreData(const Ref<UIScrollView>& s) {
    auto f = footer(s);
    return f && f->hasNoMoreData();
}
void setAutoLoadMore(const Ref<UIScrollView>& s, bool value) {
    if (auto f = footer(s)) f->setAutoLoadMore(value);
}
bool isAutoLoadMore(const Ref<UIScrollView>& s) {
    auto f = footer(s);
    return f && f->autoLoadMore();
}
void setFastLoad(const Ref<UIScrollView>& s, bool value) {
    if (auto f = footer(s)) f->setFastLoad(value);
}
bool isFastLoad(const Ref<UIScrollView>& s) {
    auto f = footer(s);
    return f && f->fastLoad();
}

#define VX_REFRESH_TEXT(getter, setter, owner, viewGetter, viewSetter) \
    void setter(const Ref<UIScrollView>& s, const std::string& text) { \
        if (auto v = owner(s)) v->viewSetter(text);                    \
    }                                                                  \
    std::string getter(const Ref<UIScrollView>& s) {                   \
        auto v = owner(s);                                             \
        return v ? v->viewGetter() : std::string();                    \
    }
VX_REFRESH_TEXT(headerPullToRefreshText, setHeaderPullToRefreshText, header, pullToRefreshText, setPullToRefreshText)
VX_REFRESH_TEXT(headerReleaseToRefreshText, setHeaderReleaseToRefreshText, header, releaseToRefreshText, setReleaseToRefreshText)
VX_REFRESH_TEXT(headerRefreshingText, setHeaderRefreshingText, header, refreshingText, setRefreshingText)
VX_REFRESH_TEXT(footerPullToRefreshText, setFooterPullToRefreshText, footer, pullToRefreshText, setPullToRefreshText)
VX_REFRESH_TEXT(footerReleaseToRefreshText, setFooterReleaseToRefreshText, footer, releaseToRefreshText, setReleaseToRefreshText)
VX_REFRESH_TEXT(footerRefreshingText, setFooterRefreshingText, footer, refreshingText, setRefreshingText)
#undef VX_REFRESH_TEXT
}  // namespace UIScrollView_VXRefresh
