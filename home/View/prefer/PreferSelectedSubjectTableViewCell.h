#pragma once
// The first row of the interest editor: under "已选兴趣" one outlined pill per chosen interest,
// flowing over as many lines as needed; a tap on a pill asks the editor to drop it.

#include <vector>

#include "home/Model/PreferSubjectSectionModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

// One chosen subject: the section that holds it, its position there and the subject. Two
// records are equal when they name the same section and subject objects at the same position.
struct PreferSelectionRecord {
    Ref<PreferSubjectSectionModel> section;
    long index = 0;
    Ref<PreferSubjectModel> subject;
    bool operator==(const PreferSelectionRecord&) const = default;
};

class PreferSelectedSubjectTableViewCell;

class PreferSelectedSubjectTableViewCellDelegate {
public:
    virtual ~PreferSelectedSubjectTableViewCellDelegate() = default;
    virtual void preferSelectedSubjectTableViewCell_didSelectAtIndex(const Ref<PreferSelectedSubjectTableViewCell>& cell,
                                                                     long index) {
        (void)cell, (void)index;
    }
};

class PreferSelectedSubjectTableViewCell : public UITableViewCell {
public:
    static constexpr long kTagBase = 999;
    using UITableViewCell::UITableViewCell;

    // 0 for no interests, else 43 per line of pills plus 53.
    static CGFloat heightWithSelectedSubject(const std::vector<PreferSelectionRecord>& records);

    Ref<UILabel> headLabel;
    Ref<UIView> tagBgView;
    std::vector<Ref<UIButton>> btns;
    std::vector<PreferSelectionRecord> selectedSubjects;
    Weak<PreferSelectedSubjectTableViewCellDelegate> delegate;

    void setSelectedSubjects(const std::vector<PreferSelectionRecord>& records);
    void tagBtnPressed(const Ref<UIButton>& button);

    void didInit() override;
    void layoutSubviews() override;

private:
    void setUpTagView();
};
