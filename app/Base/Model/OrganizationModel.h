#pragma once
// An institution that teachers and courses belong to.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "app/Base/Model/MemberShipModel.h"

class OrganizationModel : public ServerModel<OrganizationModel> {
public:
    std::optional<std::string> organization_id;
    std::optional<std::string> organization_description;
    std::optional<std::string> name;
    std::optional<std::string> url;
    std::optional<std::string> avatar_url;
    std::optional<std::string> tips;
    std::optional<std::string> brief;
    std::optional<std::string> score;
    std::optional<std::string> locate;
    Ref<MemberShipModel> member_ship;

    static void describe(ModelSchema<OrganizationModel>& s) {
        s.text("organization_id", &OrganizationModel::organization_id, true, "id")
            .text("organization_description", &OrganizationModel::organization_description, true, "description")
            .text("name", &OrganizationModel::name, true)
            .text("url", &OrganizationModel::url, true)
            .text("avatar_url", &OrganizationModel::avatar_url, true)
            .text("tips", &OrganizationModel::tips, true)
            .text("brief", &OrganizationModel::brief, true)
            .text("score", &OrganizationModel::score, true)
            .text("locate", &OrganizationModel::locate, true)
            .model("member_ship", &OrganizationModel::member_ship, true);
    }
};
