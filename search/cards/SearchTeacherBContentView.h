#pragma once
// The card of a found teacher: avatar with the online mark, name, a strip of badge icons, the
// institution, tags, a one-line introduction, score with comments, and area with distance.
// Style 0 is inset in its view (under the other-city banner when the teacher starts that part);
// style 1 fills its view without a separator. Heights are fixed: nothing is measured for them.

#include <functional>
#include <vector>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "search/results/SearchResultModels.h"

class TagsLabel;

class SearchTeacherBContentView : public UIView {
public:
    static constexpr long kIconTagBase = 9070;
    static constexpr const char* kOtherCityNotice = "以下是其他城市可线上授课的老师";

    explicit SearchTeacherBContentView(CGRect frame, unsigned long style = 0);
    void didInit() override;

    Ref<UIImageView> headImageView;
    Ref<UIImageView> onlineImageView;
    Ref<UILabel> nameLable;
    Ref<UILabel> orgnizationName;
    std::vector<Ref<TagsLabel>> tagsArray;
    Ref<UILabel> detailLable;
    Ref<UILabel> starImageView;  // the score and comment text
    Ref<UILabel> distanceLable;
    Ref<UIButton> backView;
    Ref<UIView> sepView;
    Ref<UIView> medalImageView;
    double medalViewLenth = 0;
    bool needRefresh = true;
    std::function<void(const Ref<SearchTeacherModel>&)> teacherDetailBlock;

    const Ref<SearchTeacherModel>& data() const { return data_; }
    // Lays out again only for another teacher than the one held.
    void setData(const Ref<SearchTeacherModel>& teacher);
    unsigned long style() const { return style_; }
    void setStyle(unsigned long style) { style_ = style; }
    bool hideLine() const { return hideLine_; }
    void setHideLine(bool hide);
    static CGFloat heightWithData(const Ref<SearchTeacherModel>&) { return 100; }

    // The other-city banner, made on first need.
    Ref<UIView> unLocalView();
    void showNolocalLable();
    // The strip's estimated length, returned at once; the icons are built on the next turn of the
    // main queue (only the latest pass builds, so passes never pile icons up).
    double loadTopIconList(const Json& icons, double hint);
    // The strip height of the screen, and the unit of the estimate.
    static CGFloat medalHeight();
    static CGFloat medalUnit();

    void layoutSubviews() override;

private:
    void tap();
    void buildIcons(const Json& icons, unsigned long generation);
    // The icons one after the other, 2 apart, the strip as long as they are.
    void chainIcons();
    Ref<SearchTeacherModel> data_;
    unsigned long style_ = 0;
    bool hideLine_ = false;
    Ref<UIView> unLocalView_;
    unsigned long iconGeneration_ = 0;
};
