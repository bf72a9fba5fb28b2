// The banner carousel with the sandbox's banners, and the cover flow of course covers resting
// on its second cover, its neighbours tilted and dropped.
#include <string>
#include <vector>

#include "demo/widget-sheet/SheetPage.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/scrolling/BannerCellView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/scrolling/VXCoverFlowScrollView.h"
#include "ui/widgets/scrolling/VXCoverFlowView.h"
#include "ui/widgets/scrolling/YYCycleScrollView.h"

namespace {

Ref<UILabel> caption(const std::string& text, CGFloat y) {
    auto label = make<UILabel>(CGRectMake(15, y, 345, 24));
    label->setText(text);
    label->setFont(UIFont::boldSystemFontOfSize(15));
    label->textColor = UIColor_VXCommon::vx_grey_800();
    return label;
}

// A course cover: its picture and its title under it.
class CourseCover : public VXCoverCell {
public:
    // Only stores the texts; the subviews are built from them in didInit.
    CourseCover(CGRect frame, std::string url, std::string title)
        : VXCoverCell(frame),
          url_(std::move(url)),
          title_(std::move(title)) {}
    void didInit() override {
        VXCoverCell::didInit();
        CGSize size = bounds().size;
        // The picture leaves 26 points at the bottom: 4 of gap and 22 for the title. At the page's
        // cover height of 139 it is 113 high and the title starts at 117.
        auto picture = make<AsynImageView>(CGRectMake(0, 0, size.width, size.height - 26));
        picture->layer()->cornerRadius = 6;
        // The corner radius alone would not cut the image; clipping makes the picture follow the
        // rounded corners.
        picture->setClipsToBounds(true);
        picture->setAliyunImageWithURL(NSURL::URLWithString(url_), UIImage::imageNamed("ic_emotion_default_n"));
        addSubview(picture);
        auto title = make<UILabel>(CGRectMake(0, size.height - 22, size.width, 22));
        title->setText(title_);
        title->setFont(UIFont::systemFontOfSize(14));
        title->textAlignment = NSTextAlignmentCenter;
        title->textColor = UIColor_VXCommon::vx_grey_700();
        addSubview(title);
    }

private:
    std::string url_, title_;
};

// Supplies the cover flow from a fixed list. Picture addresses are resolved in the constructor, so
// no reference to the SheetContext is kept after it.
class CourseCovers : public NSObject, public VXCoverFlowViewDataSource {
public:
    explicit CourseCovers(const SheetContext& sheet) {
        for (auto [file, title] :
             std::vector<std::pair<const char*, const char*>>{{"course/math-cover.png", "初中数学 · 函数专题"},
                                                              {"course/english-cover.png", "少儿英语 · 自然拼读"},
                                                              {"course/physics-cover.png", "高中物理 · 力学精讲"},
                                                              {"course/piano-cover.png", "钢琴入门 · 零基础"}})
            courses_.push_back({sheet.picture(file), title});
    }
    long numberOfCovers(const Ref<VXCoverFlowView>&) override { return static_cast<long>(courses_.size()); }
    // Makes a new cover on each call, at the flow's current cover size. The index is used
    // unchecked, so it must lie between 0 and numberOfCovers() - 1.
    Ref<VXCoverCell> coverFlowView_coverViewAtIndex(const Ref<VXCoverFlowView>& flow, long index) override {
        CGSize size = flow->coverSize();
        return make<CourseCover>(CGRect{{0, 0}, size}, courses_[index].first, courses_[index].second);
    }

private:
    std::vector<std::pair<std::string, std::string>> courses_;
};

}  // namespace

// The canvas is filled from top to bottom: the carousel covers y 60 to 210 and the cover flow 270
// to 530, each with its caption 30 points above. Both fit the page height of 667.
SHEET_PAGE("carousel", [](SheetContext& sheet) {
    sheet.canvas->addSubview(caption("首页轮播（4 张，自动翻页）", 30));
    std::vector<Ref<BannerModel>> banners;
    for (const char* file :
         {"banner/spring-math.png", "banner/english-trial.png", "banner/piano-teacher.png", "banner/exam-sprint.png"}) {
        auto banner = make<BannerModel>();
        banner->imgUrl = sheet.picture(file);
        banners.push_back(banner);
    }
    auto carousel = make<YYCycleScrollView>(CGRectMake(0, 60, 375, 150), 4);
    // The banner list is captured by value because the carousel can ask for pages after this
    // builder has returned, when the local vector is gone.
    carousel->setFetchContentViewAtIndex(
        [banners](long index) -> Ref<UIView> { return make<BannerCellView>(CGRectMake(0, 0, 375, 150), banners[index]); });
    // The count is fixed at this point, so it has to be taken after the list is filled; it then
    // matches the indexes the callback above can serve.
    carousel->setTotalPagesCount([count = static_cast<long>(banners.size())] { return count; });
    sheet.canvas->addSubview(carousel);

    sheet.canvas->addSubview(caption("课程封面（中间放大，两侧倾斜下沉）", 240));
    auto covers = make<CourseCovers>(sheet);
    auto flow = make<VXCoverFlowView>(CGRectMake(0, 270, 375, 260));
    // The data source, cover size and spacing are all set before reloadData, because covers are
    // created at the size that coverSize() returns at that moment.
    flow->setDelegate(covers);
    flow->setCoverSize(CGSize{200, 139});
    flow->setCoverSpace(10);
    flow->reloadData();
    sheet.canvas->addSubview(flow);
    // Index 1 is the second of four covers, so it has a neighbour on both sides to show the tilt.
    // The offset is computed by the flow itself, after the size and spacing it depends on are set.
    flow->scrollView->setContentOffset(flow->offsetWithCenterCoverViewIndex(1));
    sheet.settle(1.0);
    // The data source lives as long as the page is shown.
    static Ref<CourseCovers> keep;
    // The sheet program settles once more and takes its capture after this builder returns, when
    // the local reference is already gone. The static one holds the data source past that point.
    keep = covers;
});
