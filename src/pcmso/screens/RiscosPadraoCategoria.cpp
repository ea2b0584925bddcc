/*
 * Sets up the general registry screen for one table by filling a Parametros, then adds the single
 * edit field. The base class later calls the functions stored there: pesquisaPropria turns the
 * search text into the list query, and selecao hands the chosen id to whoever opened the screen,
 * through m_dm.
 */
#include "pcmso/screens/RiscosPadraoCategoria.h"

#include "core/DMBase.h"
#include "core/screens/Formulario.h"
#include "pcmso/RiscosPadrao.h"
#include "platform/grid/PagedQueryModel.h"

#include <QLineEdit>
#include <QPushButton>

namespace P = RegistryPesquisa;

TfrmRiscosPadraoCategoria::TfrmRiscosPadraoCategoria(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Categorias");
    p.lista.tabela = QStringLiteral("RISCOS_PADRAO_CATEGORIA");
    p.lista.chave = { QStringLiteral("ID_CATEGORIA_RISCO_PADRAO") };
    p.gerador = QStringLiteral("CODIGO_CATEGORIA_RISCO_PADRAO");
    const P::Item descricao { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"),
        P::Comparacao::MaiusculaColacao };
    p.itens = { descricao };
    p.colunas = { { QStringLiteral("ID_CATEGORIA_RISCO_PADRAO"), QStringLiteral("Código"), {},
                      Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição") } };
    p.eliminacao = Eliminacao::Comum;
    p.referencias = { { QStringLiteral("RISCOS_PADRAO"), QStringLiteral("ID_CATEGORIA"),
        QStringLiteral("Esta categoria não pode ser eliminada pois existe referencia a ela nos Riscos Padrão") } };
    p.imprime = false;
    p.soLocaliza = true; // no "Filtro" options: the search below filters
    // descricao is captured by value because the function is called long after the constructor's
    // local variables are gone.
    p.pesquisaPropria = [this, descricao] {
        const QString t = mePesquisa()->text();
        P::Consulta c = t.isEmpty() ? P::listaCompleta(listaAtual(), descricao)
                                    : P::listaFiltrada(listaAtual(), descricao, t, true);
        lista().setQuery(c.sql, c.params, c.sqlPoucas, c.limitePoucas);
    };
    // The result travels through the shared TDMBase. If the column were missing from the row,
    // toInt() would give 0, which the inclusion dialog treats as no choice.
    p.selecao = [this](const QVariantMap& l) {
        m_dm.IdCategoriaRiscosPadrao = l.value(QStringLiteral("ID_CATEGORIA_RISCO_PADRAO")).toInt();
    };
    configura(std::move(p));

    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("RISCOS_PADRAO_CATEGORIA"));
    dbeDescricao = f.text(
        { .name = "dbeDescricao", .column = "DESCRICAO", .label = "Descrição", .letters = zk::grid::Case::Upper });
}

bool TfrmRiscosPadraoCategoria::validaGravacao()
{
    // The second function gives the widget for the field in error. It ignores the field name, as
    // the description is the only field on the form.
    return validaPelasRegras([this] { RiscosPadrao::validaCategoria(dbeDescricao->text()); },
        [this](const QString&) { return dbeDescricao; });
}

// A missing button counts like a hidden one. isHidden() looks at the button's own state, so it
// does not depend on whether the window around it is showing.
void TfrmRiscosPadraoCategoria::duploClique()
{
    // A row chooses in picker mode and opens nothing otherwise.
    if (QPushButton* b = botao(QStringLiteral("bbSeleciona")); b && !b->isHidden())
        seleciona();
}
