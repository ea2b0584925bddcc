#include "registry/clients/screens/FuncoesClienteCad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDominio.h"
#include "core/GeralLookups.h"
#include "core/Selecao.h"
#include "core/screens/Dicas.h"
#include "core/screens/Telas.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"
#include "registry/clients/SetoresFuncoesRegras.h"
#include "registry/clients/screens/MoverEmpregados.h"
#include "registry/clients/screens/SetoresUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace R = SetoresFuncoesRegras;
using R::Tipo;

TfrmFuncoesClienteCad::TfrmFuncoesClienteCad(TDMBase& dm, QWidget* parent)
    : TfrmFuncoesClienteCad(dm, dm.IdClienteSel, parent)
{
}

TfrmFuncoesClienteCad::TfrmFuncoesClienteCad(TDMBase& dm, int idCliente, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
    , m_idCliente(idCliente)
{
    setObjectName(QStringLiteral("frmFuncoesClienteCad"));
    m_buscaFechada = SetoresUi::parametro(dm, "BUSCA_FUNCOES_ABERTO", 1) <= 0;
    m_listaFechada = m_buscaFechada;

    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Funções");
    p.lista = R::lista(Tipo::Funcao, idCliente, somenteAtivos());
    p.itens = R::itensPesquisa();
    p.itemInicial = 1;
    p.colunas = { { QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Nome") } };
    p.direito = [this] { return m_dm.Direitos.VerifFuncoesTotal || avulso(); };
    p.gerador = QStringLiteral("CODIGO_FUNCAO_CLIENTE");
    p.duploCliqueAltera = true;
    p.setasMovemLinha = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Funções");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE FUNÇÕES");
    p.resumoRelatorio = QStringLiteral("Total: %1");
    p.selecao = [this](const QVariantMap& l) {
        m_escolhido = l.value(QStringLiteral("CODIGO")).toInt();
        m_dm.selecao().IdFuncaoClienteSel = m_escolhido;
    };
    configura(std::move(p));

    SetoresUi::semFiltro(this);
    bbBusca = SetoresUi::botaoBusca(this, mePesquisa());
    bbBusca->setVisible(m_buscaFechada);
    connect(bbBusca, &QPushButton::clicked, this, &TfrmFuncoesClienteCad::busca);
    connect(mePesquisa(), &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_buscaFechada && t.isEmpty() && !m_emBusca) {
            m_listaFechada = true;
            recarrega();
        }
    });
    SetoresUi::substituiElimina(this, [this] { eliminaFuncao(); });
    SetoresUi::pintaDesativados(grade(), QStringLiteral("DESATIVADA"));

    auto* f = new QFormLayout;
    qobject_cast<QVBoxLayout*>(areaManutencao()->layout())->addLayout(f);
    dbeDescricao = new QLineEdit;
    dbeDescricao->setObjectName(QStringLiteral("dbeDescricao"));
    dbeDescricao->setMaxLength(150);
    zk::grid::upperCaseEntry(dbeDescricao);
    f->addRow(QStringLiteral("Nome"), dbeDescricao);
    binder().bind(dbeDescricao, QStringLiteral("DESCRICAO"));
    dbeCBO = new QLineEdit;
    dbeCBO->setObjectName(QStringLiteral("dbeCBO"));
    dbeCBO->setMaxLength(15);
    zk::grid::upperCaseEntry(dbeCBO);
    f->addRow(QStringLiteral("CBO"), dbeCBO);
    binder().bind(dbeCBO, QStringLiteral("CBO"));
    dbmDescricaoDetalhada = new QPlainTextEdit;
    dbmDescricaoDetalhada->setObjectName(QStringLiteral("dbmDescricaoDetalhada"));
    f->addRow(QStringLiteral("Descrição das Atividades Desempenhadas (dscAtivDes)"), dbmDescricaoDetalhada);
    binder().bind(dbmDescricaoDetalhada, QStringLiteral("ATIVIDADES_DESENVOLVIDAS"));
    auto* dica = new QLabel(QStringLiteral("Ctrl+Enter (insere linha)"));
    leSocialInf = new QLabel;
    leSocialInf->setObjectName(QStringLiteral("leSocialInf"));
    f->addRow(dica, leSocialInf);
    connect(dbmDescricaoDetalhada, &QPlainTextEdit::textChanged, this, [this] {
        SetoresUi::limita(dbmDescricaoDetalhada, R::kLimiteAtividadesFuncao);
        calcCaracteres();
    });
    dbcbDesativado = new QCheckBox(QStringLiteral("Desativada"));
    dbcbDesativado->setObjectName(QStringLiteral("dbcbDesativado"));
    f->addRow(dbcbDesativado);
    binder().bind(dbcbDesativado, QStringLiteral("DESATIVADA"));

    auto* botoes = new QHBoxLayout;
    bbConsultaCBO = new QPushButton(QStringLiteral("Consulta CBO"));
    bbConsultaCBO->setObjectName(QStringLiteral("bbConsultaCBO"));
    bbFuncoesPadrao = new QPushButton(QStringLiteral("Funções - PADRÃO"));
    bbFuncoesPadrao->setObjectName(QStringLiteral("bbFuncoesPadrao"));
    auto* bbeSocial = new QPushButton(QStringLiteral("eSocial"));
    bbeSocial->setObjectName(QStringLiteral("bbeSocial"));
    for (QPushButton* b : { bbConsultaCBO, bbFuncoesPadrao, bbeSocial })
        botoes->addWidget(b);
    f->addRow(botoes);
    connect(bbFuncoesPadrao, &QPushButton::clicked, this, &TfrmFuncoesClienteCad::funcoesPadrao);
    connect(bbeSocial, &QPushButton::clicked, this, [] { Geral2::DicasSistema(QStringLiteral("FUNCOES")); });
    connect(bbConsultaCBO, &QPushButton::clicked, this, [this] {
        if (!editando())
            return;
        m_dm.IdCodCBO.clear();
        Telas::abre(QStringLiteral("TfrmCBOCad"), this);
        // The occupation search leaves the family's summary in DescFuncaoACadastrar.
        if (!m_dm.IdCodCBO.trimmed().isEmpty() && !m_dm.DescFuncaoACadastrar.trimmed().isEmpty()) {
            registro().setValue(
                QStringLiteral("ATIVIDADES_DESENVOLVIDAS"), m_dm.DescFuncaoACadastrar.left(R::kLimiteAtividadesFuncao));
            binder().refresh();
        }
    });
    for (QLineEdit* e : { dbeDescricao, dbeCBO })
        connect(e, &QLineEdit::editingFinished, this, &TfrmFuncoesClienteCad::preencheAtividadesPadrao);

    lClienteAtual = SetoresUi::rodapeCliente(this, m_dm, m_idCliente, QStringLiteral("lClienteAtual"));
    calcCaracteres();
}

