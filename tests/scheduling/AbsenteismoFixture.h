/*
 * Prepares the rows an absence must refer to and then a complete absence built on them.
 * Constructing Base writes a client, an employee and one row in each of four lookup tables, and
 * keeps their ids; movimento() writes nothing and returns a record that a test can spoil field by
 * field or pass to the save. The two standard types are looked up, not created, so they must
 * already exist in the database.
 */
#pragma once
// Builders of the absenteeism tests: a client with an employee, one row of
// each lookup table, and an absence filled in every field the screen saves.

#include "platform/data/Sql.h"
#include "scheduling/Absenteismo.h"
#include "support/Construtores.h"

namespace zktest::absenteismo {

// Table and column names cannot be bound as parameters, so they come from cadastro(t) through
// arg(), while the id and the text are bound.
inline int linha(zk::data::Connection& c, Absenteismo::Tabela t, const QString& texto)
{
    const Absenteismo::Cadastro& k = Absenteismo::cadastro(t);
    const int id = static_cast<int>(zk::data::Sql::nextId(c, k.gerador));
    zk::data::Sql::exec(c, QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (:ID, :T)").arg(k.tabela, k.chave, k.texto),
        { { QStringLiteral("ID"), id }, { QStringLiteral("T"), texto } });
    return id;
}

struct Base {
    int cliente = 0;
    int empregado = 0;
    int acidente = 0;
    int doenca = 0;
    int bairro = 0;
    int medico = 0;
    int parecer = 0;
    int emissor = 0;

    explicit Base(zk::data::Connection& c)
    {
        cliente = zktest::makeClient(c);
        empregado = zktest::makeEmployee(c, cliente, { { "NOME", "RITA" } });
        acidente = Absenteismo::idTipo(c, Absenteismo::kAcidenteTrabalho);
        doenca = Absenteismo::idTipo(c, Absenteismo::kDoenca);
        bairro = linha(c, Absenteismo::Tabela::Bairros, QStringLiteral("CENTRO"));
        medico = linha(c, Absenteismo::Tabela::Medicos, QStringLiteral("DR. PAULO"));
        parecer = linha(c, Absenteismo::Tabela::Parecer, QStringLiteral("APTO"));
        emissor = linha(c, Absenteismo::Tabela::Emissor, QStringLiteral("HOSPITAL"));
    }

    Absenteismo::Movimento movimento(const QDate& saida = QDate(2026, 1, 20)) const
    {
        Absenteismo::Movimento m;
        m.idEmpregado = empregado;
        m.idTipo = acidente;
        m.idBairro = bairro;
        m.estado = QStringLiteral("SP");
        m.idCidade = 1;
        m.idMedico = medico;
        m.idParecer = parecer;
        m.idEmissor = emissor;
        // City and ICD-10 use the fixed id 1, not rows made by Base.
        m.idCid10 = 1;
        m.dataSaida = saida;
        m.horaSaida = QStringLiteral("07:30");
        m.dataPrevista = saida.addDays(5);
        return m;
    }
};

} // namespace zktest::absenteismo
