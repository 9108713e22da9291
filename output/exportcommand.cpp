#include "exportcommand.h"

namespace corbel::output {

void exportCommand(const ExportRequest& request)
{
    if (!request.state->designed) {
        request.dialogs->message(QStringLiteral("No design found to be displayed"), QStringLiteral("No Design"),
                                 MessageIcon::Information);
        return;
    }
}

} // namespace corbel::output