TfrmFuncoesClienteCad::~TfrmFuncoesClienteCad() = default;

void TfrmFuncoesClienteCad::usaComoSeletor()
{
    m_picker = true;
    mostraSelecao(true);
}

bool TfrmFuncoesClienteCad::somenteAtivos() const
{
    return R::somenteAtivos(m_dm.Direitos.VerifFuncoesTotal, m_dm.Direitos.VerifFuncoesParcial);
}

bool TfrmFuncoesClienteCad::avulso() const
{
    return SetoresUi::clienteAvulso(m_dm, m_idCliente);
}

RegistryPesquisa::Lista TfrmFuncoesClienteCad::listaAtual() const
{
    RegistryPesquisa::Lista l = R::lista(Tipo::Funcao, m_idCliente, somenteAtivos());
    if (m_listaFechada)
        l.condicoesFixas += QStringLiteral(" AND 1 = 0");
    return l;
}

QWidget* TfrmFuncoesClienteCad::primeiroCampo() const
{
    return dbeDescricao;
}

void TfrmFuncoesClienteCad::showEvent(QShowEvent* e)
{
    const bool primeira = !m_mostrada;
    m_mostrada = true;
    RegistryScreen::showEvent(e);
    if (primeira) {
        SetoresUi::modoLocaliza(this, SetoresUi::parametro(m_dm, "BUSCA_CLIENTES_ABERTO", 0) > 0);
        aoMudarEstado(editando());
    }
}

