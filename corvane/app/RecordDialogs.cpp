#include "corvane/app/RecordDialogs.h"

#include "platform/base/CTime.h"
#include "platform/ui/CDateTimeCtrl.h"

namespace corvane {

void LimitDateRange(CDateTimeCtrl& picker) {
    const CTime first(1970, 1, 1, 0, 0, 0);
    const CTime last(3000, 12, 31, 0, 0, 0);
    picker.SetRange(&first, &last);
}

}  // namespace corvane
