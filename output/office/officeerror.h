#pragma once
// How the office layer reports a failure: the message says what failed, in words a user can act
// on, and never carries a password.

#include <stdexcept>

#include <QString>

namespace corbel::office {

class OfficeError : public std::runtime_error {
public:
    explicit OfficeError(const QString& what) : std::runtime_error(what.toStdString()) {}

    QString message() const { return QString::fromStdString(what()); }
};

} // namespace corbel::office
