#pragma once
// Two small views of the video lists: the bottom bar of a list in edit mode (select all, the
// selected count, delete) and the thin bar of the device's total and free disk space.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "video/cache/VXCacheNotifications.h"

class VXPlayHistoryDeleteView;

class VXPlayHistoryDeleteViewDelegate {
public:
    virtual ~VXPlayHistoryDeleteViewDelegate() = default;
    virtual void VXPlayHistoryDeleteViewDelete(const Ref<VXPlayHistoryDeleteView>& view) = 0;
};

class VXPlayHistoryDeleteView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;
    void layoutSubviews() override;

    bool isSelectAll() const { return isSelectAll_; }
    void setIsSelectAll(bool selectAll);
    int64_t selectedCount() const { return selectedCount_; }
    void setSelectedCount(int64_t count);  // "已选%zd个课程"
    int64_t selectedLessonCount() const { return selectedLessonCount_; }
    void setSelectedLessonCount(int64_t count);  // "已选%zd节"
    // 0: the play-history pair of notifications, 1: the cache pair, anything else: none.
    uint64_t type = 0;
    Weak<VXPlayHistoryDeleteViewDelegate> delegate;

    Ref<UIButton> selectAllButton, deleteButton;
    Ref<UILabel> selectAllLabel, infoLabel;

    void selectAllAction();
    void deleteAction();

private:
    void showCount(int64_t count, const std::string& text);
    bool isSelectAll_ = false;
    int64_t selectedCount_ = 0, selectedLessonCount_ = 0;
};

class SystemCapacityView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;
    // Reads the disk sizes again and redraws.
    void update();
    // Bytes of the volume holding the home folder; nothing when it cannot be read.
    static std::optional<uint64_t> totalDiskSpace();
    static std::optional<uint64_t> freeDiskSpace();
    // The text and the used share of the width for these sizes; an unreadable or zero total
    // gives no text and no used share.
    struct Reading {
        std::string text;
        double usedShare = 0;
    };
    static Reading readingFor(std::optional<uint64_t> total, std::optional<uint64_t> free);

    Ref<UIView> progressView;
    Ref<UILabel> textLabel;
};
