/*
 * Carries one contact in the same form whether it is read through the schema or copied from a
 * stored entity. Fields are optional, so an absent value can be told from an empty text.
 */
#pragma once
// A contact record of the server, or one made from a contact the object store keeps.

#include <optional>
#include <string>

#include "app/Base/CoreDataManager.h"
#include "app/Base/Model/BaseModel.h"

class ContactModel : public ServerModel<ContactModel> {
public:
    std::optional<std::string> user_id;
    std::optional<std::string> user_role;
    std::optional<std::string> user_number;
    std::optional<std::string> im_user_name;
    std::optional<std::string> avatar;
    std::optional<std::string> status;
    std::optional<std::string> user_name;
    // Starts as an empty object rather than null; a contact made from a stored entity keeps it
    // that way.
    Json ext = Json::object();

    // Ties each key to its member; a new field needs an entry here as well, or the schema will not
    // know it.
    static void describe(ModelSchema<ContactModel>& s) {
        s.text("user_id", &ContactModel::user_id, true)
            .text("user_role", &ContactModel::user_role, true)
            .text("user_number", &ContactModel::user_number, true)
            .text("im_user_name", &ContactModel::im_user_name, true)
            .text("avatar", &ContactModel::avatar, true)
            .text("status", &ContactModel::status, true)
            .text("user_name", &ContactModel::user_name, true)
            .dictionary("ext", &ContactModel::ext, true);
    }

    // A stored contact is offline; its number stands for its id.
    static Ref<ContactModel> initWithContactEntity(const ContactEntity& entity) {
        auto contact = make<ContactModel>();
        contact->user_id = entity.teachernumber;
        contact->user_number = entity.teachernumber;
        // The entity holds the role as a number while this record holds text, so 2 becomes "2".
        contact->user_role = std::to_string(entity.user_role);
        contact->im_user_name = entity.chatter;
        contact->avatar = entity.avatarurl;
        contact->user_name = entity.username;
        contact->status = "offline";
        return contact;
    }
};
