#pragma once
// The referral and authorisation guide of a saved record: the exams offered
// (each description once, with the destination of its exam type, and the
// clinical exam for the occupational types), the destinations (CONVENIOS of
// the clinic, by name), and the guide's rows: one per destination and exam
// ticked, with the patient's identification and the destination's address,
// telephone, hours and note, the destination always taken by its id. Also
// the texts the exam request shares (age, client name, clinic header).
// Reads only; the screen TfrmRelAutorizacao shows and prints.

#include "printing/ContextoImpressao.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

namespace ImpressaoFicha {

struct Convenio {
    int id = 0; // CONVENIOS.ID_CONVENIO of the clinic
    QString razaoSocial;
};
// The clinic's destinations, by name.
QVector<Convenio> convenios(zk::data::Connection& c, int idEmpresa);

// One row of the exam grid.
struct ExameEncaminhado {
    bool sel = false;
    QString descExame;
    QString encaminhamento; // the destination's name
    int idConvenio = 0; // 0: none
    QChar tipo = QLatin1Char('C'); // 'C' complementary, 'O' the clinical exam
    bool laboratorial = false;
    QString idExame; // TIPO_EXAME.CODIGO; empty on the clinical row
};
// The grid at opening: complementary exams first by description, the
// clinical exam last when the record's type is an occupational one or the
// clinical evaluation.
QVector<ExameEncaminhado> examesEncaminhamento(zk::data::Connection& c, const Contexto& ctx);
// The record's exam types (TIPO_EXAME codes) that get a clinical row.
bool tipoClinicoEncaminhavel(const QString& tipoExame);

// "" for 0 years or less (a birth today or later), "1 ano.", "<n> anos.".
QString idadeTexto(const QDate& nascimento, const QDate& hoje);
// Foreign: the foreign document; else "RG: <rg>/<órgão>-<uf>"; else "CTPS: <ctps>"; else empty.
QString documentoEncaminhamento(const Linha& empregado);
// "Masculino", "Feminino" or "Não informado".
QString sexoTexto(const QString& sexo);
// The client's name; the walk-in private client (its name equal to
// `clienteAvulsoParticular`) becomes "_" and the employee's company name.
QString nomeClienteImpressao(const Contexto& ctx, const QString& clienteAvulsoParticular);

// The clinic's letterhead row (CLINICA of the record's company): the
// context's when read, else read now.
Linha clinicaCabecalho(zk::data::Connection& c, const Contexto& ctx);
// The clinic's header lines, from that row.
struct CabecalhoClinica {
    QString nomeEmpresa, endereco, cepCidadeEstado, telefone;
};
CabecalhoClinica cabecalhoClinica(zk::data::Connection& c, const Contexto& ctx);

// The fields of mdAutorizacao, in order.
const QStringList& camposAutorizacao();
// The guide's rows (mdAutorizacao): one per distinct (destination, exam)
// ticked, sorted by destination and exam. Empty when nothing is ticked.
QVector<Linha> montaAutorizacao(zk::data::Connection& c, const Contexto& ctx, const QVector<ExameEncaminhado>& exames,
    const QString& obs, const QDate& hoje, const QString& clienteAvulsoParticular);

// The guide's variables: the clinic header, and "OBS" of a row (its
// observation over the destination's note, found by the row's id).
struct VariaveisEncaminhamento {
    CabecalhoClinica cabecalho;
    QHash<int, QString> notas; // OBS_ENCAMINHAMENTO by ID_CONVENIO
};
VariaveisEncaminhamento variaveisEncaminhamento(zk::data::Connection& c, const Contexto& ctx);
std::optional<QVariant> variavelEncaminhamento(
    const VariaveisEncaminhamento& v, const QString& nome, const QString& obsLinha, int idConvenioLinha);

// The guide's template: letterhead and simplified "frRelAutorizacaoTimbrado1",
// letterhead "frRelAutorizacaoTimbrado", simplified "frRelAutorizacao1",
// else "frRelAutorizacao"; the blank form "frRelAutorizacaoFormulario".
QString modeloAutorizacao(bool timbrado, bool simplificado);

inline const QString kModeloAutorizacaoBranco = QStringLiteral("frRelAutorizacaoFormulario");
inline const QString kModuloAutorizacao = QStringLiteral("REL_AUTORIZACAO");
inline const QString kMensagemCopias = QStringLiteral("Quantidade de Cópias deve ser maior que 0.");
inline const QString kMensagemSemExame = QStringLiteral("Favor Selecionar pelo menos um exame");
inline const QString kTituloAutorizacaoBranco = QStringLiteral("Formulário de Autorização para Exame Complementar");

} // namespace ImpressaoFicha
