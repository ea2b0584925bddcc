#pragma once
// The fixture of the eSocial panel's screen tests: the scenario's client
// selected in the data module (its name, the eSocial right), the event rows
// a test inserts, and the service registry and the screen openers emptied
// after each test.

#include "../Amostras.h"
#include "../CenarioESocial.h"
#include "core/DMBase.h"
#include "core/RegistroServicos.h"
#include "core/screens/Telas.h"
#include "esocial/EventosESocial.h"
#include "platform/data/Sql.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QLatin1Char>
#include <QVariantMap>

namespace zktest::esocial {

class TelaESocial : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        s = zktest::cenarioESocial(c());
        dm->cliente().seleciona(s.cliente);
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.Verif_eSocial = true; });
    }
    void TearDown() override
    {
        Servicos::remove();
        Telas::limpa();
        TelaTest::TearDown();
    }
    zk::data::Connection& c() { return dm->dbTolvane(); }

    // A row of event `e` of the scenario's client and employee, numbered in
    // turn and named E0001, E0002..., with `campos` (SELECAO `selecao`
    // unless they give it).
    int eventoPainel(eSocial::Evento e, QVariantMap campos, int selecao)
    {
        const int id = ++proximo;
        campos.insert(eSocial::chaveEvento(e), id);
        campos.insert(QStringLiteral("ID_CLIENTE"), s.cliente);
        campos.insert(QStringLiteral("ID_EMPREGADO"), s.empregado);
        campos.insert(QStringLiteral("NOME_EMPREGADO"), QStringLiteral("E%1").arg(id, 4, 10, QLatin1Char('0')));
        if (!campos.contains(QStringLiteral("SELECAO")))
            campos.insert(QStringLiteral("SELECAO"), selecao);
        zktest::insereLinha(c(), eSocial::tabelaEvento(e), campos);
        return id;
    }

    // The scenario's client sends its events to the government, through a
    // fixed transmitter, with the schemas of the tests.
    void enviaAoGoverno(zktest::InstalacaoGuard& inst)
    {
        using zk::data::Sql::exec;
        exec(c(),
            QStringLiteral(
                "UPDATE CLIENTE SET GERAR_EVENTOS_DO_ESOCIAL = 1, ESOCIAL_ENVIAR_AO_GOVERNO = 1, ATIVO = 'S', "
                "CNPJ_CPF = '12.345.678/0001-95' WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), s.cliente } });
        inst.define(QStringLiteral("TransmissorCnpjFixo"), QStringLiteral("98.765.432/0001-10"));
        const zk::data::Params p
            = { { QStringLiteral("E"), dm->sessao().IdEmpresaSel }, { QStringLiteral("U"), dm->sessao().IdUsuarioSel },
                  { QStringLiteral("P"), zktest::esocial::pastaEsquemas() } };
        if (zk::data::Sql::execAffected(c(),
                QStringLiteral(
                    "UPDATE PARAMETROS SET ESOCIAL_DIR_ESQUEMAS = :P WHERE ID_EMPRESA = :E AND ID_USUARIO = :U"),
                p)
            == 0)
            exec(c(),
                QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, ESOCIAL_DIR_ESQUEMAS) "
                               "VALUES (90001, :E, :U, :P)"),
                p);
    }

    zktest::CenarioESocial s;
    int proximo = 0;
};

} // namespace zktest::esocial
