#pragma once
// Text and number routines of the routine library: padding and cutting,
// digit extraction, accent removal for files that take plain letters, name
// capitalisation, replace and search helpers, rounding, sizes and the key
// filter of numeric edits. Screens, reports and the eSocial files call them.
// Pure QtCore, no state, nothing throws.

#include <QChar>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace Geral {

// Padding and cutting.
QString StrZero(qint64 numero, int largura); // (7, 3) -> "007"; never cut; (-5, 3) -> "0-5"
QString Replicante(const QString& texto, int vezes);
QString Padl(const QString& texto, int largura); // cut, then blanks on the right
QString PADLCHAR(const QString& texto, const QString& preenchimento, int largura); // "12" -> "12000"
QString PADRCHAR(const QString& texto, const QString& preenchimento, int largura); // "12" -> "00012"
QString DeletaUltimosCaracteres(const QString& texto, int quantidade);
QString Maiuscula(const QString& texto);
QString Minuscula(const QString& texto);
// "JOÃO DA SILVA E SOUZA" -> "João da Silva e Souza".
QString PrimeiraLetraMaiuscula(const QString& texto, bool semAcentos = false);
// "SÃO PAULO-SP., 5 de março de 2024" -> "São paulo-Sp., 5 de marco de 2024".
QString PrimeiraLetraMaiusculaData(const QString& texto);

// Filtering and replacing.
QString soNumeros(const QString& texto); // ASCII digits only (CPF, PIS, postcodes); CNPJs use NormalizaCNPJ
QString LimpaDigitos(const QString& texto);
QString RemoveAcentos(const QString& texto); // 7-bit ASCII: base letters, "?" for the rest
QString TrocaCaracterEspecial(const QString& texto, bool remove);
QString SoLetrasAcentosEEspacos(const QString& texto);
QString Remove_CRLF(const QString& texto);
QString TrocaVirgulaPorPonto(const QString& texto);
QString TrocaEspacoPorTraco(const QString& texto);
QString RetiraVirgulaInicio(const QString& texto);
// Replaces until no occurrence is left (a replacement may form a new one).
// A replacement holding the searched text is replaced once, not forever.
QString SearchAndReplace(const QString& texto, const QString& antigo, const QString& novo);
QString ExtractText(const QString& texto, const QString& marcaInicio, const QString& marcaFim);

// Searching and testing.
bool SoExisteNumero(const QString& texto); // true for empty
bool SoExisteCaractereX(const QString& texto, QChar x); // true for empty
bool ChecaEstado(const QString& uf); // two-letter state codes; true for empty
bool LocalizaArray(const QStringList& lista, const QString& texto);
int PosicaoArray(const QStringList& lista, const QString& texto); // 0-based; 1000 when absent

// Numbers. Halves round away from zero.
double Arredonda(double valor, int decimais);
double BRound(double valor, int decimais);
double calcprcento(double valor, double percentagem);
// "1,5 KB" with the default locale's decimal separator.
QString TamanhoFormatado(qint64 bytes);
// A document number and its qualifiers ("123", {{"/", "SSP"}, {"-", "SP"}}
// -> "123/SSP-SP"): each separator is written only before a part that is
// not blank, so a missing issuer or state leaves no dangling "/" or "-".
// Parts are trimmed; empty when the number is blank.
QString JuntaPartes(const QString& numero, std::initializer_list<std::pair<QString, QString>> partes);
// The parts that are not blank, trimmed, joined by `separador`: an address
// without its district or a city without its postcode leaves no dangling
// "-" ({"RUA A", " ", "SP"}, "-" -> "RUA A-SP").
QString JuntaNaoVazios(const QStringList& partes, const QString& separador);
// A council registration with its state where the record has one:
// "123456-SP", or "123456" without a state.
QString RegistroConselho(const QString& numero, const QString& uf);
// A refusal of an empty field followed by the other fields still empty, in
// the order they are checked, so that one try shows them all:
// ("Favor informar o Nome", {"Cargo", "Setor"}) ->
// "Favor informar o Nome\n\nPreencha também: Cargo e Setor."; the message
// alone when no other is missing.
QString ComOsOutrosCampos(const QString& mensagem, const QStringList& outros);
// The database's Portuguese order (WIN_PTBR): case and accents ignored
// ("ÁLVARO" among the A's, "ç" == "C"), ties broken by the exact text so an
// order is total and repeatable. Negative, zero or positive like compare().
int ComparaTexto(const QString& a, const QString& b);
// ComparaTexto(a, b) < 0: the "less" of std::sort and std::map.
bool MenorTexto(const QString& a, const QString& b);
struct MenorTextoPortugues {
    bool operator()(const QString& a, const QString& b) const { return MenorTexto(a, b); }
};
// The first part of that comparison: the text in upper case without accents.
QString ChaveColacao(const QString& texto);
// Key filter of numeric edits: the key to use, or a null QChar to swallow it.
QChar Ret_Numero(QChar tecla, const QString& textoAtual, bool decimal);

} // namespace Geral
