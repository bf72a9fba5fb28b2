#pragma once
// A teacher pin: the small teacher image with the teacher's subject over it.
#include "platform/sdk/maps/AnnotationView.h"
#include "platform/uikit/text/UILabel.h"

class TeacherAnnotationView : public AnnotationView {
public:
    TeacherAnnotationView(const Ref<MapAnnotation>& annotation, std::string reuseIdentifier);
    void didInit() override;
    void layoutSubviews() override;
    Ref<UILabel> categroyLabel;
};
