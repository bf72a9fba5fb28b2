#pragma once
// One banner's picture, cut by the picture service to the cell's size, over a placeholder
// while it loads; a tap reports the banner to the delegate.

#include "app/Base/Model/BannerModel.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/views/UIView.h"

class AsynImageView;
class BannerCellView;
class UITapGestureRecognizer;

class BannerCellViewDelegate {
public:
    virtual ~BannerCellViewDelegate() = default;
    virtual void bannerCellViewTapAction(const Ref<BannerModel>& model) { (void)model; }
};

class BannerCellView : public UIView {
public:
    // The picture address is read once, here.
    BannerCellView(CGRect frame, Ref<BannerModel> model);
    void didInit() override;

    Ref<BannerModel> model;
    Weak<BannerCellViewDelegate> delegate;
    template <class T> void setDelegate(const Ref<T>& d) { delegate = std::static_pointer_cast<BannerCellViewDelegate>(d); }
    bool isNeedTitle = false;
    Ref<AsynImageView> imageView() const { return imageView_; }

    void setupView();
    void tapAction(const Ref<UITapGestureRecognizer>& tap);
    // The picture URL of a banner address for a cell of `size` points: an http address cut to
    // size × the screen's scale squared, else a picture of that name among the app's files.
    static Ref<NSURL> pictureURL(const std::string& imgUrl, CGSize size);

private:
    Ref<AsynImageView> imageView_;
};
