#pragma once
// "选择你的学习兴趣": the interests the server keeps for the account, as sections of subjects
// ("common") and the subjects the student added from the full tree ("more"). Ticks live in
// the models until a save; leaving with changes asks first. The save item stays disabled
// until the interests have loaded: a save of nothing would wipe the account's interests.

#include <functional>
#include <string>
#include <vector>

#include "course/picker/ClassCategoryViewControllerDelegate.h"
#include "home/Model/PreferSubjectSectionModel.h"
#include "home/View/prefer/PreferSelectedSubjectTableViewCell.h"
#include "home/View/prefer/PreferSubjectTableViewCell.h"
#include "platform/uikit/controls/UIButton.h"
#include "ui/base/screens/BaseTableViewController.h"

class PreferSubjectViewController : public BaseTableViewController,
                                    public PreferSubjectTableViewCellDelegate,
                                    public PreferSelectedSubjectTableViewCellDelegate,
                                    public ClassCategoryViewControllerDelegate {
public:
    static constexpr CGFloat kBottomButtonHeight = 50;

    std::function<void()> changePreferSuccessBlock;
    void setChangePreferSuccessBlock(std::function<void()> block) { changePreferSuccessBlock = std::move(block); }

    std::vector<Ref<PreferSubjectSectionModel>> commonSubjects;
    Ref<PreferSubjectSectionModel> moreSubject;
    std::vector<Ref<PreferSubjectSectionModel>> oriCommonSubjects;
    std::vector<std::string> oriMoreSubjectIds;
    std::vector<PreferSelectionRecord> selectedSubjects;
    Ref<UIButton> addMoreButton;
    // Whether the interests have loaded (the save item is live only then).
    bool hasLoaded() const { return loaded_; }

    void viewDidLoad() override;
    void setUpView() override;
    void requestServer() override;
    void saveBtnAction(const Ref<NSObject>& sender) override;
    void save();
    void addMorePreferAction(const Ref<NSObject>& sender);
    void backAction(const Ref<NSObject>& sender) override;
    // The "common" IDs and the "more" IDs a save sends: ticked subjects with an ID, in order.
    std::vector<std::string> selectedCommonIds() const;
    std::vector<std::string> selectedMoreIds() const;
    bool hasChanges() const;

    // --- cells and picker
    void preferSubjectTableViewCell_didSelectAtIndex(const Ref<PreferSubjectTableViewCell>& cell, long index) override;
    void preferSelectedSubjectTableViewCell_didSelectAtIndex(const Ref<PreferSelectedSubjectTableViewCell>& cell,
                                                             long index) override;
    void selectedCategory(const Ref<SubjectModel>& subject) override;

    // --- platform answers
    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override {
        (void)tableView;
        return 1;
    }
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;

private:
    Ref<PreferSubjectSectionModel> sectionForRow(long row) const;
    void loadReply(const Json& result);
    void showFailedView();
    void setSaveEnabled(bool enabled);
    bool loaded_ = false;
};
