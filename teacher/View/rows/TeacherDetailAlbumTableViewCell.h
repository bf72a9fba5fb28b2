#pragma once
// The album strip: up to four square tiles, a play mark on the videos.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include <vector>

class AsynImageView;

class TeacherDetailAlbumTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    Json photos;
    void setPhotos(const Json& list);
    Ref<UIView> container;
    std::vector<Ref<AsynImageView>> tiles;
    static double tileSide();
    static double getAlbumCellHeight() { return tileSide() + 20; }
    void layoutSubviews() override;
};
