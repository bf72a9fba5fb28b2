#pragma once
// The list entry behind the cache screens' rows and the two rows of the offline cache page:
// a downloaded course (image, name, cached / total lessons, expiry notice) and the summary of
// the running downloads (count badge, first lesson's name and progress). Both show a check
// box in edit mode and follow the cache delete bar's select-all notifications.

#include <optional>
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controls/UIProgressView.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "video/download/VXPDownloadManager.h"

class AsynImageView;
struct NSNotification;

class VXCachingModel : public NSObject {
public:
    bool isSelect = false;
    int64_t cachingCount = 0;
    double progress = 0;
    std::optional<std::string> name;
    Ref<VXPDownloadTask> task;
    // The lesson's place in its course, always from the task (0 without lesson info).
    int64_t sortIndex() const;
};

// The image service's size suffix for a picture of that many points at the screen's scale.
std::string VXCacheSizedImageUrl(const std::string& url, double widthPoints, double heightPoints);
// True while a course with this expiry (whole seconds since 1970, 0 for never) may be played.
bool VXCacheCourseIsValid(int64_t expiredTimeInterval, double now);

class VXCacheFinishTableViewCell;

class VXCacheFinishCellDelegate {
public:
    virtual ~VXCacheFinishCellDelegate() = default;
    virtual void VXCacheFinishCell_model(const Ref<VXCacheFinishTableViewCell>& cell, const Ref<VXPDownloadCourseItem>& item) = 0;
};

class VXCacheFinishTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    ~VXCacheFinishTableViewCell() override;
    void didInit() override;
    void layoutSubviews() override;

    const Ref<VXPDownloadCourseItem>& model() const { return model_; }
    void setModel(const Ref<VXPDownloadCourseItem>& model);
    bool isEdit() const { return isEdit_; }
    void setIsEdit(bool edit);
    void setIsNeedLine(bool needLine);
    Weak<VXCacheFinishCellDelegate> delegate;

    Ref<AsynImageView> courseImageView;
    Ref<UILabel> courseNameLabel, detailLabel, noticeLabel;
    Ref<UIButton> selectButton;
    Ref<UIView> lineView;

    void selectButtonAction();

private:
    void selectAllNotification(const NSNotification&);
    void unSelectAllNotification(const NSNotification&);
    void showCorrectSelectState();
    Ref<VXPDownloadCourseItem> model_;
    std::optional<std::string> loadedImageUrl_;
    bool isEdit_ = false, isNeedLine_ = false;
};

class VXCacheIntroductionContentView;

class VXCacheIntroductionDelegate {
public:
    virtual ~VXCacheIntroductionDelegate() = default;
    virtual void selectDelectButtonWithView_model(const Ref<VXCacheIntroductionContentView>&, const Ref<VXCachingModel>&) {}
};

class VXCacheIntroductionContentView : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    ~VXCacheIntroductionContentView() override;
    void didInit() override;
    void layoutSubviews() override;

    const Ref<VXCachingModel>& model() const { return model_; }
    void setModel(const Ref<VXCachingModel>& model);
    bool isEdit() const { return isEdit_; }
    void setIsEdit(bool edit);
    void setIsNeedLine(bool needLine);
    Weak<VXCacheIntroductionDelegate> delegate;

    Ref<UIImageView> cacheImageView;
    Ref<UILabel> cacheNameLabel, cacheCountLabel, detailLabel;
    Ref<UIProgressView> progressView;
    Ref<UIButton> selectButton;
    Ref<UIView> lineView;

    void selectButtonAction();

private:
    void selectAllNotification(const NSNotification&);
    void unSelectAllNotification(const NSNotification&);
    Ref<VXCachingModel> model_;
    bool isEdit_ = false, isNeedLine_ = false;
};
