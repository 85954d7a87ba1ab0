// The bitmaps that the areas and the image controls show.
#pragma once

#include "platform/com/Text.h"
#include "platform/ui/Gdi.h"

// Null when the bitmap cannot be loaded. Without a size it keeps its own.
ui::UniqueBitmap LoadBitmapResource(UINT resourceId, SIZE size = {}, UINT flags = 0);
ui::UniqueBitmap LoadBitmapFile(const _bstr_t& path, SIZE size = {}, UINT flags = 0);

// Scales a size that is too tall down to the height, keeping its proportions.
SIZE FitToHeight(SIZE size, int height);
