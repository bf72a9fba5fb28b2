#pragma once
// An inline image in attributed text: it stands for one character (U+FFFC) and takes its
// bounds' size in the line, the bounds' origin y moving it off the baseline.

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class UIImage;

class NSTextAttachment : public NSObject {
public:
    Ref<UIImage> image;
    // Zero means the image's own size.
    CGRect bounds = CGRectZero;

    // The size the attachment takes in a line.
    CGSize attachmentSize() const;
};

inline constexpr char16_t NSAttachmentCharacter = 0xFFFC;
