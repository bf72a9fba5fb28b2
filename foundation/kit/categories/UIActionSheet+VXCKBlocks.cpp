#include "foundation/kit/categories/UIActionSheet+VXCKBlocks.h"

#include <algorithm>

#include "foundation/common/detail/AssociatedValues.h"

namespace UIActionSheet_VXCKBlocks {
namespace {
constexpr size_t kMaxOtherTitles = 10;
constexpr const char* kProxy = "vxck_proxy";
constexpr const char* kEarlierDelegate = "vxck_earlierDelegate";
constexpr const char* kTap = "vxck_tapBlock";
constexpr const char* kWillDismiss = "vxck_willDismissBlock";
constexpr const char* kDidDismiss = "vxck_didDismissBlock";
constexpr const char* kWillPresent = "vxck_willPresentBlock";
constexpr const char* kDidPresent = "vxck_didPresentBlock";
constexpr const char* kCancel = "vxck_cancelBlock";

template <class B> B readBlock(const Ref<UIActionSheet>& sheet, const char* key) {
    auto block = detail::associated<B>(sheet, key);
    return block ? *block : B();
}
template <class B> void writeBlock(const Ref<UIActionSheet>& sheet, const char* key, B block) {
    if (!sheet) return;
    vxck_checkActionSheetDelegate(sheet);
    detail::setAssociatedValue(sheet, key, block ? std::make_shared<B>(std::move(block)) : nullptr);
}

// Makes a sheet without a delegate (the first ten other titles), attaches the tap closure
// when given and shows it the way `present` says.
Ref<UIActionSheet> showSheet(const std::string& title, const Title& cancel, const Title& destructive,
                             const std::vector<std::string>& others, IndexBlock tapBlock,
                             const std::function<void(const Ref<UIActionSheet>&)>& present) {
    std::vector<std::string> shown(others.begin(), others.begin() + std::min(others.size(), kMaxOtherTitles));
    auto sheet = make<UIActionSheet>(title, nullptr, cancel, destructive, shown);
    if (tapBlock) setVxck_tapBlock(sheet, std::move(tapBlock));
    present(sheet);
    return sheet;
}
}  // namespace

Ref<UIActionSheet> vxck_showFromTabBar(const Ref<UITabBar>& tabBar, const std::string& title, const Title& cancel,
                                       const Title& destructive, const std::vector<std::string>& others, IndexBlock tapBlock) {
    return showSheet(title, cancel, destructive, others, std::move(tapBlock),
                     [&](const Ref<UIActionSheet>& s) { s->showFromTabBar(tabBar); });
}
Ref<UIActionSheet> vxck_showFromToolbar(const Ref<UIToolbar>& toolbar, const std::string& title, const Title& cancel,
                                        const Title& destructive, const std::vector<std::string>& others, IndexBlock tapBlock) {
    return showSheet(title, cancel, destructive, others, std::move(tapBlock),
                     [&](const Ref<UIActionSheet>& s) { s->showFromToolbar(toolbar); });
}
Ref<UIActionSheet> vxck_showInView(const Ref<UIView>& view, const std::string& title, const Title& cancel,
                                   const Title& destructive, const std::vector<std::string>& others, IndexBlock tapBlock) {
    return showSheet(title, cancel, destructive, others, std::move(tapBlock),
                     [&](const Ref<UIActionSheet>& s) { s->showInView(view); });
}
Ref<UIActionSheet> vxck_showFromBarButtonItem(const Ref<UIBarButtonItem>& item, bool animated, const std::string& title,
                                              const Title& cancel, const Title& destructive,
                                              const std::vector<std::string>& others, IndexBlock tapBlock) {
    return showSheet(title, cancel, destructive, others, std::move(tapBlock),
                     [&](const Ref<UIActionSheet>& s) { s->showFromBarButtonItem(item, animated); });
}
Ref<UIActionSheet> vxck_showFromRect(CGRect rect, const Ref<UIView>& view, bool animated, const std::string& title,
                                     const Title& cancel, const Title& destructive, const std::vector<std::string>& others,
                                     IndexBlock tapBlock) {
    return showSheet(title, cancel, destructive, others, std::move(tapBlock),
                     [&](const Ref<UIActionSheet>& s) { s->showFromRect(rect, view, animated); });
}

IndexBlock vxck_tapBlock(const Ref<UIActionSheet>& s) { return readBlock<IndexBlock>(s, kTap); }
void setVxck_tapBlock(const Ref<UIActionSheet>& s, IndexBlock b) { writeBlock(s, kTap, std::move(b)); }
IndexBlock vxck_willDismissBlock(const Ref<UIActionSheet>& s) { return readBlock<IndexBlock>(s, kWillDismiss); }
void setVxck_willDismissBlock(const Ref<UIActionSheet>& s, IndexBlock b) { writeBlock(s, kWillDismiss, std::move(b)); }
IndexBlock vxck_didDismissBlock(const Ref<UIActionSheet>& s) { return readBlock<IndexBlock>(s, kDidDismiss); }
void setVxck_didDismissBlock(const Ref<UIActionSheet>& s, IndexBlock b) { writeBlock(s, kDidDismiss, std::move(b)); }
SheetBlock vxck_willPresentBlock(const Ref<UIActionSheet>& s) { return readBlock<SheetBlock>(s, kWillPresent); }
void setVxck_willPresentBlock(const Ref<UIActionSheet>& s, SheetBlock b) { writeBlock(s, kWillPresent, std::move(b)); }
SheetBlock vxck_didPresentBlock(const Ref<UIActionSheet>& s) { return readBlock<SheetBlock>(s, kDidPresent); }
void setVxck_didPresentBlock(const Ref<UIActionSheet>& s, SheetBlock b) { writeBlock(s, kDidPresent, std::move(b)); }
SheetBlock vxck_cancelBlock(const Ref<UIActionSheet>& s) { return readBlock<SheetBlock>(s, kCancel); }
void setVxck_cancelBlock(const Ref<UIActionSheet>& s, SheetBlock b) { writeBlock(s, kCancel, std::move(b)); }

Ref<VXCKActionSheetProxy> vxck_proxy(const Ref<UIActionSheet>& sheet) {
    if (!sheet) return nullptr;
    auto proxy = detail::associated<VXCKActionSheetProxy>(sheet, kProxy);
    if (!proxy) {
        proxy = make<VXCKActionSheetProxy>();
        detail::setAssociatedValue(sheet, kProxy, proxy);
    }
    return proxy;
}
void setVxck_proxy(const Ref<UIActionSheet>& sheet, const Ref<VXCKActionSheetProxy>& proxy) {
    detail::setAssociatedValue(sheet, kProxy, proxy);
}

void vxck_checkActionSheetDelegate(const Ref<UIActionSheet>& sheet) {
    if (!sheet) return;
    auto proxy = vxck_proxy(sheet);
    Ref<UIActionSheetDelegate> current = sheet->delegate.lock();
    if (current.get() == static_cast<UIActionSheetDelegate*>(proxy.get())) return;
    detail::setAssociatedValue(sheet, kEarlierDelegate, std::make_shared<Weak<UIActionSheetDelegate>>(current));
    sheet->delegate = Ref<UIActionSheetDelegate>(proxy);
}

Ref<UIActionSheetDelegate> vxck_earlierDelegate(const Ref<UIActionSheet>& sheet) {
    auto earlier = detail::associated<Weak<UIActionSheetDelegate>>(sheet, kEarlierDelegate);
    return earlier ? earlier->lock() : nullptr;
}
}  // namespace UIActionSheet_VXCKBlocks

