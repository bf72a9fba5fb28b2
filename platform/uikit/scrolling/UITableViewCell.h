#pragma once
// A row of a table: a content view the row's subviews go into, text / detail / image views
// placed by the cell's style, an accessory at the right, background views, and selected /
// highlighted states with hooks subclasses override.

#include <optional>
#include <string>

#include "platform/uikit/scrolling/CellBackgroundViews.h"
#include "platform/uikit/views/UIView.h"

class UILabel;
class UIImageView;

typedef enum {
    UITableViewCellStyleDefault = 0,
    UITableViewCellStyleValue1 = 1,
    UITableViewCellStyleValue2 = 2,
    UITableViewCellStyleSubtitle = 3,
} UITableViewCellStyle;

typedef enum {
    UITableViewCellSelectionStyleNone = 0,
    UITableViewCellSelectionStyleBlue = 1,
    UITableViewCellSelectionStyleGray = 2,
    UITableViewCellSelectionStyleDefault = 3,
} UITableViewCellSelectionStyle;

typedef enum {
    UITableViewCellAccessoryNone = 0,
    UITableViewCellAccessoryDisclosureIndicator = 1,
    UITableViewCellAccessoryDetailDisclosureButton = 2,
    UITableViewCellAccessoryCheckmark = 3,
    UITableViewCellAccessoryDetailButton = 4,
} UITableViewCellAccessoryType;

typedef enum {
    UITableViewCellEditingStyleNone = 0,
    UITableViewCellEditingStyleDelete = 1,
    UITableViewCellEditingStyleInsert = 2,
} UITableViewCellEditingStyle;

typedef enum {
    UITableViewCellSeparatorStyleNone = 0,
    UITableViewCellSeparatorStyleSingleLine = 1,
    UITableViewCellSeparatorStyleSingleLineEtched = 2,
} UITableViewCellSeparatorStyle;

class UITableViewCell : public UIView {
public:
    // Width the disclosure indicator takes at the right edge (its 8 points, the 15-point margin
    // and the gap before the content); the other built-in accessories take theirs.
    static constexpr CGFloat kAccessoryWidth = 33;
    static CGFloat accessoryWidthForType(UITableViewCellAccessoryType type);

    UITableViewCell(UITableViewCellStyle style = UITableViewCellStyleDefault,
                    std::optional<std::string> reuseIdentifier = std::nullopt);
    // initWithFrame: — a default-style cell without reuse identifier.
    explicit UITableViewCell(CGRect frame);

    UITableViewCellStyle style() const { return style_; }
    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }

    const Ref<UIView>& contentView() const { return contentView_; }
    Ref<UILabel> textLabel();
    // Nil in the default style, as the platform's.
    Ref<UILabel> detailTextLabel();
    Ref<UIImageView> imageView();

    UITableViewCellAccessoryType accessoryType = UITableViewCellAccessoryNone;
    Ref<UIView> accessoryView() const { return accessoryView_; }
    void setAccessoryView(const Ref<UIView>& view);
    // The view drawing `accessoryType` (chevron, checkmark, detail button), rebuilt at layout
    // when the type was changed; nil while an accessory view is set or the type is none.
    Ref<UIView> builtInAccessoryView() const { return builtInAccessory_; }
    // The type may be written while the cell stands still: asks for a layout when what it
    // shows is out of date (the renderer calls it before drawing).
    void setNeedsLayoutIfAccessoryChanged();
    UITableViewCellAccessoryType editingAccessoryType = UITableViewCellAccessoryNone;
    UITableViewCellSelectionStyle selectionStyle = UITableViewCellSelectionStyleDefault;
    UIEdgeInsets separatorInset = {0, 15, 0, 0};
    long indentationLevel = 0;
    CGFloat indentationWidth = 10;

    Ref<UIView> backgroundView() const { return backgrounds_.background; }
    void setBackgroundView(const Ref<UIView>& view);
    Ref<UIView> selectedBackgroundView() const { return backgrounds_.selected; }
    void setSelectedBackgroundView(const Ref<UIView>& view);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { setSelected(selected, false); }
    virtual void setSelected(bool selected, bool animated);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { setHighlighted(highlighted, false); }
    virtual void setHighlighted(bool highlighted, bool animated);
    bool isEditing() const { return editing_; }
    void setEditing(bool editing) { setEditing(editing, false); }
    virtual void setEditing(bool editing, bool animated);
    // The delete confirmation of swipe-to-delete is showing.
    bool showingDeleteConfirmation() const { return showingDeleteConfirmation_; }

    // Called by the table when it hands the cell out again from its reuse queue.
    virtual void prepareForReuse();
    void layoutSubviews() override;
    void didInit() override;

private:
    friend class UITableView;

    UITableViewCellStyle style_;
    std::optional<std::string> reuseIdentifier_;
    Ref<UIView> contentView_;
    Ref<UILabel> textLabel_;
    Ref<UILabel> detailTextLabel_;
    Ref<UIImageView> imageView_;
    Ref<UIView> accessoryView_;
    Ref<UIView> builtInAccessory_;
    CGFloat sectionIndexInset_ = 0;  // the width of the table's index strip over the cell's right end
    UITableViewCellAccessoryType builtInType_ = UITableViewCellAccessoryNone;
    void layoutAccessory(CGRect bounds);
    void accessoryButtonTapped();
    CellBackgroundViews backgrounds_;
    bool selected_ = false;
    bool highlighted_ = false;
    bool editing_ = false;
    bool showingDeleteConfirmation_ = false;
};

// A header or footer view of a section, reused like cells.
class UITableViewHeaderFooterView : public UIView {
public:
    explicit UITableViewHeaderFooterView(std::optional<std::string> reuseIdentifier = std::nullopt);
    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
    const Ref<UIView>& contentView() const { return contentView_; }
    Ref<UILabel> textLabel();
    Ref<UILabel> detailTextLabel();
    Ref<UIView> backgroundView;
    virtual void prepareForReuse() {}
    void layoutSubviews() override;
    void didInit() override;

private:
    std::optional<std::string> reuseIdentifier_;
    Ref<UIView> contentView_;
    Ref<UILabel> textLabel_;
    Ref<UILabel> detailTextLabel_;
};
