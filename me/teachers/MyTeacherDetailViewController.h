#pragma once
// The page of one of my teachers: a header with the teacher, chat and call buttons and the
// lightning-booking switch, and the orders with that teacher page by page ("order/myTeacherDetail"
// by teacher number and cursor). A reply applies only when it answers the newest request, so a
// stale page never replaces a newer one; the switch, its tip and its icon follow one state.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/UserModel.h"
#include "me/teachers/MyTeacherDetailCell.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controls/UISwitch.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/screens/ListLoader.h"
#include "ui/base/refresh/UIRefreshTableView.h"

class MyTeacherDetailViewController : public BaseViewController,
                                      public ListLoader,
                                      public myTeacherOrderDelegate,
                                      public UITableViewDelegate,
                                      public UITableViewDataSource {
public:
    static constexpr double kHeaderHeight = 130;
    ~MyTeacherDetailViewController() override;

    std::optional<std::string> teacher_number;
    void setTeacher_number(std::optional<std::string> number) { teacher_number = std::move(number); }

    std::optional<Json> resultDic;
    Ref<UserModel> user;
    std::vector<Ref<MyTeacherDetailModel>> dataArray;
    bool headerRefreshing = false;
    bool shouldRefresh = true;
    double offsetY = 0;

    Ref<UIRefreshTableView> tableView;
    Ref<UIView> headerView, headerContentView;
    Ref<UIButton> avatarButton, chatButton, callButton;
    Ref<UILabel> nameLabel, tipLabel;
    Ref<UIImageView> sexIcon, lightningIcon;
    Ref<UISwitch> customSwitch;
    // The state the switch, tip and icon show.
    bool lightningOn() const { return lightningOn_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void setUpView() override;
    void requestServer() override;
    using BaseViewController::handleDataToUpdateView;
    void handleDataToUpdateView(const Json& result, int64_t sentCursor);
    void loadheaderViewData();
    void setTipLabelText(bool on);
    void setLightning(bool on);
    void switchChanged();
    void headImgClicked();
    void messageBtnClicked();
    void callBtnClicked();

    void refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) override;
    void refreshViewViewDidStartLoading(const Ref<UIScrollView>& view) override;
    void myTeacherDetailOrderCell(const Ref<MyTeacherDetailCell>& cell) override;
    void myTeacherOrderCell_selectedData(const Ref<MyTeacherDetailCell>& cell, const Ref<MyTeacherDetailModel>& data) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return long(dataArray.size()); }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override { return kHeaderHeight; }
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>&, long) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;

private:
    void buildHeader();
    std::string teacherText(const char* key) const;
    void endRefreshing();
    bool lightningOn_ = false;
    bool settingSwitch_ = false;
    bool callShown_ = false;
    uint64_t requestSerial_ = 0;
};
