/*
 * Fills a small course tile whose views are made once in didInit and then updated field by field.
 * Texts are set at once, while the cover arrives later through the image loader and returns to the
 * main queue before touching the view.
 */
#include "video/course/views/RecommendCourseViewCell.h"

#include "platform/foundation/threads/Dispatch.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/course/VideoCourseModels.h"
#include "video/course/views/VideoCourseRowLabel.h"

namespace {
// True only when the text is both present and non-empty, which is what makes the dereferences in
// the load method valid.
bool filled(const VideoText& text) { return text && !text->empty(); }
}  // namespace

void RecommendCourseViewCell::didInit() {
    UITableViewCell::didInit();
    iconView = make<UIImageView>(CGRectMake(10, 0, 105, 59));
    iconView->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    // The badge lies inside the cover: 75 + 30 = 105, so it ends flush with the cover's right
    // edge. It stays hidden until a type text arrives, or an empty orange patch would show.
    coursTypeLabel = videoCourseRowLabel(CGRectMake(75, 0, 30, 14), 12, UIColor::whiteColor());
    coursTypeLabel->setBackgroundColor(UIColor_VXCommon::vx_orange());
    coursTypeLabel->textAlignment = NSTextAlignmentCenter;
    coursTypeLabel->setHidden(true);
    iconView->addSubview(coursTypeLabel);
    titleLabel = videoCourseRowLabel(CGRectMake(10, 67, 105, 30), 12, UIColor_VXCommon::vx_grey_600());
    titleLabel->setNumberOfLines(2);
    contentView()->addSubview(iconView);
    contentView()->addSubview(titleLabel);
}

void RecommendCourseViewCell::loadCellWithRecommendVideoCourseModel(const Ref<RecommendCourseModel>& model) {
    if (!model) return;
    if (filled(model->image)) {
        // A weak hold lets the tile go away during a download. A failed download brings no image
        // and leaves the cover as it is.
        Weak<RecommendCourseViewCell> weak = weakSelf<RecommendCourseViewCell>();
        UIImageView_WebCache::loadImageWithURL(
            *model->image, 0, [weak](const Ref<UIImage>& image, const Ref<NSError>&, ImageCacheType, const std::string&) {
                dispatch_async(dispatch_get_main_queue(), [weak, image] {
                    if (auto me = weak.lock(); me && image) me->iconView->setImage(image);
                });
            });
    }
    if (filled(model->name)) titleLabel->setText(*model->name);
    if (filled(model->course_type_desc)) {
        coursTypeLabel->setText(*model->course_type_desc);
        coursTypeLabel->setHidden(false);
    }
}
