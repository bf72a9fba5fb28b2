/*
 * Gives the frame accessors a second, shorter set of names. Each name is a compile-time pointer to
 * the function in UIView_Basic, so a call through it runs that very function and a change there
 * shows under both names.
 */
#pragma once
// Other names for the frame accessors: the same functions, not copies.
#include "ui/widgets/categories/UIView+Basic.h"

namespace UIView_Extension {
inline constexpr auto x = &UIView_Basic::current_x;
inline constexpr auto setX = &UIView_Basic::setCurrent_x;
inline constexpr auto y = &UIView_Basic::current_y;
inline constexpr auto setY = &UIView_Basic::setCurrent_y;
inline constexpr auto width = &UIView_Basic::current_w;
inline constexpr auto setWidth = &UIView_Basic::setCurrent_w;
inline constexpr auto height = &UIView_Basic::current_h;
inline constexpr auto setHeight = &UIView_Basic::setCurrent_h;
inline constexpr auto size = &UIView_Basic::size;
inline constexpr auto setSize = &UIView_Basic::setSize;
inline constexpr auto origin = &UIView_Basic::origin;
inline constexpr auto setOrigin = &UIView_Basic::setOrigin;
}  // namespace UIView_Extension
