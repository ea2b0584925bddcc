#pragma once
// Rules of one hazard/risk row of a GHE (PGR_INVENTARIO_PERIGOS_RISCOS),
// edited by TfrmPGR_InventarioRiscos_Edicao and listed by the inventory's
// hazard list: the unit-of-measure list, the row as loaded, the save checks
// in their order, the save (one transaction: the row and, on a change of
// agent, the old agent's plan items moved with it) and the deletion of
// ticked rows with their plan items. Every write refuses a revision that is
// not the client's latest.

#include "pgr/DMPGR.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <utility>

namespace zk::data {
class Connection;
}

namespace PerigosRiscos {

using PGR::GHE;

// The editor's 31 units, the stored code being the position.
const QStringList& unidades();
// The hazard list's wording of a unit (entry 0 "Não Informado").
QString unidadeLista(int indice);
// The position of a stored code; 0 for empty, null or outside 0-30.
int indiceUnidade(const QString& codigo);

// The agent as the editor shows it (always company 1).
struct Agente {
    QString descricao, efeitos, codigoEsocial, idRisco;
};
std::optional<Agente> agente(zk::data::Connection& c, int idAgente);

inline constexpr const char* kTipoQuantitativa = "1";
inline constexpr const char* kTipoQualitativa = "2";

struct Risco {
    int idPerigo = 0;
    int idAgente = 0;
    QString idRisco; // the agent's risk letter
    QString fontes; // PERFIL_EXP_FONTES_CIRC
    QString normatizacao; // NORMATIZACAO_LEI_NR_NBR
    double limite = 0;
    double intensidade = 0;
    QString tecnica;
    QString tipoAvaliacao; // "1", "2" or empty
    int unidade = 0; // 0..30
    // "S", "N" or empty for unanswered.
    QString poad, poadEficaz, epc, epcEficaz, epi, epiEficaz;
    int gravidade = 0, exposicao = 0, probabilidade = 0; // levels 0..4, -1 unanswered
    QString criterio, observacoes;
    QString mapa; // "P", "M", "G" or empty
    QByteArray imagemMapa; // BMP
};

// The line a criterion picked from the criteria catalogue adds to the
// monitoring criteria: "-" and the catalogue's text, with no blank between
// them ("-Anual").
QString linhaCriterio(const QString& criterio);

// "Qualitativa" clears the technique, the intensity, the limit and the unit.
void normaliza(Risco& r);

// A new row's defaults: every scale at level 0.
Risco novo();
// The stored row of the GHE and agent, and its columns as loaded (for the
// check against another desk's change); throws zk::Error when it is gone.
Risco carrega(zk::data::Connection& c, const GHE& g, int idAgente, QVariantMap* carregada = nullptr);

// The ten save checks in order; throws zk::ValidationError(message, column)
// for the first that fails, its message naming the other fields still
// missing (CamposPendentes). `idAgenteAntigo` is 0 for an inclusion.
void valida(zk::data::Connection& c, const GHE& g, const Risco& r, int idAgenteAntigo);

// Checks, then writes the row with its classification in one transaction;
// on an alteration whose agent changed, the old agent's plan items move to
// the new agent too. Refuses another desk's change (zk::ConflictError).
void grava(zk::data::Connection& c, const GHE& g, Risco r, int idAgenteAntigo, const QVariantMap& carregada = {});

inline const QString kSemPerigos = QStringLiteral("Não existem perigos lançados !!!");
inline const QString kSelecionePerigo = QStringLiteral("Selecione pelo menos um perigo/risco para ser eliminado.");
inline const QString kPerguntaElimina = QStringLiteral(
    "Os Perigos/Riscos selecionados e o Plano de Ação ligado a ele serão eliminados. Confirma a eliminação dos "
    "Perigos/Riscos selecionados ? ");
inline const QString kSemGHE = QStringLiteral("Não existe uma formatação(GHE) definida. !!!");

// The risk-map symbol of a risk letter: 20x20, size 0 small, 1 medium,
// 2 large, in its group's colour ("F" green, "Q" red, "B" brown, "E"
// yellow, "X" black, any other dark blue).
QImage simboloMapa(const QString& idRisco, int tamanho);
// The index of the symbol among the eighteen: group base + size.
int indiceSimbolo(const QString& idRisco, int tamanho);
// "P", "M", "G" for sizes 0..2; empty for any other.
QString codigoMapa(int tamanho);
// The picture as IMG_MAPA_RISCO keeps it (BMP).
QByteArray bmp(const QImage& imagem);

// The background and text colours of the hazard list's coloured columns
// by the risk-group word.
std::pair<QColor, QColor> coresGrupo(const QString& tipoRisco);

// Deletes the rows of the agents with their plan items, in one transaction.
void elimina(zk::data::Connection& c, const GHE& g, const QList<int>& agentes);

} // namespace PerigosRiscos
