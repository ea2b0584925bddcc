#pragma once
// Rules of the PGR action plans (PGR_PLANO_ACAO): the items of a GHE's risks
// in the PDCA and the 5W2H lists, the revision's generic actions (the
// nine-nines markers in sector, group and agent, so neither list ever shows
// the other's items), the item as the editor loads, checks and saves it,
// the "repeat observation" over the revision's empty ones, the deletion and
// the ticked risks put into the plan with the placeholder action. Every
// write refuses a revision that is not the client's latest; each runs in
// one transaction and throws zk::Error (zk::ValidationError for a refusal)
// with nothing written.

#include "pgr/DMPGR.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace zk::data {
class Connection;
}

namespace PlanoAcao {

// The marker of a generic action in ID_SETOR, ID_GHE and ID_AGENTE.
inline constexpr int kGenerica = 999999999;

// A risk of a GHE, or the revision itself for a generic action.
struct Chave {
    PGR::Revisao revisao;
    int idSetor = 0;
    int idGhe = 0;
    int idAgente = 0;
    bool generica() const { return idSetor == kGenerica && idGhe == kGenerica && idAgente == kGenerica; }
    bool operator==(const Chave&) const = default;
};
Chave generica(const PGR::Revisao& r);
Chave risco(const PGR::GHE& g, int idAgente);

// "202503" as "março/2025"; empty when it is not six digits.
QString prazo(const QString& anoMes);
// "202503" as "MARÇO/2025"; empty when it is not six digits.
QString mesAnoMaiusculo(const QString& anoMes);
// The months from `inicio` to `fim` inclusive as "JANEIRO/2024", at most 30.
QStringList mesesPeriodo(const QDate& inicio, const QDate& fim);
// "MARÇO/2025" as "202503"; empty when the month name is unknown.
QString anoMes(const QString& entrada);

// A row of the PDCA list, also the generic list (mdPlanoDeAcao).
struct LinhaPDCA {
    Chave chave;
    int idAcaoItem = 0; // the item's ID_ACAO, as stored
    int idAcao = 0; // 0 when the action is not in the catalogue
    int idPerigo = 0;
    QString descAcao, descPerigo, descAgente, tipoRisco, descGHE;
    QString nomeResponsavel, setorResponsavel;
    QString obs, meta;
    QString inicio, fim; // "YYYYMM"
    QString prazo; // "março/2025"
    QString revisao; // PGR.REVISAO
};
// A row of the 5W2H list (mdPlanoDeAcao5W2H).
struct Linha5W2H {
    Chave chave;
    int idAcaoItem = 0;
    int idAcao = 0;
    int idPerigo = 0;
    QString descPerigo, descAgente, tipoRisco, descGHE, revisao;
    QString oQue, porQue, onde, quem, como;
    double quanto = 0;
    QDate quandoInicio, quandoFim, quandoNovoPrazo, quandoImplementado; // invalid: unset
    QString status, obs;
};
struct Listas {
    QList<LinhaPDCA> pdca;
    QList<Linha5W2H> w5h;
};
// The items of every risk of the GHE, both lists sorted by risk group.
Listas carrega(zk::data::Connection& c, const PGR::GHE& g, const QString& descGHE);
// The revision's generic actions.
QList<LinhaPDCA> genericas(zk::data::Connection& c, const PGR::Revisao& r);

// The id of the placeholder "AÇÃO INDEFINIDA" (the first by its text); 0
// when the catalogue has none.
int acaoIndefinida(zk::data::Connection& c);
// The action's description; nothing when it is not in the catalogue.
std::optional<QString> descricaoAcao(zk::data::Connection& c, int idAcao);

// One item as the editor holds it.
struct Item {
    int idAcao = 0;
    QString meta, obs;
    QString nomeResponsavel, onde, como;
    std::optional<double> quanto;
    QDateTime quandoInicio, quandoFim, quandoNovoPrazo, quandoImplementado; // invalid: empty
    QString inicio, fim; // "YYYYMM"
    QString obsExecucao; // PDCA_OBS_EXEC_OBRA
};
// The stored item with its columns as loaded; throws zk::Error when gone.
Item carregaItem(zk::data::Connection& c, const Chave& k, int idAcao, QVariantMap* carregada = nullptr);

inline const QString kFavorAcao = QStringLiteral("Favor informar a Ação !!!");
inline const QString kAcaoNaoCadastrada = QStringLiteral("Ação informada nãe esta cadastrada. !!!");
inline const QString kAcaoIndefinida = QStringLiteral("Ação informada é indefinida. Favor selecionar outra ação !!!");
inline const QString kFavorObjetivo = QStringLiteral("Favor informar Objetivo !!!");
inline const QString kFavorOnde = QStringLiteral("Favor informar o Setor/GHE/Função (ONDE ?)!!!");
inline const QString kFavorQuem = QStringLiteral("Favor informar o Responsável pela Ação (QUEM ?)!!!");
inline const QString kFavorComo = QStringLiteral("Favor informar o campo \"COMO ?\" !!!");
inline const QString kFavorQuandoInicio = QStringLiteral("Favor informar o campo \"QUANDO ? (Início)\" !!!");
inline const QString kInicioMaiorFim = QStringLiteral("\"Início: Mes/ano\" maior que \"Fim: Mes/ano\"");
inline const QString kAcaoRepetida = QStringLiteral("Esta ação já foi lançada.\nFavor selecionar outra Ação !!!");
inline const QString kSemAcao = QStringLiteral("Não existe uma ação lançada. !!!");
inline const QString kSemAcaoInclui = QStringLiteral("Não existe uma ação lançada. Atualize o Plano de Ação !!!");
inline const QString kSemAcaoElimina = QStringLiteral("Não existe uma ação lançada. Eliminação Impossível !!!");
inline const QString kPerguntaElimina = QStringLiteral("Confirma eliminação da ação atual ? ");
inline const QString kSelecioneRisco
    = QStringLiteral("Selecione pelo menos um perigo/risco para ser adicionado ao plano de ação.");
inline const QString kFavorObservacao = QStringLiteral("Favor entrar com a Observação !!!");

// The save checks in their order; throws zk::ValidationError(message,
// column) for the first that fails, its message naming the other fields
// still missing (CamposPendentes). `idAcaoAntiga` is 0 for an inclusion.
void valida(zk::data::Connection& c, const Chave& k, const Item& item, bool w5h, int idAcaoAntiga);

// Checks, then writes the item in one transaction: an inclusion inserts
// it, an alteration updates the row of `idAcaoAntiga` (its action too),
// refusing another desk's change. `repetirObs`, when given and the item is
// not generic, goes into every item of the revision whose execution
// observation is blank, the saved one included.
void grava(zk::data::Connection& c, const Chave& k, const Item& item, bool w5h, int idAcaoAntiga,
    const QVariantMap& carregada = {}, const std::optional<QString>& repetirObs = std::nullopt);

// Deletes the item of the risk (or generic) with the action.
void elimina(zk::data::Connection& c, const Chave& k, int idAcao);

// A ticked risk of the hazard list.
struct RiscoMarcado {
    int idAgente = 0;
    int idPerigo = 0;
};
// Every ticked risk without plan items gets one with the placeholder action
// and the month after `hoje` as start and end; every ticked risk is marked
// PLANO_DE_ACAO "S". Returns how many items were added.
int adicionaRiscos(zk::data::Connection& c, const PGR::GHE& g, const QList<RiscoMarcado>& riscos, const QDate& hoje);

} // namespace PlanoAcao
