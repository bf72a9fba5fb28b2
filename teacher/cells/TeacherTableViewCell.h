#pragma once
// The teacher row of the nearby lists: a card with the avatar (and its video badge), the name,
// the online-lesson icon and the medal row, the starting price and a promotion tag, the badge
// row, the teaching age, the subjects, a one-line introduction and a footer of the teacher's
// items, free courses and distance. The first teacher of other cities gets a band above the
// card. Sizes, fonts and images follow the screen class (standard, 4.7-inch, 5.5-inch).

#include <vector>

#include "app/Base/Model/TeacherModel.h"
#include "ui/base/BaseTableViewCell.h"

class AsynImageView;
class NSAttributedString;
class UIImageView;

class TeacherTableViewCell : public BaseTableViewCell {
public:
    static constexpr const char* kIdentifier = "TeacherTableViewCell";
    static constexpr CGFloat kBandHeight = 85;
    using BaseTableViewCell::BaseTableViewCell;

    enum ScreenClass { Standard = 0, Inch47 = 1, Inch55 = 2 };
    // The class of the main screen now: scale 3, or scale 2 at 667 points high, or standard.
    static ScreenClass screenClass();
    // The sizes of one screen class.
    struct Metrics {
        CGFloat cardHeight, headerHeight, rowHeight;
        CGRect avatar;
        const char* avatarPlaceholder;
        CGFloat videoBadgeY;
        CGFloat priceTop, priceHeight, priceBoldSize, priceLastSize;
        CGFloat nameTop, nameHeight, nameFont;
        CGFloat iconSize;
        const char* onlineImage;
        CGFloat medalPerEntry, badgeRowHeight, lineGap;
        CGFloat ageHeight, ageFont, subjectHeight, subjectFont, introHeight, introFont;
        CGFloat distanceTop, distanceHeight, distanceFont;
        const char* pinImage;
        CGSize pinSize;
        CGFloat pinTop;
        CGFloat footerTop, footerHeight, footerFont, footerWidthInset;
        CGFloat bandFont;
    };
    static const Metrics& metrics(ScreenClass kind = screenClass());
    // The row height the map lists give a teacher; the band adds kBandHeight − 10.
    static CGFloat rowHeight(const Ref<TeacherModel>& teacher);

    const Ref<TeacherModel>& data() const { return data_; }
    void setData(const Ref<TeacherModel>& teacher);

    Ref<UIView> unLocalView, cellContentView, headerContentView;
    Ref<UILabel> unLocalLabel;
    Ref<UIImageView> mascotView, unLocalLine;
    Ref<AsynImageView> avatarView;
    Ref<UIImageView> videoView, onlineView, pinView, triangleView;
    Ref<UILabel> nameLabel, priceLabel, tagLabel, ageLabel, subjectLabel, introLabel, footerLabel, distanceLabel;
    Ref<UIView> metaView, medalImageView;
    std::vector<Ref<UIImageView>> medalIcons;
    CGFloat medalViewLenth = 0;
    CGFloat metaLenth = 0;

    void setUpView() override;
    void loadViewData() override;
    void layoutSubviews() override;
    void setType(long type);
    CGFloat loadTopIconList(const Json& list, CGFloat medalViewLenth);
    void setHighlighted(bool highlighted, bool animated) override;
    void setSelected(bool selected, bool animated) override;

    // "￥%@起" with the last character small and grey.
    static Ref<NSAttributedString> priceText(const std::string& price, const Metrics& m);
    // The teaching-age line.
    static std::string ageText(const Ref<TeacherModel>& teacher);
    // The footer line: items joined by "·", then "%@免费课" in orange when there are free courses.
    static Ref<NSAttributedString> footerText(const Ref<TeacherModel>& teacher, CGFloat fontSize);

private:
    void bandTapped();
    void layoutMedals();
    void setCardColour(const Ref<UIColor>& colour);
    Ref<TeacherModel> data_;
    unsigned long medalGeneration_ = 0;
};
