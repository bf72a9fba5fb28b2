#pragma once
// What a screen of another folder asks of a chat it finds on its navigation stack (to go back
// to the chat with one contact instead of opening a second), without the chat screen's header:
// the chat screens are made by their key.

#include <cstdint>

class OpenChat {
public:
    virtual ~OpenChat() = default;
    // The IM contact the chat is with; 0 when it has none.
    virtual int64_t chatContactId() const = 0;
};
