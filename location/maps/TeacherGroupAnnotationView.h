#pragma once
// A cluster pin: the group image with the number of teachers and "位老师".
#include "platform/sdk/maps/AnnotationView.h"
#include "platform/uikit/text/UILabel.h"

class TeacherGroupAnnotationView : public AnnotationView {
public:
    TeacherGroupAnnotationView(const Ref<MapAnnotation>& annotation, std::string reuseIdentifier);
    void didInit() override;
    void layoutSubviews() override;
    Ref<UILabel> countLabel, simpleTextLabel;
};
