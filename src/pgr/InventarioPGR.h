#pragma once
// Rules of the PGR inventory screen (TfrmPGR_InventarioRiscos): the
// client's revisions, the opening's defaults (the elaboration date, the
// copy of the per-agent EPIs), the revision data with its checks, the
// standard conclusion, the sectors with their ready-to-print mark, the
// exposure groups (GHE) and the two deletions with everything under their
// key. Every write of a revision or of its groups refuses an older
// revision (PGR::exigeUltimaRevisao); each runs in one transaction and
// throws zk::Error (zk::ValidationError for a refusal) with nothing
// written.

#include "pgr/DMPGR.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace zk::data {
class Connection;
}

namespace InventarioPGR {

using PGR::GHE;
using PGR::Revisao;

inline const QString kErroTente = QStringLiteral("Ocorreram erros. Tente novamente !!!");
inline const QString kSemConclusaoPadrao = QStringLiteral("Não existe uma conclusão padrão lançada. !!!");
inline const QString kPerguntaConclusao
    = QStringLiteral("A importação substituirá a conclusão atual pela Conclusão Padrão . Confirma ? ");
inline const QString kPerguntaEliminaRevisao = QStringLiteral(
    "O PGR selecionado e todos os perigos, riscos e demais informações ligadas a ele serão eliminados. Confirma a "
    "eliminação desse PGR? ");
inline const QString kPerguntaEliminaGHE = QStringLiteral(
    "O GHE selecionado e todos os perigos, riscos e demais informações ligadas a ele serão eliminados. Confirma a "
    "eliminação desse GHE? ");

// "PDCA" when CLIENTE.TIPO_PGR is 1, else "5W2H".
QString tipoPGR(zk::data::Connection& c, int idCliente);

struct LinhaRevisao {
    Revisao chave;
    QString revisao; // REVISAO, "YYYYMM"
    QString descricao;
    QDateTime inicio, fim, elaboradoEm;
    QString responsavelTipo, responsavelNome;
    QString mesAno() const { return PGR::MesAno(revisao); }
};
// The client's revisions by ID_CODIGO: the last is the latest.
QList<LinhaRevisao> revisoes(zk::data::Connection& c, int idCliente);

// DATA_ELABORADO_EM := DATA_INICIO when it is empty (the latest revision).
void defineElaboradoEm(zk::data::Connection& c, const Revisao& r);
// Copies into the GHE's EPI list the per-agent EPIs of every GHE of the
// revision that has a risk, each EPI once; returns how many were copied.
int importaEpisPorAgente(zk::data::Connection& c, const Revisao& r);

// The revision data as the page edits it.
struct DadosRevisao {
    QDateTime inicio, fim, elaboradoEm;
    int mes = 0;
    int ano = 0;
    QString descricao;
    QString responsavelTipo; // "1" clinic, "2" client
    QString responsavelNome;
};
// "Mes inválido" (MES), "O Ano deve ser superior ou igual a 2022" (ANO),
// "Favor entrar com a descrição !!!" (REVISAO_DESCRICAO).
void validaRevisao(const DadosRevisao& d);
// The columns a save writes, as loaded (the optimistic check's state).
QVariantMap carregaRevisao(zk::data::Connection& c, const Revisao& r);
// Checks, then writes REVISAO := year + month and the other data (never
// REVISAO_ANO_MES); refuses another desk's change (zk::ConflictError).
void gravaRevisao(zk::data::Connection& c, const Revisao& r, const DadosRevisao& d, const QVariantMap& carregada);

// The standard conclusion's row (the first); nothing when there is none.
std::optional<int> conclusaoPadrao(zk::data::Connection& c);
// The row the standard conclusion's editor opens, created empty when none.
int garanteConclusaoPadrao(zk::data::Connection& c);
// The revision's conclusion := the standard one; kSemConclusaoPadrao when none.
void importaConclusaoPadrao(zk::data::Connection& c, const Revisao& r);

// Deletes the revision with all its groups and what hangs from them.
void eliminaRevisao(zk::data::Connection& c, const Revisao& r);
// Deletes the GHE and its risks, EPIs, EPCs, instruments, measurements,
// per-agent EPIs, plan items and functions.
void eliminaGHE(zk::data::Connection& c, const GHE& g);

struct Setor {
    int codigo = 0;
    QString descricao;
    int desativarNoPGR = 0;
    bool pronto() const { return desativarNoPGR <= 0; }
    QString prontoTexto() const { return pronto() ? QStringLiteral("SIM") : QStringLiteral("NÃO"); }
};
// The client's sectors in use, by description.
QList<Setor> setores(zk::data::Connection& c, int idCliente);
// The first sector whose description starts with `texto` (letter case
// counting); -1 for an empty text or none.
int localizaSetor(const QList<Setor>& setores, const QString& texto);
// DESATIVAR_NO_PGR: 1 when it is 0 or empty, else 0. With `prontoMostrado`
// (the state the operator saw, Setor::pronto()), a sector another desk
// toggled meanwhile is left as that desk left it and zk::ConflictError is
// thrown: toggling it again would silently undo that desk's change.
void alternaProntoImpressao(
    zk::data::Connection& c, int idCliente, int codigoSetor, std::optional<bool> prontoMostrado = std::nullopt);

struct LinhaGHE {
    GHE chave;
    QString descricao;
    QString setor;
};
QList<LinhaGHE> ghes(zk::data::Connection& c, const Revisao& r, int idSetor);
// 1 + the highest ID_GHE of the revision and sector (1 for the first).
int GeraNovoGrupoGHE(zk::data::Connection& c, const Revisao& r, int idSetor);
// A new GHE of the sector, named after it.
GHE incluiGHE(zk::data::Connection& c, const Revisao& r, int idSetor);

struct Item {
    int codigo = 0;
    QString descricao;
    QString ca;
};
QList<Item> funcoes(zk::data::Connection& c, const GHE& g);
QList<Item> epis(zk::data::Connection& c, const GHE& g);

// A risk of the GHE as its list shows it: the stored codes in words.
struct LinhaPerigo {
    int idAgente = 0;
    int idPerigo = 0;
    QString idRisco, tipoRisco, mapa;
    QString agente, perigo, efeitos, fontes, normatizacao;
    double limite = 0, intensidade = 0;
    QString unidade, tipoAvaliacao, tecnica;
    // POAD, eficaz, EPC, eficaz, EPI, eficaz: "Sim" / "Não" (empty unanswered).
    QStringList medidas;
    QString gravidade, exposicao, probabilidade, severidade;
    QString risco, prazo, criterio;
    QStringList cores; // the six stored colour texts
};
// The GHE's risks sorted by their risk-group word, the database order kept
// among equal words.
QList<LinhaPerigo> perigos(zk::data::Connection& c, const GHE& g);

} // namespace InventarioPGR
