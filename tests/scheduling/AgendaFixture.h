/*
 * Seeds lookup rows with plain INSERTs, while bookings go through Agendamentos::grava, so its
 * entry checks run in each test that books. A professional, exam type or agreement has to be
 * inserted before the check that relies on it. An unknown agreement makes the booking throw. The
 * patient builder stays in memory until a booking receives it.
 */
#pragma once
// Builders of the agenda's tests: professionals with their attended days,
// turns and interval, exam types and agreements of company 1, and
// appointments written the way the entry screen writes them.

#include "platform/data/Sql.h"
#include "scheduling/Agendamentos.h"

#include <QDateTime>
#include <QString>

namespace zktest::agenda {

// The defaults give a weekday professional of kind "M" with no turn and interval 0. INATIVO is
// fixed at 0, so a test about inactive professionals updates the row afterwards.
inline void medico(zk::data::Connection& c, int id, const QString& nome,
    const QString& dias = QStringLiteral("SEG_TER_QUA_QUI_SEX_"), const QString& turnoTer = QString(),
    int intervalo = 0, const QString& tipo = QStringLiteral("M"))
{
    // An empty turnoTer is bound as a typed null, so TURNO_TER receives NULL rather than an empty
    // text.
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, DIAS_DA_SEMANA_QUE_ATENDE, TURNO_TER, "
                       "AGENDAMENTO_INTERVALO, INATIVO) VALUES (:ID, :NOME, :TIPO, :DIAS, :TURNO, :INT, 0)"),
        { { QStringLiteral("ID"), id }, { QStringLiteral("NOME"), nome }, { QStringLiteral("TIPO"), tipo },
            { QStringLiteral("DIAS"), dias },
            { QStringLiteral("TURNO"),
                turnoTer.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(turnoTer) },
            { QStringLiteral("INT"), intervalo } });
}

// One named parameter, :C, fills both CODIGO_SERVICO and CODIGO, so the two codes cannot differ.
inline void exame(zk::data::Connection& c, const QString& codigo, const QString& descricao, int empresa = 1)
{
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO) "
                       "VALUES (:E, :C, :C, '', :D)"),
        { { QStringLiteral("E"), empresa }, { QStringLiteral("C"), codigo }, { QStringLiteral("D"), descricao } });
}

inline void convenio(zk::data::Connection& c, int id, const QString& nome)
{
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL) VALUES (1, :ID, :N)"),
        { { QStringLiteral("ID"), id }, { QStringLiteral("N"), nome } });
}

// Nothing is checked here: a blank name or unknown agreement is refused later, by grava. Agreement
// 0 books without one.
inline Agendamentos::Paciente paciente(
    const QString& nome, const QString& exame = QStringLiteral("CLI"), int convenio = 0)
{
    Agendamentos::Paciente p;
    p.nome = nome;
    p.telefone = QStringLiteral("3333-0000");
    p.exame = exame;
    p.idConvenio = convenio;
    return p;
}

// Books `p` with professional `medico` at `quando`; returns the key.
inline Agendamentos::Chave agenda(
    zk::data::Connection& c, int medico, const QDateTime& quando, const Agendamentos::Paciente& p, int usuario = 1)
{
    Agendamentos::Destino d;
    d.idEmpresa = 1;
    d.idMedico = medico;
    d.dataHora = quando;
    d.idUsuario = usuario;
    // The empty last argument means a new booking; passing a loaded appointment there makes grava
    // edit it.
    return Agendamentos::grava(c, d, p, std::nullopt);
}

inline int conta(zk::data::Connection& c, const QString& sql, const zk::data::Params& p = {})
{
    return zk::data::Sql::value(c, sql, p).toInt();
}

// A Tuesday and its neighbours.
inline const QDate kTerca(2026, 3, 10);

} // namespace zktest::agenda
