#pragma once

#include <QValidator>

namespace Corvane::Configurator::EditDelegates {

// Lets through, as typed, what may still become a dotted IPv4 address in
// the user's own digits and separators (TypedNumber::ipAddress): at most
// four numbers of at most three digits. Any other character is refused at
// the key. Whether the numbers make an address is checked when the address
// is committed, where a wrong one is refused with its reason.
class TypedIpValidator : public QValidator
{
    Q_OBJECT

public:
    explicit TypedIpValidator(QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;
};

} // namespace Corvane::Configurator::EditDelegates
