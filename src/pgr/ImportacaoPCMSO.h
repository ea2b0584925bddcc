#pragma once
// The PCMSO scope's groups of the client's latest base year turned into
// exposure groups (GHE) of a PGR revision: one GHE per group and sector,
// found by the group's description or created, with the group's functions
// and one risk row per agent at the lowest classification. It only adds:
// what the GHE holds stays, except an empty risk-map size, which the
// group's degree fills. One transaction: a failure leaves nothing (thrown
// as zk::DbError); refusals throw zk::ValidationError.

#include "pgr/DMPGR.h"

#include <QList>
#include <QString>

#include <functional>

namespace zk::data {
class Connection;
}

namespace ImportacaoPCMSO {

inline const QString kNenhumGrupo = QStringLiteral("Não foi selecionado nenhum ghe(formatação) para importação");
inline const QString kPergunta = QStringLiteral("Confirma importação de riscos do PCMSO?");
inline const QString kErro = QStringLiteral(
    "OCORRERAM ERROS NA INCLUSÃO.\nTente novamente, persistindo o erro consulte o administrador do sistema.");
inline const QString kImportando = QStringLiteral("Importando PCMSO...");

// A group offered, once per sector and group.
struct Grupo {
    int idSetor = 0;
    int idEscopo = 0;
    QString setor, formatacao;
    bool operator==(const Grupo&) const = default;
};
// The client's groups of its latest PCMSO base year (the client's PCMSOs
// adjusted first), by sector and group description; none without a PCMSO.
QList<Grupo> grupos(zk::data::Connection& c, int idCliente);

struct Funcao {
    int codigo = 0;
    QString descricao;
};
// The functions of the groups, group after group, in the order read.
QList<Funcao> funcoes(zk::data::Connection& c, int idCliente, const QList<Grupo>& marcados);

struct Resultado {
    int ghes = 0, funcoes = 0, riscos = 0; // rows inserted
};
// Imports the ticked groups into the revision (kNenhumGrupo when none);
// `progresso` hears the share done after each group.
Resultado importa(zk::data::Connection& c, const PGR::Revisao& r, const QList<Grupo>& marcados,
    const std::function<void(int)>& progresso = {});

} // namespace ImportacaoPCMSO
