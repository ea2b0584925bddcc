#include "medical_record/screens/AudiAso.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"
#include "platform/grid/GrowingColumn.h"
#include "platform/report/view/PreviewView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Sql = zk::data::Sql;
using namespace AuditoriaAso;

namespace {

void enche(zk::data::Connection& c, QComboBox* cb, const QString& sql)
{
    cb->clear();
    cb->addItem(QStringLiteral("Todos"), 0);
    try {
        for (const QSqlRecord& r : Sql::rows(c, sql))
            cb->addItem(r.value(1).toString().trimmed(), r.value(0).toInt());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    cb->setCurrentIndex(0);
}

QPushButton* botao(QWidget* pai, QBoxLayout* h, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    h->addWidget(b);
    return b;
}

QString textoData(const QDate& d, const char* formato = "dd/MM/yyyy")
{
    return d.isValid() ? d.toString(QString::fromLatin1(formato)) : QString();
}

} // namespace

TfrmAudiAso::TfrmAudiAso(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmAudiAso"));
    setWindowTitle(QStringLiteral("Auditoria"));
    auto& c = dm.dbTolvane();
    auto* v = new QVBoxLayout(this);
    // The title banner: a click prints the agreement audit, as its "Im&prime" does.
    lTitulo = new QLabel(QStringLiteral("Auditoria"), this);
    lTitulo->setObjectName(QStringLiteral("lTitulo"));
    lTitulo->setAlignment(Qt::AlignCenter);
    QFont fonte = lTitulo->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 4);
    lTitulo->setFont(fonte);
    lTitulo->setCursor(Qt::PointingHandCursor);
    lTitulo->installEventFilter(this);
    v->addWidget(lTitulo);
    pcAbas = new QTabWidget(this);
    pcAbas->setObjectName(QStringLiteral("pcAbas"));
    v->addWidget(pcAbas, 1);

    auto* aso = new QWidget(pcAbas);
    auto* av = new QVBoxLayout(aso);
    {
        auto* area = new QWidget(aso);
        zk::grid::FormBuilder f(area, 2, [](const QString& m) { Dialogos::erro(m); });
        cbUsuario = f.options({ .name = "cbUsuario", .label = "Usuario" }, {});
        cbCliente = f.options({ .name = "cbCliente", .label = "Cliente" }, {});
        f.newRow();
        dtInicial = f.date({ .name = "dtInicial", .label = "Data Inicial" });
        dtFinal = f.date({ .name = "dtFinal", .label = "Data Final" });
        f.newRow();
        edFicha = f.number({ .name = "edFicha", .label = "Nr. Ficha Médica", .length = 8 });
        av->addWidget(area);
    }
    av->addStretch();
    auto* ah = new QHBoxLayout;
    ah->addStretch();
    bbImprimeAso = botao(aso, ah, "bbImprimeAso", QStringLiteral("Im&prime"));
    ah->addStretch();
    av->addLayout(ah);
    pcAbas->addTab(aso, QStringLiteral("Aso"));

    auto* conv = new QWidget(pcAbas);
    auto* cv = new QVBoxLayout(conv);
    {
        auto* area = new QWidget(conv);
        zk::grid::FormBuilder f(area, 3, [](const QString& m) { Dialogos::erro(m); });
        dtInicialConv = f.date({ .name = "dtInicialConv", .label = "Data Inicial" });
        dtFinalConv = f.date({ .name = "dtFinalConv", .label = "Data Final" });
        cbUsuarioConv = f.options({ .name = "cbUsuarioConv", .label = "Usuario" }, {});
        f.newRow();
        edPaciente
            = f.text({ .name = "edPaciente", .label = "Paciente:", .length = 100, .letters = zk::grid::Case::Upper });
        cbModulo = f.options({ .name = "cbModulo", .label = "Módulo" }, {});
        cv->addWidget(area);
    }
    grdConvenios = new QTableWidget(0, 19, conv);
    grdConvenios->setObjectName(QStringLiteral("grdConvenios"));
    grdConvenios->setHorizontalHeaderLabels({ QStringLiteral("IdPaciente"), QStringLiteral("Nome do Paciente"),
        QStringLiteral("Nome do Paciente (ANT)"), QStringLiteral("Data e Hora do Acesso"), QStringLiteral("Módulo"),
        QStringLiteral("Operador"), QStringLiteral("IdTipoAcesso"), QStringLiteral("Data Nascimento"),
        QStringLiteral("Data Nasc. (Ant)"), QStringLiteral("Data Realização"), QStringLiteral("Exames Solicitados"),
        QStringLiteral("Exames Solicit. (Ant)"), QStringLiteral("Convenio"), QStringLiteral("Nr.Guia"),
        QStringLiteral("Numero Guia (Ant)"), QStringLiteral("Qtd Exames"), QStringLiteral("Qtd Exames (Ant)"),
        QStringLiteral("Dados Mãe"), QStringLiteral("Dados Mãe (Ant)") });
    grdConvenios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdConvenios->verticalHeader()->hide();
    zk::grid::widenToTitles(grdConvenios);
    zk::grid::growColumn(grdConvenios, 1);
    grdConvenios->setColumnWidth(2, qMax(grdConvenios->columnWidth(2), 200));
    cv->addWidget(grdConvenios, 1);
    auto* ch = new QHBoxLayout;
    ch->addStretch();
    bbProcessa = botao(conv, ch, "bbProcessa", QStringLiteral("Pr&ocessa"));
    bbImprimeConv = botao(conv, ch, "bbImprimeConv", QStringLiteral("Im&prime"));
    ch->addStretch();
    cv->addLayout(ch);
    pcAbas->addTab(conv, QStringLiteral("Convênios"));

