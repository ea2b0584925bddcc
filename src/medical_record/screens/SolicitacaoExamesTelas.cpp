#include "medical_record/screens/SolicitacaoExamesTelas.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Variantes.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "medical_record/InstalacaoFicha.h"
#include "medical_record/ResultadoExames.h"
#include "medical_record/SolicitacaoExames.h"
#include "medical_record/TiposFicha.h"
#include "medical_record/screens/ResultadoExamesTelas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/GrowingColumn.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Sql = zk::data::Sql;

namespace {

QDate hoje(TDMBase& dm)
{
    return dm.Data_Atual.isValid() ? dm.Data_Atual.date() : QDate::currentDate();
}

QTableWidget* grade(QWidget* parent, const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, static_cast<int>(titulos.size()), parent);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    // Every column at least as wide as its title.
    g->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    return g;
}


QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

bool sim(const QString& titulo, const QString& pergunta, Dialogos::Icone icone)
{
    return Dialogos::pergunta(
               titulo, pergunta, icone, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        == Dialogos::Botao::Sim;
}

} // namespace

TfrmSolicitacaoExames::TfrmSolicitacaoExames(TDMBase& dm, int idFicha, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_idFicha(idFicha)
{
    setObjectName(QStringLiteral("frmSolicitacaoExames"));
    setWindowTitle(QStringLiteral("Solicitação de Exames"));
    auto* l = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edSolicitacao = new zk::grid::DateEdit(this);
    edSolicitacao->setObjectName(QStringLiteral("edSolicitacao"));
    form->addRow(QStringLiteral("Data da Solicitação:"), edSolicitacao);
    responsavel = new CampoResponsavel(m_dm, this);
    responsavel->setObjectName(QStringLiteral("responsavel"));
    edResponsavel = responsavel->edResponsavel;
    form->addRow(QStringLiteral("Clínica/Responsável:"), responsavel);
    auto* busca = new QHBoxLayout;
    edPesquisa = new QLineEdit(this);
    edPesquisa->setObjectName(QStringLiteral("edPesquisa"));
    cbPesquisa = new QComboBox(this);
    cbPesquisa->setObjectName(QStringLiteral("cbPesquisa"));
    cbPesquisa->addItems({ QStringLiteral("Pelo Nome"), QStringLiteral("Pelo Código") });
    busca->addWidget(edPesquisa, 1);
    auto* lModo = new QLabel(QStringLiteral("Modo:"), this);
    lModo->setBuddy(cbPesquisa);
    busca->addWidget(lModo);
    busca->addWidget(cbPesquisa);
    form->addRow(QStringLiteral("Procura:"), busca);
    l->addLayout(form);
    connect(edPesquisa, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString maiusculas = t.toUpper();
        if (maiusculas != t) {
            const int pos = edPesquisa->cursorPosition();
            edPesquisa->setText(maiusculas);
            edPesquisa->setCursorPosition(pos);
        }
        procura(maiusculas);
    });
    connect(cbPesquisa, &QComboBox::currentIndexChanged, this, [this] {
        Dialogos::protege([this] { carregaCatalogo(); });
        procura(edPesquisa->text());
    });
    edPesquisa->installEventFilter(this);
    l->addWidget(new QLabel(QStringLiteral("CADASTRADOS"), this));
    gCadastrados = grade(this, "gCadastrados",
        { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Convênio"),
            QStringLiteral("Clín,/Resp.") });
    zk::grid::growColumn(gCadastrados, 1);
    connect(gCadastrados, &QTableWidget::cellDoubleClicked, this, [this] { inclui(); });
    gCadastrados->installEventFilter(this);
    l->addWidget(gCadastrados, 1);
    l->addWidget(new QLabel(QStringLiteral("SOLICITADOS"), this));
    gSolicitados = grade(this, "gSolicitados",
        { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Resultado"),
            QStringLiteral("Valores Encontrados"), QStringLiteral("Dt.Solic."), QStringLiteral("Dt.Result."),
            QStringLiteral("PCMSO"), QStringLiteral("Convenio") });
    zk::grid::growColumn(gSolicitados, 1);
    // Wide enough for every column of the requested list and a description.
    gSolicitados->setMinimumWidth(gSolicitados->horizontalHeader()->length() + 160);
    l->addWidget(gSolicitados, 1);
    connect(gSolicitados, &QTableWidget::cellDoubleClicked, this, [this] { alteraLinha(); });
    auto* bar = new QHBoxLayout;
    bbInclui = botaoBarra(this, bar, "bbInclui", QStringLiteral("Inclui Exame"));
    bbElimina = botaoBarra(this, bar, "bbElimina", QStringLiteral("Elimina Exame"));
    bbEliminaTodos = botaoBarra(this, bar, "bbEliminaTodos", QStringLiteral("ELIMINAR TODOS os exames Lançados"));
    bbCadastroExames = botaoBarra(this, bar, "bbCadastroExames", QStringLiteral("Cadastro de Exames"));
    bar->addStretch();
    bbFecha = botaoBarra(this, bar, "bbFecha", QStringLiteral("&Fecha"));
    l->addLayout(bar);
    connect(bbInclui, &QPushButton::clicked, this, &TfrmSolicitacaoExames::inclui);
    connect(bbElimina, &QPushButton::clicked, this, &TfrmSolicitacaoExames::elimina);
    connect(bbEliminaTodos, &QPushButton::clicked, this, &TfrmSolicitacaoExames::eliminaTodos);
    connect(bbCadastroExames, &QPushButton::clicked, this, &TfrmSolicitacaoExames::cadastroExames);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    edSolicitacao->setDate(hoje(m_dm));
    Dialogos::protege([this] {
        const auto f = Sql::rows(m_dm.dbTolvane(),
            QStringLiteral("SELECT ID_CLIENTE, TIPO_EXAME FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"), m_idFicha } });
        if (!f.empty()) {
            m_idCliente = f[0].value(0).toInt();
            m_tipoExame = texto(f[0].value(1));
        }
        carregaCatalogo();
        carrega();
    });
}

