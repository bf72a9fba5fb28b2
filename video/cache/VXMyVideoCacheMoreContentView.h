#pragma once
// Picks lessons of one video course and a definition and turns each picked lesson into a
// download task. Type 0 fills a screen of its own and has no cache-list button; type 1 is the
// panel under a course page's player, with the cache-list button and the unfinished count.
// A lesson that already has a task shows the task's state instead of a check box.

#include <functional>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class VideoLessonModel;
class UIViewController;

class VXMyVideoCacheMoreContentCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    void layoutSubviews() override;
    const Ref<VideoLessonModel>& model() const { return model_; }
    void setModel(const Ref<VideoLessonModel>& model);
    void updateTypeButton();

    Ref<UILabel> nameLabel;
    Ref<UIButton> typeBtn;
    Ref<UIView> bottomLine;

private:
    Ref<VideoLessonModel> model_;
};

// The text a lesson's row shows for its task's state; empty for a state outside 0–4.
std::string VXCacheMoreTaskStateText(int64_t state);
// The stored cache definition as a download definition (0 low, 1 high, 2 super).
long VXCacheMoreDefinitionType(const std::optional<std::string>& stored);

class VXMyVideoCacheMoreContentView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr long kFullScreen = 0, kPanel = 1;
    VXMyVideoCacheMoreContentView(CGRect frame, long type) : UIView(frame), type_(type) {}
    void didInit() override;
    void layoutSubviews() override;

    long type() const { return type_; }
    const std::vector<Ref<VideoLessonModel>>& dataList() const { return dataList_; }
    // Keeps copies: marks made here never reach the caller's lessons.
    void setDataList(const std::vector<Ref<VideoLessonModel>>& lessons);
    const Json& courseDetailDict() const { return courseDetailDict_; }
    void setCourseDetailDict(const Json& detail) { courseDetailDict_ = detail; }
    int64_t expire_time() const { return expire_time_; }
    void setExpire_time(int64_t t) { expire_time_ = t; }
    void setCloseBtnBlock(std::function<void()> block) { closeBtnBlock = std::move(block); }

    std::vector<Ref<VideoLessonModel>> cacheArray;
    std::function<void()> closeBtnBlock;
    Ref<UIView> headerView;
    Ref<UITableView> tableView;
    Ref<UIButton> definitionBtn, cacheListBtn, popopButton, closeBtn, sureCacheBtn;

    long currentDefinitionType() const;
    void closeBtnClick(const Ref<NSObject>& sender);
    void sureCacheBtnClick(const Ref<NSObject>& sender);
    void definitionBtnClick(const Ref<NSObject>& sender);
    void cacheListBtnClick(const Ref<NSObject>& sender);
    void cachingLesson();
    void startDownloadLesson();
    void gotoCacheSetting();
    void gotoCacheListViewController();
    // The screen that holds this view (nil when none does).
    Ref<UIViewController> viewController() const;

    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return long(dataList_.size()); }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 44; }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;

private:
    void showAlertViewWithSureCallBack(const std::string& message, const std::string& sure, std::function<void()> onSure,
                                       const std::string& cancel, std::function<void()> onCancel);
    void resetSureButton();
    void updateCountBadge();
    // The badge's text after "不用了": tasks plus lessons still chosen, less the finished.
    void showPendingCount();
    long type_;
    std::vector<Ref<VideoLessonModel>> dataList_;
    Json courseDetailDict_ = Json::object();
    int64_t expire_time_ = 0;
};
