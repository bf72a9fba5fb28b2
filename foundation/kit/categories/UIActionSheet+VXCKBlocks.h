/*
 * Declares free functions that let a caller handle an action sheet with closures instead of
 * writing a delegate class. A sheet can be built and shown in one call, with the show functions
 * differing in the place it is presented from, or it can be made elsewhere and given its closures
 * through the setters. A proxy object stands in as the delegate, and the delegate it replaced can
 * still be looked up.
 */
#pragma once
// Action sheets with one closure per delegate event.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/kit/VXCKActionSheetProxy.h"

// Forward declarations are enough because these types appear here only inside Ref parameters.
class UIBarButtonItem;
class UITabBar;
class UIToolbar;

namespace UIActionSheet_VXCKBlocks {
using IndexBlock = std::function<void(const Ref<UIActionSheet>& sheet, long buttonIndex)>;
using SheetBlock = std::function<void(const Ref<UIActionSheet>& sheet)>;
using Title = std::optional<std::string>;

// Make a sheet without a delegate (the first ten other titles), attach the tap closure when
// given, show it and return it.
Ref<UIActionSheet> vxck_showFromTabBar(const Ref<UITabBar>& tabBar, const std::string& title, const Title& cancel,
                                       const Title& destructive, const std::vector<std::string>& others, IndexBlock tapBlock);
// Passing nullopt for cancel or destructive is distinct from passing an empty string. With twelve
// entries in others, the last two are left out.
Ref<UIActionSheet> vxck_showFromToolbar(const Ref<UIToolbar>& toolbar, const std::string& title, const Title& cancel,
                                        const Title& destructive, const std::vector<std::string>& others, IndexBlock tapBlock);
Ref<UIActionSheet> vxck_showInView(const Ref<UIView>& view, const std::string& title, const Title& cancel,
                                   const Title& destructive, const std::vector<std::string>& others, IndexBlock tapBlock);
Ref<UIActionSheet> vxck_showFromBarButtonItem(const Ref<UIBarButtonItem>& item, bool animated, const std::string& title,
                                              const Title& cancel, const Title& destructive,
                                              const std::vector<std::string>& others, IndexBlock tapBlock);
// The rectangle is given in the coordinates of the view passed with it.
Ref<UIActionSheet> vxck_showFromRect(CGRect rect, const Ref<UIView>& view, bool animated, const std::string& title,
                                     const Title& cancel, const Title& destructive, const std::vector<std::string>& others,
                                     IndexBlock tapBlock);

// The closure comes back by value and may be empty, so test it before calling: invoking an empty
// std::function throws std::bad_function_call.
IndexBlock vxck_tapBlock(const Ref<UIActionSheet>& sheet);
// The closure receives the sheet as an argument, so it need not capture a strong Ref to it, which
// could tie the two in a cycle.
void setVxck_tapBlock(const Ref<UIActionSheet>& sheet, IndexBlock block);
IndexBlock vxck_willDismissBlock(const Ref<UIActionSheet>& sheet);
void setVxck_willDismissBlock(const Ref<UIActionSheet>& sheet, IndexBlock block);
IndexBlock vxck_didDismissBlock(const Ref<UIActionSheet>& sheet);
void setVxck_didDismissBlock(const Ref<UIActionSheet>& sheet, IndexBlock block);
// The present and cancel closures take no index, unlike the tap and dismiss ones.
SheetBlock vxck_willPresentBlock(const Ref<UIActionSheet>& sheet);
void setVxck_willPresentBlock(const Ref<UIActionSheet>& sheet, SheetBlock block);
SheetBlock vxck_didPresentBlock(const Ref<UIActionSheet>& sheet);
void setVxck_didPresentBlock(const Ref<UIActionSheet>& sheet, SheetBlock block);
SheetBlock vxck_cancelBlock(const Ref<UIActionSheet>& sheet);
void setVxck_cancelBlock(const Ref<UIActionSheet>& sheet, SheetBlock block);

void vxck_checkActionSheetDelegate(const Ref<UIActionSheet>& sheet);
Ref<VXCKActionSheetProxy> vxck_proxy(const Ref<UIActionSheet>& sheet);
void setVxck_proxy(const Ref<UIActionSheet>& sheet, const Ref<VXCKActionSheetProxy>& proxy);
// The delegate the sheet had before the proxy took over (not kept alive by the sheet).
Ref<UIActionSheetDelegate> vxck_earlierDelegate(const Ref<UIActionSheet>& sheet);
}  // namespace UIActionSheet_VXCKBlocks
