#pragma once
// The code tables of a medical record (FICHA_MEDICA) as typed values with
// their texts in one place: the exam types with the item text the dialogs'
// lists show, the situations as the record list shows them, the result codes
// of a record's complementary exams and the packed ASO fitness statements
// (APTO_TRABALTU_ESPCONF_ROMBERG). Pure; no database.

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

namespace TiposFicha {

// Exam type of a record (TIPO_EXAME), in list order.
struct TipoExame {
    QString codigo; // "0".."9", "A", "R", "P"
    QString descricao; // as stored and printed: "ESPORÁDICOS"
    QString itemLista; // as the dialogs list it: "ESPORÁDICOS (SEM ASO)"
    bool ocupacional = false; // "0" to "4"
};
// The thirteen types in the dialogs' order (position = list index).
const QVector<TipoExame>& tiposExame();
std::optional<TipoExame> tipoExame(const QString& codigo);
// The list position of the code; -1 outside the table.
int posicaoLista(const QString& codigo);
// The code of list position `posicao`; empty outside the list.
QString codigoDaPosicao(int posicao);
// Empty for a code outside the table (null included).
QString descricaoTipo(const QString& codigo);
bool ocupacional(const QString& codigo);

inline const QString kAdmissional = QStringLiteral("0");
inline const QString kPeriodico = QStringLiteral("1");
inline const QString kMudancaRiscos = QStringLiteral("2");
inline const QString kRetorno = QStringLiteral("3");
inline const QString kDemissional = QStringLiteral("4");
inline const QString kHomologacao = QStringLiteral("8");

// Situation (SITUACAO) as the record list's "Situação" shows it: "APTO",
// "INAPTO", "AGUARDANDO RESULTADO", "SEM ASO", "CONCLUSO" for the closed
// codes ("V", "H", "G", "F", "N", "O"); empty for any other value.
QString textoSituacao(const QString& situacao);
inline const QString kSituacaoAguardando = QStringLiteral("X");

// Result of a complementary exam (FICHA_MEDICA_EXAMES.RESULTADO): "Normal",
// "Alterado", "Não Realizado", "Externo", "NÃO AUTORIZADO (pelo
// empregador)"; "Pendente" for anything else, null included.
QString textoResultado(const QString& resultado);

// The 17 fitness statements of the ASO, packed as "SS"/"NN" joined by "_".
// Items 0..4 are the height / confined-space choice (one of them set), 5..16
// the statements.
using Aptidoes = std::array<bool, 17>;
// Empty, short or malformed text leaves the missing items unset.
Aptidoes leAptidoes(const QString& texto);
QString gravaAptidoes(const Aptidoes& itens); // 50 characters
const QStringList& rotulosAptidoes(); // the 17 captions in order

} // namespace TiposFicha
