#pragma once
// The record save ("&Grava / Imprime"): the checks, then the writing in one
// transaction, then the eSocial events after the commit.
//
// Every check runs before anything is written (they read the open record,
// the editor's choices and the catalogues), so a refused save leaves the
// database as it was. The writing stage stores, in one transaction checked
// against another desk's change of the loaded record row: the admission
// date, the risks, the held exams and ICD-10 codes, the record's own and
// derived columns, the admission label, the ASO number when the record has
// none, the call-list row, the "ALT_FICHA_MEDICA" audit row, the employee's
// dismissal and readmission marks, and the two S-2240 sequences (change of
// risks, readmission), each in a savepoint with its event build: a failing
// sequence is undone alone and reported after the commit, so saving again
// retries it. After the commit the S-2220 event is built in a transaction of
// its own; its failure is shown and the record stays saved.
//
// The eSocial builders come through the service registry
// (core/ServicosEventos.h); with none registered no event is built.

#include "core/Progresso.h"
#include "medical_record/OpenRecord.h"
#include "medical_record/TiposFicha.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class TDMBase;

namespace GravacaoFicha {

// What the editor shows beside the record's columns.
struct Tela {
    QString medicoAtual; // the examiner's name chosen (cbMedicoAtual)
    int indiceApto = -1; // 0 Apto, 1 Inapto, 2 Aguardando Resultado, -1 none
    int indiceFaturar = -1; // 0 Faturar, 1 Não Faturar, -1 none
    bool asoModeloCliente = false; // the client firm's own ASO layout ticked
    QString nomeCliente; // the client name the editor shows
    int idMedicoCoordenador = 0; // the coordinator of the screen that opened the record
    std::optional<TiposFicha::Aptidoes> aptidoes; // the message choice and statements
};

// A message of the save, for the caller to show in order: an error box
// (`erro`, caption "Erro") or a warning under `titulo`.
struct Mensagem {
    QString titulo;
    QString texto;
    bool erro = false;
};

// The field a refusal sends the operator to (the editor maps it to its
// page and widget).
enum class CampoRecusa { Nenhum, DataConclusao, DataRetorno, ClienteParceira };

// An eSocial event the saved record is left without, and why: the
// technical cause for the error log. Empty when the builder refused it and
// logged its own cause (the registered builders do).
struct FalhaEvento {
    QString evento; // "S-2220" or "S-2240"
    QString texto; // the short text the operator is shown
    QString causa;
};

// Where a refusal sends the operator, and the messages to show.
struct Resultado {
    bool gravada = false;
    std::vector<Mensagem> mensagens;
    CampoRecusa campo = CampoRecusa::Nenhum;
    bool limpaConclusao = false; // the conclusion date was cleared (dismissal awaiting results)
    bool restauraExaminador = false; // the examiner's name goes back to the loaded one
    bool falhaS2220 = false; // saved, the S-2220 event failed
    bool falhaS2240 = false; // saved, an S-2240 sequence failed (undone)
    std::vector<FalhaEvento> falhasEventos; // the failed events in order, with their causes
};

// What the certificate's layout adds to the save: `prepara` runs before the
// checks (it may set the record's columns, as OBSERVACAO_ASO); `grava` runs
// inside the save's transaction after the record row (the QR text, the ASO
// lists), and a throw undoes the whole save.
struct Ganchos {
    std::function<void(OpenRecord&)> prepara;
    std::function<void(zk::data::Connection&, const OpenRecord&)> grava;
};

// The certificate's own preparation, lent by the printing library through
// the service registry: it runs first, before the hooks and the checks, and
// may set the record's columns (the ASO remark); with none registered the
// save prepares nothing.
inline const QString kPreparaAso = QStringLiteral("FichaMedica.PreparaAso");
using PreparaAso = void(OpenRecord&);

// The save. Its messages come back in `mensagens`, in order. Database failures of the
// writing stage show "Gravação da Ficha Gerou erro." and write nothing;
// another desk's change shows its own message and writes nothing. The
// writing and the S-2220 build show their texts through `progresso`.
// The record is saved on the session's company by its operator, with the
// operator's parameters of this action and the selected client `sel`.
Resultado grava(const Sessao& s, const ParametrosAtuais& par, const ClienteSelecionado::Contexto& sel,
    OpenRecord& ficha, const Tela& tela, const Ganchos& ganchos = {}, const zk::Progresso& progresso = {});

// Pieces of the save, for the editor and the tests --------------------------

// The exams without a valid table-27 association, as "code - description"
// in the order of the descriptions; empty when every exam is fine. One read
// of the exam types of the record's codes with their table-27 procedures.
// The procedures are the selected client's (`idClienteSel`) or, with none
// selected, the record's client's.
QStringList ExistemNaoAssociadostab27(const Sessao& s, int idClienteSel, const OpenRecord& ficha);

// The three date tests of an occupational record not awaiting results: 0
// passes, 1 return not after the conclusion, 2 conclusion before the exam
// (only for Apto, Inapto or no choice), 3 return not after the exam. An
// empty date counts as the earliest date.
int testeDatas(const QDate& exame, const QDate& conclusao, const QDate& retorno, int indiceApto);

// The billing flag the save writes (FATURAR), from the flag the record holds.
int faturar(int faturarAtual, int indiceFaturar, bool porConvenios, bool varianteD, const QString& tipo);

// SITUACAO of a closed non-occupational record ("V" for AVALIAÇÃO CLÍNICA,
// ...); empty for the occupational types (the editor's choice stands).
QString situacaoNaoOcupacional(const QString& tipo);

// The employer's registration number is missing: blank, or only zeros.
bool matriculaAusente(const QString& matricula);

// The readmission sequence's description (at most 199 characters).
QString descricaoReadmissao(const QDate& data, int codigoEmpregado, const QString& descTipo, int funcao,
    const QString& descFuncao, int setor, const QString& descSetor);

// Adds or updates the record's row of the day's call list, in the caller's
// transaction.
void LancaListaChamada(zk::data::Connection& c, int idFicha);

} // namespace GravacaoFicha
