#pragma once
// One option row of the vote composer: a field cut at 15 UTF-16 units and, in image mode, a
// 60-point square for the option's photo under its upload veil; a delete button. The row reports
// to the composer and keeps the option it shows.

#include <string>

#include "forum/post/vote/BBSOptionsModel.h"
#include "forum/ui/BBSImageProgressView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/editing/UITextField.h"

class BBSVoteOptionCell;

class BBSVoteOptionCellDelegate {
public:
    virtual ~BBSVoteOptionCellDelegate() = default;
    virtual void voteOptionCell_message(const Ref<BBSVoteOptionCell>&, const std::string&) {}
    virtual void voteOptionCell_indexPath(const Ref<BBSVoteOptionCell>&, const NSIndexPath&) {}
    virtual void voteOptionCell_keyboardRect(const Ref<BBSVoteOptionCell>&, CGRect) {}
    virtual void voteOptionCell_deleteCellWithIndexPath(const Ref<BBSVoteOptionCell>&, const NSIndexPath&) {}
    virtual void voteOptionCell_updataOptionModel_WithIndexPath(const Ref<BBSVoteOptionCell>&, const Ref<BBSOptionsModel>&,
                                                                const NSIndexPath&) {}
};

class BBSVoteOptionCell : public UITableViewCell, public UITextFieldDelegate {
public:
    using UITableViewCell::UITableViewCell;
    static constexpr unsigned long kLimit = 15;
    ~BBSVoteOptionCell() override;
    Weak<BBSVoteOptionCellDelegate> voteOptionCellDelegate;
    Ref<UITextField> optionsTitleTextField;
    Ref<UIImageView> optionsImageImageView;
    Ref<BBSImageProgressView> imageProgressView;
    Ref<UIButton> deleteButton;
    CGRect keyboardF{};
    Ref<BBSOptionsModel> optionData;
    bool isOn = false;
    NSIndexPath indexPath{0, 0};

    void didInit() override;
    void setOptionCell();
    void setOptionData(const Ref<BBSOptionsModel>& option, const NSIndexPath& path, bool on, bool isBaned);
    void optionTextFieldChange(const NSNotification& notification);
    void keyBoardShow(const NSNotification& notification);
    void deleteCell();
    void singleTap();
    void textFieldDidEndEditing(const Ref<UITextField>& field) override;
    // The option's photo in the square (aspect fill, clipped); the plus while it has none.
    void setOptionsImageViewWith(const Ref<UIImage>& image);
    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    Ref<UIImageView> plusView_;
};
