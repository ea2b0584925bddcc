#pragma once
// The data the PGR document prints, prepared before any page is laid out:
// the action plan per sector, GHE and risk, the generic actions (and their
// 5W2H list, one row per action), the inventory per sector, GHE and agent
// with a "SEM_RISCOS" row for every active sector without risks, one row
// per sector and GHE for the risk map with its fifteen flags, the risk
// groups present per sector and per GHE, the preliminary ergonomic analysis
// (AEP) matrix and the schedule's month captions. Read-only; the stored
// colours and classification words of each risk are copied unchanged.
// Each row keeps the columns it was read from under their names (`campos`)
// next to the values derived here, so the pages find every field by name.

#include "core/Progresso.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <optional>

namespace zk::data {
class Connection;
}

namespace DadosPGR {

using zk::data::Connection;

// The revision being printed.
struct Revisao {
    int idCliente = 0;
    int idCodigo = 0;
    QString anoMes; // REVISAO_ANO_MES
    QDate inicio, fim; // DATA_INICIO, DATA_FIM
};
// The PGR row `idCodigo`; throws zk::Error when it does not exist.
Revisao revisao(Connection& c, int idCodigo);

struct Parametros {
    Revisao revisao;
    // Empty: every sector ("Todos"); otherwise the chosen sector codes.
    QSet<int> setores;
    bool aet = false; // only ergonomic agents in the inventory
    // "Manter a qtd. de empregados lançada": the stored count per sector
    // instead of the employees counted now.
    bool qtdLancada = false;
};

// ---- Derived values ----

// The sector and GHE descriptions, each cut to 80 and padded with "0" to 80
// (an empty one adds nothing).
QString agrupamento(const QString& setor, const QString& ghe);
// "F" 1, "Q" 2, "B" 3, "E" 4, "X" 5; 0 (empty) for any other letter.
int riscoOrd(const QString& letra);
// The group word of the letter, at most 20 characters.
QString descRisco(const QString& letra);

// A plan period from its two "YYYYMM" months: first day of the start month,
// last day of the end month and the duration text ("3 mes(es) ").
struct Periodo {
    QDate inicio, fim;
    QString duracao;
};
// Nothing when either month is empty or is not a valid "YYYYMM".
std::optional<Periodo> periodo(const QString& anoMesInicio, const QString& anoMesFim);

// DESC_UNID_MEDIDA (from the hazard editor's unit list): " lux (lx)" for the stored code "13"; "N/A" for the
// qualitative type "2" or a code that is null or blank; empty for a code
// outside 0..30 or not a whole number.
QString descUnidade(const QVariant& codigo, const QString& tipoAvaliacao);
// "Quantitativa" for "1", "Qualitativa" otherwise.
QString tipoAvaliacao(const QString& tipo);

// Caption k (0..23) of the schedule: "NOV/2024", "DEZ/2024", "JAN/2025" ...
QStringList legendasMeses(const QDate& inicio);

// "MMYYYY" of a date (INIVALID, FIMVALID of the plan); empty when invalid.
QString mesAno(const QDate& d);

// The risk row's columns the inventory rows carry under their names.
QStringList colunasRisco();

// ---- The tables ----

// mdPlanoDeAcao.
struct LinhaPlano {
    QVariantMap campos; // the plan item's, the GHE's and the sector's columns
    int idSetor = 0, idGhe = 0, idAgente = 0, idAcao = 0, idPerigo = 0;
    QString descSetor, descGhe, descAcao, descAgente, descPerigo, idRisco, descRisco;
    QString possiveisDanos, nomeResponsavel, setorDoResponsavel, descLocal, obsExecucao;
    QString iniValid, fimValid;
    int riscoOrd = 0;
    int qtdEmp = 0;
    Periodo periodo;
    QString agrupamento;
};
// mdAcoesGenericas and mdAcoesGenericas5W2H.
struct LinhaGenerica {
    QVariantMap campos; // the plan row's columns
    int idAcao = 0;
    QString descAcao;
    Periodo periodo;
};
// The fifteen map flags: size P, M, G by group F, Q, B, E, A.
using FlagsMapa = std::array<std::array<bool, 5>, 3>;
// The five groups F, Q, B, E, A.
using Grupos = std::array<bool, 5>;
// mdInventario and mdInventarioAgrupadoGHE.
struct LinhaInventario {
    QVariantMap campos; // the GHE's, the risk row's and the sector's columns
    int idSetor = 0, idGhe = 0, idAgente = 0, idPerigo = 0, codigo = 0;
    QString descSetor, descGhe, descAgente, idRisco, descRisco, possiveisDanos, meiosPropagacao;
    QString descPerigo, descLocal, obsMapaRisco, mapaDeRisco;
    QString tipoAvaliacao; // "Quantitativa" / "Qualitativa"
    QString descUnidade;
    int riscoOrd = 0;
    int qtdEmp = 0;
    QString agrupamento;
    bool semRisco = false;
    FlagsMapa flags {}; // set on the grouped rows only
    // pF .. gA: "S" or empty; `nome` as "pF".
    QString flag(const QString& nome) const;
};
struct ExisteRiscos {
    int idSetor = 0;
    int idGhe = 0; // 0 for the sector's row
    Grupos grupos {};
};
// mdAEP_AnaliseErgonomicaPreliminar.
struct FonteAEP {
    QString descricaoDetalhada, codigoEsocial, grupoEsocial, descricaoOrdenada, medidasControle;
    int idSetor = 0;
    QString descricaoSetor;
};
// mdColunaSetores.
struct ColunaSetor {
    int idSetor = 0;
    int coluna = 0; // 1..10
    int pagina = 0; // from 1
    int item = 0; // from 1
    QString desc;
};
// mdAEP.
struct LinhaAEP {
    QString descricaoDetalhada, descricaoOrdenada, codigoEsocial, grupoEsocial, medidasControle;
    int paginaGrupo = 0;
    struct Coluna {
        int item = 0;
        QString desc;
        bool check = false;
    };
    std::array<Coluna, 10> colunas {};
};

struct Dados {
    QList<LinhaPlano> plano; // AGRUPAMENTO, DESC_SETOR, DESC_GHE, RISCO_ORD, DESC_AGENTE
    QList<LinhaGenerica> genericas; // by planned start
    QList<LinhaGenerica> genericas5W2H; // the first of each action
    QList<LinhaInventario> inventario; // AGRUPAMENTO, DESC_SETOR, DESC_GHE, RISCO_ORD, DESC_AGENTE
    QList<LinhaInventario> mapa; // one per AGRUPAMENTO, in its order
    // Every risk row of each mapped GHE (every group, also in AET mode):
    // the agents listed beside the circles, from the rows whose groups the
    // map rows' flags draw as slices. AGRUPAMENTO, ID_RISCO, MAPA_DE_RISCO
    // and the agent's description.
    QList<LinhaInventario> riscosMapa;
    QList<ExisteRiscos> setoresRiscos, ghesRiscos;
    QList<FonteAEP> fontesAEP;
    QList<ColunaSetor> colunasSetores;
    QList<LinhaAEP> aep; // PAGINA_GRUPO, DESCRICAO_ORDENADA
    QStringList mesesPlano, mesesGenericas; // 24 captions each; empty with no rows
    bool existeAcoesGenericas() const { return !genericas.isEmpty(); }
};

// The refusal of a plan item or generic action without a valid period.
QString semPeriodo(int idSetor, const QString& descSetor, int idGhe, const QString& descGhe, int idAgente,
    const QString& descRiscoAgente, const QString& descAgente, int idAcao, const QString& descAcao);
QString semPeriodoGenerica(int idAcao, const QString& descAcao);

// The AEP columns and matrix from the ergonomic risk rows.
void montaAEP(const QList<FonteAEP>& fontes, QList<ColunaSetor>& colunas, QList<LinhaAEP>& aep);

// Prepares every table for the revision; throws zk::Error ("Erro") with the
// refusal above for a plan item without a valid period.
Dados prepara(Connection& c, const Parametros& p, const zk::Progresso& progresso = {});

} // namespace DadosPGR
