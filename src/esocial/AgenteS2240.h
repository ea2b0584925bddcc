#pragma once
// One harmful agent of a PCMSO formatting group as the S-2240 event reports
// it (ESCOPO_TABELA24_AGE_NOC): its evaluation, collective and individual
// protection answers and judicial process, with the checks of its save, and
// its protective equipment (ESCOPO_TABELA24_AGE_NOC_EPI), written at once by
// each inclusion and removal. The agent editor `TfrmES1_S2240_EPIs` calls
// it. Refusals are zk::ValidationError with the operator's text and the
// field to focus; another desk's change of the row is zk::ConflictError.

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace zk::data {
class Connection;
}

namespace eSocial {

struct AvaliacaoAgente {
    QString tipoAvaliacao; // "1" quantitative, "2" qualitative
    QString tecnica;
    double intensidade = 0;
    double limite = 0;
    QString unidade; // "0" to "30"
    QString epcUtiliza; // "2" implements, "1" does not, "0" not applicable
    QString epcEficaz; // "S"/"N"; empty: unanswered
    QString epiUtiliza;
    QString epiEficaz;
    QString medProtecao;
    QString condFuncto;
    QString usoInint;
    QString przValid;
    QString periodicTroca;
    QString higienizacao;
    QString nrProcJud;
};

// What the editor shows of the agent: the row, its codes and its group.
struct AgenteCarregado {
    AvaliacaoAgente avaliacao;
    QVariantMap carregado; // the written columns as loaded, for the optimistic check
    int idAgente = 0; // ID_FATOR_RISCO_TAB_25
    QString codigoTabela24;
    QString codigoTabela23; // the catalogue agent's old eSocial code
    QString setor;
    QStringList funcoes;
};
AgenteCarregado carregaAgente(zk::data::Connection& c, int idEscopo, int idCodigo);

// The 31 units of measure, position = stored number.
const QStringList& unidadesMedida();
// The list entry of a stored unit: its number when 0 to 30, else 0.
int indiceUnidade(const QString& unidade);

// The save's checks in order; a qualitative evaluation is emptied, the EPC
// efficacy is "N" unless the EPC is implemented.
void validaAgente(AvaliacaoAgente& a, const QString& codigoTabela24);
// Checks, then writes the row (after the optimistic check against
// `carregado`) in its own unit of work.
void gravaAgente(zk::data::Connection& c, int idEscopo, int idCodigo, AvaliacaoAgente a, const QString& codigoTabela24,
    const QVariantMap& carregado);

struct EpiCatalogo {
    int id = 0;
    QString ca;
    QString descricao;
};
// The equipment catalogue, by description; a non-blank `filtro` keeps the
// items whose description contains it (case and accent insensitive).
QVector<EpiCatalogo> catalogoEpi(zk::data::Connection& c, const QString& filtro);

struct EpiDoAgente {
    int idCodigo = 0;
    int idEpi = 0;
    QString descricao;
    QString ca; // DocAval_CA
    QString eficaz; // "S" when EPI_EFIC is 0, else "N"
};
QVector<EpiDoAgente> episDoAgente(zk::data::Connection& c, int idEscopo, int idCodigo);

bool epiLancado(zk::data::Connection& c, int idEscopo, int idCodigo, int idEpi);
// "EPI Já lançado." when the agent has it already.
void incluiEpi(zk::data::Connection& c, int idEscopo, int idCodigo, int idEpi, const QString& ca);
void eliminaEpi(zk::data::Connection& c, int idEscopo, int idCodigo, int idEpi);

} // namespace eSocial
