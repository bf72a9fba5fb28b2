#pragma once
// What the running and the finished download rows share: the entry shown, edit mode (the check
// button slides in from the left), and the check button, thumbnail, title and size labels and
// bottom line, made alike here and placed by each row.

#include <optional>
#include <string>

#include "platform/uikit/scrolling/UITableViewCell.h"
#include "video/cache/VXCacheRows.h"

class AsynImageView;

class VXCacheLessonCell : public UITableViewCell {
public:
    struct Layout;
    using UITableViewCell::UITableViewCell;
    const Ref<VXCachingModel>& data() const { return data_; }
    void setData(const Ref<VXCachingModel>& data);
    bool isEdit() const { return isEdit_; }
    void setEditing(bool editing, bool animated) override;

    Ref<AsynImageView> avaImageView;
    Ref<UIButton> selectDeleteBtn;
    Ref<UILabel> titleLabel, progressLabel;
    Ref<UIView> line;

protected:
    // The row's white ground and the shared views, not yet added: each row adds them in its order.
    void makeLessonViews();
    // Places the check button in a row of `size`; the edit offset of the other views.
    CGFloat layoutCheckButton(CGSize size);

    Ref<VXCachingModel> data_;
    std::optional<std::string> loadedImageUrl_;
    bool isEdit_ = false;
};
