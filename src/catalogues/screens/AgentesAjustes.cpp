/*
 * Lets the user pick two agents from one list and merge the first into the second, or remove the
 * agents that nothing uses. A change of filter goes through pesquisa, which keeps the resulting
 * condition in m_condicao, and listaAtual puts it into the list's definition. The picks in m_a and
 * m_b are copies of list rows, so they outlast a new search and are cleared only by a successful
 * merge. AjustesAgentes does the work on the data, while the code here asks, shows progress and
 * reports the outcome.
 */
#include "catalogues/screens/AgentesAjustes.h"

#include "catalogues/AjustesAgentes.h"
#include "catalogues/screens/CoresRiscos.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Abas.h"
#include "platform/common/Error.h"
#include "platform/grid/DataGrid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace R = AgentesRegras;
using Dialogos::Botao;

namespace {
const QString kAgente = QStringLiteral("ID_AGENTE");

// Falls back to the bare letter when no group is known for it, so a row with an unlisted letter
// still shows something.
QString textoDoGrupo(QChar letra)
{
    const R::Grupo* g = R::grupo(letra);
    return g ? g->titulo : QString(letra);
}
} // namespace

TfrmAgentesAjustes::TfrmAgentesAjustes(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Ajustes de Agentes");
    p.lista.tabela = QStringLiteral("AGENTE");
    p.lista.chave = { QStringLiteral("ID_EMPRESA"), kAgente };
    // The order counts: pesquisa takes position 1 as the search by number, position 2 as the
    // eSocial code and anything else as the description.
    p.itens = { { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO_ORDENADA") },
        { QStringLiteral("Código"), kAgente, RegistryPesquisa::Comparacao::Simples, true },
        { QStringLiteral("Cód.eSocial"), QStringLiteral("CODIGO_ESOCIAL") } };
    p.colunas = { { kAgente, QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 60 },
        { QStringLiteral("CODIGO_ESOCIAL"), QStringLiteral("Cód.eSocial"), {}, Qt::AlignLeft | Qt::AlignVCenter, 90 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft | Qt::AlignVCenter, 520 },
        { QStringLiteral("GRUPO_ESOCIAL"), QStringLiteral("Grupo"), {}, Qt::AlignLeft | Qt::AlignVCenter, 220 } };
    p.direito = [] { return false; }; // a list to pick from; nothing is edited here
    p.imprime = false;
    p.soLocaliza = true;
    p.pesquisaPropria = [this] { pesquisa(); };
    m_condicao = R::condicaoBusca({ QChar() });
    configura(std::move(p));
    // The null test passes over a name for which the base screen has no button.
    for (const char* b : { "bbInclui", "bbAltera", "bbElimina", "bbGrava", "bbCancela" })
        if (QPushButton* x = botao(QString::fromLatin1(b)))
            x->setVisible(false);
    // Page 1 is for maintenance, which has no use here since p.direito refuses editing.
    pcEmpresa()->setTabVisible(1, false);
    Geral::MostraAbas(pcEmpresa());
    grade()->setItemDelegate(new CoresRiscos::Delegado(lista(), this));
    grade()->setMinimumHeight(260);

    auto* mostrar = new QWidget(this);
    auto* hm = new QHBoxLayout(mostrar);
    hm->setContentsMargins(0, 0, 0, 0);
    auto* lMostrar = new QLabel(QStringLiteral("Mostrar"), mostrar);
    rgTipoBusca = new QComboBox(mostrar);
    rgTipoBusca->setObjectName(QStringLiteral("rgTipoBusca"));
    // Entry 0 sets no group filter and entry n stands for R::grupos()[n - 1], so these captions
    // have to keep the order of that list.
    rgTipoBusca->addItems({ QStringLiteral("Todos"), QStringLiteral("Físicos"), QStringLiteral("Químcos"),
        QStringLiteral("Biológicos"), QStringLiteral("Ergonômicos"), QStringLiteral("Mecânicos/Acidente"),
        QStringLiteral("Perigosos"), QStringLiteral("Associação de Fatores de Risco"),
        QStringLiteral("Outros Fatores de Risco"), QStringLiteral("Ausência de Fatores de Risco") });
    lMostrar->setBuddy(rgTipoBusca);
    hm->addWidget(lMostrar);
    hm->addWidget(rgTipoBusca);
    areaFiltro()->addWidget(mostrar);
    cgAgentesSocial = new QCheckBox(QStringLiteral("Mostrar somente agentes do eSocial"), this);
    cgAgentesSocial->setObjectName(QStringLiteral("cgAgentesSocial"));
    areaFiltro()->addWidget(cgAgentesSocial);

    // A beside B, each under its pick button; the two operations beside them.
    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("pAgentes"));
    auto* hp = new QHBoxLayout(painel);
    hp->setContentsMargins(0, 0, 0, 0);
    auto* colunas = new QHBoxLayout;
    // criaPainel returns the fields and hands back the surrounding box through these pointers,
    // since Painel does not hold it and the layout below needs it.
    QWidget* caixaA = nullptr;
    QWidget* caixaB = nullptr;
    m_pa = criaPainel(QStringLiteral("Agente origem (será substituído)"), QStringLiteral("A"), painel, caixaA);
    m_pb = criaPainel(QStringLiteral("Agente destino"), QStringLiteral("B"), painel, caixaB);
    auto* bbOrigem = new QPushButton(QStringLiteral("Agente &Origem"), painel);
    bbOrigem->setObjectName(QStringLiteral("bbOrigem"));
    auto* bbDestino = new QPushButton(QStringLiteral("Agente &Destino"), painel);
    bbDestino->setObjectName(QStringLiteral("bbDestino"));
    for (auto [b, c] : { std::pair { bbOrigem, caixaA }, std::pair { bbDestino, caixaB } }) {
        // In a dialog, Enter would otherwise press an auto-default button that has the focus.
        b->setAutoDefault(false);
        auto* v = new QVBoxLayout;
        v->addWidget(b, 0, Qt::AlignLeft);
        v->addWidget(c, 1);
        colunas->addLayout(v, 1);
    }
    hp->addLayout(colunas, 1);
    auto* acoes = new QVBoxLayout;
    auto* bbAjusta = new QPushButton(QStringLiteral("&Ajusta Agentes"), painel);
    bbAjusta->setObjectName(QStringLiteral("bbAjusta"));
    auto* bbRemove
        = new QPushButton(QStringLiteral("&Remover Agentes\n(Fatorese de Risco)\nnão utilizados no\nsistema"), painel);
    bbRemove->setObjectName(QStringLiteral("bbRemove"));
    for (QPushButton* b : { bbAjusta, bbRemove }) {
        b->setAutoDefault(false);
        acoes->addWidget(b);
    }
    acoes->addStretch();
    hp->addLayout(acoes);
    if (auto* vl = qobject_cast<QBoxLayout*>(pcEmpresa()->widget(0)->layout()))
        vl->addWidget(painel);

    // Connected after the widgets are filled: adding entries to an empty combo box moves its index
    // from -1 to 0, which would already start a search.
    connect(bbOrigem, &QPushButton::clicked, this, &TfrmAgentesAjustes::escolheOrigem);
    connect(bbDestino, &QPushButton::clicked, this, &TfrmAgentesAjustes::escolheDestino);
    connect(bbAjusta, &QPushButton::clicked, this, &TfrmAgentesAjustes::ajusta);
    connect(bbRemove, &QPushButton::clicked, this, &TfrmAgentesAjustes::removeNaoUtilizados);
    // The call to pesquisa is needed besides the clearing, because a box that is already empty has
    // no change to announce.
    connect(rgTipoBusca, &QComboBox::currentIndexChanged, this, [this] {
        mePesquisa()->clear();
        pesquisa();
    });
    connect(cgAgentesSocial, &QCheckBox::toggled, this, [this] { pesquisa(); });
    // A text typed for one column has no meaning for the next, so it is dropped when the column
    // changes.
    connect(cbPesquisa(), &QComboBox::currentIndexChanged, this, [this] { mePesquisa()->clear(); });
}

