#pragma once
// The list page of one subject's nearby teachers: the teachers within the entry screen's radius
// of its centre, with the shared filters, page by page. It starts again from the first page
// each time it appears; a row opens the teacher.

#include <vector>

#include "app/Base/Model/TeacherModel.h"
#include "location/nearby/NearTeacherViewController.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/screens/ListLoader.h"

class LbsListViewController : public BaseViewController,
                              public UITableViewDataSource,
                              public UITableViewDelegate,
                              public ListLoader {
public:
    static constexpr const char* kNoTeacherMessage = "哎呀,附近还没有老师入驻\n换个地址试试吧:)";
    ~LbsListViewController() override;

    Weak<NearTeacherViewController> parentVC;
    Ref<Json> filterDic = std::make_shared<Json>(Json::object());
    std::vector<Ref<TeacherModel>> listArray;
    Json resultDic;
    APIOperation op;
    Ref<UIRefreshTableView> tableView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void reloadData();
    void requestServer() override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void applyReply(const Ref<Response>& response, long sentCursor);
    void showFailed();
};
