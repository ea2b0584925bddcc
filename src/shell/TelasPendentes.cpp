/*
 * Registers openers for screens that need more than a plain open: markers, a guard that can
 * refuse, and hooks that set properties on the screen, read its answer or open the next screen.
 * The hooks of one opener share no variables; they hand data on through the request's valor, so
 * each opener gives that field its own meaning. Guards show their own message before refusing.
 */
#include "shell/TelasPendentes.h"

#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralPCMSO.h"
#include "core/ListaChamada.h"
#include "core/ListaClientes.h"
#include "core/Rights.h"
#include "core/screens/Telas.h"
#include "platform/common/Error.h"
#include "shell/Manutencao.h"
#include "shell/TeclasFuncao.h"

#include <QWidget>

namespace Inicializacao {

namespace {

using A = Telas::Atualizacao;

const QString kMesEntrega
    = QStringLiteral("Mes de entrega do PPRA/PCMSO não selecionado.\nEntre em Cadastro de Clientes->Manutenção->"
                     "Dados Secundários e ative a opção \"Mes base de processamento do PCMSO/PPRA\"\n");

bool mesEntrega(Telas::Pedido& p)
{
    // Reads the selected client's id, so a client has to be selected before this runs.
    if (Geral2::ChecaMesEntregaPPRA_PCMSO_Cliente(p.dm.dbTolvane(), p.dm.cliente().id()))
        return true;
    Dialogos::erro(kMesEntrega);
    return false;
}

// Two maintenance screens open only for the SUPERVISOR who types his password again.
bool portaoSupervisor(Telas::Pedido& p)
{
    // The operator's right is tested before the prompt, so someone who is not a supervisor is
    // never asked for a password.
    if (!Geral::UsuarioSupervisor(p.dm.sessao())) {
        Dialogos::erro(QStringLiteral("Usuário não autorizado!"));
        return false;
    }
    // A cancelled prompt and a request without a prompt function both arrive at the check as
    // nullopt.
    const std::optional<QString> senha = p.pedeSenha
        ? p.pedeSenha(QStringLiteral("Senha para processamento: "), QStringLiteral("Digite a senha:"))
        : std::nullopt;
    if (!Manutencao::SenhaSupervisorConfere(p.dm.dbTolvane(), p.dm.sessao().IdUsuarioSel, senha)) {
        Dialogos::erro(QStringLiteral("Senha inválida"));
        return false;
    }
    return true;
}

// The programme-document assistant: its default configuration rows and
// the client's delivery month first.
bool assistente(Telas::Pedido& p)
{
    auto& dm = p.dm;
    auto& c = dm.dbTolvane();
    // Comes before the first read of IdEmpresaSel, which the preparation below takes as its
    // company.
    dm.garanteEmpresa();
    auto a = Manutencao::PreparaAssistentePCMSO(c, dm.sessao().IdEmpresaSel);
    if (!a) {
        Dialogos::erro(
            QStringLiteral("Informação Adicional não cadastrada.\nAcesse o menu Cadastro -> Informações Adicionais."));
        return false;
    }
    // The order matters: exigeCliente goes first because mesEntrega looks up the selected client's
    // id. The PPRA preparation below runs only when both pass.
    if (!p.exigeCliente() || !mesEntrega(p))
        return false;
    Manutencao::PreparaAssistentePPRA(c, dm.sessao().IdEmpresaSel, *a);
    // What the assistant prints, handed to it as it opens.
    p.valor = QVariantMap { { QStringLiteral("IdInfAdicional"), a->idInfAdicional },
        { QStringLiteral("IdCronogramaPCMSO"), a->idCronogramaPCMSO },
        { QStringLiteral("IdCronogramaPPRA"), a->idCronogramaPPRA } };
    return true;
}

// A notice the operator agrees to (its "Procede" property), then the screen it leads to.
Telas::Abridor aviso(const QString& seguinte)
{
    Telas::Abridor a;
    // An answer that is already true stays true, so a request arriving with valor set to true goes
    // on to the next screen whatever the notice's property says. A missing property reads as
    // false.
    a.lido = [](Telas::Pedido& p, QWidget* w) { p.valor = p.valor.toBool() || w->property("Procede").toBool(); };
    a.depois = [seguinte](Telas::Pedido& p) {
        if (p.valor.toBool())
            p.abre(seguinte);
    };
    return a;
}

// The rows of the table below fill these fields by position, and four neighbours are bool, so a
// swapped pair would still compile. The TfrmRelAsoExterno row, for example, sets cliente and
// mantida.
struct Marcas {
    const char* tela;
    bool empresa;
    bool cliente;
    bool semSelecao;
    bool mantida;
    unsigned atualiza;
};

} // namespace

void registraAberturasPendentes()
{
    // Screens opened by the plain pattern, with their markers.
    static const Marcas simples[] = {
        { "TfrmMedicosCad", true, false, true, false, A::Nenhuma },
        { "TfrmCadExames", true, false, true, false, A::StatusLinha },
        { "TfrmEPICad", false, false, true, false, A::Nenhuma },
        { "TfrmEPCCad", false, false, true, false, A::Nenhuma },
        { "TfrmRelAsoExterno", false, true, false, true, A::Nenhuma },
        { "TfrmRelListagemFormatacao", false, true, false, false, A::Nenhuma },
        { "TfrmRelFormatacao", false, true, false, false, A::Nenhuma },
        { "TfrmBaixaAutomaticaFichas", false, true, false, false, A::Nenhuma },
    };
    for (const Marcas& m : simples) {
        Telas::Abridor a;
        a.empresa = m.empresa;
        a.cliente = m.cliente;
        a.semSelecao = m.semSelecao;
        a.mantida = m.mantida;
        a.atualiza = m.atualiza;
        Telas::registraAbridor(QString::fromLatin1(m.tela), a);
    }

    // The PCMSO scope may change the selected client; it comes back afterwards.
    Telas::Abridor escopo;
    escopo.cliente = true;
    // valor holds the client id from here until depois restores it, so no other hook of this
    // opener may overwrite it.
    escopo.guarda = [](Telas::Pedido& p) {
        if (!mesEntrega(p))
            return false;
        p.valor = p.dm.cliente().id();
        return true;
    };
    escopo.depois = [](Telas::Pedido& p) {
        p.dm.cliente().seleciona(p.valor.toInt());
        // Validades is refreshed only when a menu entry opened the screen; a toolbar button or
        // another screen leaves item empty and refreshes Ambiente alone.
        p.atualiza(A::Ambiente | (p.item.isEmpty() ? A::Nenhuma : A::Validades));
    };
    Telas::registraAbridor(QStringLiteral("TfrmEscopoPCMSO"), escopo);

    // The billing kind chosen (its "tag") leads to the billing or the agreements' billing.
    Telas::Abridor faturamento;
    faturamento.empresa = true;
    faturamento.cliente = true;
    faturamento.lido = [](Telas::Pedido& p, QWidget* w) { p.valor = w->property("tag").toInt(); };
    faturamento.depois = [](Telas::Pedido& p) {
        // Tag 10 opens TfrmRelFaturamento and 11 or more opens TfrmrelfaturamentoConvenio. Below
        // 10 nothing follows, which includes a screen without the property, since that reads as 0.
        const int tag = p.valor.toInt();
        if (tag == 10)
            p.abre(QStringLiteral("TfrmRelFaturamento"));
        else if (tag > 10)
            p.abre(QStringLiteral("TfrmrelfaturamentoConvenio"));
    };
    faturamento.atualiza = A::ValorExames | A::StatusLinha;
    Telas::registraAbridor(QStringLiteral("TfrmRelFaturamentoTipo"), faturamento);

    // From the menu the call list is the managed one; F7 opens the plain one.
    Telas::Abridor lista;
    lista.guarda = [](Telas::Pedido& p) {
        // The date held by the data module wins over the system date, which serves only when the
        // former is not valid.
        const QDate dia = p.dm.Data_Atual.isValid() ? p.dm.Data_Atual.date() : QDate::currentDate();
        try {
            Geral::ProcessaListaChamada(p.dm.dbTolvane(), dia, !p.item.isEmpty());
            return true;
        } catch (const zk::Error& e) {
            // A zk::Error while processing the list is shown and keeps the screen closed; other
            // exception types pass through.
            Dialogos::erro(e.message());
            return false;
        }
    };
    // Uses the same test on item as the guard, so the screen's mode matches the way the list was
    // processed.
    lista.prepara = [](Telas::Pedido& p, QWidget* w) { w->setProperty("listaGerenciada", !p.item.isEmpty()); };
    Telas::registraAbridor(QStringLiteral("TfrmEmpregadoListaChamada"), lista);

    Telas::Abridor divisao = aviso(QStringLiteral("TfrmClientesDivisao"));
    divisao.empresa = true;
    divisao.cliente = true;
    // The split narrows the program's client list: every active client again,
    // whether or not the split ran.
    divisao.depois = [divide = divisao.depois](Telas::Pedido& p) {
        divide(p);
        Geral2::AlimentaJSONClientes(p.dm.dbTolvane(), p.dm.mdClientes(), true);
    };
    Telas::registraAbridor(QStringLiteral("TfrmClienteDivisaoAviso"), divisao);
    Telas::registraAbridor(
        QStringLiteral("TfrmClienteTransfEmpAviso"), aviso(QStringLiteral("TfrmClienteTransferenciaEmpregado")));

    // The generation notice, then the generation only when the notice said go.
    Telas::Abridor geracao = aviso(QStringLiteral("TfrmEscopoGeracao"));
    geracao.cliente = true;
    Telas::registraAbridor(QStringLiteral("TfrmEscopoGeracaoMens"), geracao);

    Telas::Abridor assistentePCMSO;
    assistentePCMSO.guarda = &assistente;
    assistentePCMSO.prepara = [](Telas::Pedido& p, QWidget* w) {
        w->setProperty("TipoChamadaForm", QStringLiteral("PCMSO"));
        w->setProperty("TipoImpressao", QStringLiteral("PCMSO"));
        // A named copy, so that begin and end belong to the same map. Its keys become property
        // names as they are, so an id added to the map in assistente reaches the screen without a
        // change here.
        const QVariantMap ids = p.valor.toMap();
        for (auto i = ids.begin(); i != ids.end(); ++i)
            w->setProperty(i.key().toLatin1().constData(), i.value());
    };
    assistentePCMSO.atualiza = A::ChecaObs;
    Telas::registraAbridor(QStringLiteral("TfrmRelRelatorioAnualAssistentePPRA"), assistentePCMSO);

    Telas::Abridor supervisor;
    supervisor.guarda = &portaoSupervisor;
    // Both screens are registered with the same opener, so a change to portaoSupervisor affects
    // the two of them.
    Telas::registraAbridor(QStringLiteral("TfrmAjustePCMSO"), supervisor);
    Telas::registraAbridor(QStringLiteral("TfrmAjustesEliminaSemFicha"), supervisor);
}

} // namespace Inicializacao
