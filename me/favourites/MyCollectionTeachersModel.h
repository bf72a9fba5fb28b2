#pragma once
// One favourite as the server lists it: its kind ("5" an article), the kind's name, the thing's
// number, picture, title, detail line and the address of its page.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class MyCollectionTeachersModel : public ServerModel<MyCollectionTeachersModel> {
public:
    std::optional<std::string> favorite_id, type, type_name, number, thumb, title, detail_info, detail_url;

    static void describe(ModelSchema<MyCollectionTeachersModel>& s) {
        using M = MyCollectionTeachersModel;
        for (auto [key, member] : {std::pair{"favorite_id", &M::favorite_id},
                                   {"type", &M::type},
                                   {"type_name", &M::type_name},
                                   {"number", &M::number},
                                   {"thumb", &M::thumb},
                                   {"title", &M::title},
                                   {"detail_info", &M::detail_info},
                                   {"detail_url", &M::detail_url}})
            s.text(key, member, true);
    }
};
