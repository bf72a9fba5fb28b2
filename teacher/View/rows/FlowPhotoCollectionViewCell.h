#pragma once
// One square of a teacher's album grid: a picture, or a video's cover with a play mark.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UICollectionViewCell.h"
#include "platform/uikit/images/UIImageView.h"

class AsynImageView;

class FlowPhotoCollectionViewCell : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
    void didInit() override;
    Ref<UIImageView> iconView;
    Json data;
    // A nil item keeps the previous one.
    void setData(const Json& item);
    void loadViewData();
    bool isPicture() const;
    static bool isPicture(const Json& item);
    const Ref<AsynImageView>& imageView() const { return imageView_; }

private:
    Ref<AsynImageView> imageView_;
};
