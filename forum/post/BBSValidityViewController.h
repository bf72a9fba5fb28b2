#pragma once
// How long a vote stays open: one of four presets or a custom number of days ("%@天"), the
// choice travelling as its display text. Every choice reaches the delegate at once; the picker
// stays until the user goes back.

#include <string>
#include <vector>

#include "forum/ui/BBSTableViewController.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/editing/UITextField.h"

class BBSValidityModel : public NSObject {
public:
    std::string content;
    bool isSelected = false;
    std::string description() const;
};

class BBSValidityViewController;

class BBSValidityViewControllerDelegate {
public:
    virtual ~BBSValidityViewControllerDelegate() = default;
    virtual void validityViewController_dateString(const Ref<BBSValidityViewController>&, const std::string&) {}
};

class BBSValidityCell : public UITableViewCell {
public:
    static constexpr const char* kPresetIdentifier = "first";
    static constexpr const char* kCustomIdentifier = "seconed";
    BBSValidityCell(UITableViewCellStyle style, const std::string& reuseIdentifier) : UITableViewCell(style, reuseIdentifier) {}
    void didInit() override;
    Ref<UIImageView> selectImageView, rowImageView;
    Ref<UILabel> timeLabel, validityLabel;
    void setData(const Ref<BBSValidityModel>& model, const std::string& identifier);
    void layoutSubviews() override;
};

class BBSValidityViewController : public BBSTableViewController {
public:
    static constexpr const char* kNoCustomChoice = "暂无";
    BBSValidityViewController() : BBSTableViewController(UITableViewStyleGrouped) {}
    ~BBSValidityViewController() override;

    Weak<BBSValidityViewControllerDelegate> validityViewControllerDelegate;
    std::string timeString;
    std::vector<std::string> timeArray;
    std::vector<Ref<BBSValidityModel>> validityArray;
    NSIndexPath originIndexPath{0, 0};
    Ref<UITextField> dateTextField;

    void viewDidLoad() override;
    void setupView();
    void selectDate();
    void dateSelect(const NSNotification& notification);
    // The alert's 确定 with the field's text: two digits at most; empty or zero days are refused.
    void confirmDays(const std::string& days);

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return 2; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) override { return section == 0 ? 4 : 1; }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 44; }
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>&, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>&, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;

private:
    void choose(size_t index);
    void tellDelegate();
};
