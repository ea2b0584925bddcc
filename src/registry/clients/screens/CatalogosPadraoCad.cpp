/*
 * Runs the sector and function catalogues through one class, where m_tipo picks the table,
 * generator, captions, access right and long-text column. A user can take a row away through
 * escolhe(), which fills m_escolha and closes the screen, or fill the catalogue through colhe(),
 * which then reloads the list and the text beside it. aposAbrir() empties m_escolha, so a choice
 * from an earlier opening is not handed back again.
 */
#include "registry/clients/screens/CatalogosPadraoCad.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/PagedQueryModel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace P = RegistryPesquisa;
using CatalogosPadrao::Tipo;

namespace {
// Builds the question as a list of lines joined by newlines, so each empty QString becomes a blank
// line. The function version has one line more, about the activities.
QString pergunta(Tipo t)
{
    const bool s = t == Tipo::Setor;
    QStringList l { QStringLiteral("Esta rotina processa todo o cadastro"),
        s ? QStringLiteral("de clientes incluindo todos os setores")
          : QStringLiteral("de clientes incluindo todas as funções") };
    if (s)
        l << QStringLiteral("no cadastro de setores padrão,");
    else
        l << QStringLiteral("no cadastro de funções padrão, lançando também as")
          << QStringLiteral("atividades desenvolvidas se estas estiverem cadastradas,");
    l << QStringLiteral("de forma a tornar mais completo o cadastro de")
      << (s ? QStringLiteral("setores - PADRÃO, lembrando que este cadastro poderá")
            : QStringLiteral("funções - PADRÃO, lembrando que este cadastro poderá"))
      << QStringLiteral("ser consultado da tela de")
      << (s ? QStringLiteral("cadastro de setores de qualquer cliente.")
            : QStringLiteral("cadastro de funções de qualquer cliente."))
      << QString() << QString() << QStringLiteral("Este processo poder ser demorado. Tenha certeza de que ")
      << QStringLiteral("disponibilize tempo para o ajuste.") << QString() << QStringLiteral("Tem certeza ?");
    return l.join(QLatin1Char('\n'));
}
} // namespace

