#pragma once
// Picked photos as JPEG files in a composer's own folder of the temporary directory, so the
// image upload can send them by path; the folder goes when the composer is done with it.
//
// The folder is private (0700, refused when it is anything else, e.g. a link planted under the
// shared temporary directory) and each file is made new (O_EXCL): a name that is taken is never
// taken for written, another is drawn.

#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

class BBSDiskOperateUtil {
public:
    // The folder for `directoryName` under the temporary directory.
    static std::string directoryPath(const std::string& directoryName);
    // Writes the data to a new file with a random name in the folder and appends its path.
    static bool saveImageToTempDirectory(const Bytes& data, const std::string& directoryName,
                                         std::vector<std::string>& imagePaths);
    // YES when nothing is left at the path (a file or a whole folder).
    static bool deleteTargetFile(const std::string& path);
};
