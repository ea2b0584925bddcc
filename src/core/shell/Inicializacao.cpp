/*
 * Takes the program from its folders to an open database and then through a chain of checks, where
 * the first failure shows a message and gives exit code 1. The connection step receives its
 * windows as callbacks, and later checks read the database through the same data module. That
 * module is a local of executa(), so nothing may keep a reference to it after the return. When the
 * checks pass, an information message is shown and the result is 0.
 */
#include "core/shell/Inicializacao.h"

#include "admin/Atualizacoes.h"
#include "admin/BDConfiguracao.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Instalacao.h"
#include "core/frmMaisDeUm.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

namespace Inicializacao {

Caminhos caminhosPadrao(const QString& argumento)
{
    Caminhos c;
    c.pastaUsuario = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                         .filePath(QStringLiteral("Velmorawork"));
    c.pastaPrograma = QCoreApplication::applicationDirPath();
    c.argumento = argumento;
    return c;
}

int executa(const Caminhos& caminhos)
{
    // The wait window is installed before the connection step, whose aguarde callback already
    // writes to it.
    Geral::instalaApresentadorEspera(Geral::criaJanelaEspera());

    TDMBase dm({caminhos.pastaUsuario, caminhos.pastaPrograma, caminhos.argumento});
    TDMBase::Interface ui;
    // Each callback builds its window on the stack and blocks in exec(), so the window is gone
    // when the connection step continues.
    ui.telaConfiguracao = [](const ConfigBD& cfg, const QString& arquivo) {
        TfrmBDConfiguracao frm(cfg, arquivo);
        frm.exec();
        // The result of exec() is not examined; the form's configuracao() is what goes back either
        // way.
        return frm.configuracao();
    };
    ui.telaAtualizacoes = [] {
        TfrmAtualizacoes frm;
        frm.exec();
    };
    ui.maisDeUm = [](const QString& titulo, const QString& texto) {
        TfrmMaisDeUm frm(titulo, texto);
        frm.exec();
    };
    ui.aguarde = [](const QString& texto) { Geral::Aguarde(texto); };
    if (!dm.SetDatabaseConnection(ui))
        return 1;

    auto& c = dm.dbTolvane();
    dm.IdEmpresaSel = 1;

    // The database must have been adjusted by the adjustment tool.
    if (zk::data::Sql::value(c, QStringLiteral("SELECT FIRST 1 AJUSTOU_SENHAS FROM PARAMETROS_GERAIS")).toInt() != 1) {
        // Only the value 1 passes; a NULL flag converts to 0 and ends up here.
        Dialogos::mensagem(QStringLiteral("AJUSTES DO VELMORAWORK"),
                           QStringLiteral(" \n\nA versão 10 do VELMORAWORK não pode ser executada.\n\n"
                                          "Não foram feitos os ajustes necessários para a execução\n"
                                          "plena da versão 10. Favor baixar o aplicativo \"KuvrAjuste\"\n"
                                          "no site ")
                               + Instalacao::EnderecoSite()
                               + QStringLiteral(" e executá-lo para efetuar os devidos\najustes e correções."),
                           Dialogos::Icone::Aviso);
        return 1;
    }

    const int operadores = zk::data::Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM OPERADORES")).toInt();
    // The name is compared exactly, so an operator stored under another spelling does not count as
    // a supervisor.
    const int supervisores = zk::data::Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM OPERADORES WHERE NOME = :N"),
                                                  {{QStringLiteral("N"), QStringLiteral("SUPERVISOR")}})
                                 .toInt();
    // With no operators both counts are 0, and operadores picks the message below. With 3
    // operators and no SUPERVISOR the counts are 3 and 0, which leads to the second message.
    if (operadores == 0 || supervisores == 0) {
        Dialogos::erro(QStringLiteral("Tabela de usuários vazia \nou SUPERVISOR não cadastrado.\n"
                                      "Será mostrada a tela de Controle de Acessos\n"
                                      "para que você cadastre pelo menos um usuário\nou um SUPERVISOR."));
        dm.VerifAcessos = true;
        // The operators screen comes with the login; without it no operator
        // can be saved, so the start-up ends as the gate says.
        if (operadores == 0) {
            Dialogos::mensagem(QStringLiteral("Erro"), QStringLiteral("Não foi cadastrado nenhum usuário.\nReinicialize o Sistema."));
        } else {
            Dialogos::mensagem(QStringLiteral("Erro"),
                               QStringLiteral("Não foi cadastrado nenhum usuário SUPERVISOR.\nReinicialize o Sistema."));
        }
        return 1;
    }
    Dialogos::informacao(QStringLiteral("A tela de acesso chega com a próxima versão do programa."));
    return 0;
}

} // namespace Inicializacao