// Builds the display box of one agent. The suffix keeps the object names of the two boxes apart:
// "pCodigo" with "A" gives "pCodigoA". The widgets belong to their Qt parents, so the returned
// Painel holds plain pointers and must not delete them.
TfrmAgentesAjustes::Painel TfrmAgentesAjustes::criaPainel(
    const QString& titulo, const QString& prefixo, QWidget* pai, QWidget*& caixa)
{
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QStringLiteral("gbAgente") + prefixo);
    auto* h = new QHBoxLayout(g);
    Painel p;
    p.faixa = new QFrame(g);
    p.faixa->setObjectName(QStringLiteral("pFaixa") + prefixo);
    p.faixa->setFixedWidth(12);
    // Lets the frame paint its background, without which the colour that mostra puts in the
    // palette would not show.
    p.faixa->setAutoFillBackground(true);
    h->addWidget(p.faixa);
    auto* f = new QFormLayout;
    // Adds one labelled row for display only: it cannot be typed into and takes no focus, so its
    // text changes only through mostra.
    const auto campo = [&](const char* nome, const QString& rotulo, int largura) {
        auto* e = new QLineEdit(g);
        e->setObjectName(QString::fromLatin1(nome) + prefixo);
        e->setReadOnly(true);
        e->setPlaceholderText(QStringLiteral("(não informado)"));
        e->setFocusPolicy(Qt::NoFocus);
        e->setMinimumWidth(largura);
        f->addRow(rotulo, e);
        return e;
    };
    p.codigo = campo("pCodigo", QStringLiteral("Código"), 80);
    p.codigoEsocial = campo("pCodigoEsocial", QStringLiteral("Código eSocial"), 100);
    p.descricao = campo("pDescricao", QStringLiteral("Agente (Fator de Risco)"), 260);
    p.risco = campo("pRisco", QStringLiteral("Risco:"), 260);
    h->addLayout(f, 1);
    caixa = g;
    return p;
}

