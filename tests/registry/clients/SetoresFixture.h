/*
 * Layers short row builders and query helpers over a base test fixture, so that a test can state
 * its data by the codes it later checks. SetUp lets the base prepare the data module, grants the
 * rights, creates the two clients and selects the first. Builders and helpers share the data
 * module's own connection through c(), which the tests also hand to the rules. Builders use the
 * first client unless told otherwise and pass codes on as given, so a test creates sectors and
 * functions before the employees that name them.
 */
#pragma once
// A copy of the delivered database with one small client: builders for
// clients, sectors, functions, employees, medical records and PCMSO groups,
// and a TDMBase connected to the copy with full sector/function rights.
// SetoresBase is the rules tests' fixture (zktest::DmTest, no widgets);
// the screen tests put the same steps over zktest::TelaTest and its helpers
// (SetoresDe<zktest::TelaTest>).

#include "core/DMBase.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/DmTest.h"
#include "support/SessaoTeste.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Base is a template parameter, so inherited members such as dm are reached through this->; a
// plain name would not be looked up in the base.
template <class Base> class SetoresDe : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        // A fatal assertion inside Base::SetUp only leaves that function, so the failure is tested
        // here before dm is used.
        if (::testing::Test::HasFatalFailure())
            return;
        auto& dm = this->dm;
        zktest::ajustaSessao(*dm, [&](Sessao& s) {
            s.Direitos.VerifSetoresTotal = true;
            s.Direitos.VerifFuncoesTotal = true;
            s.Direitos.VerifCentroCustos = true;
        });
        cliente(kCli, QStringLiteral("CLIENTE TESTE"));
        cliente(kOutro, QStringLiteral("OUTRO CLIENTE"));
        // The selection comes last because the client's row has to exist by then.
        dm->cliente().seleciona(kCli);
    }
    zk::data::Connection& c() { return this->dm->dbTolvane(); }
    void sql(const QString& s, const zk::data::Params& p = {}) { zk::data::Sql::exec(c(), s, p); }
    QVariant val(const QString& s, const zk::data::Params& p = {}) { return zk::data::Sql::value(c(), s, p); }
    // A null or missing value converts to 0, so no result reads as a count of zero.
    int conta(const QString& s, const zk::data::Params& p = {}) { return val(s, p).toInt(); }

    void cliente(int id, const QString& nome, int esocial = 0)
    {
        zktest::makeClient(c(),
            { { QStringLiteral("ID_CLIENTE"), id }, { QStringLiteral("RAZAO_SOCIAL"), nome },
                { QStringLiteral("CNPJ_CPF"), QStringLiteral("11222333000181") },
                { QStringLiteral("GERAR_EVENTOS_DO_ESOCIAL"), esocial } });
    }
    // An active sector is given a null DESATIVADO rather than 0; a test that needs a stored 0 sets
    // it itself.
    void setor(int cod, const QString& nome, int cli = kCli, bool desativado = false)
    {
        zktest::makeSector(c(), cli,
            { { QStringLiteral("CODIGO"), cod }, { QStringLiteral("DESCRICAO"), nome },
                { QStringLiteral("DESATIVADO"), desativado ? QVariant(1) : QVariant() } });
    }
    void funcao(int cod, const QString& nome, int cli = kCli, bool desativada = false)
    {
        zktest::makeFunction(c(), cli,
            { { QStringLiteral("CODIGO"), cod }, { QStringLiteral("DESCRICAO"), nome },
                { QStringLiteral("DESATIVADA"), desativada ? QVariant(1) : QVariant() } });
    }
    void empregado(int cod, const QString& nome, int setorCod, int funcaoCod, int cli = kCli)
    {
        zktest::makeEmployee(c(), cli,
            { { QStringLiteral("CODIGO"), cod }, { QStringLiteral("NOME"), nome },
                { QStringLiteral("CODIGO_SETOR"), setorCod }, { QStringLiteral("CODIGO_FUNCAO"), funcaoCod } });
    }
    // The client is passed apart from the employee, so for an employee of another client the
    // caller must name that client here as well.
    void ficha(int id, int emp, int setorCod, int funcaoCod, int cli = kCli)
    {
        zktest::makeRecord(c(), emp,
            { { QStringLiteral("ID_FICHA"), id }, { QStringLiteral("ID_CLIENTE"), cli },
                { QStringLiteral("ID_SETOR"), setorCod }, { QStringLiteral("ID_FUNCAO"), funcaoCod } });
    }
    // Adds just the base year. grupo does not add it, so a test that depends on which year is the
    // latest calls both.
    void pcmso(int id, int ano, int cli = kCli)
    {
        sql(QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE) VALUES (:I, :C, :A)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("C"), cli }, { QStringLiteral("A"), ano } });
    }
    void grupo(int id, int setorCod, int ano, const QString& nome, QList<int> funcoes = {}, int cli = kCli)
    {
        sql(QStringLiteral("INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE, DESCRICAO) "
                           "VALUES (:I, :C, :S, :A, :D)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("C"), cli }, { QStringLiteral("S"), setorCod },
                { QStringLiteral("A"), ano }, { QStringLiteral("D"), nome } });
        // One link row is written per function: { 8101, 8102 } gives one group with two links, and
        // the default empty list gives a group with none.
        for (int f : funcoes)
            sql(QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (:I, :F)"),
                { { QStringLiteral("I"), id }, { QStringLiteral("F"), f } });
    }

    // Three employees, 9001 to 9003 ("EMP 0" to "EMP 2"), in sector 8001 and
    // function 8101, each with a medical record there (9501 to 9503).
    void tresEmpregadosComFicha()
    {
        // Sector 8001 and function 8101 are not created here; the caller makes them first.
        for (int i = 0; i < 3; ++i) {
            empregado(9001 + i, QStringLiteral("EMP %1").arg(i), 8001, 8101);
            ficha(9501 + i, 9001 + i, 8001, 8101);
        }
    }

    static constexpr int kCli = 7001;
    static constexpr int kOutro = 7002;
    zktest::DialogosGuard d;
};

using SetoresBase = SetoresDe<zktest::DmTest>;
