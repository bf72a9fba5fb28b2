#pragma once
// The multiple-photo picker package: a presented stack from which the user chooses photos of
// the library, at most `maximumNumberOfSelection`, in the order chosen. The choice is made from
// outside, as with the system picker: a test or the driver's `pick "file.jpg"` adds a photo,
// `pick done` finishes; the picker finishes by itself once it holds as many as it allows.

#include <string>
#include <vector>

#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"

class MultiplePhotoPickerController;

class MultiplePhotoPickerControllerDelegate {
public:
    virtual ~MultiplePhotoPickerControllerDelegate() = default;
    // The photos chosen, in order; none when the user finished without choosing.
    virtual void multiplePhotoPickerController_didFinishPickingImages(const Ref<MultiplePhotoPickerController>& picker,
                                                                      const std::vector<Ref<UIImage>>& images);
    virtual void multiplePhotoPickerControllerDidCancel(const Ref<MultiplePhotoPickerController>& picker);
};

class MultiplePhotoPickerController : public UINavigationController {
public:
    MultiplePhotoPickerController();
    Weak<MultiplePhotoPickerControllerDelegate> delegate;
    unsigned long maximumNumberOfSelection = 0;  // 0: no limit

    // --- the choice, made by a test or the driver
    // Adds the photo; false, and nothing added, when the file does not decode as a picture or
    // the most allowed are already chosen.
    bool pickFile(const std::string& path, std::string* why = nullptr);
    void finish();
    void cancel();
    const std::vector<Ref<UIImage>>& chosen() const { return chosen_; }

    // The front-most one now presented, if any.
    static Ref<MultiplePhotoPickerController> presentedPicker();

private:
    std::vector<Ref<UIImage>> chosen_;
    bool done_ = false;
};
