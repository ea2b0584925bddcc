#include "medical_record/screens/ResultadoExamesTelas.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "medical_record/InstalacaoFicha.h"
#include "medical_record/TiposFicha.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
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
#include <QSqlRecord>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Sql = zk::data::Sql;

namespace {

QDate dataDe(const QVariant& v)
{
    return v.isNull() ? QDate() : v.toDateTime().date();
}

QPushButton* botao(QWidget* parent, QBoxLayout* l, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}

template <class W> W* nomeado(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QDate hoje(TDMBase& dm)
{
    return dm.Data_Atual.isValid() ? dm.Data_Atual.date() : QDate::currentDate();
}

} // namespace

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
    auto* resp = new QHBoxLayout;
    edResponsavel = nomeado(new QLineEdit(this), "edResponsavel");
    edResponsavel->setValidator(new QIntValidator(0, 9999, edResponsavel));
    edResponsavel->setMaxLength(4);
    lNomeResponsavel = nomeado(new QLabel(this), "lNomeResponsavel");
    resp->addWidget(edResponsavel);
    resp->addWidget(lNomeResponsavel, 1);
    f->addRow(QStringLiteral("Clínica/Responsável:"), resp);
    mValores = nomeado(new QPlainTextEdit(this), "mValores");
    f->addRow(QStringLiteral("Valores Encontrados:"), mValores);
    auto* h = new QHBoxLayout;
    v->addLayout(h);
    h->addStretch();
    bbGrava = botao(this, h, "bbGrava", QStringLiteral("&Grava"));
    bbCancela = botao(this, h, "bbCancela", QStringLiteral("&Cancela"));
    connect(bbGrava, &QPushButton::clicked, this, [this] { grava(); });
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(edResponsavel, &QLineEdit::editingFinished, this, [this] { mostraResponsavel(); });
    const auto externo = [this] {
        const bool e = cbResultado->currentIndex() == ResultadoExames::kExterno;
        lExterno->setVisible(e);
        cbExterno->setVisible(e);
    };
    connect(cbResultado, &QComboBox::currentIndexChanged, this, externo);

    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        const auto linhas = Sql::rows(c,
            QStringLiteral("SELECT E.DATA_RESULTADO, E.RESULTADO, E.RESULTADO_VALORES, E.RESULTADO_EXTERNO, "
                           "E.ID_RESPONSAVEL, F.TIPO_EXAME, (SELECT FIRST 1 T.DESCRICAO FROM TIPO_EXAME T WHERE "
                           "T.CODIGO = E.ID_EXAME) FROM FICHA_MEDICA_EXAMES E JOIN FICHA_MEDICA F ON F.ID_FICHA = "
                           "E.ID_FICHA WHERE E.ID_FICHA = :F AND E.ID_EXAME = :X AND E.DATA_MARCACAO = :M"),
            { { QStringLiteral("F"), m_chave.idFicha }, { QStringLiteral("X"), m_chave.exame },
                { QStringLiteral("M"), m_chave.marcacao } });
        if (linhas.empty())
            return;
        const QSqlRecord& r = linhas.front();
        const QString resultado = r.value(1).toString();
        m_ocupacional = TiposFicha::ocupacional(r.value(5).toString().trimmed());
        if (!r.value(4).isNull() && r.value(4).toInt() > 0) {
            edResponsavel->setText(QString::number(r.value(4).toInt()));
            mostraResponsavel();
        }
        cbResultado->setCurrentIndex(ResultadoExames::posicao(resultado));
        cbExterno->setCurrentIndex(r.value(3).toString().trimmed() == QLatin1String("A") ? 1 : 0);
        edSolicitacao->setDate(m_chave.marcacao.date());
        mValores->setPlainText(r.value(2).toString());
        lExame->setText(r.value(6).toString().trimmed());
        edApresentacao->setDate(ResultadoExames::apresentacaoProposta(resultado, dataDe(r.value(0)), daTela, hoje(m_dm)));
    });
    externo();
    edSolicitacao->setFocus();
}

void TfrmResultadoExamesLanc::mostraResponsavel()
{
    const int id = edResponsavel->text().trimmed().toInt();
    if (id <= 0)
        return;
    lNomeResponsavel->clear();
    Dialogos::protege([&] {
        const QVariant nome = Sql::value(m_dm.dbTolvane(),
            QStringLiteral("SELECT NOME FROM RESPONSAVEIS WHERE ID_RESPONSAVEL = :R"), { { QStringLiteral("R"), id } });
        if (nome.isValid()) {
            lNomeResponsavel->setText(nome.toString().trimmed());
            return;
        }
        Dialogos::erro(QStringLiteral("Responsável não cadastrado"));
        edResponsavel->setFocus();
    });
}

