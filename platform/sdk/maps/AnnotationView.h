#pragma once
// The view a map puts at an annotation: its image (the view takes the image's size), an
// offset of its centre from the coordinate's point, a callout switch and a selected state;
// the map reuses views by identifier. The pin view draws the SDK's pin in one of three
// colours when it has no image.

#include <string>

#include "platform/sdk/maps/MapAnnotation.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/views/UIView.h"

class AnnotationView : public UIView {
public:
    AnnotationView(const Ref<MapAnnotation>& annotation, std::string reuseIdentifier);

    Ref<MapAnnotation> annotation() const { return annotation_; }
    virtual void setAnnotation(const Ref<MapAnnotation>& annotation) { annotation_ = annotation; }
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }

    Ref<UIImage> image() const { return image_; }
    void setImage(const Ref<UIImage>& image);
    // Points from the coordinate's point to the view's centre (negative y: up).
    CGPoint centerOffset() const { return centerOffset_; }
    void setCenterOffset(CGPoint offset);
    bool canShowCallout = true;
    bool enabled = true;

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    virtual void setSelected(bool selected, bool animated) { (void)animated, setSelected(selected); }

    // Called by the map before it hands a view out again.
    virtual void prepareForReuse() {}

    void drawRect(CGRect rect) override;
    bool drawsContent() const override { return image_ != nullptr; }

private:
    Ref<MapAnnotation> annotation_;
    std::string reuseIdentifier_;
    Ref<UIImage> image_;
    CGPoint centerOffset_{0, 0};
    bool selected_ = false;
};

enum PinAnnotationColor : long { PinAnnotationColorRed = 0, PinAnnotationColorGreen = 1, PinAnnotationColorPurple = 2 };

class PinAnnotationView : public AnnotationView {
public:
    static constexpr CGFloat kWidth = 16, kHeight = 32;
    PinAnnotationView(const Ref<MapAnnotation>& annotation, std::string reuseIdentifier);
    PinAnnotationColor pinColor = PinAnnotationColorRed;
    bool animatesDrop = false;
    void drawRect(CGRect rect) override;
    bool drawsContent() const override { return true; }
};

// The blue dot of the user's position.
class UserLocationView : public AnnotationView {
public:
    static constexpr CGFloat kSide = 18;
    explicit UserLocationView(const Ref<MapAnnotation>& annotation);
    void drawRect(CGRect rect) override;
    bool drawsContent() const override { return true; }
};
