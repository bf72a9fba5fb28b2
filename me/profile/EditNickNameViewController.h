#pragma once
// The one-line editors of the profile: a text field of at most 8 characters that starts from a
// field of the user model; "保存" writes the text into that field (where the profile screen,
// observing the model, picks it up) and pops; the back button pops and changes nothing.
// EditNickNameViewController edits `nickname`, EditRealNameViewController `realname`.

#include <optional>
#include <string>

#include "app/Base/Model/UserModel.h"
#include "platform/uikit/editing/UITextField.h"
#include "ui/base/screens/BaseViewController.h"

class EditProfileTextViewController : public BaseViewController {
public:
    static constexpr long kLimit = 8;

    void setUserModel(const Ref<UserModel>& model) { userModel = model; }
    Weak<UserModel> userModel;
    Ref<UITextField> textField;

    void viewDidLoad() override;
    void saveBtnAction(const Ref<NSObject>& sender) override;
    void textFieldDidChanged(const Ref<NSObject>& sender);

protected:
    struct Field {
        const char* title;
        const char* placeholder;
        const char* key;
        std::optional<std::string> UserModel::*member;
    };
    virtual Field field() const = 0;
};

class EditNickNameViewController : public EditProfileTextViewController {
protected:
    Field field() const override { return {"编辑您的昵称", "输入你的昵称", "nickname", &UserModel::nickname}; }
};

class EditRealNameViewController : public EditProfileTextViewController {
protected:
    Field field() const override { return {"编辑您的真实姓名", "输入你的真实姓名", "realname", &UserModel::realname}; }
};
