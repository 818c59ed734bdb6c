/*
 * Turns an exception into the one Portuguese sentence shown to the user. The exception's type
 * picks the wording; for a computation failure the English text is split at its first colon into
 * kind and detail, and each part is looked up in its own table. Whatever is not recognised ends in
 * a general phrase.
 */
#include "shell/run_time_error.h"

#include <QRegularExpression>

#include <new>
#include <stdexcept>
#include <utility>

namespace talvek {

namespace {

// The kinds of failure of the computation, and their details, as the model words them.
const std::pair<const char*, const char*> kKinds[] = {
    {"Overflow", "capacidade excedida"},
    {"Division by zero", "divisão por zero"},
    {"Invalid use of Null", "utilização inválida de um valor nulo"},
    {"Type mismatch", "tipo incompatível"},
    {"Invalid procedure call", "chamada de procedimento inválida"},
};
// The English side must equal the thrown text exactly, since the look-up compares whole strings.
const std::pair<const char*, const char*> kDetails[] = {
    {"the value does not fit a 16-bit whole number", "o valor não cabe num número inteiro de 16 bits"},
    {"empty text", "texto vazio"},
    {"basal area not above 0", "área basal não superior a 0"},
    {"fractional power of a negative number", "potência fraccionária de um número negativo"},
    {"square root of a negative number", "raiz quadrada de um número negativo"},
    {"logarithm of a number not above 0", "logaritmo de um número não superior a 0"},
};

// An empty result means not found; callers test for it.
QString lookUp(const auto& table, const QString& english) {
    for (const auto& [en, pt] : table)
        if (english == QLatin1String(en)) return QString::fromUtf8(pt);
    return {};
}

QString detail(const QString& english) {
    // The capture keeps the quotation marks, so "abc" is shown to the user quoted as it was
    // thrown.
    static const QRegularExpression notANumber(QStringLiteral("^(\".*\") is not a number$"));
    if (const auto m = notANumber.match(english); m.hasMatch())
        return m.captured(1) + QStringLiteral(" não é um número");
    return lookUp(kDetails, english);
}

// Kind and detail are translated apart; an unknown detail is left out rather than shown in English.
QString computationText(const QString& english) {
    // "Type mismatch: empty text" splits at 13 and gives "tipo incompatível: texto vazio"; without
    // a colon the whole text is the kind.
    const qsizetype colon = english.indexOf(QStringLiteral(": "));
    const QString kind = lookUp(kKinds, colon < 0 ? english : english.left(colon));
    if (kind.isEmpty()) return QStringLiteral("falha do cálculo");
    const QString more = colon < 0 ? QString() : detail(english.mid(colon + 2));
    return more.isEmpty() ? kind : kind + QStringLiteral(": ") + more;
}

QString failureText(const std::exception& failure) {
    // Must precede the ComputationFailure test, its base class, or text already in Portuguese
    // would go through the English tables.
    if (dynamic_cast<const ExplainedFailure*>(&failure)) return QString::fromUtf8(failure.what());
    if (dynamic_cast<const ComputationFailure*>(&failure)) return computationText(QString::fromUtf8(failure.what()));
    if (dynamic_cast<const std::bad_alloc*>(&failure)) return QStringLiteral("memória insuficiente");
    if (dynamic_cast<const std::out_of_range*>(&failure)) return QStringLiteral("valor fora do intervalo permitido");
    return QStringLiteral("erro interno do programa");
}

}  // namespace

QString runTimeErrorText(const std::exception& failure) {
    QString text = failureText(failure);
    // Avoids a second full stop.
    if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    return QStringLiteral("Erro de execução: ") + text;
}

}  // namespace talvek
