/*
 * Builds a table with a custom pull-to-refresh header and drives that header from the table's
 * scrolling. viewDidLoad makes the table, then the hidden pull view, then the header inside it,
 * and last the offset observer, which needs all three. From then on each offset change reaches
 * tableOffsetChanged, which copies the pull state to the header and scales its arrow.
 */
#include "ui/base/screens/BaseTableViewController.h"

#include "ui/base/BaseTableView.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"

using namespace UIScrollView_PullToRefresh;

BaseTableViewController::~BaseTableViewController() {
    if (tableView) tableView->contentOffsetKVO.removeObservers(this);
}

void BaseTableViewController::viewDidLoad() {
    // tableView is still null here, so the base adds no scroll view and the table is added and
    // wired below.
    BaseScrollViewController::viewDidLoad();
    auto table = make<BaseTableView>(view()->bounds(), static_cast<UITableViewStyle>(tableStyle));
    tableView = table;
    table->setBackgroundColor(UIColor::clearColor());
    table->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    table->separatorStyle = UITableViewCellSeparatorStyleNone;
    view()->addSubview(table);
    auto me = self<BaseTableViewController>();
    table->setDelegate(Weak<UITableViewDelegate>(me));
    table->setDataSource(Weak<UITableViewDataSource>(me));

    // Creates the pull view without an action; it must exist before it can be hidden or given the
    // header.
    addPullToRefreshWithActionHandler(table, nullptr);
    setShowsPullToRefresh(false);
    headerView = make<BaseRefreshHeaderView>(CGRect{0, 0, view()->bounds().size.width, PullToRefreshView::kViewHeight});
    pullToRefreshView(table)->setCustomView(headerView, PullToRefreshStateAll);

    Weak<BaseTableViewController> weak = me;
    table->contentOffsetKVO.observe(self(), [weak](const CGPoint&, const CGPoint& offset) {
        if (auto screen = weak.lock()) screen->tableOffsetChanged(offset);
    });
}

void BaseTableViewController::viewWillAppear(bool animated) {
    BaseScrollViewController::viewWillAppear(animated);
    if (clearsSelectionOnViewWillAppear && tableView)
        for (const auto& path : tableView->indexPathsForSelectedRows()) tableView->deselectRowAtIndexPath(path, animated);
}

void BaseTableViewController::setShowsPullToRefresh(bool shows) {
    // The qualified name is needed because this method hides the function of the same name.
    UIScrollView_PullToRefresh::setShowsPullToRefresh(tableView, shows);
}

void BaseTableViewController::tableOffsetChanged(CGPoint offset) {
    if (!showsPullToRefresh(tableView)) return;
    auto pull = pullToRefreshView(tableView);
    const long state = pull->state();
    headerView->setState(static_cast<uint64_t>(state));
    auto arrow = headerView->arrowImage();
    // The arrow scales only while a finger drags in the stopped state; otherwise it returns to
    // full size.
    if (state != PullToRefreshStateStopped || !tableView->isDragging()) {
        arrow->setTransform(CGAffineTransformIdentity);
        return;
    }
    const CGFloat top = tableView->contentInset().top;
    const CGFloat pullTop = pull->frame().origin.y;
    // The range runs from the pull view's lower edge just showing to the whole view showing;
    // outside it the arrow keeps its last scale.
    if (offset.y >= pullTop - top && offset.y <= -top) {
        // Grows from 0.6 to 1. With a pull view 60 high at y -60 and a top inset of 44, offset -44
        // gives 0.6, -74 gives 30 * 0.4 / 60 + 0.6 = 0.8, and -104 gives 1.
        const CGFloat scale = ((-top - offset.y) * 0.4) / pull->frame().size.height + 0.6;
        arrow->setTransform(CGAffineTransformMakeScale(scale, scale));
    }
}

long BaseTableViewController::numberOfSectionsInTableView(const Ref<UITableView>&) { return 1; }

// No rows means the null cell below is not asked for until a subclass counts some.
long BaseTableViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return 0; }

Ref<UITableViewCell> BaseTableViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return nullptr;
}
