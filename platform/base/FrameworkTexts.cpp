#include "platform/base/FrameworkTexts.h"

#include <string>

CString FormatText(const char* utf8Text, const CString& a1, const CString& a2) {
    // Substitute on the UTF-8 text: "%" never occurs inside a multi-byte sequence there.
    std::string out;
    const std::string arg1 = a1.ToUtf8(), arg2 = a2.ToUtf8();
    for (const char* p = utf8Text; *p; ++p) {
        if (p[0] == '%' && (p[1] == '1' || p[1] == '2')) {
            out += p[1] == '1' ? arg1 : arg2;
            ++p;
        } else {
            out += *p;
        }
    }
    return CString::FromUtf8(out);
}
