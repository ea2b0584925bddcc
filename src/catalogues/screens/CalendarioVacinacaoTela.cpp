/*
 * Shows the vaccination calendar of one client as a table, one row per job function with a tick
 * per vaccine, an ignore tick and a note. The rows are loaded once when the window is built; from
 * then on the table itself holds the working state, and ticks and notes live only in its cells.
 * Saving reads every row back from the cells and passes them on together, while cancelling drops
 * them. A second window, opened from the first, takes the place of the vaccine reference table.
 */
#include "catalogues/screens/CalendarioVacinacaoTela.h"

#include "catalogues/CalendarioVacinacao.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "platform/common/Error.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace CV = CalendarioVacinacao;

namespace {

// Column positions, shared by loading, saving and resizing. The vaccines fill kVacinas columns
// from 3 on and the note follows them: with 10 vaccines it would be column 13 of a table 14 wide.
// A new fixed column must go before kPrimeiraVacina, with the numbers after it moved up.
enum Coluna { kCodigo = 0, kFuncao = 1, kIgnorar = 2, kPrimeiraVacina = 3, kObs = kPrimeiraVacina + CV::kVacinas };

QPushButton* botao(const QString& texto, const QString& nome, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    // Keeps Enter, pressed while working in the table, from triggering a button such as the one
    // that saves.
    b->setAutoDefault(false);
    return b;
}

// A cell with only a tick box: the flags leave out editing, so no text can be typed into it.
QTableWidgetItem* marca(bool marcado)
{
    auto* i = new QTableWidgetItem;
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    i->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    return i;
}

} // namespace

// The client is taken once, at opening, and both loading and saving go by m_cliente. The load
// comes last because it fills the label and the table made here.
TfrmCalendarioVacinacao::TfrmCalendarioVacinacao(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_cliente(dm.cliente().id())
{
    setObjectName(QStringLiteral("frmCalendarioVacinacao"));
    setWindowTitle(QStringLiteral("Calendário de Vacinação Ocupacional (SBIm)"));
    // It opens maximised; restored, nearly the whole screen.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // A hidden window gets its resize event only when it is shown, so resizeEvent does not run
    // before m_grade exists.
    resize(1340, 700);
    setWindowState(windowState() | Qt::WindowMaximized);

    auto* l = new QVBoxLayout(this);
    lCliente = new QLabel(this);
    lCliente->setObjectName(QStringLiteral("lCliente"));
    l->addWidget(lCliente);

    m_grade = new QTableWidget(0, kObs + 1, this);
    m_grade->setObjectName(QStringLiteral("dbgCalendario"));
    QStringList titulos { QStringLiteral("Código"), QStringLiteral("Função"), QStringLiteral("Ignorar") };
    // Vaccine titles on two lines, so the narrow columns show them whole.
    for (const QString& v : CV::titulosVacinas())
        titulos << QString(v).replace(QLatin1Char(' '), QLatin1Char('\n'));
    titulos << QStringLiteral("Obs");
    m_grade->setHorizontalHeaderLabels(titulos);
    m_grade->verticalHeader()->hide();
    m_grade->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(m_grade, 1);

    auto* botoes = new QHBoxLayout;
    auto* bbConsulta = botao(QStringLiteral("C&onsulta Tabela de Vacinas"), QStringLiteral("bbConsulta"), this);
    auto* bbGrava = botao(QStringLiteral("&Grava"), QStringLiteral("bbGrava"), this);
    auto* bbCancela = botao(QStringLiteral("&Cancela"), QStringLiteral("bbCancela"), this);
    auto* bbIgnorarTodas = botao(QStringLiteral("Ignorar Todas"), QStringLiteral("bbIgnorarTodas"), this);
    auto* bbLimparIgnorar = botao(QStringLiteral("Limpar Ignorar"), QStringLiteral("bbLimparIgnorar"), this);
    botoes->addWidget(bbConsulta);
    botoes->addStretch();
    botoes->addWidget(bbGrava);
    botoes->addWidget(bbCancela);
    botoes->addStretch();
    botoes->addWidget(bbIgnorarTodas);
    botoes->addWidget(bbLimparIgnorar);
    l->addLayout(botoes);

    connect(bbGrava, &QPushButton::clicked, this, &TfrmCalendarioVacinacao::grava);
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(bbIgnorarTodas, &QPushButton::clicked, this, [this] { ignorarTodas(true); });
    connect(bbLimparIgnorar, &QPushButton::clicked, this, [this] { ignorarTodas(false); });
    connect(bbConsulta, &QPushButton::clicked, this, &TfrmCalendarioVacinacao::consultaTabela);

    carrega();
}

// Fills every column of every row with an item, which grava and ignorarTodas rely on when they use
// item() without a null check. An error before the row count is set leaves the table without rows,
// and the window still opens.
void TfrmCalendarioVacinacao::carrega()
{
    auto& c = m_dm.dbTolvane();
    try {
        lCliente->setText(QStringLiteral("Cliente: ") + Geral::RetornaRazaoCliente(c, m_cliente).texto());
        Geral::Aguarde(QStringLiteral("Processando Funções..."));
        // The preparation runs before the read and in the same try, so if it fails no rows are
        // loaded.
        CV::preparaCalendario(c, m_cliente);
        const auto linhas = CV::carregaCalendario(c, m_cliente);
        Geral::Aguarde(QString());
        m_grade->setRowCount(int(linhas.size()));
        for (int r = 0; r < linhas.size(); ++r) {
            const auto& ln = linhas.at(r);
            auto* cod = new QTableWidgetItem(QString::number(ln.idFuncao));
            cod->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The id is also stored as data, and saving takes it from there rather than from the
            // displayed text.
            cod->setData(Qt::UserRole, ln.idFuncao);
            m_grade->setItem(r, kCodigo, cod);
            auto* f = new QTableWidgetItem(ln.funcao);
            f->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_grade->setItem(r, kFuncao, f);
            m_grade->setItem(r, kIgnorar, marca(ln.ignorar));
            // Any mark of 1 or more shows as ticked. Saving gives back only 0 or 1, so a mark of 2
            // would return as 1.
            for (int i = 0; i < CV::kVacinas; ++i)
                m_grade->setItem(r, kPrimeiraVacina + i, marca(ln.marcas[size_t(i)] >= 1));
            // This item keeps the default flags, which makes the note the only column where text
            // can be typed.
            m_grade->setItem(r, kObs, new QTableWidgetItem(ln.obs));
        }
        if (m_grade->rowCount() > 0)
            m_grade->setCurrentCell(0, kFuncao);
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Não foi possível preparar as funções do calendário.\n") + e.message());
    }
}

// Collects all rows, changed or not, before the database call. The function's name is not filled
// in; the id identifies the row. On an error the window stays open with its ticks and notes, so
// the user can try again, and it accepts only after a successful save.
void TfrmCalendarioVacinacao::grava()
{
    QList<CV::Linha> linhas;
    for (int r = 0; r < m_grade->rowCount(); ++r) {
        CV::Linha ln;
        ln.idFuncao = m_grade->item(r, kCodigo)->data(Qt::UserRole).toInt();
        ln.ignorar = m_grade->item(r, kIgnorar)->checkState() == Qt::Checked;
        for (int i = 0; i < CV::kVacinas; ++i)
            ln.marcas[size_t(i)] = m_grade->item(r, kPrimeiraVacina + i)->checkState() == Qt::Checked ? 1 : 0;
        ln.obs = m_grade->item(r, kObs)->text();
        linhas.append(ln);
    }
    try {
        Geral::Aguarde(QStringLiteral("Gravando dados..."));
        CV::gravaCalendario(m_dm.dbTolvane(), m_cliente, linhas);
        Geral::Aguarde(QString());
    } catch (const zk::Error&) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Gravação gerou erro. Tente novamente."));
        return;
    }
    accept();
}

