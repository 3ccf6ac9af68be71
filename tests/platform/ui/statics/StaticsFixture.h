#pragma once
// Resources for the tests of statics, memos, context menus, cursors and key state: a dialog with
// a bitmap, frames, placeholders and a memo; a context menu of two submenus; a bitmap and a cursor.

#include <gtest/gtest.h>

#include "platform/ui/framework/CResources.h"
#include "platform/ui/testing/UiTesting.h"

namespace statics {

inline constexpr UINT IDR_MAINFRAME = 128;
inline constexpr UINT IDD_SWATCHES = 158;
inline constexpr UINT IDR_CONTEXT = 148;
inline constexpr UINT IDB_STRIPES = 183;
inline constexpr UINT IDB_PICTURE = 212;
inline constexpr UINT IDC_PENCIL = 347;
inline constexpr UINT ID_COPY_AREA = 204;
inline constexpr UINT ID_PASTE_AREA = 151;
inline constexpr UINT ID_DELETE_AREA = 203;
inline constexpr UINT ID_OPEN_FILE = 149;

const ResourceSet& Resources();

// Installs the resources and starts wx for each test.
class StaticsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    const ResourceSet* previous_ = nullptr;
};

}  // namespace statics
