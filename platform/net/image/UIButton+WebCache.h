#pragma once
// Loading remote images into a button, per state, through the shared image downloader: the
// image and the background image of each state are loaded on their own; the placeholder shows
// at once, and only the latest load of a button's picture and state may set it.
#include <string>

#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/controls/UIButton.h"

namespace UIButton_WebCache {

using Completed = UIImageView_WebCache::Completed;

void setImageWithURL(const Ref<UIButton>& button, const std::string& url, UIControlState state,
                     const Ref<UIImage>& placeholder = nullptr, unsigned options = 0, Completed completed = nullptr);
void setBackgroundImageWithURL(const Ref<UIButton>& button, const std::string& url, UIControlState state,
                               const Ref<UIImage>& placeholder = nullptr, unsigned options = 0, Completed completed = nullptr);
void cancelImageLoadForState(const Ref<UIButton>& button, UIControlState state);
void cancelBackgroundImageLoadForState(const Ref<UIButton>& button, UIControlState state);
// The URL last asked for ("" when none).
std::string imageURLForState(const Ref<UIButton>& button, UIControlState state);
std::string backgroundImageURLForState(const Ref<UIButton>& button, UIControlState state);

}  // namespace UIButton_WebCache
