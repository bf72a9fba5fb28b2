#pragma once
// One of a teacher's certification badges shown large, its name as the page title.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/uikit/images/UIImageView.h"
#include "ui/base/screens/BaseViewController.h"

class BadgeDetailsViewController : public BaseViewController {
public:
    int32_t type = 0;
    void setType(int32_t kind) { type = kind; }
    std::optional<std::string> getTitle() const;
    // The picture's name for the kind.
    static std::string imageName(int32_t kind);
    Ref<UIImageView> badgeImageView;
    void viewDidLoad() override;
};
