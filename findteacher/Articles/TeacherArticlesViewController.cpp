#include "findteacher/Articles/TeacherArticlesViewController.h"

#include "home/View/discover/ImageNewsTableViewCell.h"
#include "home/View/discover/NewsTableViewCell.h"
#include "network/api/APIClient+Teacher.h"
#include "network/core/Response.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "ui/widgets/categories/UIButton+UIButtonExt.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

namespace {
constexpr const char* kImageCell = "ImageCell";
constexpr const char* kCell = "Cell";
constexpr const char* kType = "article";
bool hasThreeCovers(const Ref<NewsModel>& article) { return article && article->coverCount() > 2; }
}  // namespace

void TeacherArticlesViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    articlesList.clear();
    resetPaging();
    requestServer();
    const CGSize size = view()->bounds().size;
    tableView =
        make<UIRefreshTableView>(CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight), UITableViewStylePlain);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(weakSelf<TeacherArticlesViewController>());
    tableView->setDelegate(self<TeacherArticlesViewController>());
    tableView->setRefreshDelegate(
        Weak<RefreshDelegate>(std::static_pointer_cast<RefreshDelegate>(self<TeacherArticlesViewController>())));
    tableView->setCanEnableRefresh(false);
    tableView->setCanEnableLoadMore(false);
    view()->addSubview(tableView);
    attachList(tableView);
}

void TeacherArticlesViewController::requestServer() {
    if (articlesList.empty()) CustomProgressHUD::showInView(view());
    Weak<TeacherArticlesViewController> weak = weakSelf<TeacherArticlesViewController>();
    APIClient::networkGetTeacherArticleWithTeacher_id(
        teacherNum ? Json(*teacherNum) : Json(), Json(cursor()),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            LoadFailedView::hideFailedViewForView(me->view());
            CustomProgressHUD::hideViewForView(me->view());
            if (me->tableView) UIScrollView_VXRefresh::footerEndRefreshing(me->tableView);
            if (!response || response->code != ResponseCodeSuccess || !me->tableView) return;
            const Json& result = response->result;
            me->setTitle(jsonString(result, "title"));
            if (me->takeCursorPage(result)) me->articlesList.clear();
            for (auto& article : NewsModel::initWithNSArrayDic(jsonArray(result, "article_list")))
                me->articlesList.push_back(article);
            me->showLoadMore();
            me->tableView->reloadData();
            if (!me->hasMore()) me->setEndFooter();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            if (me->tableView) UIScrollView_VXRefresh::footerEndRefreshing(me->tableView);
            if (me->articlesList.empty()) me->showFailedPanel(me->view(), me->view()->bounds(), false);
        });
}

void TeacherArticlesViewController::setEndFooter() {
    if (footerView) return;
    const CGFloat W = view()->bounds().size.width;
    footerView = make<UIView>(CGRectMake(0, 0, W, 54));
    footerButton = UIButton::buttonWithType(UIButtonTypeCustom);
    footerButton->setFrame(CGRectMake(0, 0, W, 44));
    footerButton->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::whiteColor()), UIControlStateNormal);
    footerButton->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_300()), UIControlStateHighlighted);
    footerButton->setTitle(kFooterTitle, UIControlStateNormal);
    footerButton->setTitleColor(vx_grey_500(), UIControlStateNormal);
    footerButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    footerButton->setImage(UIImage::imageNamed("ic_arrow_next_gray_n.png"), UIControlStateNormal);
    UIButton_UIButtonExt::titleBeforeImage(footerButton, 5);
    footerButton->addTarget(self<TeacherArticlesViewController>(), &TeacherArticlesViewController::footerAction,
                            UIControlEventTouchUpInside);
    footerView->addSubview(footerButton);
    const CGFloat pixel = 1 / UIScreen::mainScreen()->scale();
    auto line = make<UIView>(CGRectMake(0, 44 + pixel / 2, W, pixel));
    line->setBackgroundColor(vx_grey_300());
    footerView->addSubview(line);
    tableView->setTableFooterView(footerView);
}

void TeacherArticlesViewController::footerAction() {
    if (auto nav = navigationController())
        if (auto page = kNewsViewController.make()) nav->pushViewController(page, true);
}

long TeacherArticlesViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(articlesList.size());
}

std::optional<CGFloat> TeacherArticlesViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                        const NSIndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(articlesList.size())) return 0;
    const auto& article = articlesList[static_cast<size_t>(indexPath.row)];
    return hasThreeCovers(article) ? ImageNewsTableViewCell::hegihtForObject(article)
                                   : NewsTableViewCell::hegihtForObject(article);
}

Ref<UITableViewCell> TeacherArticlesViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                    const NSIndexPath& indexPath) {
    const long row = indexPath.row;
    if (row < 0 || row >= static_cast<long>(articlesList.size()))
        return make<UITableViewCell>(UITableViewCellStyleDefault, std::string(kCell));
    const auto& article = articlesList[static_cast<size_t>(row)];
    const bool last = row == static_cast<long>(articlesList.size()) - 1;
    if (hasThreeCovers(article)) {
        auto cell = cast<ImageNewsTableViewCell>(table->dequeueReusableCellWithIdentifier(kImageCell));
        if (!cell) cell = make<ImageNewsTableViewCell>(UITableViewCellStyleDefault, std::string(kImageCell));
        cell->type = kType;
        cell->isLastCell = last;
        cell->setNewsModel(article);
        cell->setNeedsLayout();
        return cell;
    }
    auto cell = cast<NewsTableViewCell>(table->dequeueReusableCellWithIdentifier(kCell));
    if (!cell) cell = make<NewsTableViewCell>(UITableViewCellStyleDefault, std::string(kCell));
    cell->type = kType;
    cell->isLastCell = last;
    cell->setNewsModel(article);
    cell->setNeedsLayout();
    return cell;
}

void TeacherArticlesViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                      const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, false);
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(articlesList.size())) return;
    const auto& article = articlesList[static_cast<size_t>(indexPath.row)];
    if (auto nav = navigationController())
        if (auto page = kNewsDetailViewController.make(article->url)) nav->pushViewController(page, true);
}