bool TfrmFuncoesClienteCad::eventFilter(QObject* alvo, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (enter && (k->modifiers() & Qt::ControlModifier)
            && (alvo == dbmDescricaoDetalhada || alvo == dbmDescricaoDetalhada->viewport())) {
            dbmDescricaoDetalhada->insertPlainText(QStringLiteral("\n"));
            return true;
        }
        if (alvo == mePesquisa() && k->key() == Qt::Key_Right
            && mePesquisa()->cursorPosition() == mePesquisa()->text().size()) {
            busca();
            return true;
        }
    }
    return RegistryScreen::eventFilter(alvo, e);
}

void TfrmFuncoesClienteCad::busca()
{
    const QString t = mePesquisa()->text();
    m_listaFechada = false;
    if (!t.isEmpty()) {
        const int item = RegistryPesquisa::itemPorDigitos(t, 0, 1);
        m_emBusca = true;
        if (cbPesquisa()->currentIndex() != item)
            cbPesquisa()->setCurrentIndex(item);
        mePesquisa()->setText(QString());
        mePesquisa()->setText(t);
        m_emBusca = false;
    } else {
        if (m_buscaFechada)
            m_listaFechada = true;
        recarrega();
    }
    if (lista().rowCount() == 0)
        Dialogos::mensagem(QStringLiteral("ATENÇÃO"), QStringLiteral("<<== Registro N Ã O  E N C O N T R A D O ==>>"),
            Dialogos::Icone::Informacao);
}

void TfrmFuncoesClienteCad::aoMudarEstado(bool ed)
{
    for (QWidget* w : { static_cast<QWidget*>(bbConsultaCBO), static_cast<QWidget*>(bbFuncoesPadrao),
             static_cast<QWidget*>(dbcbDesativado) })
        w->setEnabled(ed);
    calcCaracteres();
}

void TfrmFuncoesClienteCad::aoCarregarRegistro()
{
    calcCaracteres();
}

void TfrmFuncoesClienteCad::aoIncluir()
{
    Insercao_de_Registro = true;
    registro().setValue(QStringLiteral("ID_CLIENTE"), m_idCliente);
}

void TfrmFuncoesClienteCad::aoAlterar()
{
    Insercao_de_Registro = false;
    Descricao = registro().value(QStringLiteral("DESCRICAO")).toString();
}

void TfrmFuncoesClienteCad::calcCaracteres()
{
    leSocialInf->setText(R::caracteresFuncao(int(dbmDescricaoDetalhada->toPlainText().size())));
}

void TfrmFuncoesClienteCad::preencheAtividadesPadrao()
{
    if (!editando() || !registro().value(QStringLiteral("ATIVIDADES_DESENVOLVIDAS")).toString().isEmpty())
        return;
    QString a;
    if (!protege([&] { a = R::atividadesPadrao(conexao(), dbeDescricao->text()); }) || a.isEmpty())
        return;
    registro().setValue(QStringLiteral("ATIVIDADES_DESENVOLVIDAS"), a.left(R::kLimiteAtividadesFuncao));
    binder().refresh();
}

void TfrmFuncoesClienteCad::funcoesPadrao()
{
    if (!editando())
        return;
    m_dm.DescFuncao_Padrao.clear();
    m_dm.NomeFuncao_Padrao.clear();
    Telas::abre(QStringLiteral("TfrmFuncoesPadraoCad"), this);
    if (!m_dm.DescFuncao_Padrao.trimmed().isEmpty())
        registro().setValue(
            QStringLiteral("ATIVIDADES_DESENVOLVIDAS"), m_dm.DescFuncao_Padrao.left(R::kLimiteAtividadesFuncao));
    if (!m_dm.NomeFuncao_Padrao.isEmpty())
        registro().setValue(QStringLiteral("DESCRICAO"), m_dm.NomeFuncao_Padrao.left(150));
    binder().refresh();
}