    auto* h = new QHBoxLayout;
    h->addStretch();
    bbFecha = botao(this, h, "bbFecha", QStringLiteral("Fecha"));
    v->addLayout(h);

    // Opening.
    Geral::Aguarde(QStringLiteral("Processando Clientes..."));
    enche(c, cbCliente,
        QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE ATIVO = 'S' ORDER BY RAZAO_SOCIAL"));
    Geral::Aguarde(QString());
    const QString operadores = QStringLiteral("SELECT ID_USUARIO, NOME FROM OPERADORES ORDER BY NOME");
    enche(c, cbUsuario, operadores);
    enche(c, cbUsuarioConv, operadores);
    cbModulo->addItem(QStringLiteral("Todos"), 0);
    cbModulo->addItem(QStringLiteral("100 - Convênio: Cadastro do Paciente"), 100);
    cbModulo->addItem(QStringLiteral("200 - Convênio: Movimentação"), 200);
    const QDate hoje = QDate::currentDate();
    for (zk::grid::DateEdit* d : { dtInicial, dtFinal, dtInicialConv, dtFinalConv })
        d->setDate(hoje);
    pcAbas->setCurrentIndex(0);

    connect(bbImprimeAso, &QPushButton::clicked, this, [this] { imprimeAso(); });
    connect(bbProcessa, &QPushButton::clicked, this, [this] { processaConvenios(); });
    connect(bbImprimeConv, &QPushButton::clicked, this, [this] { imprimeConvenios(); });
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::accept);
    Geral::CriaFundo(this);
    resize(1100, 560);
}

bool TfrmAudiAso::processaAso()
{
    QString campo;
    const QString erro = verificaDatas(dtInicial->date(), dtFinal->date(), &campo);
    if (!erro.isEmpty()) {
        Dialogos::erro(erro);
        (campo == QLatin1String("final") ? dtFinal : dtInicial)->setFocus();
        return false;
    }
    FiltroAso f;
    f.idUsuario = cbUsuario->currentData().toInt();
    f.inicial = dtInicial->date();
    f.final = dtFinal->date();
    f.idFicha = edFicha->text().toInt();
    f.idCliente = cbCliente->currentData().toInt();
    Geral::Aguarde(QStringLiteral("Processando Fichas Médicas..."));
    try {
        m_aso = auditoriaAso(m_dm.dbTolvane(), f);
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return false;
    }
    Geral::Aguarde(QString());
    return true;
}

bool TfrmAudiAso::processaConvenios()
{
    QString campo;
    const QString erro = verificaDatas(dtInicialConv->date(), dtFinalConv->date(), &campo);
    if (!erro.isEmpty()) {
        Dialogos::erro(erro);
        (campo == QLatin1String("final") ? dtFinalConv : dtInicialConv)->setFocus();
        return false;
    }
    FiltroConvenios f;
    f.idOperador = cbUsuarioConv->currentData().toInt();
    f.inicial = dtInicialConv->date();
    f.final = dtFinalConv->date();
    f.paciente = edPaciente->text();
    f.modulo = cbModulo->currentData().toInt();
    Geral::Aguarde(QStringLiteral("Processando Acesso aos Convênios..."));
    try {
        m_convenios = auditoriaConvenios(m_dm.dbTolvane(), f);
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return false;
    }
    Geral::Aguarde(QString());
    mostraConvenios();
    return true;
}

void TfrmAudiAso::mostraConvenios()
{
    grdConvenios->setRowCount(static_cast<int>(m_convenios.size()));
    for (int r = 0; r < m_convenios.size(); ++r) {
        const LinhaConvenio& l = m_convenios[r];
        const QStringList t = { QString::number(l.idPaciente), l.nomePaciente, l.nomePacienteAnterior, l.dataHoraTexto,
            l.modulo, l.nomeOperador, l.tipoAcesso, textoData(l.nascimento), l.nascimentoAnterior,
            textoData(l.realizacao), l.exames, l.examesAnteriores, l.convenio, QString::number(l.numeroGuia),
            QString::number(l.numeroGuiaAnterior), QString::number(l.qtdExames), QString::number(l.qtdExamesAnterior),
            l.mae, l.maeAnterior };
        for (int col = 0; col < t.size(); ++col)
            grdConvenios->setItem(r, col, new QTableWidgetItem(t[col]));
    }
    if (grdConvenios->rowCount())
        grdConvenios->setCurrentCell(0, 0);
}

void TfrmAudiAso::imprimeAso()
{
    if (!processaAso())
        return;
    Dialogos::protege(
        [this] { zk::report::showPreview(relatorioAso(m_aso), QStringLiteral("Relatório de Auditoria do ASO")); });
}

bool TfrmAudiAso::eventFilter(QObject* alvo, QEvent* e)
{
    if (alvo == lTitulo && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        imprimeConvenios();
        return true;
    }
    return QDialog::eventFilter(alvo, e);
}

void TfrmAudiAso::imprimeConvenios()
{
    if (!processaConvenios())
        return;
    Dialogos::protege([this] {
        zk::report::showPreview(
            relatorioConvenios(m_convenios), QStringLiteral("Relatório de Auditoria dos Convênios"));
    });
}
