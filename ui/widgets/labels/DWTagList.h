#pragma once
// A scroll view that lays out short texts as rounded tags in rows, wrapping a tag that does
// not fit to a new row, and tells its delegate of taps (and, with the edit menu, deletions).
// With widthHoldPlace the spare width goes into the tags' padding so that they fill the row.
// A tag whose text begins with "热门城市" shows but takes no touches. Every layout pass lays the
// tags out again, reusing their views.
#include <vector>

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/widgets/labels/DWTagView.h"

class DWTagList;

class DWTagListDelegate {
public:
    virtual ~DWTagListDelegate() = default;
    virtual void selectedTag_tagIndex(const std::string& tagName, long tagIndex) { (void)tagName, (void)tagIndex; }
    virtual void selectedTag(const std::string& tagName) { (void)tagName; }
    virtual void tagListTagsChanged(const Ref<DWTagList>& tagList) { (void)tagList; }
};

class DWTagList : public UIScrollView, public DWTagViewDelegate {
public:
    // Tags whose text begins so are shown only.
    static constexpr const char* kInertPrefix = "热门城市";

    explicit DWTagList(CGRect frame = CGRectZero);
    // Made from an interface file: automaticResize and widthHoldPlace start off.
    struct InterfaceFile {};
    DWTagList(InterfaceFile, CGRect frame);
    static Ref<DWTagList> fromInterfaceFile(CGRect frame) { return make<DWTagList>(InterfaceFile{}, frame); }
    void didInit() override;

    const std::vector<DWTagText>& textArray() const { return textArray_; }
    // Keeps a copy; with automaticResize lays out at once and takes the fitted size.
    void setTags(const std::vector<DWTagText>& tags);
    // Lays out every tag (each layout pass runs it).
    void display();
    CGSize fittedSize() const { return fittedSize_; }

    Weak<DWTagListDelegate> tagDelegate;
    bool automaticResize = false;
    bool viewOnly() const { return viewOnly_; }
    void setViewOnly(bool viewOnly);
    bool showTagMenu = false;
    bool widthHoldPlace() const { return widthHoldPlace_; }
    void setWidthHoldPlace(bool hold) { widthHoldPlace_ = hold; }
    Ref<UIFont> font;
    CGFloat labelMargin = 5;
    CGFloat bottomMargin = 5;
    CGFloat horizontalPadding = 7;
    CGFloat verticalPadding = 3;
    CGFloat minimumWidth = 0;

    CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(CGFloat radius);
    const Ref<UIColor>& borderColor() const { return borderColor_; }
    void setBorderColor(const Ref<UIColor>& color);
    CGFloat borderWidth() const { return borderWidth_; }
    void setBorderWidth(CGFloat width);
    const Ref<UIColor>& textColor() const { return textColor_; }
    void setTextColor(const Ref<UIColor>& color);
    const Ref<UIColor>& textShadowColor() const { return textShadowColor_; }
    void setTextShadowColor(const Ref<UIColor>& color);
    CGSize textShadowOffset() const { return textShadowOffset_; }
    void setTextShadowOffset(CGSize offset);
    const Ref<UIColor>& highlightedBackgroundColor() const { return highlightedBackgroundColor_; }
    void setTagHighlightColor(const Ref<UIColor>& color);
    void setTagBackgroundColor(const Ref<UIColor>& color);
    // The tag background (0.93 grey when none was set).
    Ref<UIColor> getBackgroundColor() const;

    void layoutSubviews() override;
    void tagViewWantsToBeDeleted(const Ref<DWTagView>& tagView) override;

private:
    // Style values reach the tags at the next layout pass.
    template <class T> void storeAndRelayout(T& field, const T& value) {
        field = value;
        setNeedsLayout();
    }
    void touchDownInside(const Ref<UIButton>& sender);
    void touchUpInside(const Ref<UIButton>& sender);
    void touchDragExit(const Ref<UIButton>& sender);
    void touchDragInside(const Ref<UIButton>& sender);

    std::vector<DWTagText> textArray_;
    CGSize fittedSize_{0, 0};
    bool viewOnly_ = false;
    bool widthHoldPlace_ = true;
    CGFloat cornerRadius_ = 10;
    Ref<UIColor> borderColor_;
    CGFloat borderWidth_ = 1;
    Ref<UIColor> textColor_;
    Ref<UIColor> textShadowColor_;
    CGSize textShadowOffset_{0, 1};
    Ref<UIColor> highlightedBackgroundColor_;
    Ref<UIColor> tagBackgroundColor_;
};
