#pragma once
// The pay library's stores: the pay environment in the standard defaults, and the per-user
// records of the pay login ("vxp_Account") and of the pay account ("vxp_UserInfo"), one
// keychain item each per store name ("<user id>-<role>", then "-<environment>" outside
// production). The user record holds an owner's name and national ID number, so it is kept in
// the keychain beside the login rather than in plain defaults. Without a registered user there
// is no store: setters do nothing, getters give nothing.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"

namespace NSUserDefaults_vxp {
long vxp_deployEnvType();
void vxp_setDeployEnvType(long environment);
std::optional<std::string> vxp_storeName();
void vxp_setAccountInfo(const Json& record);
std::optional<Json> vxp_AccountInfo();
void vxp_setUserInfo(const Json& record);
// Remove the current user scope's pay login / pay account record from the keychain.
void vxp_removeAccountInfo();
void vxp_removeUserInfo();
std::optional<Json> vxp_UserInfo();
}  // namespace NSUserDefaults_vxp