void TfrmSolicitacaoExames::carregaCatalogo()
{
    const bool porCodigo = cbPesquisa->currentIndex() == 1;
    const auto cat = Sql::rows(m_dm.dbTolvane(),
        QStringLiteral("SELECT t.CODIGO, t.DESCRICAO, c.RAZAO_SOCIAL, r.NOME FROM TIPO_EXAME t "
                       "LEFT JOIN CONVENIOS c ON c.ID_EMPRESA = t.ID_EMPRESA AND c.ID_CONVENIO = t.ID_CONVENIO "
                       "LEFT JOIN RESPONSAVEIS r ON r.ID_RESPONSAVEL = t.ID_RESPONSAVEL "
                       "WHERE t.ID_EMPRESA = :E AND t.CODIGO_SERVICO <> 'PCMSO' ORDER BY ")
            + (porCodigo ? QStringLiteral("t.CODIGO") : QStringLiteral("t.DESCRICAO")),
        { { QStringLiteral("E"), m_dm.sessao().IdEmpresaSel } });
    gCadastrados->setRowCount(static_cast<int>(cat.size()));
    for (int i = 0; i < static_cast<int>(cat.size()); ++i)
        for (int k = 0; k < 4; ++k)
            gCadastrados->setItem(i, k, new QTableWidgetItem(texto(cat[i].value(k))));
    if (!cat.empty())
        gCadastrados->selectRow(0);
}

void TfrmSolicitacaoExames::procura(const QString& t)
{
    if (t.isEmpty())
        return;
    const int coluna = cbPesquisa->currentIndex() == 1 ? 0 : 1;
    for (int i = 0; i < gCadastrados->rowCount(); ++i)
        if (gCadastrados->item(i, coluna)->text().startsWith(t, Qt::CaseSensitive)) {
            gCadastrados->selectRow(i);
            gCadastrados->scrollToItem(gCadastrados->item(i, coluna));
            return;
        }
}