// Changes only the ticks in the table, overwriting those set one by one. Nothing is stored until
// "&Grava", and "&Cancela" still discards it.
void TfrmCalendarioVacinacao::ignorarTodas(bool ignorar)
{
    for (int r = 0; r < m_grade->rowCount(); ++r)
        m_grade->item(r, kIgnorar)->setCheckState(ignorar ? Qt::Checked : Qt::Unchecked);
    if (m_grade->rowCount() > 0)
        m_grade->setCurrentCell(0, kFuncao);
}

void TfrmCalendarioVacinacao::consultaTabela()
{
    TfrmConsultaCalendarioVac t(this);
    t.exec();
}

// The division drops the remainder: at 1340 pixels w is 13, so the code gets 52, the function 260
// and each tick column 78. The note gets no width here because the last section stretches over
// what is left.
void TfrmCalendarioVacinacao::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Widths in hundredths of the window.
    const int w = width() / 100;
    m_grade->setColumnWidth(kCodigo, 4 * w);
    m_grade->setColumnWidth(kFuncao, 20 * w);
    for (int col = kIgnorar; col < kObs; ++col)
        m_grade->setColumnWidth(col, 6 * w);
}

TfrmConsultaCalendarioVac::TfrmConsultaCalendarioVac(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConsultaCalendarioVac"));
    setWindowTitle(QStringLiteral("Tabela de Vacinas"));
    // It opens maximised; restored, nearly the whole screen.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(1340, 700);
    setWindowState(windowState() | Qt::WindowMaximized);
    auto* l = new QVBoxLayout(this);
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("sbTabela"));
    area->verticalScrollBar()->setSingleStep(100);
    // The reference table is supplied with the product where its licence
    // allows; without it the window says so.
    auto* imagem = new QLabel(area);
    imagem->setObjectName(QStringLiteral("imgTabela"));
    imagem->setAlignment(Qt::AlignCenter);
    imagem->setText(QStringLiteral("A tabela de vacinas ocupacionais não acompanha esta instalação."));
    // The scroll area takes ownership of the label. Being resizable, it stretches the label to the
    // visible area, which is what puts the centred text in the middle of the window.
    area->setWidget(imagem);
    area->setWidgetResizable(true);
    l->addWidget(area, 1);
    auto* fecha = botao(QStringLiteral("&Fecha"), QStringLiteral("bbFecha"), this);
    fecha->setToolTip(QStringLiteral("Fecha"));
    auto* lb = new QHBoxLayout;
    lb->addStretch();
    lb->addWidget(fecha);
    l->addLayout(lb);
    connect(fecha, &QPushButton::clicked, this, &QDialog::accept);
}
