#pragma once
// The launch ad's picture: shows the cached image of the start page it is given.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/images/UIImageView.h"

class AdViewCell : public UIImageView {
public:
    using UIImageView::UIImageView;

    // The start page shown.
    Json data;
    // Keeps the page and shows its image from the image cache's disk store; nothing given
    // leaves the cell as it is.
    void setData(const Json& page);
};