// Starts from the configured list on each call, so conditions of earlier searches do not pile up.
// The SQL and its parameters come from the same condition and have to be replaced together.
RegistryPesquisa::Lista TfrmAgentesAjustes::listaAtual() const
{
    RegistryPesquisa::Lista l = parametros().lista;
    if (m_condicao) {
        l.condicoesFixas = m_condicao->sql;
        l.parametros = m_condicao->parametros;
    }
    return l;
}

// Turns the filters and the typed text into a condition and reloads the list with it. A text that
// gives no condition changes nothing.
void TfrmAgentesAjustes::pesquisa()
{
    // The setText below can lead back here. The flag ends that inner call at once, and the outer
    // one goes on with the cleaned text.
    if (m_limpando)
        return;
    const int item = cbPesquisa()->currentIndex();
    const auto modo = item == 1 ? R::ModoBusca::Codigo
        : item == 2             ? R::ModoBusca::CodigoEsocial
                                : R::ModoBusca::Descricao;
    QString texto = mePesquisa()->text();
    if (modo == R::ModoBusca::Codigo) {
        const QString limpo = R::textoBuscaCodigo(texto);
        if (limpo != texto) {
            m_limpando = true;
            mePesquisa()->setText(limpo);
            m_limpando = false;
            texto = limpo;
        }
    }
    // The filter widgets are created after configura, so a search during the setup would meet null
    // pointers. The null tests here and below then stand for all groups and no eSocial mark.
    const int mostrar = rgTipoBusca ? rgTipoBusca->currentIndex() : 0;
    // Entry 3, "Biológicos", reads grupos()[2], while entry 0 leaves the letter null for all
    // groups.
    const QChar letra = mostrar > 0 ? R::grupos()[size_t(mostrar - 1)].letra : QChar();
    const auto cond = R::condicaoBusca({ letra, cgAgentesSocial && cgAgentesSocial->isChecked(), modo, texto });
    if (!cond)
        return; // the list stays as it was
    // Stored before the reload, because listaAtual takes the condition from this member.
    m_condicao = cond;
    recarrega();
}

