#include "forum/ui/BBSTableViewController.h"

#include "forum/ui/BBSViewKit.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/UITableViewCell.h"
#include "ui/base/hud/HUDView.h"

void BBSTableViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    tableView = make<UITableView>(view()->bounds(), style_);
    tableView->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<BBSTableViewController>()));
    tableView->setDelegate(Weak<UITableViewDelegate>(std::static_pointer_cast<UITableViewDelegate>(self<BBSTableViewController>())));
    view()->addSubview(tableView);
    reload();
}

void BBSTableViewController::viewWillLayoutSubviews() {
    BaseViewController::viewWillLayoutSubviews();
    if (!tableView) return;
    // Under the screen's own bar when it has one (a page of the home has none).
    CGRect frame = view()->bounds();
    CGFloat top = customNavBar ? kNavBarHeight : 0;
    tableView->setFrame({0, top, frame.size.width, frame.size.height - top});
}

Json BBSTableViewController::fieldsForCursor(long cursor) const { return Json{{"next_cursor", cursor}}; }

void BBSTableViewController::reload() { load(1); }

void BBSTableViewController::loadMore() {
    if (hasMore && !loading()) load(nextCursor);
}

void BBSTableViewController::load(long cursor) {
    auto network = BBSNetwork::sharedInstance();
    Weak<BBSTableViewController> weak = self<BBSTableViewController>();
    request_ = network->sendRequest(
        network->requestParamsWithAPIPath(apiPath(), fieldsForCursor(cursor), 1),
        [weak, cursor](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure& failure) {
            auto me = weak.lock();
            if (!me) return;
            if (jsonLong(reply, "code") != BBSReplyCode::success) return failure(nullptr, nullptr);
            me->request_ = nullptr;
            const Json& result = jsonValue(reply, "result");
            if (cursor == 1) me->rows = Json::array();
            const Json& list = jsonArray(result, me->listKey());
            if (list.is_array())
                for (const auto& row : list) me->rows.push_back(row);
            me->hasMore = jsonLong(result, "has_more") != 0;
            me->nextCursor = jsonLong(result, "next_cursor", cursor + 1);
            me->tableView->reloadData();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->request_ = nullptr;
            HUDView::showMessage("加载失败", me->view());
        });
}

long BBSTableViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(rows.size());
}

void BBSTableViewController::configureCell(const Ref<UITableViewCell>& cell, const Json& row) {
    cell->textLabel()->setText(jsonText(row, "name"));
    cell->textLabel()->textColor = UIColor_VXCommon::bbs_grey_600();
    cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
    auto detail = jsonText(row, "user_name");
    if (auto tip = jsonText(row, "time_tip"); !tip.empty()) detail += (detail.empty() ? "" : "  ") + tip;
    if (detail.empty()) detail = jsonText(row, "description");
    cell->detailTextLabel()->setText(detail);
    cell->detailTextLabel()->textColor = UIColor_VXCommon::bbs_grey_400();
}

Ref<UITableViewCell> BBSTableViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                             const NSIndexPath& path) {
    auto cell = table->dequeueReusableCellWithIdentifier("BBSRow");
    if (!cell) cell = make<UITableViewCell>(UITableViewCellStyleSubtitle, std::string("BBSRow"));
    if (path.row >= 0 && path.row < static_cast<long>(rows.size())) configureCell(cell, rows[static_cast<size_t>(path.row)]);
    return cell;
}

void BBSTableViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) {
    table->deselectRowAtIndexPath(path, true);
    if (path.row >= 0 && path.row < static_cast<long>(rows.size())) didSelectRow(rows[static_cast<size_t>(path.row)]);
}

void BBSTableViewController::scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool) {
    CGFloat bottom = scrollView->contentOffset().y + scrollView->bounds().size.height;
    if (bottom >= scrollView->contentSize().height) loadMore();
}
