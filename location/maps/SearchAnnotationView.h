#pragma once
// The pin view of the search results' map: the annotation's image (its selected image while
// selected) with the annotation's title in white across it; no callout.

#include "platform/sdk/maps/AnnotationView.h"
#include "platform/uikit/text/UILabel.h"

class SearchAnnotationView : public AnnotationView {
public:
    static constexpr const char* kReuseIdentifier = "AnnotationView";
    SearchAnnotationView(const Ref<MapAnnotation>& annotation, std::string reuseIdentifier);
    void didInit() override;

    Ref<UILabel> titleLabel;

    void setAnnotation(const Ref<MapAnnotation>& annotation) override;
    void setSelected(bool selected) override;
    void layoutSubviews() override;
};