bool TfrmSolicitacaoExames::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (o == edPesquisa) {
        // The list keys take the focus into the catalogue.
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down || k->key() == Qt::Key_PageUp
            || k->key() == Qt::Key_PageDown) {
            gCadastrados->setFocus();
            return true;
        }
        return false;
    }
    if (o == gCadastrados) {
        // A key typed in the catalogue includes the highlighted exam.
        const QString t = k->text();
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || (!t.isEmpty() && t.at(0).isPrint())) {
            inclui();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TfrmSolicitacaoExames::cadastroExames()
{
    if (!m_dm.sessao().Direitos.VerifTiposExames) {
        Dialogos::erro(QStringLiteral("Você não tem autorização para este módulo"));
        return;
    }
    Telas::abre(Chaves::TiposExames, this);
    Dialogos::protege([this] { carregaCatalogo(); });
    procura(edPesquisa->text());
}

void TfrmSolicitacaoExames::alteraLinha()
{
    EliminaExame = false;
    const int linha = gSolicitados->currentRow();
    TfrmSolicitacaoExamesAltera dlg(this);
    connect(dlg.bbOk, &QPushButton::clicked, &dlg, [&] {
        if (gSolicitados->rowCount() == 0 || linha < 0) {
            Dialogos::erro(QStringLiteral("Operação Inválida. Arquivo vazio"));
            return;
        }
        switch (dlg.escolha()) {
        case TfrmSolicitacaoExamesAltera::Escolha::AlteraResultado: {
            const auto chave = Sql::rows(m_dm.dbTolvane(),
                QStringLiteral("SELECT FIRST 1 DATA_MARCACAO FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND "
                               "ID_EXAME = :X AND CAST(DATA_MARCACAO AS DATE) = :D"),
                { { QStringLiteral("F"), m_idFicha }, { QStringLiteral("X"), gSolicitados->item(linha, 0)->text() },
                    { QStringLiteral("D"),
                        QDate::fromString(gSolicitados->item(linha, 4)->text(), QStringLiteral("dd/MM/yyyy")) } });
            if (!chave.empty()) {
                TfrmResultadoExamesLanc lanc(m_dm,
                    { m_idFicha, gSolicitados->item(linha, 0)->text(), chave.front().value(0).toDateTime() }, {},
                    &dlg);
                lanc.exec();
            }
            break;
        }
        case TfrmSolicitacaoExamesAltera::Escolha::EliminaAtual:
            EliminaExame = true;
            break;
        case TfrmSolicitacaoExamesAltera::Escolha::EliminaTodos:
            if (sim(QStringLiteral("Cuidado"),
                    QStringLiteral("Confirma a eliminação de todos os exames complementares?"), Dialogos::Icone::Aviso)) {
                try {
                    SolicitacaoExames::eliminaTodos(m_dm.dbTolvane(), m_idFicha);
                } catch (const zk::Error&) {
                }
            }
            break;
        }
        dlg.accept();
    });
    dlg.exec();
    Dialogos::protege([this] { carrega(); });
    if (EliminaExame) {
        if (linha >= 0 && linha < gSolicitados->rowCount())
            gSolicitados->selectRow(linha);
        elimina();
    }
}

TfrmSolicitacaoExamesAltera::TfrmSolicitacaoExamesAltera(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSolicitacaoExamesAltera"));
    setWindowTitle(QStringLiteral("Altera / Resultado / Elimina Exame"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Operação"), this);
    auto* vg = new QVBoxLayout(g);
    rbAltera = new QRadioButton(QStringLiteral("Altera / Resultado"), g);
    rbAltera->setObjectName(QStringLiteral("rbAltera"));
    rbEliminaAtual = new QRadioButton(QStringLiteral("Elimina registro atual"), g);
    rbEliminaAtual->setObjectName(QStringLiteral("rbEliminaAtual"));
    rbEliminaTodos = new QRadioButton(QStringLiteral("Elimina todos"), g);
    rbEliminaTodos->setObjectName(QStringLiteral("rbEliminaTodos"));
    rbAltera->setChecked(true);
    for (QRadioButton* rb : { rbAltera, rbEliminaAtual, rbEliminaTodos })
        vg->addWidget(rb);
    v->addWidget(g);
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    bbOk = botaoBarra(this, bar, "bbOk", QStringLiteral("&OK"));
    bbCancela = botaoBarra(this, bar, "bbCancela", QStringLiteral("&Cancela"));
    v->addLayout(bar);
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmSolicitacaoExamesAltera::Escolha TfrmSolicitacaoExamesAltera::escolha() const
{
    if (rbEliminaAtual->isChecked())
        return Escolha::EliminaAtual;
    return rbEliminaTodos->isChecked() ? Escolha::EliminaTodos : Escolha::AlteraResultado;
}

void TfrmSolicitacaoExames::carrega()
{
    const auto linhas = Sql::rows(m_dm.dbTolvane(),
        QStringLiteral(
            "SELECT e.ID_EXAME, t.DESCRICAO, e.RESULTADO, e.RESULTADO_VALORES, e.DATA_MARCACAO, e.DATA_RESULTADO, "
            "e.PADRAO, c.RAZAO_SOCIAL "
            "FROM FICHA_MEDICA_EXAMES e LEFT JOIN TIPO_EXAME t ON t.ID_EMPRESA = :E AND t.CODIGO = e.ID_EXAME "
            "LEFT JOIN CONVENIOS c ON c.ID_EMPRESA = :E AND c.ID_CONVENIO = t.ID_CONVENIO "
            "WHERE e.ID_FICHA = :F ORDER BY e.DATA_MARCACAO"),
        { { QStringLiteral("E"), m_dm.sessao().IdEmpresaSel }, { QStringLiteral("F"), m_idFicha } });
    const auto data = [](const QVariant& v) {
        return v.isNull() ? QString() : v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    };
    gSolicitados->setRowCount(static_cast<int>(linhas.size()));
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
        const QSqlRecord& r = linhas[i];
        const QStringList v { texto(r.value(0)), texto(r.value(1)), TiposFicha::textoResultado(texto(r.value(2))),
            texto(r.value(3)), data(r.value(4)), data(r.value(5)), texto(r.value(6)), texto(r.value(7)) };
        for (int k = 0; k < v.size(); ++k)
            gSolicitados->setItem(i, k, new QTableWidgetItem(v[k]));
    }
    if (!linhas.empty())
        gSolicitados->selectRow(0);
}

void TfrmSolicitacaoExames::inclui()
{
    const int linha = gCadastrados->currentRow();
    if (linha < 0)
        return;
    const QString exame = gCadastrados->item(linha, 0)->text();
    const SolicitacaoExames::Contexto ctx { Variantes::instalacao().ativa(V::J),
        m_dm.sessao().IdUsuarioNome == QLatin1String("SUPERVISOR"), m_tipoExame, m_idCliente,
        m_dm.sessao().IdEmpresaSel, hoje(m_dm) };
    try {
        if (const auto r = SolicitacaoExames::valida(m_dm.dbTolvane(), exame, edSolicitacao->date(), ctx)) {
            Dialogos::erro(*r);
            edSolicitacao->setFocus();
            return;
        }
        if (SolicitacaoExames::inclui(m_dm.dbTolvane(), m_idFicha, m_dm.sessao().IdEmpresaSel, exame,
                edSolicitacao->date(), responsavel->id())
            == SolicitacaoExames::Inclusao::JaSolicitado) {
            Dialogos::erro(QString::fromUtf8(SolicitacaoExames::kJaSolicitado));
            return;
        }
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Erro na inclusão de exames"));
        return;
    }
    Dialogos::protege([this] { carrega(); });
}

void TfrmSolicitacaoExames::elimina()
{
    const int linha = gSolicitados->currentRow();
    if (gSolicitados->rowCount() == 0 || linha < 0) {
        Dialogos::erro(QStringLiteral("Operação inválida. Arquivo vazio"));
        return;
    }
    if (gSolicitados->item(linha, 6)->text() == QLatin1String("S")
        && !sim(QStringLiteral("Erro"),
            QStringLiteral(
                "Você está tentando eliminar um exame configurado no PCMSO.\n\nDeseja mesmo seguir adiante?"),
            Dialogos::Icone::Pergunta))
        return;
    if (!sim(QStringLiteral("Cuidado"), QStringLiteral("Confirma eliminação deste exame?"), Dialogos::Icone::Aviso))
        return;
    const QString exame = gSolicitados->item(linha, 0)->text();
    try {
        SolicitacaoExames::elimina(m_dm.dbTolvane(), m_idFicha, exame);
    } catch (const zk::Error&) {
    }
    Dialogos::protege([this] { carrega(); });
}

void TfrmSolicitacaoExames::eliminaTodos()
{
    if (gSolicitados->rowCount() == 0) {
        Dialogos::erro(QStringLiteral("Operação inválida. Arquivo vazio"));
        return;
    }
    if (!sim(QStringLiteral("Atenção"), QStringLiteral("Você deseja mesmo ELIMINAR TODOS os exames lançados ?"),
            Dialogos::Icone::Aviso)
        || !sim(QStringLiteral("Cuidado"), QStringLiteral("Tem certeza ?"), Dialogos::Icone::Aviso))
        return;
    try {
        SolicitacaoExames::eliminaTodos(m_dm.dbTolvane(), m_idFicha);
    } catch (const zk::Error&) {
    }
    Dialogos::protege([this] { carrega(); });
}
