#pragma once
// The players now playing (main thread only), so the audio session can pause them when an
// interruption begins.

#include <vector>

#include "platform/foundation/NSObject.h"

class AVAudioPlayer;

namespace PlayingPlayers {
void add(const Ref<AVAudioPlayer>& player);
void remove(const AVAudioPlayer* player);
std::vector<Ref<AVAudioPlayer>> all();
}  // namespace PlayingPlayers
