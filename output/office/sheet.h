#pragma once
// One worksheet of an open spreadsheet: its protection and its cells by reference ("e6").

#include <QString>

#include <memory>

namespace corbel::office {

enum class CellContent { Empty, Number, Text, Formula };

class Sheet {
public:
    // Throws when `password` is not the sheet's protection password.
    void unprotect(const QString& password);
    // Protects it with the office's default protection options.
    void protect(const QString& password);
    bool isProtected() const;

    // Each throws when the reference names no single cell or the cell cannot be written.
    void setNumber(const QString& reference, double value);
    // The empty text clears the cell.
    void setText(const QString& reference, const QString& text);

    CellContent content(const QString& reference) const;
    double number(const QString& reference) const; // a formula's result too
    QString text(const QString& reference) const;  // what the cell shows

    struct Impl;
    explicit Sheet(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace corbel::office
