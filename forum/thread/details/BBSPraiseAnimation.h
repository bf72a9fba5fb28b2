#pragma once
// The "+1" / "-1" that rises over a praise button once the server took the praise or its
// withdrawal: made on first use in `host`, reused after, hidden again when it has risen.

#include "platform/uikit/text/UILabel.h"

namespace BBSPraiseAnimation {
void play(Ref<UILabel>& label, const Ref<UIView>& host, const Ref<UIView>& anchor, bool praised, double rise);
}  // namespace BBSPraiseAnimation
