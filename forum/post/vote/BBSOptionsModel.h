#pragma once
// One option of a vote being written: its text once its field ended editing, the photo picked
// for it, the storage id its upload returned (or the mark "failure") and the upload's progress.

#include <optional>
#include <string>

#include <fmt/format.h>

#include "platform/uikit/images/UIImage.h"

class BBSOptionsModel : public NSObject {
public:
    static constexpr const char* kFailure = "failure";
    std::optional<std::string> optionContent;
    Ref<UIImage> optionImage;
    std::optional<std::string> optionImageId;
    double progress = 0;

    bool uploaded() const { return optionImageId && !optionImageId->empty() && *optionImageId != kFailure; }
    std::string description() const {
        return fmt::format("content=={}, image=={}, id=={}, progress==={:f}", optionContent.value_or("(null)"),
                           optionImage ? "<image>" : "(null)", optionImageId.value_or("(null)"), progress);
    }
};
