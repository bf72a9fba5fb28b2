/*
 * Gives the collection view one base type through which headers and cells alike can be placed,
 * reset and queued. The reuse identifier can be read by all but written only by UICollectionView,
 * its friend. Cells add state on top, changed through virtual setters that subclasses may extend.
 */
#pragma once
// The views a collection view shows: reusable views (supplementary views such as section
// headers) and cells with a content view, background views and selected / highlighted
// states.

#include <optional>
#include <string>

#include "platform/uikit/scrolling/CellBackgroundViews.h"
#include "platform/uikit/views/UIView.h"

class UICollectionViewLayoutAttributes;

class UICollectionReusableView : public UIView {
public:
    using UIView::UIView;
    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
    virtual void prepareForReuse() {}
    virtual void applyLayoutAttributes(const Ref<UICollectionViewLayoutAttributes>& attributes);

private:
    friend class UICollectionView;
    std::optional<std::string> reuseIdentifier_;
};

class UICollectionViewCell : public UICollectionReusableView {
public:
    using UICollectionReusableView::UICollectionReusableView;
    void didInit() override;

    const Ref<UIView>& contentView() const { return contentView_; }
    Ref<UIView> backgroundView() const { return backgrounds_.background; }
    void setBackgroundView(const Ref<UIView>& view);
    Ref<UIView> selectedBackgroundView() const { return backgrounds_.selected; }
    void setSelectedBackgroundView(const Ref<UIView>& view);

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    // An override should call this version, or the selected and highlighted flags carry over to
    // the next item the cell shows.
    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    // Null until didInit has run. layoutSubviews uses it without a check, so a subclass that
    // overrides didInit must call the base version.
    Ref<UIView> contentView_;
    CellBackgroundViews backgrounds_;
    bool selected_ = false;
    bool highlighted_ = false;
};
