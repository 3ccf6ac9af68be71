#pragma once
// A picture file decoded for drawing: jpg, bmp, png, tif or gif (first frame), without applying
// an EXIF orientation. Turned by quarter turns and keyed by one colour before a CDC draws it.

#include <memory>
#include <optional>

#include "platform/base/CString.h"
#include "platform/base/Types.h"

typedef struct _cairo_surface cairo_surface_t;

class CPicture {
public:
    CPicture() = default;
    ~CPicture();
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    // The stored code page 932 path; FALSE (and an empty picture) when it cannot be read.
    BOOL Load(const CString& strPath);
    // 90, 180 or 270 degrees clockwise; any other angle leaves the picture as it is.
    void RotateFlip(int nAngle);
    // Pixels of exactly this colour become fully transparent.
    void SetColorKey(COLORREF clrKey);

    int GetWidth() const;
    int GetHeight() const;
    BOOL IsEmpty() const { return m_decoded == nullptr; }
    // Premultiplied ARGB pixels, built on first use; NULL when empty.
    cairo_surface_t* GetSurface() const;

    // A decoded file shared by every picture loaded from it, with the surfaces built from it.
    struct Decoded;

private:
    void Reset();
    void DropSurface();
    std::shared_ptr<Decoded> m_decoded;
    int m_nTurns = 0;  // quarter turns clockwise, applied when the surface is built
    std::optional<COLORREF> m_key;
    mutable cairo_surface_t* m_surface = nullptr;
};
