#include "stopbox.h"

namespace corbel::ui {

MessageBoxText stopBox(const StopReason& reason)
{
    const bool unsafe = reason.status() == RunStatus::ShearFrictionUnsafe;
    return {QString::fromStdString(stopMessage(reason)), unsafe ? QStringLiteral("unsafe") : QStringLiteral("error"),
            output::MessageIcon::Stop};
}

} // namespace corbel::ui