void TfrmResultadoExamesLanc::grava()
{
    ResultadoExames::Lancamento l;
    l.posicao = cbResultado->currentIndex();
    l.solicitacao = edSolicitacao->date();
    l.apresentacao = edApresentacao->date();
    l.responsavel = edResponsavel->text().trimmed().toInt();
    l.valores = mValores->toPlainText();
    l.externoAlterado = cbExterno->currentIndex() == 1;
    const ResultadoExames::Contexto ctx { InstalacaoFicha::variante("VARIANTE_J"),
        m_dm.IdUsuarioNome == QLatin1String("SUPERVISOR"), m_ocupacional, hoje(m_dm) };
    if (const auto r = ResultadoExames::valida(l, ctx)) {
        Dialogos::erro(r->texto);
        (r->campo == QLatin1String("apresentacao") ? edApresentacao : edSolicitacao)->setFocus();
        return;
    }
    try {
        ResultadoExames::grava(m_dm.dbTolvane(), m_chave, l);
    } catch (const zk::ConflictError& e) {
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Ocorreram erros na gravação do lançamento"));
        return;
    }
    accept();
}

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
    gExames->setSelectionBehavior(QAbstractItemView::SelectRows);
    gExames->setSelectionMode(QAbstractItemView::SingleSelection);
    gExames->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(gExames, 1);
    auto* h = new QHBoxLayout;
    v->addLayout(h);
    h->addStretch();
    bbLanca = botao(this, h, "bbLanca", QStringLiteral("&Lança Resultados"));
    bbLanca->setDefault(true);
    bbFecha = botao(this, h, "bbFecha", QStringLiteral("&Fecha"));
    connect(bbLanca, &QPushButton::clicked, this, [this] { lanca(); });
    connect(gExames, &QTableWidget::cellDoubleClicked, this, [this] { lanca(); });
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    Dialogos::protege([this] { carrega(); });
}

void TfrmResultadoExames::carrega()
{
    const int atual = gExames->currentRow();
    const auto linhas = Sql::rows(m_dm.dbTolvane(),
        QStringLiteral("SELECT E.ID_EXAME, T.DESCRICAO, E.RESULTADO, E.RESULTADO_EXTERNO, E.RESULTADO_VALORES, "
                       "E.DATA_MARCACAO, E.DATA_RESULTADO FROM FICHA_MEDICA_EXAMES E LEFT JOIN TIPO_EXAME T ON "
                       "T.CODIGO = E.ID_EXAME AND T.ID_EMPRESA = :EMP WHERE E.ID_FICHA = :F ORDER BY T.DESCRICAO, "
                       "E.DATA_MARCACAO"),
        { { QStringLiteral("F"), m_idFicha },
            { QStringLiteral("EMP"), m_dm.IdEmpresaSel > 0 ? m_dm.IdEmpresaSel : 1 } });
    m_chaves.clear();
    gExames->setRowCount(static_cast<int>(linhas.size()));
    int i = 0;
    for (const QSqlRecord& r : linhas) {
        const QString resultado = r.value(2).toString();
        m_chaves.push_back({ m_idFicha, r.value(0).toString().trimmed(), r.value(5).toDateTime() });
        const QStringList celulas { r.value(0).toString().trimmed(), r.value(1).toString().trimmed(),
            TiposFicha::textoResultado(resultado), ResultadoExames::textoExterno(resultado, r.value(3).toString()),
            r.value(4).toString(), QString(), dataDe(r.value(5)).toString(QStringLiteral("dd/MM/yyyy")),
            dataDe(r.value(6)).toString(QStringLiteral("dd/MM/yyyy")) };
        for (int k = 0; k < celulas.size(); ++k)
            gExames->setItem(i, k, new QTableWidgetItem(celulas[k]));
        ++i;
    }
    if (gExames->rowCount() > 0)
        gExames->setCurrentCell(qBound(0, atual, gExames->rowCount() - 1), 0);
}

void TfrmResultadoExames::lanca()
{
    const int linha = gExames->currentRow();
    if (m_chaves.isEmpty() || linha < 0) {
        Dialogos::erro(QStringLiteral("Operação Inválida. Arquivo vazio"));
        return;
    }
    TfrmResultadoExamesLanc lanc(m_dm, m_chaves[linha], edApresentacao->date(), this);
    lanc.exec();
    Dialogos::protege([this] { carrega(); });
}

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
