// The operator's session: what a login builds into it, and the rules that
// take it as a const reference.
#include "core/Sessao.h"
#include "DMBaseFixture.h"
#include "core/DMBase.h"
#include "core/GeralPrecos.h"
#include "core/Variantes.h"
#include "platform/data/Sql.h"
#include "support/SessaoTeste.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using zk::data::Sql::exec;

namespace {

// Both tests seed rows with SQL through db(), open a DMBase with abre(), build the session through
// sessaoDeLogin and read it back with dm->sessao(). The first compares its fields with the login's
// arguments, the module's options and the CLINICA row. The second hands sessions to a pricing
// function and checks that the company in the session given decides the price.
class SessaoTest : public zktest::DMBaseFixture { };

TEST_F(SessaoTest, ALoginBuildsTheOperatorCompanyRightsAndFolders)
{
    // Written before the module opens, so the name expected below is the one stored in the row.
    exec(db(), QStringLiteral("UPDATE CLINICA SET RAZAO_SOCIAL = 'CLINICA VELMORA' WHERE ID_EMPRESA = 1"));
    auto dm = abre();
    dm->preparaSessao();
    // Clients and sectors (partial) granted, employees not.
    zktest::sessaoDeLogin(*dm, 1, 38, QStringLiteral("ANA"), QStringLiteral("SNS"));
    ASSERT_TRUE(dm->abreEmpresa());

    const Sessao& s = dm->sessao();
    EXPECT_EQ(s.IdUsuarioSel, 38);
    EXPECT_EQ(s.IdUsuarioNome, QStringLiteral("ANA"));
    EXPECT_EQ(s.ChaveUsuario, QStringLiteral("SNS"));
    EXPECT_EQ(s.IdEmpresaSel, 1);
    EXPECT_EQ(s.RazaoSocialEmpresa, QStringLiteral("CLINICA VELMORA"));
    EXPECT_TRUE(s.Direitos.VerifClientes);
    EXPECT_FALSE(s.Direitos.VerifEmpregados);
    EXPECT_TRUE(s.Direitos.VerifSetoresParcial);
    // The sector rights are two separate flags: a key that grants the partial one must leave the
    // total one false.
    EXPECT_FALSE(s.Direitos.VerifSetoresTotal);
    EXPECT_EQ(s.DirMeusDocumentosVelmorawork, dm->opcoes().pastaUsuario);
    EXPECT_EQ(s.DiretorioESocial, QDir(dm->opcoes().pastaUsuario).filePath(QStringLiteral("eSocial")));
    EXPECT_TRUE(s.DiretorioTemp.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(s.DiretorioTemp).isDir());
    // The handles: the program's connection and the variants parsed at start.
    EXPECT_EQ(&s.conexao(), &dm->dbTolvane());
    // Addresses are compared, not contents, so an equal copy would fail.
    EXPECT_EQ(&s.variantes(), &Variantes::instalacao());
}

TEST_F(SessaoTest, RulesReadTheCompanyOfTheSessionTheyAreGiven)
{
    // Both rows share the same codes and differ in company and price, so the amount shows which
    // row was read: 99 comes back as 9900 centavos, 25 as 2500.
    for (const auto& [empresa, valor] : { std::pair { 1, 25 }, std::pair { 2, 99 } })
        exec(db(),
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, VALOR, VALOR_CUSTO, OBS) "
                           "VALUES (:E, 'COMPLEMENT', 'ACU', :V, 5, '')"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("V"), valor } });
    auto dm = abre();
    zktest::sessaoDeLogin(*dm, 2, 38, QStringLiteral("ANA"), QString());
    const Sessao& s = dm->sessao();
    EXPECT_EQ(Geral::Retorna_Valor_Base_Exame_Complementar(s, QStringLiteral("ACU")), Moeda::fromCentavos(9900));
    // A session copied and changed does not touch the module's.
    Sessao outra = s;
    outra.IdEmpresaSel = 1;
    EXPECT_EQ(Geral::Retorna_Valor_Base_Exame_Complementar(outra, QStringLiteral("ACU")), Moeda::fromCentavos(2500));
    EXPECT_EQ(dm->sessao().IdEmpresaSel, 2);
}

} // namespace
