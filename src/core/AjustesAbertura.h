#pragma once
// The data fix-ups the program runs when the main window first shows after
// the login, and the post-login date of the operator's parameter row. The
// main window calls them and shows what failed. Each fix-up is its own
// transaction: a failed one rolls back whole, is reported, and the others
// still run, so the window opens on a database that is never half-changed.

#include "platform/data/Connection.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace AjustesAbertura {

// The service (core/RegistroServicos.h) that fills the sort key of the risk
// agents without one, int(zk::data::Connection&): the rows filled.
inline const QString kServicoDescricaoAgentes = QStringLiteral("AgentesRegras.PreencheDescricoesOrdenadas");

// A fix-up that failed and was rolled back: what it was and the error's text.
struct Falha {
    QString ajuste;
    QString mensagem;
};

// In order: the size in bytes of every annex (INFORMACOES_ADICIONAIS, 0 for
// an empty one), the stored CNPJs formatted (procedure CNPJ_FORMATADO), the
// elaboration type of the PCMSOs without one, the default risk-absence
// message, the base year and start of the noxious-agent conditions (`agora`),
// and the three exam categories with every exam type pointing to the one of
// its GENERICO_LABORATORIAL, then the sort key of the risk agents that have
// none, through the catalogue's service kServicoDescricaoAgentes (skipped
// when it is not registered). Returns the fix-ups that failed (none: all done).
QList<Falha> primeiraExibicao(zk::data::Connection& c, const QDateTime& agora);

// The message the main window shows for the failed fix-ups (empty when none).
QString mensagem(const QList<Falha>& falhas);

// PARAMETROS.DATA_ATUAL of the operator's row. Throws zk::Error (rolled back).
void gravaDataAtual(zk::data::Connection& c, int idEmpresa, int idUsuario, const QDateTime& data);

} // namespace AjustesAbertura
