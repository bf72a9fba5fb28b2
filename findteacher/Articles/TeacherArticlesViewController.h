#pragma once
// One teacher's learning-headline articles, page by page, with the home articles' cells; a tap
// opens the article, and under the last page a footer leads to the headlines channel.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "home/Model/NewsModel.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/screens/ListLoader.h"
#include "ui/base/refresh/UIRefreshTableView.h"

class TeacherArticlesViewController : public BaseViewController,
                                      public UITableViewDataSource,
                                      public UITableViewDelegate,
                                      public ListLoader {
public:
    static constexpr const char* kFooterTitle = "进入学习头条，查看更多资讯";

    std::optional<std::string> teacherNum;
    void setTeacherNum(std::optional<std::string> number) { teacherNum = std::move(number); }
    std::vector<Ref<NewsModel>> articlesList;
    Ref<UIRefreshTableView> tableView;
    Ref<UIView> footerView;  // made once, when the last page has come
    Ref<UIButton> footerButton;

    void viewDidLoad() override;
    void requestServer() override;
    void footerAction();

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void setEndFooter();
};
