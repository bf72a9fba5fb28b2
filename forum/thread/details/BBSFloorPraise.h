#pragma once
// A floor's praise, or its withdrawal, as the thread page and the reply page send it: the
// button stays off until the answer; a muted reader is told so; a missing nickname or avatar
// asks for it and then `retry` runs; only a praise the server took changes the floor, its
// button and the cell's count, and then `taken` runs.

#include <functional>
#include <string>

#include "forum/core/BBSAllPostModel.h"
#include "forum/thread/comments/BBSWonderfulCommentsTableViewCell.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controllers/UIViewController.h"

namespace BBSFloorPraise {
void send(const Ref<UIViewController>& page, int64_t postId, const Ref<BBSAllPostModel>& floor, const Ref<UIButton>& button,
          const Ref<BBSWonderfulCommentsTableViewCell>& cell, std::function<void(const std::string&)> show,
          std::function<void()> retry, std::function<void()> taken);
}  // namespace BBSFloorPraise
