/*
 * Lists the exams of one medical record and lets the user enter the result of the selected one.
 * The list dialog reads the rows and keeps a vector of keys parallel to them; lanca opens the
 * entry dialog on the key of the current row, passing the presentation date from the top of the
 * list, and reads the rows again afterwards. The entry dialog loads the row by that key, validates
 * what is on screen and writes it, closing only when the write succeeds. Its physician or clinic
 * field is a separate widget that looks up the name for a typed code or takes one from a picker.
 */
#include "medical_record/screens/ResultadoExamesTelas.h"

#include "catalogues/screens/Escolha.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Variantes.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "medical_record/InstalacaoFicha.h"
#include "medical_record/TiposFicha.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DateEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlRecord>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Sql = zk::data::Sql;

namespace {

// A null column becomes an invalid QDate, which formats as an empty string, so a missing date
// shows as a blank cell.
QDate dataDe(const QVariant& v)
{
    return v.isNull() ? QDate() : v.toDateTime().date();
}


// Hands the same pointer back with its type kept, so a widget can be created, named and assigned
// in one expression.
template <class W> W* nomeado(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// Prefers the date held by the data module and falls back on the machine's clock when that one is
// not valid.
QDate hoje(TDMBase& dm)
{
    return dm.Data_Atual.isValid() ? dm.Data_Atual.date() : QDate::currentDate();
}

} // namespace

CampoResponsavel::CampoResponsavel(TDMBase& dm, QWidget* parent)
    : QWidget(parent)
    , m_dm(dm)
{
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    edResponsavel = nomeado(new QLineEdit(this), "edResponsavel");
    edResponsavel->setValidator(new QIntValidator(0, 9999, edResponsavel));
    edResponsavel->setMaxLength(4);
    edResponsavel->setMaximumWidth(edResponsavel->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 16);
    edResponsavel->setAccessibleName(QStringLiteral("Clínica/Responsável"));
    // Routes the field's key presses through eventFilter, where the Right arrow opens the picker.
    edResponsavel->installEventFilter(this);
    bbResponsavel = nomeado(new QPushButton(QStringLiteral("..."), this), "bbResponsavel");
    // Keeps the picker button from becoming the dialog's automatic default, which Enter would
    // otherwise press.
    bbResponsavel->setAutoDefault(false);
    bbResponsavel->setFixedWidth(bbResponsavel->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    bbResponsavel->setToolTip(QStringLiteral("Escolher o responsável"));
    lNomeResponsavel = nomeado(new QLabel(this), "lNomeResponsavel");
    h->addWidget(edResponsavel);
    h->addWidget(bbResponsavel);
    h->addWidget(lNomeResponsavel, 1);
    // Focus given to the composite widget lands in the code field, so a form can treat the whole
    // as one control.
    setFocusProxy(edResponsavel);
    connect(edResponsavel, &QLineEdit::editingFinished, this, &CampoResponsavel::mostra);
    connect(bbResponsavel, &QPushButton::clicked, this, &CampoResponsavel::escolhe);
}

// Empty text converts to 0, which the other methods take as no one chosen.
int CampoResponsavel::id() const
{
    return edResponsavel->text().trimmed().toInt();
}

// Zero or a negative id empties the field. setText does not emit editingFinished, so the name
// lookup has to be called here.
void CampoResponsavel::define(int id)
{
    edResponsavel->setText(id > 0 ? QString::number(id) : QString());
    mostra();
}

// Looks up the name for the code in the field. It runs when editing finishes and again after the
// code is set from define or escolhe. A code of 0 ends it before the query; a code without a row
// gives an error and puts the focus back in the field.
void CampoResponsavel::mostra()
{
    const int id = this->id();
    if (id <= 0)
        return;
    lNomeResponsavel->clear();
    Dialogos::protege([&] {
        const QVariant nome = Sql::value(m_dm.dbTolvane(),
            QStringLiteral("SELECT NOME FROM RESPONSAVEIS WHERE ID_RESPONSAVEL = :R"), { { QStringLiteral("R"), id } });
        if (nome.isValid()) {
            // This return leaves only the lambda, skipping the error below it.
            lNomeResponsavel->setText(nome.toString().trimmed());
            return;
        }
        Dialogos::erro(QStringLiteral("Responsável não cadastrado"));
        edResponsavel->setFocus();
    });
}

// Lets the user pick a code, shows its name and moves on as if the field had been filled by hand.
// An empty answer from the picker keeps the code that was there; if the field is still empty, the
// focus stays in it.
void CampoResponsavel::escolhe()
{
    QString escolhido;
    {
        // The field losing its focus to the picker does not count as leaving it.
        const QSignalBlocker calado(edResponsavel);
        escolhido = Catalogos::escolhe(Chaves::Responsaveis, this);
    }
    if (!escolhido.isEmpty()) {
        edResponsavel->setText(escolhido);
        mostra();
    }
    edResponsavel->setFocus();
    if (edResponsavel->text().trimmed().isEmpty())
        return;
    // On to the control after the field (past its own button and name).
    QWidget* w = edResponsavel->nextInFocusChain();
    // Skips this widget's own children, controls that take no focus and disabled ones. Reaching
    // the field again means the whole chain was walked, which ends the loop instead of circling
    // forever.
    while (w && w != edResponsavel && (isAncestorOf(w) || w->focusPolicy() == Qt::NoFocus || !w->isEnabled()))
        w = w->nextInFocusChain();
    if (w)
        w->setFocus();
}

bool CampoResponsavel::eventFilter(QObject* o, QEvent* e)
{
    if (o == edResponsavel && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Right) {
        // Returning true consumes the key, so the arrow does not also move the text cursor.
        escolhe();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

TfrmResultadoExamesLanc::TfrmResultadoExamesLanc(
    TDMBase& dm, const ResultadoExames::Chave& chave, const QDate& daTela, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_chave(chave)
{
    setObjectName(QStringLiteral("frmResultadoExamesLanc"));
    setWindowTitle(QStringLiteral("Lançamento da Apresentação"));
    auto* v = new QVBoxLayout(this);
    lExame = nomeado(new QLabel(this), "lExame");
    v->addWidget(lExame);
    auto* f = new QFormLayout;
    v->addLayout(f);
    cbResultado = nomeado(new QComboBox(this), "cbResultado");
    cbResultado->addItems({ QStringLiteral("Normal"), QStringLiteral("Alterado"), QStringLiteral("Não Realizado"),
        QStringLiteral("Externo"), QStringLiteral("NÃO AUTORIZADO (pelo empregador)"), QStringLiteral("Pendente") });
    f->addRow(QStringLiteral("Resultado:"), cbResultado);
    lExterno = nomeado(new QLabel(QStringLiteral("Resultado do Exame Externo:"), this), "lExterno");
    cbExterno = nomeado(new QComboBox(this), "cbExterno");
    cbExterno->addItems({ QStringLiteral("Normal"), QStringLiteral("Alterado") });
    f->addRow(lExterno, cbExterno);
    edSolicitacao = nomeado(new zk::grid::DateEdit(this), "edSolicitacao");
    f->addRow(QStringLiteral("Data da Solicitação:"), edSolicitacao);
    edApresentacao = nomeado(new zk::grid::DateEdit(this), "edApresentacao");
    f->addRow(QStringLiteral("Data da Apresentação:"), edApresentacao);
    responsavel = nomeado(new CampoResponsavel(m_dm, this), "responsavel");
    // Shortcuts to the composite's inner widgets; the composite remains their parent and owner.
    edResponsavel = responsavel->edResponsavel;
    lNomeResponsavel = responsavel->lNomeResponsavel;
    f->addRow(QStringLiteral("Clínica/Responsável:"), responsavel);
    mValores = nomeado(new QPlainTextEdit(this), "mValores");
    f->addRow(QStringLiteral("Valores Encontrados:"), mValores);
    auto* h = new QHBoxLayout;
    v->addLayout(h);
    h->addStretch();
    bbGrava = botaoBarra(this, h, "bbGrava", QStringLiteral("&Grava"));
    bbCancela = botaoBarra(this, h, "bbCancela", QStringLiteral("&Cancela"));
    connect(bbGrava, &QPushButton::clicked, this, [this] { grava(); });
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    // Shows the external result and its label only while the main result is the external one. It
    // is connected to the combo box and also called once by hand after loading.
    const auto externo = [this] {
        const bool e = cbResultado->currentIndex() == ResultadoExames::kExterno;
        lExterno->setVisible(e);
        cbExterno->setVisible(e);
    };
    connect(cbResultado, &QComboBox::currentIndexChanged, this, externo);

    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        // The record, the exam and the request timestamp together pick the row. The values are
        // read by position below: 0 result date, 1 result, 2 values found, 3 external result, 4
        // responsible, 5 the record's exam type, 6 exam description.
        const auto linhas = Sql::rows(c,
            QStringLiteral("SELECT E.DATA_RESULTADO, E.RESULTADO, E.RESULTADO_VALORES, E.RESULTADO_EXTERNO, "
                           "E.ID_RESPONSAVEL, F.TIPO_EXAME, (SELECT FIRST 1 T.DESCRICAO FROM TIPO_EXAME T WHERE "
                           "T.CODIGO = E.ID_EXAME) FROM FICHA_MEDICA_EXAMES E JOIN FICHA_MEDICA F ON F.ID_FICHA = "
                           "E.ID_FICHA WHERE E.ID_FICHA = :F AND E.ID_EXAME = :X AND E.DATA_MARCACAO = :M"),
            { { QStringLiteral("F"), m_chave.idFicha }, { QStringLiteral("X"), m_chave.exame },
                { QStringLiteral("M"), m_chave.marcacao } });
        // Leaves only the lambda: without a row the controls keep their initial state, and the
        // visibility and focus steps after it still run.
        if (linhas.empty())
            return;
        const QSqlRecord& r = linhas.front();
        const QString resultado = r.value(1).toString();
        // Kept for grava, which passes it to the validation as part of the context.
        m_ocupacional = TiposFicha::ocupacional(r.value(5).toString().trimmed());
        if (!r.value(4).isNull() && r.value(4).toInt() > 0)
            responsavel->define(r.value(4).toInt());
        cbResultado->setCurrentIndex(ResultadoExames::posicao(resultado));
        // Only the letter A selects "Alterado"; a null or other value falls on "Normal".
        cbExterno->setCurrentIndex(r.value(3).toString().trimmed() == QLatin1String("A") ? 1 : 0);
        // The request date comes from the key, not from a column of the query.
        edSolicitacao->setDate(m_chave.marcacao.date());
        mValores->setPlainText(r.value(2).toString());
        lExame->setText(r.value(6).toString().trimmed());
        // The proposal weighs the stored result and its date, the date typed on the list dialog
        // and today's date.
        edApresentacao->setDate(ResultadoExames::apresentacaoProposta(resultado, dataDe(r.value(0)), daTela, hoje(m_dm)));
    });
    // Needed even after loading: setting a combo box to the index it already has emits no signal,
    // so a stored "Normal" at index 0 would leave the external row visible.
    externo();
    edSolicitacao->setFocus();
}

// Collects the screen into one entry, validates it and writes it. A refusal or a failed write
// shows a message and returns with the dialog open, so nothing typed is lost.
void TfrmResultadoExamesLanc::grava()
{
    ResultadoExames::Lancamento l;
    l.posicao = cbResultado->currentIndex();
    l.solicitacao = edSolicitacao->date();
    l.apresentacao = edApresentacao->date();
    l.responsavel = responsavel->id();
    l.valores = mValores->toPlainText();
    l.externoAlterado = cbExterno->currentIndex() == 1;
    const ResultadoExames::Contexto ctx { Variantes::instalacao().ativa(V::J),
        m_dm.sessao().IdUsuarioNome == QLatin1String("SUPERVISOR"), m_ocupacional, hoje(m_dm) };
    // A result here means a refusal. Its field name decides the focus: "apresentacao" goes to the
    // presentation date, anything else to the request date.
    if (const auto r = ResultadoExames::valida(l, ctx)) {
        Dialogos::erro(r->texto);
        (r->campo == QLatin1String("apresentacao") ? edApresentacao : edSolicitacao)->setFocus();
        return;
    }
    try {
        // The key still holds the request date the dialog was opened with, while the entry carries
        // the one now on screen; the two can differ.
        ResultadoExames::grava(m_dm.dbTolvane(), m_chave, l);
    } catch (const zk::ConflictError& e) {
        // A conflict shows its own message, whereas the other errors caught below share one fixed
        // text.
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Ocorreram erros na gravação do lançamento"));
        return;
    }
    accept();
}

// Enter presses the focused button or, outside the multi-line text, moves to the next control. It
// is not passed on to QDialog, which would use it to press the default button.
void TfrmResultadoExamesLanc::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()))
            b->click();
        else if (!qobject_cast<QPlainTextEdit*>(focusWidget()))
            focusNextPrevChild(true);
        return;
    }
    QDialog::keyPressEvent(e); // Esc closes
}

