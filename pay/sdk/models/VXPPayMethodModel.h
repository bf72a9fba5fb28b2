#pragma once
// A group of pay methods, one section of the pay page: its title, its help (none when the group
// has no help title), whether it is switched off, and its methods in the server's order.

#include <optional>
#include <string>
#include <vector>

#include "pay/sdk/models/VXPPayMethodBankModel.h"

class VXPPayMethodModel : public VXPModel<VXPPayMethodModel> {
public:
    std::optional<std::string> title;
    std::optional<std::string> helpTitle;
    std::optional<std::string> helpContent;
    bool isClose = false;
    std::vector<Ref<VXPPayMethodBankModel>> payMethodList;

    static void describe(ModelSchema<VXPPayMethodModel>& s) {
        s.text("title", &VXPPayMethodModel::title, true)
            .text("helpTitle", &VXPPayMethodModel::helpTitle, true, "help.title")
            .text("helpContent", &VXPPayMethodModel::helpContent, true, "help.content")
            .boolean("isClose", &VXPPayMethodModel::isClose, true, "close")
            .models("payMethodList", &VXPPayMethodModel::payMethodList, true, "list");
    }
};
