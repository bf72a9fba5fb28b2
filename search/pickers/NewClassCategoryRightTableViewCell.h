#pragma once
// The grid under an open second-level subject: a button per child in two or three columns of
// 44-point lines, the chosen one in orange inside an orange outline. A tapped child (or, for
// a child named "全部", the second-level subject itself) goes up the responder chain.

#include <cstdint>

#include "app/Base/Model/SubjectModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class NewClassCategoryRightTableViewCell : public UITableViewCell {
public:
    static constexpr long kButtonTagBase = 100;
    static constexpr long kMarkTag = 999;
    static constexpr CGFloat kLineHeight = 44;
    static constexpr CGFloat kMinButtonWidth = 59;
    NewClassCategoryRightTableViewCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier);
    void didInit() override;

    Ref<SubjectModel> model;
    int64_t selectSubjectId = 0;
    void setModel(const Ref<SubjectModel>& entry);
    // Marks the first child of that id; an id no child has keeps the mark where it was.
    void setSelectSubjectId(int64_t subjectId);
    // −1 unmarks every button.
    void setSelectIndex(int64_t index);
    int64_t selectIndex() const { return selectIndex_; }
    static CGFloat getCellHeightWithData(const Ref<SubjectModel>& entry);
    // Columns of the grid on this screen.
    static long columns();
    void subjectBtnPressed(const Ref<NSObject>& sender);

    // The grid's parts, for the screen's tests and its tour.
    const Ref<UIView>& btnView() const { return btnView_; }
    const Ref<UIView>& selectView() const { return selectView_; }

    void layoutSubviews() override;

private:
    void mark(const Ref<UIButton>& button);
    std::vector<Ref<UIButton>> buttons() const;
    int64_t selectIndex_ = -1;
    Ref<UIView> btnView_;
    Ref<UIView> selectView_;
};
