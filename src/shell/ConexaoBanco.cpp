/*
 * Takes the program from a settings file to an open, updated database. abre reads the settings,
 * repeats conecta until it succeeds or the operator gives up, runs the pending scripts, completes
 * a new database and opens the parameters, in that order, since each step relies on the one
 * before. Expected failures are shown where they happen and end in false. verificaDataSets stands
 * apart and is called separately.
 */
#include "shell/ConexaoBanco.h"

#include "core/DMBase.h"
#include "core/DMUpdate.h"
#include "core/Dialogos.h"
#include "core/InfoPrograma.h"
#include "esocial/DMeSocial.h"
#include "pgr/DMPGR.h"
#include "platform/common/Error.h"

namespace ConexaoBanco {

// Each pass either ends with a result or brings one question. The answer goes into respostas and
// the connection is tried again with it, so after a yes to CriarBanco the second call carries
// criarBanco = true. respostas lives outside the loop, so a later question does not lose an
// earlier answer. A no is passed back as well; the loop ends when a call returns Nenhuma.
bool conecta(TDMBase& dm, const ConfigBD& cfg)
{
    TDMBase::Respostas respostas;
    for (;;) {
        const TDMBase::Conexao r = dm.conecta(cfg, respostas);
        switch (r.pergunta) {
        case TDMBase::Pergunta::Nenhuma:
            if (!r.ok)
                Dialogos::erro(r.texto);
            return r.ok;
        case TDMBase::Pergunta::CriarBanco:
            respostas.criarBanco = Dialogos::confirma(r.texto);
            break;
        case TDMBase::Pergunta::RecriarIncompleto:
            respostas.recriarIncompleto = Dialogos::confirma(r.texto);
            break;
        }
    }
}

bool abre(TDMBase& dm, const Interface& ui)
{
    dm.preparaSessao();
    const QString arquivo = dm.arquivoConfiguracao();

    ConfigBD cfg;
    // After a failed connection the settings screen is offered again, so one
    // bad setting does not lock the program out until the file is deleted.
    const auto revisaConfiguracao = [&] {
        // Without a settings screen there is nothing to change, so the question is skipped and the
        // caller gives up.
        if (!ui.telaConfiguracao
            || !Dialogos::confirma(QStringLiteral("Deseja alterar as configurações de conexão agora?")))
            return false;
        cfg = ui.telaConfiguracao(cfg, arquivo);
        // The new settings go both to dm and, through the captured cfg, to the next conecta of the
        // caller's loop.
        dm.defineConfiguracao(cfg);
        return true;
    };
    ConfigBD::Leitura leitura;
    cfg = ConfigBD::le(arquivo, &leitura);
    dm.defineConfiguracao(cfg);
    if (leitura == ConfigBD::Leitura::Lido) {
        while (!conecta(dm, cfg))
            if (!revisaConfiguracao())
                return false;
    } else {
        Dialogos::erro(QStringLiteral("Banco de Dados não configurado."));
        // Filled before the screen opens, so the operator starts from the default database instead
        // of an empty box.
        if (cfg.banco.isEmpty())
            cfg.banco = dm.bancoPadrao();
        if (ui.telaConfiguracao)
            cfg = ui.telaConfiguracao(cfg, arquivo);
        dm.defineConfiguracao(cfg);
        // Runs even when there is no settings screen, then with the settings read and the default
        // database.
        while (!conecta(dm, cfg)) {
            Dialogos::erro(QStringLiteral("Não foi possível efetuar uma conexão com o Servidor de Banco de Dados.\n"
                                          "Verifique os parametros de configuração.\n\n"
                                          "Provavelmente tenha perdido a conexão de rede."));
            if (!revisaConfiguracao())
                return false;
        }
    }

    // Comes after the connection loops, because cfg may have changed in them, and before the
    // script check, which reads grInfo.
    uGlobal::P_Inicializa_grInfo(QStringLiteral("Principal"), cfg.nomeBanco(), dm.opcoes().pastaPrograma);

    TDMUpdate upd(dm.dbTolvane());
    try {
        upd.garanteTabelaScripts();
        upd.renumeraScripts();
        QStringList lista;
        if (upd.Verifica_Scripts(grInfo.ScriptVersao, grInfo.PathScript, &lista)) {
            // A database created in this run skips the notice, but its scripts still run below.
            if (!dm.bancoCriadoAgora() && ui.telaAtualizacoes)
                ui.telaAtualizacoes();
            TDMUpdate::Interface uiUpd;
            uiUpd.maisDeUm = ui.maisDeUm;
            uiUpd.aguarde = ui.aguarde;
            uiUpd.progresso = ui.progresso;
            uiUpd.boxAviso = [](const QString& texto, bool erro) {
                Dialogos::mensagem(grInfo.Sistema, texto, erro ? Dialogos::Icone::Erro : Dialogos::Icone::Informacao);
            };
            // Leaving here also skips concluiCriacao, so a new database whose scripts did not all
            // succeed is not declared complete.
            if (upd.Atualiza_Sistema(lista, grInfo.PathScript, grInfo.PathExe, uiUpd) != TDMUpdate::Resultado::Sucesso)
                return false;
        }
    } catch (const zk::Error& e) {
        Dialogos::erro(QStringLiteral("Erro ao verificar as atualizações do banco de dados.\n\n") + e.fullText());
        return false;
    }
    // Only now, with every script committed, is a new database complete.
    if (dm.bancoCriadoAgora()) {
        try {
            dm.concluiCriacao();
        } catch (const zk::Error& e) {
            Dialogos::erro(QStringLiteral("Não foi possível concluir a criação do banco de dados.\n\n") + e.fullText());
            return false;
        }
    }

    try {
        dm.abreParametros();
    } catch (const zk::Error& e) {
        Dialogos::erro(QStringLiteral("Erro lendo dados de parâmetros...\n\n") + e.detail());
        return false;
    }
    return true;
}

void verificaDataSets(TDMBase& dm)
{
    // An empty text means no problem was found. The three checks report separately, so there can
    // be up to three messages in a row.
    const QString erros = dm.textoErrosDataSets(dm.verificaDataSets({}));
    if (!erros.isEmpty())
        Dialogos::mensagem(QString(), erros);
    // The eSocial module is made on demand by its screens; its fields are
    // checked here, as the other modules' are, so a broken table is named once.
    const QString eSocial = TDMeSocial(dm.dbTolvane()).checaCampos();
    if (!eSocial.isEmpty())
        Dialogos::mensagem(QString(), eSocial);
    // The module is a temporary, destroyed at the end of this statement; only its text is kept.
    const QString pgr = TDMPGR(dm.dbTolvane()).checaCampos();
    if (!pgr.isEmpty())
        Dialogos::mensagem(QString(), pgr);
}

} // namespace ConexaoBanco
