#pragma once
// A channel wrapped for the editor's items (the editor itself works on the channels).

#include "home/Model/ChannelModel.h"

class NewsEditChannelItem : public NSObject {
public:
    Ref<ChannelModel> model;
};
