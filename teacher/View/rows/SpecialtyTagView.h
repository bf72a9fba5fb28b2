#pragma once
// A cloud of bordered text tags in wrapping lines. When the tags need more than one line a
// fold arrow takes the right end of the first line, so a host can show the first line alone
// (folded) or every line (unfolded); folding only turns the arrow, the host sets the height.

#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/widgets/labels/STagView.h"

class SpecialtyTagView : public UIScrollView {
public:
    explicit SpecialtyTagView(CGRect frame = CGRectZero);
    ~SpecialtyTagView() override;
    void didInit() override;

    // The look every tag view made from now on takes (the tag class's appearance settings).
    struct TagAppearance {
        Ref<UIFont> textFont;  // nil: the 14-point system font
        Ref<UIColor> textColor, tagColor, innerTagColor;
        float radius = 0;
    };
    static void setTagAppearance(const TagAppearance& appearance);
    static const TagAppearance& tagAppearance();
    // The size a tag of `text` takes in a cloud `width` wide: trunc(w) + 2 × 10, trunc(h) + 10.
    static CGSize tagSize(const std::string& text, double maxWidth);

    bool isExpand() const { return isExpand_; }
    void setIsExpand(bool expand) { setIsExpand(expand, false); }
    void setIsExpand(bool expand, bool animate);
    float marginX = 4, marginY = 4;
    const std::vector<Ref<STagView>>& tags() const { return tags_; }
    std::function<void(const Ref<STagView>&)> tapHandler;
    std::function<void(bool)> tapArrowHandler;
    Ref<UIButton> arrowBtn;

    void addTag(const std::string& text) { addTag(text, true); }
    void addTag(const std::string& text, bool rearrange);
    void addTags(const std::vector<std::string>& texts) { addTags(texts, true); }
    void addTags(const std::vector<std::string>& texts, bool rearrange);
    void addTagView(const Ref<STagView>& tag) { addTagView(tag, true); }
    void addTagView(const Ref<STagView>& tag, bool rearrange);
    void removeTag(const Ref<STagView>& tag);
    void removeAllTags();
    void rearrangeTags();

private:
    void tapArrowAction(const Ref<UIButton>& sender);
    void tagTapped(const NSNotification& notification);
    bool isExpand_ = false;
    std::vector<Ref<STagView>> tags_;
    Ref<NSObject> tagNotification_;
};