// Copies the current row of the list into e and shows it in p. With no row to take, it says so and
// leaves the earlier pick as it was.
void TfrmAgentesAjustes::escolhe(Escolhido& e, Painel& p)
{
    const int row = linhaAtual();
    if (row < 0 || lista().rowCount() == 0) {
        Dialogos::erro(QStringLiteral("Arquivo vazio. Operação impossível"), QStringLiteral("Erto"));
        return;
    }
    const QVariantMap l = lista().rowValues(row);
    e.id = l.value(kAgente).toInt();
    const QString r = l.value(QStringLiteral("ID_RISCO")).toString().trimmed();
    // at(0) needs a text that is not empty, so a blank column becomes a null QChar instead.
    e.risco = r.isEmpty() ? QChar() : r.at(0);
    e.descricao = l.value(QStringLiteral("DESCRICAO")).toString();
    e.codigoEsocial = l.value(QStringLiteral("CODIGO_ESOCIAL")).toString().trimmed();
    mostra(e, p);
}

// Also blanks a panel: a default Escolhido has number 0 and empty texts, which gives empty fields
// and a white strip.
void TfrmAgentesAjustes::mostra(const Escolhido& e, Painel& p)
{
    p.codigo->setText(e.id > 0 ? QString::number(e.id) : QString());
    p.codigoEsocial->setText(e.codigoEsocial);
    p.descricao->setText(e.descricao);
    // setText leaves the caret at the end, so a long description would otherwise show its tail
    // instead of its start.
    p.descricao->setCursorPosition(0);
    p.risco->setText(e.id > 0 ? textoDoGrupo(e.risco) : QString());
    const auto c = CoresRiscos::daLetra(e.risco);
    QPalette pal = p.faixa->palette();
    // White also serves a picked agent whose risk letter has no colour of its own.
    pal.setColor(QPalette::Window, e.id > 0 && c ? c->fundo : QColor(Qt::white));
    p.faixa->setPalette(pal);
}

void TfrmAgentesAjustes::escolheOrigem()
{
    escolhe(m_a, m_pa);
}

void TfrmAgentesAjustes::escolheDestino()
{
    escolhe(m_b, m_pb);
}

