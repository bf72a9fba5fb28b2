#pragma once
// The small voice-note button: a speaker picture that can animate and the note's length as
// minutes and seconds beside it, laid out to the left (0) or centred (1).

#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"

class UIImageView;

class AudioPlayButtonDelegate {
public:
    virtual ~AudioPlayButtonDelegate() = default;
    virtual void cancelAudio() {}
};

class AudioPlayButton : public UIButton {
public:
    static constexpr const char* kIdleImage = "ic_findteacher_voice_n";

    explicit AudioPlayButton(CGRect frame = CGRectZero);
    void didInit() override;

    Ref<UIImageView> backImageView;
    Ref<UILabel> textLabel;
    std::vector<Ref<UIImage>> imageArray;
    long textAlignment = 1;
    Weak<AudioPlayButtonDelegate> delegate;

    void setImage(const Ref<UIImage>& image, const std::string& seconds, long alignment = 1);
    void setImageArray(const std::vector<std::string>& names);
    void setLeftDistance(double distance);
    void setDistanceBetweenTextAndImage(double distance);
    void setFrame(CGRect frame) override;
    // Toggles: a second call stops the animation.
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const;

    // "%ld'%ld''" of whole minutes and remaining seconds.
    static std::string lengthText(long seconds);

    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) override;

private:
    void setFrameSubViewWith(long alignment);
    double leftDistance_ = 5;
    double gap_ = 15;
};
