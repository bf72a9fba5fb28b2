#include "findteacher/FindTeacherScreens.h"

#include "findteacher/TeacherQRViewController.h"
#include "ui/base/ScreenRegistry.h"

void registerFindTeacherScreens() {
    using Text = std::optional<std::string>;
    ScreenRegistry::registerMaker<Json, Text, Text>(kTeacherQRScreenName, [](Json share, Text name, Text avatar) {
        return make<TeacherQRViewController>(std::move(share), std::move(name), std::move(avatar));
    });
}
