#pragma once
// How a video layer fits its picture into its bounds.

#include <string>

inline constexpr const char* AVLayerVideoGravityResize = "AVLayerVideoGravityResize";
inline constexpr const char* AVLayerVideoGravityResizeAspect = "AVLayerVideoGravityResizeAspect";
inline constexpr const char* AVLayerVideoGravityResizeAspectFill = "AVLayerVideoGravityResizeAspectFill";

// The CALayer contents gravity of a video gravity (aspect fit for an unknown one).
std::string AVLayerContentsGravity(const std::string& videoGravity);
