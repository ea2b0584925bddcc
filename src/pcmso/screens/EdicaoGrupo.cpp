/*
 * Checks each group operation of the scope screen before handing it to an editor dialog or to
 * GruposPCMSO. The usual path is editavel(), then grupoAtual(), which reads the group again from
 * the database, and then the dialog or the write; inclui needs no group and skips the second step.
 * Messages are shown here, so the caller has only the returned bool to act on.
 */
#include "pcmso/screens/EdicaoGrupo.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "pcmso/GruposPCMSO.h"
#include "pcmso/screens/EscopoPCMSO_Ligacao.h"
#include "pcmso/screens/EscopoPCMSO_TrocaFuncao.h"
#include "pcmso/screens/ImportaFormatacao.h"
#include "platform/common/Error.h"

namespace G = GruposPCMSO;

namespace EdicaoGrupo {

namespace {

// Every group operation writes: a closed base year changes nothing.
bool editavel(const ContextoEscopo& c)
{
    // A missing client or base year (0) is refused just like a year that cannot be edited.
    if (c.editavel && c.idCliente > 0 && c.anoBase > 0)
        return true;
    Dialogos::erro(QStringLiteral("O Ano Base mostrado está encerrado: a formatação não pode ser alterada."));
    return false;
}

// Each way to nullopt has already shown its own message, so the callers just return false.
std::optional<G::Grupo> grupoAtual(TDMBase& dm, const ContextoEscopo& c)
{
    if (!c.temGrupo()) {
        Dialogos::erro(QStringLiteral("Arquivo de formatação vazio."));
        return std::nullopt;
    }
    try {
        auto g = G::carregaGrupo(dm.dbTolvane(), c.idCliente, c.idEscopo);
        if (!g)
            Dialogos::erro(QStringLiteral("A formatação não foi encontrada. Carregue-a novamente."));
        return g;
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return std::nullopt;
    }
}

} // namespace

bool inclui(TDMBase& dm, const ContextoEscopo& c, QWidget* pai)
{
    if (!editavel(c))
        return false;
    TfrmEscopoPCMSO_Ligacao t(dm, c, std::nullopt, pai);
    return t.exec() == QDialog::Accepted;
}

bool altera(TDMBase& dm, const ContextoEscopo& c, QWidget* pai)
{
    if (!editavel(c))
        return false;
    auto g = grupoAtual(dm, c);
    if (!g)
        return false;
    TfrmEscopoPCMSO_Ligacao t(dm, c, std::move(g), pai);
    return t.exec() == QDialog::Accepted;
}

bool elimina(TDMBase& dm, const ContextoEscopo& c, QWidget*)
{
    if (!editavel(c))
        return false;
    const auto g = grupoAtual(dm, c);
    if (!g)
        return false;
    // Only an explicit "Sim" goes on to the deletion, and "Não" is the default button.
    if (Dialogos::pergunta(QStringLiteral("Cuidado"),
            QStringLiteral("Elimina a FORMATAÇÃO: ") + g->descricao + QStringLiteral("???"), Dialogos::Icone::Aviso,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return false;
    try {
        G::eliminaGrupo(dm.dbTolvane(), c.idCliente, c.idEscopo);
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Erro na eliminação do Escopo"));
        return false;
    }
    return true;
}

bool transfere(TDMBase& dm, const ContextoEscopo& c, QWidget* pai)
{
    if (!editavel(c))
        return false;
    const auto g = grupoAtual(dm, c);
    if (!g)
        return false;
    try {
        // A group alone in its sector has nowhere to send functions: a list of 1 stops here, a
        // list of 2 opens the dialog.
        if (G::gruposDoSetor(dm.dbTolvane(), c.idCliente, c.anoBase, g->idSetor).size() < 2) {
            Dialogos::erro(QStringLiteral(
                "Deverá existir pelo menos 2 formatações no mesmo setor da função a ser transferida.\nSó poderão "
                "ser feitas transferencias de funções entre formatações pertencentes\na um mesmo setor."));
            return false;
        }
        ContextoEscopo ctx = c;
        // The dialog gets the name just read from the database instead of the one in the screen's
        // list.
        ctx.grupo = g->descricao;
        TfrmEscopoPCMSO_TrocaFuncao t(dm, ctx, g->idSetor, pai);
        return t.exec() == QDialog::Accepted;
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return false;
    }
}

bool importa(TDMBase& dm, const ContextoEscopo& c, QWidget* pai)
{
    // Tested ahead of editavel() so that, with no group in a closed year, the empty-list message
    // is the one shown.
    if (!c.temGrupo()) {
        Dialogos::erro(QStringLiteral("Arquivo de formatação vazio."));
        return false;
    }
    if (!editavel(c))
        return false;
    const auto g = grupoAtual(dm, c);
    if (!g)
        return false;
    ContextoEscopo ctx = c;
    ctx.grupo = g->descricao;
    // Stays 0 unless the dialog supplies a source group. The choice is judged by this id and not
    // by the result of exec(), and 0 ends the operation without a write.
    int origem = 0;
    try {
        TfrmImportaFormatacao t(dm, ctx, g->idSetor, pai);
        t.exec();
        origem = t.escopoOrigem();
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return false;
    }
    if (origem <= 0)
        return false;
    try {
        G::importaFormatacao(dm.dbTolvane(), c.idCliente, origem, c.idEscopo);
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral(
            "A importação da formatação gerou erro. Tente novamente ou consulte o administrador do sistema"));
        return false;
    }
    return true;
}

} // namespace EdicaoGrupo
