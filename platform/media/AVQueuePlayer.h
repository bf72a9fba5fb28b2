#pragma once
// A player of a list of items: at each item's end it moves to the next one and goes on
// playing; the finished item leaves the list.

#include "platform/media/AVPlayer.h"

class AVQueuePlayer : public AVPlayer {
public:
    explicit AVQueuePlayer(std::vector<Ref<AVPlayerItem>> items);
    static Ref<AVQueuePlayer> queuePlayerWithItems(const std::vector<Ref<AVPlayerItem>>& items);
    void didInit() override;

    std::vector<Ref<AVPlayerItem>> items() const { return items_; }
    void advanceToNextItem();
    bool canInsertItem(const Ref<AVPlayerItem>& item, const Ref<AVPlayerItem>& afterItem) const;
    void insertItem(const Ref<AVPlayerItem>& item, const Ref<AVPlayerItem>& afterItem);
    void removeItem(const Ref<AVPlayerItem>& item);
    void removeAllItems();

protected:
    void itemDidEnd() override;

private:
    std::vector<Ref<AVPlayerItem>> items_;
};
