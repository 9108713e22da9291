/*
 * Stops a print request with an information message when the request's state is not yet marked as
 * designed.
 */
#include "printcommand.h"

namespace corbel::output {

void printCommand(const PrintRequest& request)
{
    if (!request.state->designed) {
        request.dialogs->message(QStringLiteral("  design first then print  "), QStringLiteral("print aborted"),
                                 MessageIcon::Information);
        return;
    }
}

} // namespace corbel::output
