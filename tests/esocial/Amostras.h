#pragma once
// Small TX2 texts of the four events, valid against the S-1.3 schemas, for
// the engine's tests and benchmark. `troca` replaces a key's whole line
// ("chave=valor"); an empty replacement removes the line.

#include <QString>
#include <QStringList>

namespace zktest::esocial {

QString tx2S2220();
QString tx2S2221();
QString tx2S2240();
QString tx2S2210();

// The text with the line of `chave` replaced by `linha` (removed when empty).
QString troca(const QString& tx2, const QString& chave, const QString& linha);
// The text with `linha` inserted before the line that starts with `antes`.
QString insere(const QString& tx2, const QString& antes, const QString& linha);
// The 1-based line number of the first line that starts with `inicio`.
int linhaDe(const QString& tx2, const QString& inicio);

// The engine's schemas folder in the source tree.
QString pastaEsquemas();

} // namespace zktest::esocial