bool TfrmFuncoesClienteCad::validaGravacao()
{
    try {
        R::validaFuncao(conexao(), m_idCliente, dbeDescricao->text(), incluindo(), Descricao, somenteAtivos());
        return true;
    } catch (const R::ErroCampo& e) {
        Dialogos::erro(e.message());
        dbeDescricao->setFocus();
        return false;
    }
}

void TfrmFuncoesClienteCad::antesDeGravar()
{
    m_gravandoNovo = incluindo() && Insercao_de_Registro;
    if (registro().value(QStringLiteral("DESATIVADA")).toInt() <= 0)
        registro().setValue(QStringLiteral("DESATIVADA"), QVariant());
}

void TfrmFuncoesClienteCad::aposGravar()
{
    const bool fecha = m_gravandoNovo && m_picker;
    m_gravandoNovo = false;
    if (fecha) {
        m_incluido = registro().value(QStringLiteral("CODIGO")).toInt();
        accept();
    }
}

void TfrmFuncoesClienteCad::eliminaFuncao()
{
    if (editando() || lista().rowCount() == 0 || linhaAtual() < 0)
        return;
    Insercao_de_Registro = false;
    const int row = linhaAtual();
    const QVariantMap l = lista().rowValues(row);
    const int codigo = l.value(QStringLiteral("CODIGO")).toInt();
    const int idCliReg = l.value(QStringLiteral("ID_CLIENTE")).toInt();
    R::Resumo r;
    if (!protege([&] { r = R::resumo(conexao(), Tipo::Funcao, m_idCliente, idCliReg, codigo); }))
        return;
    using Dialogos::Botao;
    if (Dialogos::pergunta(QStringLiteral("Confirmação"), R::perguntaEliminacao(Tipo::Funcao, r),
            Dialogos::Icone::Pergunta, { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    if (r.empregados) {
        Ffuncao_origem = codigo;
        FFuncao_desc_origem = l.value(QStringLiteral("DESCRICAO")).toString();
        Fcliente_origem = idCliReg;
        if (abreTroca) {
            abreTroca(this, Fcliente_origem, Ffuncao_origem, FFuncao_desc_origem);
        } else {
            TfrmEmpregadoTrocaFuncao d(conexao(), Fcliente_origem, Ffuncao_origem, FFuncao_desc_origem, this);
            d.exec();
        }
        SetoresUi::reabre(this, row);
        return;
    }
    try {
        R::elimina(conexao(), Tipo::Funcao, idCliReg, codigo);
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Eliminação não processada."));
        return;
    }
    SetoresUi::reabre(this, row);
    if (lista().rowCount() == 0)
        mostraAba(0);
    dbeDescricao->setFocus();
}

RegistryScreen::ListaImpressao TfrmFuncoesClienteCad::montaImpressao()
{
    ListaImpressao l;
    l.tituloVisualizador = parametros().tituloVisualizador;
    l.tituloRelatorio = parametros().tituloRelatorio;
    l.colunas = { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtd. Empregados") };
    const QString cliente = Geral::RetornaRazaoCliente(conexao(), m_idCliente).texto().trimmed();
    lista().fetchAll();
    for (int r = 0; r < lista().rowCount(); ++r) {
        const int cod = lista().value(r, QStringLiteral("CODIGO")).toInt();
        l.linhas.push_back({ cliente,
            { QString::number(cod), lista().value(r, QStringLiteral("DESCRICAO")).toString(),
                QString::number(Geral::QtdEmpregadoFuncao(conexao(), m_idCliente, cod)) } });
    }
    l.resumo = parametros().resumoRelatorio.arg(l.linhas.size());
    return l;
}
