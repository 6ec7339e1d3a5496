#pragma once

#include <QValidator>

namespace Corvane::Configurator::EditDelegates {

// Lets through up to maxDigits digits of any script (the user's own digits
// as well as ASCII ones); any other character is refused at the key.
class TypedDigitsValidator : public QValidator
{
    Q_OBJECT

public:
    TypedDigitsValidator(int maxDigits, QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;

private:
    int m_maxDigits;
};

} // namespace Corvane::Configurator::EditDelegates
