/*
 * Binds eight optional text fields to the server keys of the same names through a schema that
 * describe fills, so a field and its entry there have to be added or renamed together.
 */
#pragma once
// One notice of the message centre as the server sends it; every field is text.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class NotifyModel : public ServerModel<NotifyModel> {
public:
    std::optional<std::string> msg_id;
    std::optional<std::string> msg;
    std::optional<std::string> ext_date;
    std::optional<std::string> ext_type;
    std::optional<std::string> ext_url;
    std::optional<std::string> chart_type;
    std::optional<std::string> send_from;
    std::optional<std::string> send_to;

    // Each text call hands the schema back, which is what lets the bindings chain. A member left
    // out here isn't bound to a key.
    static void describe(ModelSchema<NotifyModel>& s) {
        s.text("msg_id", &NotifyModel::msg_id, true)
            .text("msg", &NotifyModel::msg, true)
            .text("ext_date", &NotifyModel::ext_date, true)
            .text("ext_type", &NotifyModel::ext_type, true)
            .text("ext_url", &NotifyModel::ext_url, true)
            .text("chart_type", &NotifyModel::chart_type, true)
            .text("send_from", &NotifyModel::send_from, true)
            .text("send_to", &NotifyModel::send_to, true);
    }
};
