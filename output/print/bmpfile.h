#pragma once
// The snapshot file: a picture written as a 24-bit Windows BMP, whole or not at all.

#include <QImage>
#include <QString>

#include <optional>

namespace corbel::output {

// Writes `picture` to `path` (relative to the working folder unless it names one), replacing a
// file of that name. It is written beside its final place under a temporary name and renamed
// when complete, so a failure leaves no partial file and the old file, if any, as it was.
// Nothing when written, else the system's reason.
std::optional<QString> writeBmp(const QImage& picture, const QString& path);

} // namespace corbel::output
