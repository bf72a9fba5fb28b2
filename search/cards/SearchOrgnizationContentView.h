#pragma once
// The card of a found institution: picture with its corner badge, the name followed by tag
// icons, teachers and comments with the lowest price at the right, and the campus on up to two
// lines with the distance at the right of that line. 100 high; it keeps no model.

#include <vector>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "search/results/SearchResultModels.h"
#include "ui/widgets/AsynImageView.h"

class SearchOrgnizationContentView : public UIView {
public:
    explicit SearchOrgnizationContentView(CGRect frame) : UIView(frame) {}
    void didInit() override;

    Ref<AsynImageView> asynImageView, iconImageView;
    Ref<UILabel> nameLabel;
    std::vector<Ref<UIImageView>> iconImageViews;
    Ref<UILabel> descLabel, priceLabel, locationLabel, distanceLabel;

    // Nothing for a null institution.
    void setModel(const Ref<SearchOrgnizationModel>& org);
    static CGFloat heightForModel(const Ref<SearchOrgnizationModel>&) { return 100; }
};
