#pragma once
// A short list of text rows that falls out of a button (below it, or above it) over a clear
// layer that closes it on a tap, and hands the chosen row to a closure. It is its own table's
// data source and delegate; a derived drop-down may replace the table operations.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UITableView.h"

class DropDown : public UIView, public UITableViewDataSource, public UITableViewDelegate {
public:
    using SelectedContentBlock = std::function<void(const Json& value, long row)>;
    using DissmissBlock = std::function<void()>;

    DropDown() : UIView(CGRectZero) {}
    ~DropDown() override;
    void didInit() override;

    bool isopen = false;
    // 1 opens the list below the button; any other value above it.
    int32_t dirction = 1;
    long maxRow = 5;
    long textAlignment = NSTextAlignmentCenter;
    // Values handed out instead of the titles, in the titles' order (null: none).
    Json data;
    // The row marked as current, as a decimal text.
    std::optional<std::string> defaultIndex;
    SelectedContentBlock selectedContentBlock;
    DissmissBlock dissmissBlock;

    void setTextAlignment(long alignment) { textAlignment = alignment; }
    void setDirction(int32_t d) { dirction = d; }
    void setMaxRow(long rows) { maxRow = rows; }
    void setData(const Json& values) { data = values; }
    void setDefaultIndex(const std::optional<std::string>& index) { defaultIndex = index; }

    CGFloat height() const { return height_; }
    const std::vector<std::string>& list() const { return list_; }
    const Ref<UITableView>& table() const { return table_; }
    // The white panel that carries the table.
    const Ref<UIView>& contentView() const { return contentView_; }
    const Ref<UIView>& backgroundView() const { return bgView_; }

    void showDropDown(const Ref<UIView>& button, const Ref<UIView>& inView, CGFloat height, CGFloat width,
                      const std::vector<std::string>& arr, SelectedContentBlock selected, DissmissBlock dismissed);
    // The list as wide as the button.
    void showDropDown(const Ref<UIView>& button, const Ref<UIView>& inView, CGFloat height, const std::vector<std::string>& arr,
                      SelectedContentBlock selected, DissmissBlock dismissed);
    // In the button's superview.
    void showDropDown(const Ref<UIView>& button, CGFloat height, const std::vector<std::string>& arr,
                      SelectedContentBlock selected, DissmissBlock dismissed);
    void hideDropDown();

    virtual void setUpView();

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    Weak<UIView> button_;
    Ref<UIView> bgView_;
    Ref<UIView> contentView_;
    Ref<UITableView> table_;
    std::vector<std::string> list_;
    CGFloat height_ = 0;
};