// Merges A into B. Both must be picked and differ, and two questions have to be answered with Sim
// before anything is written.
void TfrmAgentesAjustes::ajusta()
{
    if (m_a.id <= 0 || m_b.id <= 0) {
        Dialogos::erro(QStringLiteral("Agente origem ou destino não selecionado."));
        return;
    }
    if (m_a.id == m_b.id) {
        Dialogos::erro(QStringLiteral("O agente origem é igual ao agente de destino. Operação impossível"));
        return;
    }
    // Each arg call fills its four places in one pass, so a "%1" inside a description is printed
    // as it is and not taken for a place to fill.
    const QString aviso = QStringLiteral("\n\n========>>>>> A T E N Ç Ã O <<<<<========\n\nTodos os agentes:\n\n")
        + QStringLiteral("Código: %1    Descrição: %2   Risco: %3\n Cód. eSocial: %4\n\n")
              .arg(QString::number(m_a.id), m_a.descricao, textoDoGrupo(m_a.risco), m_a.codigoEsocial)
        + QStringLiteral("serão substituídos pelo agente:\n\n")
        + QStringLiteral("Código: %1   Descrição: %2   Risco: %3\n Cód. eSocial: %4\n\n")
              .arg(QString::number(m_b.id), m_b.descricao, textoDoGrupo(m_b.risco), m_b.codigoEsocial)
        + QStringLiteral("Caso no mesmo grupo de agentes já exista o item a ser substituído, \n"
                         "o registro será duplicado por se tratar de códigos diferentes, \n"
                         "devendo ser alterado ou eliminado o registro manualmente após o \n"
                         "ajuste.\n\nTenha certeza desta operação pois o processo é irreversível.");
    if (Dialogos::pergunta(
            QStringLiteral("Cuidado"), aviso, Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    if (Dialogos::pergunta(QStringLiteral("Atenção"),
            QStringLiteral("\n\n=====>>>>> PROCESSAR ??? <<<<<=====\n\nConfirmar a operação?"), Dialogos::Icone::Aviso,
            { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    Geral::Aguarde(QStringLiteral("Processando... "));
    try {
        // The callback takes the merge as 8 steps: step 2 shows 25 percent, step 3 shows 37 after
        // integer division and step 8 shows 100. If mescla reports another number of steps, the
        // divisor has to follow.
        AjustesAgentes::mescla(conexao(), { m_a.id, m_a.risco }, { m_b.id, m_b.risco },
            [](int passo) { Geral::AguardeProgresso(passo * 100 / 8); });
    } catch (const zk::Error&) {
        // Rolled back whole; A and B stay picked.
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Ajustes gerou erro!!!"));
        return;
    }
    // The empty text ends the wait notice, on success as on failure, before a message opens.
    Geral::Aguarde(QString());
    // Cleared only after success: A has just been replaced by B, and a pick left in place would
    // offer it for another merge.
    m_a = {};
    m_b = {};
    mostra(m_a, m_pa);
    mostra(m_b, m_pb);
    recarrega();
    Dialogos::informacao(QStringLiteral("Ajustes efetuados com sucesso!!!"));
}

// Works in two stages, a scan that can be cancelled and then the removal. The report compares the
// row counts before and after, so both have to be taken from the same list without filters.
void TfrmAgentesAjustes::removeNaoUtilizados()
{
    if (Dialogos::pergunta(QStringLiteral("Cuidado"),
            QStringLiteral("Serão removidos todos os agentes não utilizados no sistema.\n\nEste processo poderá ser "
                           "demorado...\n\nConfirmar a operação ???"),
            Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    {
        // Blocks the signals so that three resets do not start searches of their own. The blockers
        // end with this block, and the one call to pesquisa after it reloads the list.
        const QSignalBlocker b1(cgAgentesSocial), b2(rgTipoBusca), b3(mePesquisa());
        cgAgentesSocial->setChecked(false);
        mePesquisa()->clear();
        rgTipoBusca->setCurrentIndex(0);
    }
    pesquisa();
    // The list may have loaded only part of its rows so far, and the count is needed in full for
    // the comparison at the end.
    lista().fetchAll();
    const int antes = lista().rowCount();

    // Lowered first, or a cancel left over from an earlier run would stop this scan at its first
    // callback.
    Geral::SetCancelaProcesso(false);
    Geral::Aguarde(QStringLiteral("Selecionando agentes não utilizados no sistema..."));
    std::optional<QList<int>> livres;
    try {
        // Returning false stops the scan. processEvents lets the key that raises the cancel flag
        // be handled while the scan holds the thread. A total of 0 shows 100 percent and avoids a
        // division by zero.
        livres = AjustesAgentes::naoUtilizados(conexao(), [](int feitos, int total) {
            Geral::AguardeProgresso(total > 0 ? feitos * 100 / total : 100);
            QCoreApplication::processEvents();
            return !Geral::CancelaProcesso();
        });
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return;
    }
    // No list at all means that the scan was cancelled. An empty list is a finished scan that
    // found nothing, and it goes on to the next stage.
    if (!livres) {
        Geral::Aguarde(QString());
        Dialogos::mensagem(
            QStringLiteral("Atenção"), QStringLiteral("Processo Cancelado..."), Dialogos::Icone::Informacao);
        return;
    }
    Geral::Aguarde(QStringLiteral("Removento agentes não utilizados no sistema..."));
    try {
        // This callback returns nothing and handles no events, so the cancel flag has no effect
        // once the removal has begun.
        AjustesAgentes::removeAgentes(conexao(), *livres,
            [](int feitos, int total) { Geral::AguardeProgresso(total > 0 ? feitos * 100 / total : 100); });
    } catch (const zk::Error&) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Ocorreram erros.\nAlguns agentes não utilizados podem não ter sidos removidos.\n"
                                      "Tente novamente."));
        return;
    }
    Geral::Aguarde(QString());
    recarrega();
    lista().fetchAll();
    const int depois = lista().rowCount();
    // With 120 rows before and 117 after, the second message reports 3 removed; equal counts mean
    // that every agent stayed.
    if (antes == depois)
        Dialogos::informacao(
            QStringLiteral("Não houve remoção de nenhum agente pois todos os agentes cadastrados estão "
                           "sendo utilizados no sistema."));
    else
        Dialogos::informacao(QStringLiteral("Sucesso na remoção de agentes não utilizados.\n\nTotal antes da remoção: "
                                            "%1\nTotal após a remoção: %2\nQuantidade removidos: %3")
                                 .arg(antes)
                                 .arg(depois)
                                 .arg(antes - depois));
}
