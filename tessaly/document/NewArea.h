#pragma once
// What a text area starts with before the user sets anything.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

// The rectangle a text without an area of its own is drawn in, at the sheet's top left, in
// 0.1 mm with y growing upwards: a vertical text's runs down, a horizontal text's across.
CRect NewAreaPlaceholder(BOOL bVertical);

// The font a new text area starts with: what creating a GDI font with these fields and reading
// its LOGFONT back gives. faceCp932 is the face name in code page 932, at most 31 bytes.
LOGFONT NewAreaFont(LONG lfHeight, BOOL bVertical, const char* faceCp932);
