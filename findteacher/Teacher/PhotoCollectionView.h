#pragma once
// A one-row strip of photo thumbnails of a given size and spacing; "暂无照片" when empty.

#include <vector>

#include "app/Base/Model/PhotoModel.h"
#include "platform/uikit/scrolling/UICollectionView.h"
#include "ui/base/BaseView.h"

class PhotoCollectionView : public BaseView, public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    static constexpr const char* kEmptyText = "暂无照片";

    PhotoCollectionView(CGRect frame, CGSize itemSize, UIEdgeInsets insert) : BaseView(frame), size(itemSize), insert(insert) {}

    CGSize size;
    UIEdgeInsets insert;
    Ref<UICollectionView> collectionView;
    const std::vector<Ref<PhotoModel>>& data() const { return data_; }
    // nil keeps the photos shown; empty or not, the strip reloads.
    void setData(const std::optional<std::vector<Ref<PhotoModel>>>& photos);
    static std::string stripThumbURL(const Ref<PhotoModel>& photo);

    void didInit() override;
    void setUpView() override;

    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>& view, long section) override;
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                    const NSIndexPath& indexPath) override;

private:
    std::vector<Ref<PhotoModel>> data_;
};
