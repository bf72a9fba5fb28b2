#pragma once
// The specialty row: the caption "特点：" and a tag cloud of the teacher's specialties, folded to
// its first line (44 high) or unfolded to `heightForObject:`; the host folds it.

#include <functional>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "teacher/View/rows/SpecialtyTagView.h"

class TeacherDetailIdSpecialtyTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Ref<UILabel> titleLabel;
    Ref<UIView> lineView;
    Ref<SpecialtyTagView> specialtyTagView;
    // A different list rebuilds the tags ("暂无" for none); the same list again changes nothing.
    void setSpecialtyTags(const Json& tags);
    const Json& specialtyTags() const { return specialtyTags_; }
    void setExpand(bool expand, bool animate) { specialtyTagView->setIsExpand(expand, animate); }
    void setIsExpand(bool expand) { specialtyTagView->setIsExpand(expand); }
    bool isExpand() const { return specialtyTagView->isExpand(); }
    std::function<void(bool)> tapArrowHandler;

    // The unfolded height for a list of texts.
    static double heightForObject(const Json& tags);
    // The texts of a list: strings as they are, objects by their "name".
    static std::vector<std::string> tagTexts(const Json& tags);

    void layoutSubviews() override;

private:
    Json specialtyTags_;
    bool hasTags_ = false;
};
