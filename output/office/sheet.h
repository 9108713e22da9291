#pragma once
// One worksheet of an open spreadsheet: its protection and its cells by reference ("e6").

#include <QString>

#include <memory>

namespace corbel::office {

// The UNO objects behind it (unohandles.h).
struct SheetHandle;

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

    // The UNO objects behind it, which only the layer's own sources (and its tests) can see.
    explicit Sheet(std::shared_ptr<SheetHandle> impl) : impl_(std::move(impl)) {}
    const std::shared_ptr<SheetHandle>& impl() const { return impl_; }

private:
    std::shared_ptr<SheetHandle> impl_;
};

} // namespace corbel::office
