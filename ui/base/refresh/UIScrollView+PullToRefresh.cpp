#include "ui/base/refresh/UIScrollView+PullToRefresh.h"

#include "foundation/common/detail/AssociatedValues.h"

namespace {
constexpr const char* kViewKey = "pullToRefreshView";
}

namespace UIScrollView_PullToRefresh {
Ref<PullToRefreshView> pullToRefreshView(const Ref<UIScrollView>& s) {
    auto v = s ? detail::associated<Ref<PullToRefreshView>>(s, kViewKey) : nullptr;
    return v ? *v : nullptr;
}

void addPullToRefreshWithActionHandler(const Ref<UIScrollView>& s, std::function<void()> handler) {
    if (!s) return;
    auto view = pullToRefreshView(s);
    if (!view) {
        view = make<PullToRefreshView>(s);
        s->addSubview(view);
        detail::setAssociatedValue(s, kViewKey, std::make_shared<Ref<PullToRefreshView>>(view));
        view->setObserving(true);  // registers its observers before anyone attached later
    }
    view->pullToRefreshActionHandler = std::move(handler);
    setShowsPullToRefresh(s, true);
}

bool showsPullToRefresh(const Ref<UIScrollView>& s) {
    auto view = pullToRefreshView(s);
    return view && !view->isHidden();
}

void setShowsPullToRefresh(const Ref<UIScrollView>& s, bool shows) {
    auto view = pullToRefreshView(s);
    if (!view) return;
    view->setHidden(!shows);
    if (!shows) view->stopAnimating();
    view->setObserving(shows);
}
}  // namespace UIScrollView_PullToRefresh
