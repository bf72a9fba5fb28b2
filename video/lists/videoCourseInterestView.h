#pragma once
// A grid of six course tiles (two columns, three rows of 116 points), each a picture with the
// course name under it. A page change fades and slides the tiles row by row; a tap reports the
// tile's index to the delegate and runs the tile's closure.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "platform/uikit/controls/UIButton.h"

// One hot video course of the recommendation page.
class videoCourseInterestModel : public ServerModel<videoCourseInterestModel> {
public:
    std::optional<std::string> detail_url, course_type, is_living, name, photo_url;
    static void describe(ModelSchema<videoCourseInterestModel>& s) {
        s.text("detail_url", &videoCourseInterestModel::detail_url, true)
            .text("course_type", &videoCourseInterestModel::course_type, true)
            .text("is_living", &videoCourseInterestModel::is_living, true)
            .text("name", &videoCourseInterestModel::name, true)
            .text("photo_url", &videoCourseInterestModel::photo_url, true);
    }
};

class videoCourseInterestItem : public NSObject {
public:
    Ref<videoCourseInterestModel> subjectModel;
    std::function<void(const Ref<videoCourseInterestModel>&)> clickBlock;
};

class videoCourseInterestViewDelegate {
public:
    virtual ~videoCourseInterestViewDelegate() = default;
    virtual void videoCourseInterestSubjectViewDidSelectAtIndex(long index) = 0;
};

class videoCourseInterestView : public UIView {
public:
    static constexpr long kTiles = 6, kButtonTag = 100, kImageTag = 1000;
    static constexpr CGFloat kRowHeight = 116;

    using UIView::UIView;
    static CGFloat heightForView() { return 3 * kRowHeight; }

    const std::vector<Ref<videoCourseInterestItem>>& items() const { return items_; }
    void setItems(const std::vector<Ref<videoCourseInterestItem>>& items) { setItems(items, false); }
    void setItems(const std::vector<Ref<videoCourseInterestItem>>& items, bool aniamted);
    const std::vector<Ref<UIButton>>& btns();
    Ref<UIButton> btnAtIndex(long index);
    Weak<videoCourseInterestViewDelegate> delegate;
    uint64_t animateCount = 0;
    bool isAnimating() const { return animateCount != 0; }

    void clickBtn(const Ref<UIButton>& sender);

private:
    void fillTile(long index);
    std::vector<Ref<videoCourseInterestItem>> items_;
    std::vector<Ref<UIButton>> btns_;
};
