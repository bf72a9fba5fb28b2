#pragma once
// The member's four forum message switches (comments, replies, praise, system notices). The client
// shows them as one master value, on when any switch is on, and writes them only all together.

#include "app/Base/Model/BaseModel.h"

class BBSMessageSettings : public ServerModel<BBSMessageSettings> {
public:
    bool systemSetting = false, commentSetting = false, replySetting = false, praiseSetting = false;

    // Computed, never mapped: any switch on; writing sets all four.
    bool allMessageSetting() const { return systemSetting || commentSetting || replySetting || praiseSetting; }
    void setAllMessageSetting(bool on) { praiseSetting = replySetting = commentSetting = systemSetting = on; }

    static void describe(ModelSchema<BBSMessageSettings>& s) {
        using M = BBSMessageSettings;
        s.boolean("systemSetting", &M::systemSetting, true, "system")
            .boolean("commentSetting", &M::commentSetting, true, "comment")
            .boolean("replySetting", &M::replySetting, true, "reply")
            .boolean("praiseSetting", &M::praiseSetting, true, "praise");
    }
};
