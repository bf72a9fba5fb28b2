#pragma once
// One row of the study record: the course cover, its name, how far the student got and how much
// of that lesson is left, and the course's lesson count; in edit mode a check mark on the left.

#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/widgets/AsynImageView.h"
#include "video/VideoPlayHistoryManager.h"

struct NSNotification;
class VXPlayHistoryCell;

class VXPlayHistoryCellDelegate {
public:
    virtual ~VXPlayHistoryCellDelegate() = default;
    virtual void VXPlayHistoryCell_isSelected(const Ref<VXPlayHistoryCell>& cell, bool selected) = 0;
};

// What is left of a lesson as "hh:mm:ss" (hours taken modulo 60); empty for a second or less.
std::string formatRemainderTime(long seconds);
// The progress line of a record: not started, played to the end, or where it stopped.
std::string playHistoryProgressText(const VideoPlayHistoryModel& record);

class VXPlayHistoryCell : public UITableViewCell {
public:
    static constexpr CGFloat kRowHeight = 83;
    using UITableViewCell::UITableViewCell;
    ~VXPlayHistoryCell() override;
    void didInit() override;
    void layoutSubviews() override;
    void prepareForReuse() override;

    const Ref<VideoPlayHistoryModel>& model() const { return model_; }
    void setModel(const Ref<VideoPlayHistoryModel>& model);
    bool isEdit() const { return isEdit_; }
    void setIsEdit(bool edit);
    bool isSelected() const { return isSelected_; }
    // Only a row in edit mode can be marked.
    void setIsSelected(bool selected);
    Weak<VXPlayHistoryCellDelegate> delegate;

    Ref<AsynImageView> courseImageView;
    Ref<UILabel> courseNameLabel, detailLabel, historyLabel;
    Ref<UIButton> selectButton;
    Ref<UIView> lineView;

    void selectButtonAction();

private:
    void showCorrectText();
    void selectAllNotification(const NSNotification&) { setIsSelected(true); }
    void unSelectAllNotification(const NSNotification&) { setIsSelected(false); }
    Ref<VideoPlayHistoryModel> model_;
    bool isEdit_ = false, isSelected_ = false;
};
