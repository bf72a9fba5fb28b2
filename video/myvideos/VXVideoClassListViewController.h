#pragma once
// The student's bought video courses: one row per course from order/studentVideoCourse, page
// by page, fresh on every appearance; the courses with a time notice (time_tip2) first. As the
// first tab of the student's videos a signed-out student sees the sign-in prompt instead; the
// page of its own (MyVideoClassListViewController, opened after a sign-in) lists them grouped.

#include <array>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "app/Base/Model/ModelSchema.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/screens/ListLoader.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/widgets/AsynImageView.h"

class VideoClassOrderModel : public ServerModel<VideoClassOrderModel> {
public:
    std::optional<std::string> number, preface, title, course_items_count, expire_desc, price, payer_count, play_count, url,
        progress, purchase_time, expire_time, expire_tips, course_tips, expire_hours, create_time, detail_url, time_tip1,
        time_tip2;
    Json teacher, button;
    static void describe(ModelSchema<VideoClassOrderModel>& s);
};

// The bought courses split as the list shows them: with a time notice, then the rest; a
// first page replaces what was listed.
struct VideoClassOrderGroups {
    std::array<std::vector<Ref<VideoClassOrderModel>>, 2> groups;
    void append(const std::vector<Ref<VideoClassOrderModel>>& records, bool firstPage);
    bool empty() const { return groups[0].empty() && groups[1].empty(); }
};

class MyVideoClassListTableViewCell : public UITableViewCell {
public:
    static constexpr CGFloat kRowHeight = 77;
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    void layoutSubviews() override;
    void setDataModel(const Ref<VideoClassOrderModel>& model);
    const Ref<VideoClassOrderModel>& dataModel() const { return model_; }

    Ref<AsynImageView> coverView;
    Ref<UILabel> nameLabel, recordLabel, dateLabel;
    Ref<UIView> lineView;

private:
    Ref<VideoClassOrderModel> model_;
};

class VXVideoClassListViewController : public UIViewController,
                                       public UITableViewDataSource,
                                       public UITableViewDelegate,
                                       public ListLoader {
public:
    ~VXVideoClassListViewController() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // The page of its own rather than the tab; set before the view loads.
    bool standalone = false;
    VideoClassOrderGroups orderArr;
    Json resultDic;  // the last reply's result; null until one came
    Ref<UIRefreshTableView> tableView;

    void requestServer() override;

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return 2; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override {
        return MyVideoClassListTableViewCell::kRowHeight;
    }
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long) override {
        return standalone ? 1 : 0.01;
    }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override;

    // The empty list's way to the video courses.
    std::function<void()> gotoVideo;

private:
    void showEmptyState(bool empty);
    void handleDataToUpdateView(const Json& result);
    void updateFailedTableView();
    void showLogin();
};

class MyVideoClassListViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void requestServer() override {}
    Ref<VXVideoClassListViewController> listViewController;
    void gotoVideo();
};