TfrmResultadoExames::TfrmResultadoExames(TDMBase& dm, int idFicha, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_idFicha(idFicha)
{
    setObjectName(QStringLiteral("frmResultadoExames"));
    setWindowTitle(QStringLiteral("Resultado de Exames"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    v->addLayout(f);
    edApresentacao = nomeado(new zk::grid::DateEdit(this), "edApresentacao");
    edApresentacao->setDate(hoje(m_dm));
    f->addRow(QStringLiteral("Data da Apresentação:"), edApresentacao);
    gExames = nomeado(new QTableWidget(0, 8, this), "gExames");
    gExames->setHorizontalHeaderLabels({ QStringLiteral("Código"), QStringLiteral("Exame"), QStringLiteral("Resultado"),
        QStringLiteral("Result.Externo"), QStringLiteral("Dados Encontrados"), QStringLiteral("Convênio"),
        QStringLiteral("Dt.Solicitação"), QStringLiteral("Dt.Resultado") });
    gExames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Its columns keep their proportions: a title too long for its share ends in "…".
    zk::grid::elideTitles(gExames);
    gExames->setSelectionBehavior(QAbstractItemView::SelectRows);
    gExames->setSelectionMode(QAbstractItemView::SingleSelection);
    v->addWidget(gExames, 1);
    // The viewport is watched rather than the table, because its width is what the columns have to
    // share and it also changes when a scroll bar appears.
    gExames->viewport()->installEventFilter(this);
    // The grid is as wide as the screen allows.
    resize(1280, 560);
    auto* h = new QHBoxLayout;
    v->addLayout(h);
    h->addStretch();
    bbLanca = botaoBarra(this, h, "bbLanca", QStringLiteral("&Lança Resultados"));
    bbLanca->setDefault(true);
    bbFecha = botaoBarra(this, h, "bbFecha", QStringLiteral("&Fecha"));
    connect(bbLanca, &QPushButton::clicked, this, [this] { lanca(); });
    connect(gExames, &QTableWidget::cellDoubleClicked, this, [this] { lanca(); });
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    Dialogos::protege([this] { carrega(); });
}

bool TfrmResultadoExames::eventFilter(QObject* o, QEvent* e)
{
    if (o == gExames->viewport() && e->type() == QEvent::Resize)
        ajustaColunas();
    return QDialog::eventFilter(o, e);
}

// Splits the viewport into 33 units, the sum of the shares below. A width of 1320 gives units of
// 40, hence 80 for the code and 400 for the exam. The division drops the remainder, so up to 32
// pixels can stay free at the right.
void TfrmResultadoExames::ajustaColunas()
{
    // Every column in sight, in fixed proportions that fill the grid.
    const int u = gExames->viewport()->width() / 33;
    const int partes[] = { 2, 10, 6, 2, 2, 6, 2, 3 };
    for (int k = 0; k < 8; ++k)
        gExames->setColumnWidth(k, partes[k] * u);
}

// Rebuilds the grid and the key vector from the same query, in the same order, so that row n of
// the grid matches m_chaves[n]. Anything that reorders or filters one must do the same to the
// other, or lanca would open the wrong exam.
void TfrmResultadoExames::carrega()
{
    // Read before the row count changes, since shrinking the table can move the current cell.
    const int atual = gExames->currentRow();
    const auto linhas = Sql::rows(m_dm.dbTolvane(),
        QStringLiteral("SELECT E.ID_EXAME, T.DESCRICAO, E.RESULTADO, E.RESULTADO_EXTERNO, E.RESULTADO_VALORES, "
                       "E.DATA_MARCACAO, E.DATA_RESULTADO, (SELECT FIRST 1 C.RAZAO_SOCIAL FROM TIPO_EXAME X JOIN "
                       "CONVENIOS C ON C.ID_CONVENIO = X.ID_CONVENIO AND C.ID_EMPRESA = X.ID_EMPRESA WHERE "
                       "X.CODIGO = E.ID_EXAME ORDER BY X.ID_EMPRESA) "
                       "FROM FICHA_MEDICA_EXAMES E LEFT JOIN TIPO_EXAME T ON "
                       "T.CODIGO = E.ID_EXAME AND T.ID_EMPRESA = :EMP WHERE E.ID_FICHA = :F ORDER BY T.DESCRICAO, "
                       "E.DATA_MARCACAO"),
        { { QStringLiteral("F"), m_idFicha },
            { QStringLiteral("EMP"), m_dm.sessao().IdEmpresaSel > 0 ? m_dm.sessao().IdEmpresaSel : 1 } });
    m_chaves.clear();
    gExames->setRowCount(static_cast<int>(linhas.size()));
    int i = 0;
    for (const QSqlRecord& r : linhas) {
        const QString resultado = r.value(2).toString();
        m_chaves.push_back({ m_idFicha, r.value(0).toString().trimmed(), r.value(5).toDateTime() });
        const QStringList celulas { r.value(0).toString().trimmed(), r.value(1).toString().trimmed(),
            TiposFicha::textoResultado(resultado), ResultadoExames::textoExterno(resultado, r.value(3).toString()),
            r.value(4).toString(), r.value(7).toString().trimmed(), dataDe(r.value(5)).toString(QStringLiteral("dd/MM/yyyy")),
            dataDe(r.value(6)).toString(QStringLiteral("dd/MM/yyyy")) };
        for (int k = 0; k < celulas.size(); ++k)
            gExames->setItem(i, k, new QTableWidgetItem(celulas[k]));
        ++i;
    }
    // The selection returns by position, not by exam. On the first load the old row is -1 and
    // becomes 0; if row 4 was current and 3 rows remain, it becomes 2. An empty list selects
    // nothing.
    if (gExames->rowCount() > 0)
        gExames->setCurrentCell(qBound(0, atual, gExames->rowCount() - 1), 0);
}

// Needs a current row, and refuses with a message when the list is empty or nothing is selected.
void TfrmResultadoExames::lanca()
{
    const int linha = gExames->currentRow();
    if (m_chaves.isEmpty() || linha < 0) {
        Dialogos::erro(QStringLiteral("Operação Inválida. Arquivo vazio"));
        return;
    }
    TfrmResultadoExamesLanc lanc(m_dm, m_chaves[linha], edApresentacao->date(), this);
    lanc.exec();
    // The answer of exec is not consulted, so the list is read again after a cancel too.
    Dialogos::protege([this] { carrega(); });
}

// Enter acts on the focused button or moves on, so in the grid it leaves for the next control
// instead of opening the exam. Other keys, Esc among them, keep QDialog's handling.
void TfrmResultadoExames::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()))
            b->click();
        else
            focusNextPrevChild(true);
        return;
    }
    QDialog::keyPressEvent(e);
}