using namespace UIActionSheet_VXCKBlocks;

void VXCKActionSheetProxy::willPresentActionSheet(const Ref<UIActionSheet>& sheet) {
    if (auto b = vxck_willPresentBlock(sheet)) b(sheet);
    if (auto d = vxck_earlierDelegate(sheet)) d->willPresentActionSheet(sheet);
}
void VXCKActionSheetProxy::didPresentActionSheet(const Ref<UIActionSheet>& sheet) {
    if (auto b = vxck_didPresentBlock(sheet)) b(sheet);
    if (auto d = vxck_earlierDelegate(sheet)) d->didPresentActionSheet(sheet);
}
void VXCKActionSheetProxy::actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) {
    if (auto b = vxck_tapBlock(sheet)) b(sheet, index);
    if (auto d = vxck_earlierDelegate(sheet)) d->actionSheet_clickedButtonAtIndex(sheet, index);
}
void VXCKActionSheetProxy::actionSheetCancel(const Ref<UIActionSheet>& sheet) {
    if (auto b = vxck_cancelBlock(sheet)) b(sheet);
    if (auto d = vxck_earlierDelegate(sheet)) d->actionSheetCancel(sheet);
}
void VXCKActionSheetProxy::actionSheet_willDismissWithButtonIndex(const Ref<UIActionSheet>& sheet, long index) {
    if (auto b = vxck_willDismissBlock(sheet)) b(sheet, index);
    if (auto d = vxck_earlierDelegate(sheet)) d->actionSheet_willDismissWithButtonIndex(sheet, index);
}
void VXCKActionSheetProxy::actionSheet_didDismissWithButtonIndex(const Ref<UIActionSheet>& sheet, long index) {
    if (auto b = vxck_didDismissBlock(sheet)) b(sheet, index);
    if (auto d = vxck_earlierDelegate(sheet)) d->actionSheet_didDismissWithButtonIndex(sheet, index);
}
