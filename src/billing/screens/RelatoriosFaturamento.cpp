/*
 * Turns the result of a billing run into report previews. opcoesDaTela() collects the choices made
 * on the billing screen, and Imprime() joins them with the run's tables and the session data
 * before it shows the reports in turn. registra() publishes Imprime() under a service name, so a
 * caller can reach it without depending on this code.
 */
#include "billing/screens/RelatoriosFaturamento.h"

#include "billing/screens/RelFaturamento.h"
#include "core/DMBase.h"
#include "core/RegistroServicos.h"
#include "core/screens/CaixaMoeda.h"
#include "platform/report/view/PreviewView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace R = zk::report;
using namespace Faturamento;

namespace RelatoriosFaturamento {

namespace {

const QString kTodos = QStringLiteral("Todos");

// Reads the screen's widgets by object name, so the strings must match those names letter for
// letter, odd spellings included. A missing widget raises no error: a check box counts as
// unchecked, a combo gives its fallback text and an edit gives an empty one. Without a screen the
// default options are returned.
OpcoesRelatorio opcoesDaTela(QWidget* tela)
{
    OpcoesRelatorio r;
    if (!tela)
        return r;
    const auto marcada = [&](const char* nome) {
        const auto* c = tela->findChild<QCheckBox*>(QString::fromLatin1(nome));
        return c && c->isChecked();
    };
    const auto textoCaixa = [&](const char* nome, const QString& padrao) {
        const auto* c = tela->findChild<QComboBox*>(QString::fromLatin1(nome));
        return c ? c->currentText() : padrao;
    };
    const auto textoEdit = [&](const char* nome) {
        const auto* e = tela->findChild<QLineEdit*>(QString::fromLatin1(nome));
        return e ? e->text() : QString();
    };
    r.textoCliente = textoCaixa("dblcbClientes", kTodos);
    r.textoAtendente = textoCaixa("cbAtendente", kTodos);
    r.textoConvenio = textoCaixa("cbConvenio", kTodos);
    r.textoRepresentante = textoCaixa("cbRepresentante", kTodos);
    // Unlike the combos above, a missing bank combo gives an empty text and not kTodos.
    r.banco = textoCaixa("cbBanco", QString());
    // The run refused a discount its box does not take.
    if (const auto* desconto = tela->findChild<CaixaMoeda*>(QStringLiteral("edtValorDescFatura")))
        r.desconto = desconto->valor().value_or(Moeda());
    r.descricaoDesconto = textoEdit("edtDescDescontoFatura");
    r.incluirESocial = marcada("cgFaturareSocial");
    r.somenteESocial = marcada("cgSomenteeSocial");
    r.mostrarRejeitados = marcada("cgMostrarRejeitados");
    r.laboratorial = marcada("cgFatLaboratorial");
    r.ocultarRazaoPlanilha = marcada("cgOcultarRazaoSocialPlanilha");
    r.mostrarValorDiario = marcada("cgMostrarValor");
    r.ocultarSumario = marcada("cgOcultarSumario");
    r.somenteSumario = marcada("cgSumario");
    r.ocultarPaginas = marcada("cgOcultarPaginas");
    r.planilhaGeral = marcada("cgPlanilhaFaturamento");
    r.faturamentoEspecifico = marcada("cgFaturamentoEspecifico");
    r.listaAtendimento = marcada("cgFaturamentoPorListaAtendieimento");
    r.listaSintetica = marcada("cgFaturamentoPorListaAtendieimentoSintetica");
    r.listaPorData = marcada("cgListaAtendData");
    r.ordenarMaior = marcada("cgOrdenarMaiorFaturamento");
    return r;
}

} // namespace

void Imprime(const Resultado& resultado, QWidget* tela)
{
    // The cast gives null for a null pointer and for any other kind of screen. In those cases, or
    // without a data module, nothing is shown and no message appears.
    auto* f = qobject_cast<TfrmRelFaturamento*>(tela);
    TDMBase* dm = TDMBase::instancia();
    if (!f || !dm)
        return;
    Sessao s;
    s.idEmpresa = dm->sessao().IdEmpresaSel;
    s.razaoSocialEmpresa = dm->sessao().RazaoSocialEmpresa;
    s.idClientePrincipal = dm->cliente().id();
    s.idClienteSel = dm->cliente().id();
    s.clienteAvulso = dm->Cliente_Avulso_Particular;
    // The data is gathered once and shared by all reports of the run, so they rest on the same
    // figures.
    const Dados d = reune(dm->dbTolvane(), resultado.tabelas, f->opcoes(), opcoesDaTela(tela), s);
    // One preview opens for each request, in the order pedidos() returns them: two requests give
    // two previews, each with its own title.
    for (const Pedido& p : pedidos(d, resultado.relatorios))
        R::showPreview(prepara(d, p.layout), p.titulo);
}

void registra()
{
    Servicos::registra<void(const Resultado&, QWidget*)>(QStringLiteral("Faturamento.Imprime"), &Imprime);
}

} // namespace RelatoriosFaturamento
