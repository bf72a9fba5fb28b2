#pragma once
// A pin of the search results' map: the SDK's point annotation carrying the result item (one
// result, or a group of results at one place) and its pin images.

#include "platform/sdk/maps/MapAnnotation.h"
#include "platform/uikit/images/UIImage.h"

class SearchAnnotation : public PointAnnotation {
public:
    Ref<NSObject> model;
    Ref<UIImage> image;
    Ref<UIImage> selectedImage;
};
