#pragma once
// Models back to JSON for requests and caches: an optional text as a request argument (null,
// left out, when missing) and a list of models as the array of their dictionaries.

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "platform/foundation/coding/Json.h"

inline Json textOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

template <class M> Json dictionariesOf(const std::vector<Ref<M>>& list) {
    Json out = Json::array();
    for (const auto& model : list)
        if (model) out.push_back(model->toDictionary());
    return out;
}
