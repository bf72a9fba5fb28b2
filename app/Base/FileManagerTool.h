#pragma once
// The client's file tool: folder and file sizes and the standard folders, one implementation
// with the libraries' twins.

#include "foundation/common/detail/FileManagerTool.h"

class FileManagerTool : public ::detail::FileManagerTool {};
