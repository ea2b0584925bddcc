#pragma once
// Vaccination status of one employee and vaccine from the doses recorded in
// VACINACAO_REFORCOS and the vaccine's series and booster rules, the two
// booster checks, and the entry of a vaccine in the employee's individual
// list. The employee registry and the vaccination report show the status;
// the catalogue's assignment routine adds vaccines.
//
// "Today" is the program's working date, passed in. Database errors go
// through to the caller; LancaVacina's own row is then undone alone.

#include "platform/data/Connection.h"

#include <QDate>
#include <QString>

namespace Geral {

// 1 S.L., 2 C.T., 3 E.D., 4 V.C., 5 R.I., 6 C.I.; 0 for a vaccine whose dose
// count is not 1 to 3 (or that does not exist).
int ChecaSituacao(zk::data::Connection& c, int idCliente, int idEmpregado, int idVacina, const QDate& hoje);
// The text the screens show for a status; empty for 0.
QString TextoSituacaoVacina(int situacao);

bool ReforcoACada10Anos(zk::data::Connection& c, const QDate& aPartirDe, int idCliente, int idEmpregado,
                        int idVacina);
bool ReforcoAnoAAno(zk::data::Connection& c, quint16 primeiroAno, int idCliente, int idEmpregado, int idVacina,
                    const QDate& hoje);

// Adds the vaccine to the employee's list in a savepoint of the caller's
// transaction. False, nothing written, when the list already has it or the
// employee or vaccine does not exist.
bool LancaVacina(zk::data::Connection& c, int idCliente, int idEmpregado, int idVacina, const QString& tipoLancamento,
                 int situacao);

// What ProcessaVacinas did.
struct ResultadoVacinas {
    int empregados = 0; // employees read (dismissed ones included)
    int lancadas = 0; // rows added to the individual lists
    int dosesMovidas = 0; // old dose dates moved into VACINACAO_REFORCOS
    int falhas = 0; // employees whose block was rolled back
};
// Brings the client's individual vaccination lists up to date: every
// employee gets a row "FAIXA ETÁRIA" for every controlled vaccine
// (MEDICINA_DO_TRABALHO > 0) and a row "FORMATAÇÃO" for every vaccine of his
// PCMSO group (Geral2::GrupoPCMSOEmpregado: the client's own last base
// year), and the old dose dates DOSE_01 to DOSE_03 of his rows move once
// into VACINACAO_REFORCOS (30/12/1899 is no date). One transaction (or
// savepoint of the caller's) per employee: a failure undoes that employee
// alone and the run goes on. Not quiet: the wait window shows
// "Ajustando tabela de vacinação..." with the progress.
ResultadoVacinas ProcessaVacinas(zk::data::Connection& c, int idCliente, bool silencioso);

} // namespace Geral