CadastroPadrao::CadastroPadrao(TDMBase& dm, Tipo tipo, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
    , m_tipo(tipo)
{
    const bool s = tipo == Tipo::Setor;
    // The same name feeds the list and, further down, the form, which keeps both on one table.
    const QString tabela = s ? QStringLiteral("SETOR_PADRAO") : QStringLiteral("FUNCAO_PADRAO");
    setObjectName(s ? QStringLiteral("TfrmSetoresPadraoCad") : QStringLiteral("TfrmFuncoesPadraoCad"));
    Parametros p;
    p.titulo = s ? QStringLiteral("Cadastro de Setores - PADRÃO") : QStringLiteral("Cadastro de Funções - PADRÃO");
    p.lista.tabela = tabela;
    p.lista.chave = { QStringLiteral("CODIGO") };
    p.gerador = s ? QStringLiteral("CODIGO_SETOR_PADRAO") : QStringLiteral("CODIGO_FUNCAO_PADRAO");
    P::Item codigo { QStringLiteral("Código"), QStringLiteral("CODIGO"), P::Comparacao::Maiuscula, true };
    p.itens = { codigo, { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::Maiuscula } };
    p.itemInicial = 1;
    // The numbers are positions in p.itens: 0 is the code and 1 the description, the same
    // numbering itemInicial uses.
    p.escolheItem = [](const QString& t) { return P::itemPorDigitos(t, 0, 1); };
    p.colunas = { { QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("DESCRICAO"), s ? QStringLiteral("Nome") : QStringLiteral("Descrição") } };
    // The right is read from the session when the function is called, not when the screen is
    // built. dm is captured by reference and must outlive the screen; s is a local and is captured
    // by value.
    p.direito
        = [&dm, s] { return s ? dm.sessao().Direitos.VerifSetoresTotal : dm.sessao().Direitos.VerifFuncoesTotal; };
    p.eliminacao = Eliminacao::Comum;
    p.tituloVisualizador = s ? QStringLiteral("Listagem de Setores") : QStringLiteral("Listagem de Funções");
    p.tituloRelatorio
        = s ? QStringLiteral("LISTAGEM DE SETORES - PADRÃO") : QStringLiteral("LISTAGEM DE FUNÇÕES - PADRÃO");
    // The sector report gets its own columns because it includes the long text, which the listing
    // does not show. The function report sets no columns here and has a total line instead.
    if (s)
        p.colunasRelatorio = { { QStringLiteral("CODIGO"), QStringLiteral("Código") },
            { QStringLiteral("DESCRICAO"), QStringLiteral("Nome") },
            { QStringLiteral("DESCRICAO_DETALHADA"), QStringLiteral("Descrição") } };
    else
        p.resumoRelatorio = QStringLiteral("Total: %1");
    configura(std::move(p));

    Formulario f(binder(), areaManutencao(), conexao(), tabela);
    dbeDescricao
        = f.text({ .name = "dbeDescricao", .column = "DESCRICAO", .label = "Nome", .letters = zk::grid::Case::Upper });
    // The column chosen here must stay the same as the one colunaTexto() returns, or the editor
    // and the listing would work on different texts.
    dbmDescricaoDetalhada = f.memo({ .name = "dbmDescricaoDetalhada",
                                       .column = s ? "DESCRICAO_DETALHADA" : "ATIVIDADES_DESENVOLVIDAS",
                                       .label = s ? "Descrição do Local de Trabalho:" : "Atividades Desenvolvidas" },
        8);
    dbmDescricaoDetalhada->setToolTip(QStringLiteral("Ctrl+Enter (insere linha)"));

    // The listing tab: the harvest and the current row's text beside it,
    // the two hand-back buttons under the list.
    QWidget* listagem = pcEmpresa()->widget(0);
    // The cast gives null when the tab's layout is not a box layout; the panel then remains a
    // child of the tab but is not placed by its layout.
    auto* lay = qobject_cast<QBoxLayout*>(listagem->layout());
    auto* extra = new QWidget(listagem);
    auto* he = new QHBoxLayout(extra);
    he->setContentsMargins(0, 0, 0, 0);
    // A read-only preview of the listing's current row, filled by aoCarregarRegistro(). The
    // editable text is dbmDescricaoDetalhada on the maintenance form.
    dbmAtivDes = new QPlainTextEdit;
    dbmAtivDes->setObjectName(QStringLiteral("dbmAtivDes"));
    dbmAtivDes->setReadOnly(true);
    dbmAtivDes->setMaximumHeight(90);
    auto* LMDButton3 = new QPushButton(s ? QStringLiteral("Reprocessar cadastro de clientes\ne importar setores para o "
                                                          "Cadastro\nde Setores - PADRÃO")
                                         : QStringLiteral("Reprocessar cadastro de clientes\ne importar funções para o "
                                                          "Cadastro\nde Funções - PADRÃO"));
    LMDButton3->setObjectName(QStringLiteral("LMDButton3"));
    auto* bbSel = new QPushButton(
        s ? QStringLiteral("&Seleciona DESC. LOCAL TRAB.") : QStringLiteral("&Seleciona ATIVIDADES DESENV."));
    bbSel->setObjectName(QStringLiteral("bbSelecionaTexto"));
    // The mnemonic is on the second letter, giving Alt+E, since Alt+S already belongs to bbSel.
    auto* LMDButton2 = new QPushButton(s ? QStringLiteral("S&eleciona NOME E DESC. LOCAL TRAB.")
                                         : QStringLiteral("S&eleciona NOME E ATIVIDADES DESENV."));
    LMDButton2->setObjectName(QStringLiteral("LMDButton2"));
    auto* lAtiv = new QLabel(
        s ? QStringLiteral("Descrição do Local de Trabalho:") : QStringLiteral("Atividades Desenvolvidas"));
    lAtiv->setBuddy(dbmAtivDes);
    auto* colTexto = new QVBoxLayout;
    colTexto->addWidget(lAtiv);
    colTexto->addWidget(dbmAtivDes);
    he->addLayout(colTexto, 1);
    auto* colBotoes = new QVBoxLayout;
    colBotoes->addWidget(LMDButton3);
    colBotoes->addWidget(bbSel);
    colBotoes->addWidget(LMDButton2);
    he->addLayout(colBotoes);
    if (lay)
        lay->addWidget(extra);
    // The question is asked here and not in colhe(), so calling colhe() directly starts the
    // harvest at once.
    connect(LMDButton3, &QPushButton::clicked, this, [this] {
        if (Dialogos::pergunta(QStringLiteral("Confirmação"), pergunta(m_tipo), Dialogos::Icone::Pergunta,
                { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
            == Dialogos::Botao::Sim)
            colhe();
    });
    connect(bbSel, &QPushButton::clicked, this, [this] { escolhe(false); });
    connect(LMDButton2, &QPushButton::clicked, this, [this] { escolhe(true); });
}

// Both the preview and the text handed back are read through this name, so what the user sees
// beside the list is what escolhe() returns.
QString CadastroPadrao::colunaTexto() const
{
    return m_tipo == Tipo::Setor ? QStringLiteral("DESCRICAO_DETALHADA") : QStringLiteral("ATIVIDADES_DESENVOLVIDAS");
}

void CadastroPadrao::aposAbrir()
{
    m_escolha = {};
    aoCarregarRegistro();
}

// Reads from the list and not from the record being edited, and blanks the preview when there is
// no current row. aposAbrir() and colhe() also call it, to bring the preview into line with a
// newly loaded list.
void CadastroPadrao::aoCarregarRegistro()
{
    const int r = linhaAtual();
    dbmAtivDes->setPlainText(r >= 0 ? lista().value(r, colunaTexto()).toString() : QString());
}

// Does nothing during an edit or without a current row: the screen stays open and m_escolha keeps
// its value. For a row named "COSTURA", false hands back its text with an empty name, and true
// hands back the text and "COSTURA".
void CadastroPadrao::escolhe(bool comNome)
{
    if (editando())
        return;
    const int r = linhaAtual();
    if (r < 0)
        return;
    m_escolha.feita = true;
    m_escolha.comNome = comNome;
    m_escolha.texto = lista().value(r, colunaTexto()).toString();
    m_escolha.nome = comNome ? lista().value(r, QStringLiteral("DESCRICAO")).toString() : QString();
    close();
}

void CadastroPadrao::duploClique()
{
    escolhe(false);
}

// Keeps the name from before the edit, so that validaGravacao() can pass the old and the typed
// name together. An inclusion does not reset it, so it may then hold an earlier row's name;
// incluindo() is passed alongside to tell the cases apart.
void CadastroPadrao::aoAlterar()
{
    m_anterior = registro().value(QStringLiteral("DESCRICAO")).toString();
}

// The field named by a failed rule is ignored, because the name is the one input the rules receive
// from the form.
bool CadastroPadrao::validaGravacao()
{
    return validaPelasRegras(
        [this] { CatalogosPadrao::valida(conexao(), m_tipo, dbeDescricao->text(), incluindo(), m_anterior); },
        [this](const QString&) { return dbeDescricao; });
}

QWidget* CadastroPadrao::primeiroCampo() const
{
    return dbeDescricao;
}

void CadastroPadrao::colhe()
{
    // Must come before the harvest: a cancel left over from an earlier process would make the
    // first progress call stop this one.
    Geral::SetCancelaProcesso(false);
    Geral::Aguarde(m_tipo == Tipo::Setor ? QStringLiteral("Processando cadastro de clientes e importando setores...")
                                         : QStringLiteral("Processando cadastro de clientes e importando funções..."));
    CatalogosPadrao::Colheita r;
    try {
        // The callback reports a whole percentage and returns false to ask for a stop. 30 of 120
        // gives 3000 / 120 = 25; a total of 0 gives 100 and avoids dividing by zero.
        r = CatalogosPadrao::colhe(conexao(), m_tipo, [](int feitos, int total) {
            Geral::AguardeProgresso(total > 0 ? feitos * 100 / total : 100);
            return !Geral::CancelaProcesso();
        });
    } catch (const zk::Error&) {
        // An error is treated like a cancel and ends in the same message, without its own text.
        // Execution goes on, so the steps after the harvest run in this case too.
        r.interrompida = true;
    }
    Geral::Aguarde(QString());
    // Reloaded even after an interruption. The preview is refreshed afterwards because it reads
    // the current row of the reloaded list.
    recarrega();
    aoCarregarRegistro();
    if (r.interrompida)
        Dialogos::mensagem(QStringLiteral("Atenção"), QStringLiteral("Processo Cancelado ou com erro!!!"),
            Dialogos::Icone::Informacao);
}

// The base constructor is protected, so the catalogue type is settled by which of these two
// classes is created.
TfrmSetoresPadraoCad::TfrmSetoresPadraoCad(TDMBase& dm, QWidget* parent)
    : CadastroPadrao(dm, Tipo::Setor, parent)
{
}

TfrmFuncoesPadraoCad::TfrmFuncoesPadraoCad(TDMBase& dm, QWidget* parent)
    : CadastroPadrao(dm, Tipo::Funcao, parent)
{
}
