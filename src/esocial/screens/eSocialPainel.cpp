/*
 * Runs the eSocial panel: the operator picks a client, sees its events in one list per event kind,
 * and generates, signs, sends, monitors or queries them. The first show goes through inicia, which
 * loads the configuration and then Proc_SelCliente, the common reload after a client change or a
 * query. Commands work on the client held by m_dm and the current tab, call the eSocial routines,
 * then read the lists again from the database. The eSocial engine object, TipoFiltro and
 * ProcessaTudo are shared by these steps, so Configuracao_eSocial must have filled the engine
 * before a run uses it. Most calls go through Dialogos::protege, whose bool result tells the
 * caller whether to go on.
 */
#include "esocial/screens/eSocialPainel.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralPCMSO.h"
#include "core/RegistroServicos.h"
#include "core/screens/ErroHandler.h"
#include "core/screens/InputSenha.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesESocial.h"
#include "core/screens/chaves/ChavesPcmso.h"
#include "esocial/CertificadoDigital.h"
#include "esocial/EnvioESocial.h"
#include "esocial/EventosESocial.h"
#include "esocial/GeraS2220.h"
#include "esocial/RespRegAmb.h"
#include "esocial/ServicosESocial.h"
#include "esocial/ValidacaoEventos.h"
#include "esocial/engine/Leiaute.h"
#include "esocial/screens/Certificado.h"
#include "esocial/screens/TelasESocial.h"
#include "esocial/screens/eSocialPainelModelo.h"
#include "esocial/screens/eSocialPainelRelatorios.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/FormBuilder.h"
#include "platform/os/Folders.h"
#include "platform/os/Launcher.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using eSocial::Evento;

namespace {

using painel::Coluna;
using painel::indiceDe;
using painel::kEventos;

// Builds the grid columns of one event kind: a common start, then the kind's own fields with the
// shared sector and function block among them. Each pair is a caption and the field name looked up
// in the query's records, so a renamed query field must be renamed here too. SELECAO comes first,
// and cliqueGrade recognises the tick column by that field name, not by its position.
QList<Coluna> colunasDe(Evento e)
{
    const QList<Coluna> inicio = { { QStringLiteral("Sel"), QStringLiteral("SELECAO") },
        { QStringLiteral("Cód.Evento"), eSocial::chaveEvento(e) },
        { QStringLiteral("Código"), QStringLiteral("ID_EMPREGADO") },
        { QStringLiteral("Nome"), QStringLiteral("NOME_EMPREGADO") },
        { QStringLiteral("Situação"), QStringLiteral("SITUACAO") }, { QStringLiteral("V"), QStringLiteral("VALIDADO") },
        { QStringLiteral("G"), QStringLiteral("GERADO") }, { QStringLiteral("A"), QStringLiteral("ASSINADO") },
        { QStringLiteral("E"), QStringLiteral("ENVIADO") },
        { QStringLiteral("Status"), QStringLiteral("MENSAGERIA_STATUS_EVENTO") } };
    const QList<Coluna> setorFuncao = { { QStringLiteral("CPF"), QStringLiteral("IDEVINCULO_CPFTRAB") },
        { QStringLiteral("Matrícula"), QStringLiteral("IDEVINCULO_MATRICULA") },
        { QStringLiteral("Cód.Setor"), QStringLiteral("ID_SETOR") },
        { QStringLiteral("Descrição do Setor"), QStringLiteral("DESC_SETOR") },
        { QStringLiteral("Cod.Função"), QStringLiteral("ID_FUNCAO") },
        { QStringLiteral("Descrição da Função"), QStringLiteral("DESC_FUNCAO") },
        { QStringLiteral("Protocolo"), QStringLiteral("MENSAGERIA_NR_PROTOCOLO") } };
    QList<Coluna> c = inicio;
    switch (e) {
    case Evento::S2220:
        c << Coluna { QStringLiteral("Id Evento"), QStringLiteral("MENSAGERIA_NR_EVENTO") }
          << Coluna { QStringLiteral("Tipo"), QStringLiteral("TIPO_EXAME") }
          << Coluna { QStringLiteral("Data ASO"), QStringLiteral("ASO_DTASO") }
          << Coluna { QStringLiteral("Data Recibo"), QStringLiteral("MENSAGERIA_DATA_HORA_RECIBO") }
          << Coluna { QStringLiteral("Prazo"), QStringLiteral("PRAZO") }
          << Coluna { QStringLiteral("Nr Recibo"), QStringLiteral("MENSAGERIA_NR_RECIBO") } << setorFuncao
          << Coluna { QStringLiteral("Ficha Médica"), QStringLiteral("ID_FICHA_MEDICA") }
          << Coluna { QStringLiteral("Exame Ocupacional"), QStringLiteral("EXMEDOCUP_NOMEEXAMEOCUP") }
          << Coluna { QStringLiteral("Nr.Lote"), QStringLiteral("MENSAGERIA_NR_LOTE") };
        break;
    case Evento::S2240:
        c << Coluna { QStringLiteral("Id Evento"), QStringLiteral("MENSAGERIA_NR_EVENTO") }
          << Coluna { QStringLiteral("Dt. Ini. Cond."), QStringLiteral("INIEXPRISCO_DTINICONDICAO") }
          << Coluna { QStringLiteral("Data Recibo"), QStringLiteral("MENSAGERIA_DATA_HORA_RECIBO") }
          << Coluna { QStringLiteral("Nr. Recibo"), QStringLiteral("MENSAGERIA_NR_RECIBO") }
          << Coluna { QStringLiteral("Prazo"), QStringLiteral("PRAZO") }
          << Coluna { QStringLiteral("Evento"), QStringLiteral("ID_EVENTO") } << setorFuncao;
        break;
    case Evento::S2210:
    case Evento::S2221:
        // The two kinds share this layout but not the field names: S-2210 takes DTACID and
        // MENSAGERIA_DATA_RECIBO, while S-2221 takes TOXICOLOGICO_DTEXAME and
        // MENSAGERIA_DATA_HORA_RECIBO.
        c << Coluna { e == Evento::S2210 ? QStringLiteral("Data Acidente") : QStringLiteral("Data do Exame"),
            e == Evento::S2210 ? QStringLiteral("DTACID") : QStringLiteral("TOXICOLOGICO_DTEXAME") }
          << Coluna { QStringLiteral("Data Recibo"),
                 e == Evento::S2210 ? QStringLiteral("MENSAGERIA_DATA_RECIBO")
                                    : QStringLiteral("MENSAGERIA_DATA_HORA_RECIBO") }
          << Coluna { QStringLiteral("Prazo"), QStringLiteral("PRAZO") }
          << Coluna { QStringLiteral("Nr. Recibo"), QStringLiteral("MENSAGERIA_NR_RECIBO") }
          << Coluna { QStringLiteral("Evento"), QStringLiteral("ID_CODIGO") } << setorFuncao
          << Coluna { QStringLiteral("eMail"), QStringLiteral("EMAIL") };
        break;
    }
    return c;
}

} // namespace

TfrmeSocial::TfrmeSocial(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmeSocial"));
    setWindowTitle(QStringLiteral("eSocial - Velmorawork - ") + zk::esocial::MotorESocial::versao());
    // The second column, Razão Social here, is the one carregaClientes swaps for Fantasia, so its
    // position must stay 1.
    m_clientes = std::make_unique<painel::ModeloLinhas>(
        QList<Coluna> { { QStringLiteral("Código"), QStringLiteral("ID_CLIENTE") },
            { QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL") },
            { QStringLiteral("CNPJ / CPF"), QStringLiteral("CNPJ_CPF") },
            { QStringLiteral("Grupo eSocial"), QStringLiteral("GRUPO_ESOCIAL") },
            { QStringLiteral("Governo"), QStringLiteral("ESOCIAL_ENVIAR_AO_GOVERNO") },
            { QStringLiteral("Pasta"), QStringLiteral("DESCRICAO") } },
        false);
    // One model per kind, stored at indiceDe(e). modelo, grade and motivoVazio use that same
    // index, so the arrays of models, grids and labels must keep one order.
    for (Evento e : kEventos)
        m_eventos[std::size_t(indiceDe(e))] = std::make_unique<painel::ModeloLinhas>(colunasDe(e), true);
    montaTela();
    montaValidacaoXML();
    // ligaEnvio looks up menu actions by text and buttons by object name, so it has to run after
    // the widgets exist.
    ligaEnvio();
    ligaFerramentas();
    PainelRelatorios::liga(*this);
    resize(1340, 700);
}

TfrmeSocial::~TfrmeSocial() = default;

// Show ----------------------------------------------------------------

void TfrmeSocial::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A dialog gets a show event each time it becomes visible; the flag keeps the start-up work to
    // the first one.
    if (m_iniciado)
        return;
    m_iniciado = true;
    // The rejection is queued, so the dialog finishes being shown before it closes.
    if (!inicia())
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void TfrmeSocial::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // Every activation: the window may have been resized meanwhile.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        ajustaColunasEventos();
}

// Prepares the panel on its first show and returns false when the right is missing, the clients
// cannot be loaded or the configuration fails; showEvent then closes the dialog. Page 0 stays up
// while this is checked, and page 1 is chosen once the configuration has loaded.
bool TfrmeSocial::inicia()
{
    auto& c = m_dm.dbTolvane();
    // Whoever opens it (the main window, the billing screen), the panel
    // needs the eSocial right.
    if (!m_dm.sessao().Direitos.Verif_eSocial) {
        Dialogos::erro(QStringLiteral("Acesso negado"));
        return false;
    }
    Geral::Aguarde(QStringLiteral("Atualizando dados..."));
    ConfirmarGeracaoS2220 = true;
    edtDataS2220->setText(QStringLiteral("10/01/2022"));
    edtDataS2240->setText(QStringLiteral("10/01/2022"));
    TipoFiltro = QStringLiteral("SEM");
    IsShow = true;
    // Kept so that done can give the main window back the client it had before the operator
    // browsed others here.
    IdClienteSel_Anterior = m_dm.cliente().id();
    lCliente->setText(QStringLiteral("%1 - %2").arg(m_dm.cliente().id()).arg(m_dm.cliente().razaoSocial()));
    bool ok = Dialogos::protege([&] {
        carregaClientes();
        chkOcultarDemitidos->setChecked(eSocial::ocultarDemitidos(c));
    });
    contador50 = {};
    pceSocial->setCurrentIndex(0);
    pcEventos->setCurrentIndex(0);
    // Called directly because setting a tab index that is already current emits no signal, which
    // would leave the date filter box unfilled.
    eventoMudou();
    Geral::Aguarde(QString());
    if (!ok || !Configuracao_eSocial()) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("eSocial não configurado. Favor configura-lo."));
        IsShow = false;
        return false;
    }
    Geral::Aguarde(QStringLiteral("Processando..."));
    // This call and ProcessaOcultarDemitidos below work on the database before Proc_SelCliente
    // loads the lists, so those lists already reflect them.
    eSocial::sincronizaAutorizados(c);
    pceSocial->setCurrentIndex(1);
    IsShow = false;
    Dialogos::protege([&] { eSocial::ProcessaOcultarDemitidos(c, chkOcultarDemitidos->isChecked()); });
    Proc_SelCliente();
    MostraDataERespReg();
    Geral::Aguarde(QString());
    return true;
}

// accept and reject both end in done, so the earlier client is restored whichever way the dialog
// closes. The ids are compared first, which avoids selecting a client that is already current.
void TfrmeSocial::done(int r)
{
    // The main window gets back the client it had.
    if (m_iniciado && m_dm.cliente().id() != IdClienteSel_Anterior) {
        Dialogos::protege([&] { m_dm.cliente().seleciona(IdClienteSel_Anterior); });
    }
    QDialog::done(r);
}

// Fills the client list from the search box, using the column chosen in cbProcura, and puts the
// cursor back on the current client. When that client is not in the result, no row is selected
// here.
void TfrmeSocial::carregaClientes()
{
    static const std::array<eSocial::ProcuraCliente, 5> colunas
        = { eSocial::ProcuraCliente::Codigo, eSocial::ProcuraCliente::RazaoSocial, eSocial::ProcuraCliente::Cnpj,
              eSocial::ProcuraCliente::Fantasia, eSocial::ProcuraCliente::Cnae };
    // An empty combo box reports -1, which becomes 0 and searches by code. The position indexes
    // the array above, so the combo's items must keep its order: 3, for example, searches by
    // Fantasia and also swaps that column into the grid.
    const int i = qBound(0, cbProcura->currentIndex(), 4);
    m_clientes->trocaColuna(1,
        i == 3 ? Coluna { QStringLiteral("Fantasia"), QStringLiteral("FANTASIA") }
               : Coluna { QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL") });
    Dialogos::protege([&] {
        m_clientes->define(eSocial::clientesEnviar(m_dm.dbTolvane(), colunas[std::size_t(i)], edtProcura->text()));
    });
    for (int l = 0; l < m_clientes->rowCount(); ++l)
        if (m_clientes->texto(l, QStringLiteral("ID_CLIENTE")).toInt() == m_dm.cliente().id()) {
            dbgClientes->selectRow(l);
            break;
        }
}

// Reloads what depends on the client. Configuracao_eSocial comes before MostraAmbiente because the
// display reads the manual version and the group that it sets. atualizaEnvio comes last and
// refreshes the flag that decides whether "Processar Tudo" also signs and sends.
void TfrmeSocial::Proc_SelCliente()
{
    auto& c = m_dm.dbTolvane();
    Dialogos::protege([&] {
        const auto ano = Geral2::UltimoAnoBase_PCMSO(c, m_dm.cliente().id());
        m_dm.Ano_Base_PCMSO = ano.anoBase;
    });
    ProcessaFiltro();
    Configuracao_eSocial();
    MostraAmbiente();
    ValidaDadosCliente(m_dm.cliente().id());
    atualizaEnvio();
}

// Lists ---------------------------------------------------------------

eSocial::Evento TfrmeSocial::eventoAtual() const
{
    // Tabs 0 to 3 hold the four event kinds. Any other tab falls back to S-2220, so commands that
    // must not act there test for an index above 3 themselves.
    const int i = pcEventos->currentIndex();
    return (i >= 0 && i < 4) ? kEventos[std::size_t(i)] : Evento::S2220;
}

QDate TfrmeSocial::dataDe(const QLineEdit* campo) const
{
    // An empty, incomplete or impossible date, such as 31/02/2024, gives an invalid QDate; callers
    // test isValid before relying on it.
    return QDate::fromString(campo->text(), QStringLiteral("dd/MM/yyyy"));
}

eSocial::FiltroPainel TfrmeSocial::filtro() const
{
    // Dates are passed on even when invalid. Index 1 of cbFiltrarPela is "Data do Recibo" in each
    // list that eventoMudou fills; on a tab where the box is empty the index is -1, and the
    // event's own date is meant.
    eSocial::FiltroPainel f;
    f.idCliente = m_dm.cliente().id();
    f.dataInicial = dataDe(edtDataInicial);
    f.dataFinal = dataDe(edtDatafinal);
    f.pelaDataRecibo = cbFiltrarPela->currentIndex() == 1;
    f.tipoFiltro = TipoFiltro;
    f.tipoExame = cbTipoExame->currentText();
    f.ocultarDemitidos = chkOcultarDemitidos->isChecked();
    return f;
}

painel::ModeloLinhas* TfrmeSocial::modelo(Evento e) const
{
    return m_eventos[std::size_t(indiceDe(e))].get();
}
const std::vector<QSqlRecord>& TfrmeSocial::linhas(Evento e) const
{
    return modelo(e)->linhas();
}
QTableView* TfrmeSocial::grade(Evento e) const
{
    return m_grades[std::size_t(indiceDe(e))];
}

// Reloads the list of S-2220, S-2240 or S-2221 with the current filter; S-2210 is turned away
// because LancaEmpregados loads it by client alone. The reload replaces the model's rows, so a
// caller that wants to keep its place notes the row number first and sets it again afterwards.
void TfrmeSocial::LancaEmpregadosSQL(Evento e)
{
    if (e == Evento::S2210)
        return;
    Geral::Aguarde(QStringLiteral("Atualizando %1...").arg(eSocial::nomeEvento(e)));
    Dialogos::protege([&] { modelo(e)->define(eSocial::listaEventos(m_dm.dbTolvane(), e, filtro())); });
    Geral::Aguarde(QString());
    mostraMotivoVazio(e);
}

void TfrmeSocial::LancaEmpregados(Evento e)
{
    if (e != Evento::S2210)
        return;
    Geral::Aguarde(QStringLiteral("Processando eventos S-2210..."));
    Dialogos::protege([&] { modelo(e)->define(eSocial::LancaEmpregados(m_dm.dbTolvane(), m_dm.cliente().id())); });
    Geral::Aguarde(QString());
    mostraMotivoVazio(e);
}

QLabel* TfrmeSocial::motivoVazio(Evento e) const
{
    return m_vazios[std::size_t(painel::indiceDe(e))];
}

// Shows a reason under an empty list and hides it when there are rows. A kind without a label is
// skipped.
void TfrmeSocial::mostraMotivoVazio(Evento e)
{
    QLabel* l = motivoVazio(e);
    if (!l)
        return;
    const int id = m_dm.cliente().id();
    const auto it = mdClientesValidados.constFind(id);
    // Before the client's check has run, its list alone says nothing yet.
    const bool validado = it == mdClientesValidados.constEnd() || it->validado;
    const QString problemas = it == mdClientesValidados.constEnd() ? QString() : it->mensagem;
    const bool vazia = modelo(e)->rowCount() == 0;
    // S-2220 and S-2240 pass the current TipoFiltro, so the text can tell a filtered list from an
    // empty one. The other two pass SEM, and their reason is worked out as if no filter were set.
    if (vazia)
        l->setText(eSocial::motivoListaVazia(
            e, id, validado, problemas, e == Evento::S2220 || e == Evento::S2240 ? TipoFiltro : QStringLiteral("SEM")));
    l->setVisible(vazia);
}

void TfrmeSocial::AtualizaRegistros()
{
    const Evento e = eventoAtual();
    if (pcEventos->currentIndex() > 3)
        return;
    if (e == Evento::S2210)
        LancaEmpregados(e);
    else
        LancaEmpregadosSQL(e);
}

// Paints the filter labels for the code in TipoFiltro and reloads the four lists, whichever tab is
// in front. A code missing from the table leaves the labels as they were, but the lists are still
// reloaded with it.
void TfrmeSocial::ProcessaFiltro()
{
    struct Aparencia {
        const char* tipo;
        const char* texto;
        QColor fundo, fonte;
    };
    static const Aparencia aparencias[] = { { "SEM", " Filtro: SEM FILTRO", QColor(0x1F, 0x3A, 0x5F), Qt::white },
        { "AUT", " Filtro: AUTORIZADOS", QColor(0, 128, 0), Qt::white },
        { "REJ", " Filtro: REJEITADOS", QColor(255, 0, 0), Qt::white },
        { "REI", " Filtro: REINICIADOS", Qt::white, Qt::black },
        { "PRO", " Filtro: EM PROCESSO", QColor(0xEF, 0xCB, 0x94), Qt::black } };
    for (const Aparencia& a : aparencias) {
        if (TipoFiltro != QLatin1String(a.tipo))
            continue;
        for (QLabel* l : { lFiltroS2220, lFiltroS2240 }) {
            l->setText(QString::fromUtf8(a.texto));
            QPalette p = l->palette();
            p.setColor(QPalette::Window, a.fundo);
            p.setColor(QPalette::WindowText, a.fonte);
            l->setPalette(p);
        }
    }
    LancaEmpregadosSQL(Evento::S2220);
    LancaEmpregadosSQL(Evento::S2240);
    LancaEmpregadosSQL(Evento::S2221);
    LancaEmpregados(Evento::S2210);
    ChecaFichasEmAberto();
}

void TfrmeSocial::ChecaFichasEmAberto()
{
    // Starts false, so the open-records notice stays hidden when the check itself fails.
    bool aberto = false;
    Dialogos::protege([&] {
        aberto = eSocial::ChecaFichasEmAberto(
            m_dm.dbTolvane(), m_dm.cliente().id(), dataDe(edtDataInicial), dataDe(edtDatafinal));
    });
    pnlFichasAberto->setVisible(aberto);
}

void TfrmeSocial::eventoMudou()
{
    zk::grid::FormBuilder::setFieldVisible(chkOcultarDemitidos, false);
    zk::grid::FormBuilder::setFieldVisible(cbFiltrarPela, false);
    // Emptied before the tab is looked at. Tabs without an entry below return with the box empty
    // and hidden, so no choice from another tab carries over.
    cbFiltrarPela->clear();
    switch (pcEventos->currentIndex()) {
    case 0:
        cbFiltrarPela->addItems({ QStringLiteral("Data do Aso"), QStringLiteral("Data do Recibo") });
        break;
    case 1:
        cbFiltrarPela->addItems({ QStringLiteral("Data Ini. Condições"), QStringLiteral("Data do Recibo") });
        zk::grid::FormBuilder::setFieldVisible(chkOcultarDemitidos, true);
        break;
    case 3:
        cbFiltrarPela->addItems({ QStringLiteral("Data do Exame"), QStringLiteral("Data do Recibo") });
        break;
    default:
        return;
    }
    cbFiltrarPela->setCurrentIndex(0);
    zk::grid::FormBuilder::setFieldVisible(cbFiltrarPela, true);
}

// Gives the ID_EVENTO of the current row on the first two tabs, for posicaoatual to find again
// after a reload; the other tabs give 0. An id is used because a reload can move the event to
// another row.
int TfrmeSocial::posicaoanterior() const
{
    const Evento e = eventoAtual();
    if (pcEventos->currentIndex() > 1)
        return 0;
    const int l = grade(e)->currentIndex().row();
    return modelo(e)->texto(l, QStringLiteral("ID_EVENTO")).toInt();
}

// Counterpart of posicaoanterior: moves the cursor to the first row with this ID_EVENTO. If the
// event is no longer listed, the cursor stays where it is.
void TfrmeSocial::posicaoatual(int idEvento)
{
    const Evento e = pcEventos->currentIndex() == 1 ? Evento::S2240 : Evento::S2220;
    for (int l = 0; l < modelo(e)->rowCount(); ++l)
        if (modelo(e)->texto(l, QStringLiteral("ID_EVENTO")).toInt() == idEvento) {
            grade(e)->setCurrentIndex(modelo(e)->index(l, 0));
            return;
        }
}

void TfrmeSocial::procuraNome(const QString& texto, const char* campo)
{
    const Evento e = pcEventos->currentIndex() == 0 ? Evento::S2220 : Evento::S2240;
    // An empty search returns to the first row.
    if (texto.trimmed().isEmpty()) {
        if (modelo(e)->rowCount() > 0)
            grade(e)->setCurrentIndex(modelo(e)->index(0, 0));
        return;
    }
    // Takes the first row whose field begins with the text, with letter case respected: "MAR"
    // finds "MARIA" but neither "Maria" nor "ANA MARIA". Without a match the cursor does not move.
    for (int l = 0; l < modelo(e)->rowCount(); ++l)
        if (modelo(e)->texto(l, QString::fromLatin1(campo)).startsWith(texto)) {
            grade(e)->setCurrentIndex(modelo(e)->index(l, 0));
            return;
        }
}

void TfrmeSocial::copia(const char* campo)
{
    if (pcEventos->currentIndex() > 3)
        return;
    const Evento e = eventoAtual();
    const int l = grade(e)->currentIndex().row();
    if (l >= 0)
        QGuiApplication::clipboard()->setText(modelo(e)->texto(l, QString::fromLatin1(campo)));
}

// Ticks and selection -------------------------------------------------

void TfrmeSocial::cliqueGrade(Evento e, const QModelIndex& i)
{
    if (modelo(e)->rowCount() == 0 || !i.isValid())
        return;
    // Only a click on the tick column changes the selection; the other columns just move the
    // cursor.
    if (modelo(e)->campo(i.column()) != u"SELECAO")
        return;
    const int linha = i.row();
    // The key is read before the toggle, because the reload below replaces the rows. The tick
    // itself is kept in the database, which is why the list is read again instead of changing the
    // cell.
    const int id = modelo(e)->texto(linha, eSocial::chaveEvento(e)).toInt();
    Dialogos::protege([&] { eSocial::alternaSelecao(m_dm.dbTolvane(), e, m_dm.cliente().id(), id); });
    if (e == Evento::S2210)
        LancaEmpregados(e);
    else
        LancaEmpregadosSQL(e);
    // The row number may no longer exist if the reload returned fewer rows.
    if (linha < modelo(e)->rowCount())
        grade(e)->setCurrentIndex(modelo(e)->index(linha, i.column()));
}

void TfrmeSocial::grupoAlterado(int indice, bool marcado)
{
    // The seven group boxes exclude each other. Signals are blocked while the others are cleared;
    // otherwise each cleared box could call this method again and apply its own group with marcado
    // false.
    for (int i = 0; i < 7; ++i)
        if (i != indice) {
            const QSignalBlocker b(gruposSelecao[std::size_t(i)]);
            gruposSelecao[std::size_t(i)]->setChecked(false);
        }
    if (pcEventos->currentIndex() > 3 || eventoAtual() == Evento::S2210)
        return;
    const Evento e = eventoAtual();
    // The box's position is cast straight to the group, so the order in gruposSelecao must match
    // the order of GrupoSelecao.
    const auto g = static_cast<eSocial::GrupoSelecao>(indice);
    Geral::Aguarde(eSocial::textoGrupo(g, marcado));
    Dialogos::protege([&] { eSocial::aplicaGrupoSelecao(m_dm.dbTolvane(), e, m_dm.cliente().id(), g, marcado); });
    Geral::Aguarde(QString());
    LancaEmpregadosSQL(e);
}

void TfrmeSocial::filtroEscolhido(const QString& tipo)
{
    TipoFiltro = tipo;
    ProcessaFiltro();
}

void TfrmeSocial::selecionaDe50()
{
    const Evento e = pcEventos->currentIndex() == 1 ? Evento::S2240 : Evento::S2220;
    // Hands over the rows in the order shown, each with its status, together with contador50. That
    // counter belongs to the panel, is emptied in inicia and is also passed to reiniciaContador.
    std::vector<eSocial::LinhaLista> l;
    for (int i = 0; i < modelo(e)->rowCount(); ++i)
        l.push_back({ modelo(e)->texto(i, QStringLiteral("ID_EVENTO")).toInt(),
            modelo(e)->texto(i, QStringLiteral("MENSAGERIA_STATUS_EVENTO")) });
    Geral::Aguarde(QStringLiteral("Selecionando..."));
    Dialogos::protege([&] { eSocial::selecionaDe50(m_dm.dbTolvane(), e, l, contador50); });
    Geral::Aguarde(QString());
    LancaEmpregadosSQL(e);
}

void TfrmeSocial::reiniciaContador()
{
    const Evento e = pcEventos->currentIndex() == 1 ? Evento::S2240 : Evento::S2220;
    Dialogos::protege([&] { eSocial::reiniciaContador(m_dm.dbTolvane(), e, m_dm.cliente().id(), contador50); });
    LancaEmpregadosSQL(e);
}

// Dates ---------------------------------------------------------------

bool TfrmeSocial::confereData(QLineEdit* campo, bool enter)
{
    // The slashes are removed first so that a date box holding just its separators counts as
    // empty. Empty is allowed; a partly typed date is refused and the focus goes back to the box.
    const bool preenchido = !campo->text().remove(QLatin1Char('/')).trimmed().isEmpty();
    if (preenchido && !dataDe(campo).isValid()) {
        Dialogos::erro(QStringLiteral("Data Inválida."));
        campo->setFocus();
        return false;
    }
    // Leaving the box only checks that the date is valid. The order of the two dates and the
    // reload of the lists wait for Enter.
    if (!enter)
        return true;
    const QDate ini = dataDe(edtDataInicial);
    const QDate fim = dataDe(edtDatafinal);
    // Compared only when both dates are valid, so a period may stay open at one end. For example,
    // 10/03/2024 to 01/03/2024 is refused, while equal dates pass.
    if (ini.isValid() && fim.isValid() && fim < ini) {
        Dialogos::erro(QStringLiteral("Data Inicial maior que a Data Final."));
        campo->setFocus();
        return false;
    }
    ProcessaFiltro();
    if (campo == edtDataInicial)
        edtDatafinal->setFocus();
    return true;
}

bool TfrmeSocial::eventFilter(QObject* o, QEvent* e)
{
    auto* campo = qobject_cast<QLineEdit*>(o);
    if (!campo)
        return QDialog::eventFilter(o, e);
    if (campo == edtNome || campo == edtCPF) {
        if (e->type() == QEvent::FocusIn) {
            // Entering either search box clears both, since a search uses one of them at a time.
            // With signals blocked, the clearing raises no textChanged.
            const QSignalBlocker a(edtNome), b(edtCPF);
            edtNome->clear();
            edtCPF->clear();
        }
        return QDialog::eventFilter(o, e);
    }
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Enter checks whichever watched box has the focus. The event then ends with true, so
            // the dialog's own Enter handling does not run.
            confereData(
                campo == edtDatafinal ? edtDatafinal : (campo == edtDataInicial ? edtDataInicial : campo), true);
            return true;
        }
    } else if (e->type() == QEvent::FocusOut && (campo == edtDataInicial || campo == edtDatafinal)) {
        confereData(campo, false);
    } else if (e->type() == QEvent::FocusIn && campo == edtDataInicial) {
        // Queued because a mouse click places the text cursor after the focus arrives, which would
        // undo a selection made right now.
        QMetaObject::invokeMethod(campo, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(o, e);
}

// Displays ------------------------------------------------------------

void TfrmeSocial::MostraAmbiente()
{
    // The same source as the events' environment (TDMBase::ambienteeSocial).
    eSocial.ambiente = m_dm.ambienteeSocial();
    // The assignment above sets the engine's own environment, so this method does more than show
    // it: signing, sending and queries use the same eSocial object. The value 1 is production, and
    // any other value shows as the restricted test environment.
    const bool producao = eSocial.ambiente == 1;
    lAmbienteVersao->setText(QStringLiteral("Versão: ") + eSocial.versaoManual);
    lAmbienteTipo->setText(producao
            // GrupoEmpresa counts from 0 (the component's numbering); the
            // operator reads the client's own group.
            ? QStringLiteral("Tipo de Ambiente: Produção (Dados Oficiais)  Grupo: %1").arg(GrupoEmpresa + 1)
            : QStringLiteral("Tipo de Ambiente: Produção Restrita (Ambiente de Testes)"));
    for (QLabel* l : { lAmbienteVersao, lAmbienteTipo }) {
        QPalette p = l->palette();
        // Darker than the pure colours, so white text keeps its contrast.
        p.setColor(QPalette::Window, producao ? QColor(0, 128, 0) : QColor(192, 0, 0));
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
    }
}

void TfrmeSocial::MostraDataERespReg()
{
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        const QDate d = eSocial::dataInicioCondicoes(c);
        edtDataInicioObrigacoes->setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        const auto r = eSocial::responsaveisRegAmb(c, m_dm.cliente().id());
        // The first person in the list is shown, and the box is emptied when the client has none,
        // so no name from an earlier client remains.
        edtRespRegAmb->setText(r.isEmpty() ? QString() : r.front().nome);
    });
}

// Configuration -------------------------------------------------------

bool TfrmeSocial::Configuracao_eSocial()
{
    // Loads certificates, folders, manual version and the two tax numbers into the engine and
    // copies them to the configuration boxes. It runs at the start, on each client reload, before
    // sending and monitoring, and after a certificate is chosen. inicia, EnviaXMLeSocial and
    // Processa_eSocial stop when it returns false.
    return Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        // The certificates must be defined before listarCertificados is called, since the names it
        // returns feed both the configuration and the combo box.
        eSocial.defineCertificados(eSocial::certificadosDoRegistro(c, [this](const QString& descricao) {
            // A prompt the operator cancelled is not repeated at every reload.
            if (!pedeSenhaCertificado || m_senhasRecusadas.contains(descricao))
                return std::optional<QString>();
            const std::optional<QString> s = pedeSenhaCertificado(descricao);
            // Only a cancelled prompt is remembered. A typed password, even an empty one, is
            // returned as a value, and bbSelecionaCertificadoClick clears the set so that the
            // prompts can come back.
            if (!s)
                m_senhasRecusadas.insert(descricao);
            return s;
        }));
        QStringList instalados = eSocial.listarCertificados();
        configuracao = eSocial::Configuracao_eSocial(c, m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel,
            m_dm.cliente().id(), m_dm.sessao().DiretorioESocial, instalados, eSocial::TransmissorCnpjFixo());
        eSocial.pastaTemplates = configuracao.diretorioTemplates;
        eSocial.pastaEsquemas = configuracao.diretorioEsquemas;
        // With no certificate listed, the engine keeps the name it already had.
        if (!instalados.isEmpty())
            eSocial.nomeCertificado = configuracao.certificado;
        eSocial.versaoManual = configuracao.versaoManual;
        // The configured schema folder may be the engine's per-user one,
        // empty on a new installation; the program ships the schemas beside
        // itself. Every run (generation, signing, sending) takes the same.
        if (!QDir(eSocial.pastaEsquemas).exists(zk::esocial::leiaute(eSocial.versaoManual).pasta))
            eSocial.pastaEsquemas = PastaEsquemasPrograma;
        eSocial.cpfCnpjTransmissor = configuracao.cnpjTransmissor;
        eSocial.cpfCnpjEmpregador = configuracao.cnpjEmpregador;
        GrupoEmpresa = configuracao.grupoEmpresa;
        edtCaminhoTemplates->setText(configuracao.diretorioTemplates);
        // The box shows the configured folder even when the engine was just switched to
        // PastaEsquemasPrograma, so the two can differ.
        edtCaminhoEsquemas->setText(configuracao.diretorioEsquemas);
        edtCnpjTransmissor->setText(eSocial.cpfCnpjTransmissor);
        edtNomeTransmissor->setText(configuracao.nomeTransmissor);
        edtCnpjEmpregador->setText(eSocial.cpfCnpjEmpregador);
        edtNomeEmpregador->setText(configuracao.nomeEmpregador);
        cbCertificado->clear();
        cbCertificado->addItems(instalados);
        // indexOf gives -1 when the configured certificate is not listed, which leaves the combo
        // box with nothing selected.
        cbCertificado->setCurrentIndex(instalados.indexOf(configuracao.certificado));
    });
}

// Finds the folder for the XML files: the private temporary folder for GERAR_XML, otherwise an
// export folder worked out below the one the operator chose. An empty result tells the caller not
// to go on; it comes without a message when no folder was chosen, and with one when the folder is
// missing or cannot be created.
QString TfrmeSocial::ConfiguraDireSocial(Evento e, const QString& acao, const QString& escolhida)
{
    if (acao == u"GERAR_XML") {
        const QString pasta = zk::os::privateTempFolder();
        if (pasta.isEmpty() || !QDir(pasta).exists()) {
            Dialogos::erro(QStringLiteral("Diretório temporário para geração do XML não encontrado."));
            return {};
        }
        return pasta;
    }
    if (escolhida.isEmpty())
        return {};
    QString pasta;
    if (!Dialogos::protege(
            [&] { pasta = eSocial::pastaExportacao(m_dm.dbTolvane(), m_dm.cliente().id(), escolhida, e); }))
        return {};
    // mkpath creates the missing parent folders and also succeeds when the folder already exists,
    // so repeated exports can share it.
    if (!QDir().mkpath(pasta)) {
        Dialogos::erro(QStringLiteral("Diretório para exportação do XML não encontrado."));
        return {};
    }
    return pasta;
}

void TfrmeSocial::bbGravaConfigESocialClick()
{
    // Only a database error is turned into the message here; other exceptions leave this method.
    try {
        eSocial::gravaConfiguracao(m_dm.dbTolvane(), cbCertificado->currentText(), m_certificadoEscolhido);
        Dialogos::informacao(QStringLiteral("Configuração efetuada com sucesso."), QStringLiteral("Atenção"));
    } catch (const zk::DbError&) {
        Dialogos::erro(QStringLiteral("Ocorreram erros na configuração do eSocial. Tente Novamente."));
    }
}

void TfrmeSocial::pmConverterAmbienteProducaoClick()
{
    if (pcEventos->currentIndex() > 3)
        return;
    const Evento e = eventoAtual();
    if (e == Evento::S2221)
        return;
    if (!m_dm.sessao().Direitos.Verif_eSocial) {
        Dialogos::erro(QStringLiteral("Acesso negado"));
        return;
    }
    // A failed count leaves 0, and the command ends as if nothing were ticked. The count comes
    // from the database by client and kind, so it does not depend on the filter shown in the grid.
    int n = 0;
    Dialogos::protege([&] { n = eSocial::contaMarcados(m_dm.dbTolvane(), e, m_dm.cliente().id()); });
    if (n == 0) {
        Dialogos::erro(QStringLiteral("Favor selecionar pelo menos um evento para a conversão."));
        return;
    }
    if (e == Evento::S2210)
        return;
    // The conversion moves test events to official data, so "Não" is the default button and the
    // number of events is named in the question.
    if (Dialogos::pergunta(QStringLiteral("Confirmação"),
            QStringLiteral("Converter %1 evento(s) selecionado(s) para o ambiente PRODUÇÃO (Dados Oficiais) ?").arg(n),
            Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    const int linha = grade(e)->currentIndex().row();
    Dialogos::protege([&] { eSocial::converteProducao(m_dm.dbTolvane(), e, m_dm.cliente().id()); });
    LancaEmpregadosSQL(e);
    if (linha >= 0 && linha < modelo(e)->rowCount())
        grade(e)->setCurrentIndex(modelo(e)->index(linha, 0));
}

// Generation ----------------------------------------------------------

void TfrmeSocial::habilitaComandos(bool sim)
{
    pceSocial->setEnabled(sim);
    bbFechar->setEnabled(sim);
}

// Generates the S-2220 events from the chosen start date, asking first when the period is long.
// bbBaixaFichasClick calls it too, with the question switched off.
void TfrmeSocial::bbGeraEventoS2220Click()
{
    if (!dataDe(edtDataS2220).isValid())
        edtDataS2220->setText(QStringLiteral("10/01/2022"));
    const QDate inicio = dataDe(edtDataS2220);
    // Compares midnight of the start date with this moment three months ago. On 15/06/2024 at
    // 10:00 the limit is 15/03/2024 10:00, so a start on 15/03 already asks and one on 16/03 does
    // not.
    if (ConfirmarGeracaoS2220 && QDateTime(inicio, QTime(0, 0)) < QDateTime::currentDateTime().addMonths(-3)) {
        const auto r = Dialogos::pergunta(QStringLiteral("Confirmação"),
            QStringLiteral(
                "A data a processar do evento S-2220 é superior a 3 meses.\nA partir de %1.\nO processo pode "
                "se tornar lento.\nConfirma mesmo assim ?")
                .arg(inicio.toString(QStringLiteral("dd/MM/yyyy"))),
            Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao);
        if (r != Dialogos::Botao::Sim) {
            edtDataS2220->setFocus();
            return;
        }
    }
    pcEventos->setCurrentIndex(0);
    // The generation runs here, on the GUI thread, with the panel's commands
    // held back; the lists are rebuilt once it is over.
    habilitaComandos(false);
    Dialogos::protege([&] {
        const eSocial::ResultadoS2220 r = eSocial::LancaEventosS2220(
            m_dm.dbTolvane(), m_dm.cliente().id(), inicio, m_dm.ambienteeSocial(), Geral::progressoDaEspera());
        // The return inside this branch leaves the lambda, not the method, so the commands are
        // enabled again and the lists reloaded after a success as well.
        if (r.ok()) {
            Dialogos::mensagem(QStringLiteral("Atenção"), r.mensagem(), Dialogos::Icone::Informacao);
            return;
        }
        // The log gets the summary and the cause of each failure, one per line, while the operator
        // is shown just the summary.
        QStringList causas { r.mensagem() };
        for (const auto& f : r.falhas)
            causas << f.causa;
        registraErroESocial(
            QStringLiteral("frmeSocial"), QStringLiteral("GeraS2220"), QStringLiteral("zk::Error"), causas.join(u'\n'));
        Dialogos::mensagem(QStringLiteral("Erro"), r.mensagem(), Dialogos::Icone::Erro);
    });
    habilitaComandos(true);
    ProcessaFiltro();
}

void TfrmeSocial::bbGeraEventoS2240Click()
{
    pcEventos->setCurrentIndex(1);
    habilitaComandos(false);
    // The service shows this run's list of employees left without an event,
    // so an earlier run's list is never shown again.
    // The start of the conditions is the obligations date the panel shows,
    // the one its validation checks the events against.
    const auto gera = Servicos::servico<void(zk::data::Connection&, int, const QString&, const QDate&)>(
        eSocial::kServicoLancaEventosS2240Painel);
    // Without a registered service nothing is generated, and the method goes on to enable the
    // commands and reload the lists.
    if (gera)
        Dialogos::protege([&] {
            auto& c = m_dm.dbTolvane();
            gera(c, m_dm.cliente().id(), QStringLiteral("INICIAL"), eSocial::dataInicioCondicoes(c));
        });
    habilitaComandos(true);
    ProcessaFiltro();
}

void TfrmeSocial::bbBaixaFichasClick()
{
    const QDate ini = dataDe(edtDataInicial);
    const QDate fim = dataDe(edtDatafinal);
    // Both ends are required here, unlike in the list filter, because they define which records
    // are closed.
    if (!ini.isValid() || !fim.isValid()) {
        Dialogos::erro(QStringLiteral("As datas inicial e final devem ser preenchidas \npara que seja definido o "
                                      "período de baixa das fichas."));
        return;
    }
    const auto baixa = Servicos::servico<void(zk::data::Connection&, int, const QDate&, const QDate&)>(
        eSocial::kServicoBaixaAutomaticaFichas);
    // A missing service is raised as an error so that it takes the same way out as a failed run:
    // the wait window goes first, then the message appears, and no generation follows.
    try {
        if (!baixa)
            throw zk::Error(QStringLiteral("Baixa automática indisponível."));
        baixa(m_dm.dbTolvane(), m_dm.cliente().id(), ini, fim);
        Geral::Aguarde(QString());
        Dialogos::informacao(QStringLiteral("Baixa automática efetuada com sucesso."), QStringLiteral("Atenção"));
    } catch (const zk::Error&) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Baixa automática gerou erro."));
        return;
    }
    ChecaFichasEmAberto();
    // Closing the records is followed at once by the S-2220 generation. The flag skips its
    // three-month question for this one call and is set back to true afterwards, so the button
    // asks again next time.
    ConfirmarGeracaoS2220 = false;
    bbGeraEventoS2220Click();
    ConfirmarGeracaoS2220 = true;
}

// Signing, sending, monitoring and queries ---------------------------------

namespace {

// A command of the pop-up menu by its text (the menu lists them once; the
// caption of "Processar Tudo" grows with the client's options).
QAction* acaoDoMenu(QMenu* menu, const QString& texto)
{
    for (QAction* a : menu->actions())
        if (a->text() == texto || (texto == u"Processar Tudo" && a->text().startsWith(texto)))
            return a;
    // No match gives null, which liga passes on to the member. Users of those actions must test
    // for it, as atualizaEnvio does with mProcessarTudo.
    return nullptr;
}

// The run's failures in the error log, as the program's handler writes it.
void registraNoLog(const QString& texto)
{
    registraErroESocial(
        QStringLiteral("frmeSocial"), QStringLiteral("eSocialPainel"), QStringLiteral("zk::DbError"), texto);
}

// The wait window; Esc is read between the events too.
eSocial::Progresso progressoDaEspera()
{
    // Starts from the shared progress object and adds the cancel check. The run occupies the GUI
    // thread, so the key press for Esc is delivered only when processEvents is called; without it
    // CancelaProcesso could not change during the run.
    eSocial::Progresso p = Geral::progressoDaEspera();
    p.cancelado = [] {
        QCoreApplication::processEvents();
        return Geral::CancelaProcesso();
    };
    return p;
}

} // namespace

// The default first half of "Processar Tudo": the data is validated before the XML is generated
// from it.
void TfrmeSocial::validaEGeraPadrao(TfrmeSocial& p)
{
    p.ValidaDados();
    p.GeraXML();
}

// Holds the replaceable validate-and-generate step. The function object is static and returned by
// reference, so assigning to it changes the step for every panel in the program; an empty one is
// skipped by mProcessarTudoClick.
std::function<void(TfrmeSocial&)>& TfrmeSocial::validaEGeraProcessarTudo()
{
    static std::function<void(TfrmeSocial&)> etapas = &TfrmeSocial::validaEGeraPadrao;
    return etapas;
}

void TfrmeSocial::ligaEnvio()
{
    // No value means the operator cancelled, which Configuracao_eSocial remembers; an accepted
    // prompt returns the text as typed.
    pedeSenhaCertificado = [this](const QString& descricao) -> std::optional<QString> {
        QString t;
        if (!Geral2::InputSenha(QStringLiteral("Senha"),
                QStringLiteral("Informe a senha do certificado:")
                    + (descricao.isEmpty() ? QString() : u' ' + descricao),
                t, this))
            return std::nullopt;
        return t;
    };
    // The return memo and the XML of the last answer, kept out of sight.
    const auto memo = [this](const QString& nome) {
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(nome);
        m->setReadOnly(true);
        m->hide();
        return m;
    };
    mmoRetorno = memo(QStringLiteral("mmoRetorno"));
    mmoXMLEnvio = memo(QStringLiteral("mmoXMLEnvio"));
    mmoXMLRetorno = memo(QStringLiteral("mmoXMLRetorno"));

    // Enables and connects one menu command. The text is the lookup key, so changing a caption in
    // the menu without changing it here leaves that command unconnected and its member null.
    const auto liga = [this](const char* texto, void (TfrmeSocial::*f)()) {
        QAction* a = acaoDoMenu(pmEventos, QString::fromUtf8(texto));
        if (a) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, f);
        }
        return a;
    };
    mProcessarTudo = liga("Processar Tudo", &TfrmeSocial::mProcessarTudoClick);
    pmAssinarXML = liga("Assinar o XML gerado", &TfrmeSocial::pmAssinarXMLClick);
    pmEnviareSocial = liga("Enviar ao eSocial (Original)", &TfrmeSocial::pmEnviareSocialClick);
    mConsultarIdEvento = liga("Consultar Evento", &TfrmeSocial::mConsultarIdEventoClick);
    mConsultarRecibo = liga("Consultar Recibo", &TfrmeSocial::mConsultarReciboClick);

    // The same for buttons, found by object name; a button that is not there gives null and is
    // left unconnected.
    const auto botao = [this](const char* nome, void (TfrmeSocial::*f)()) {
        auto* b = findChild<QPushButton*>(QString::fromLatin1(nome));
        if (b) {
            b->setEnabled(true);
            connect(b, &QPushButton::clicked, this, f);
        }
        return b;
    };
    bbMonitorar = botao("bbMonitorar", &TfrmeSocial::bbMonitoracaoClick);
    bbLancarS2240 = botao("bbLancarS2240", &TfrmeSocial::bbLancarS2240Click);
    bbAcessarS2240 = botao("bbAcessarS2240", &TfrmeSocial::bbAcessaS2240Click);

    connect(bbSelecionaCertificado, &QPushButton::clicked, this, &TfrmeSocial::bbSelecionaCertificadoClick);
}

// Reads whether the client sends to the government. The menu caption and mProcessarTudoClick use
// the same flag, so the text tells what the command will do.
void TfrmeSocial::atualizaEnvio()
{
    Dialogos::protege(
        [&] { EnviaEventoeSocial = eSocial::clienteEnviaAoGoverno(m_dm.dbTolvane(), m_dm.cliente().id()); });
    if (mProcessarTudo)
        mProcessarTudo->setText(eSocial::legendaProcessarTudo(EnviaEventoeSocial));
}

// Collects the keys of all rows shown, in grid order and not just the ticked ones. The runs take
// this list and report in marcados how many ticked events they found.
std::vector<int> TfrmeSocial::idsDaLista(Evento e) const
{
    std::vector<int> ids;
    const QString chave = eSocial::chaveEvento(e);
    for (const QSqlRecord& r : modelo(e)->linhas())
        ids.push_back(r.value(chave).toInt());
    return ids;
}

void TfrmeSocial::mostraErrosGravacao(const QStringList& erros)
{
    // The runs call this whether or not something failed; an empty list shows and logs nothing.
    if (erros.isEmpty())
        return;
    const QString texto = erros.join(u'\n');
    registraNoLog(texto);
    Dialogos::erro(QStringLiteral("O retorno do eSocial não pôde ser gravado no banco de dados; o erro foi registrado "
                                  "no log de erros:\n")
        + texto);
}

void TfrmeSocial::bbSelecionaCertificadoClick()
{
    // Choosing a certificate is a new start, so prompts cancelled earlier may be asked again by
    // the reload below.
    m_senhasRecusadas.clear();
    Telas::Abertura a;
    a.prepara = [](QWidget* w) {
        if (auto* t = qobject_cast<TfrmCertificado*>(w))
            t->mostraSelecao(true);
    };
    // A window closed without a choice counts as 0, which ends the method after the reload.
    const int id = Telas::abre(Chaves::Certificados, this, a).value_or(0);
    m_certificadoEscolhido = id;
    // The reload comes before the choice is shown, because it clears and refills the combo box and
    // would undo a selection made earlier.
    Configuracao_eSocial();
    if (id <= 0)
        return;
    Dialogos::protege([&] {
        if (const auto c = eSocial::leCertificado(m_dm.dbTolvane(), id))
            cbCertificado->setCurrentIndex(cbCertificado->findText(c->descricao));
    });
}

void TfrmeSocial::pmAssinarXMLClick()
{
    // Outside "Processar Tudo" the flag is off, so AssinaXML reports success in a message of its
    // own.
    ProcessaTudo = false;
    AssinaXML();
}

void TfrmeSocial::pmEnviareSocialClick()
{
    ProcessaTudo = false;
    EnviaXMLeSocial();
}

// Signs the ticked events of the current tab, tells the operator about refused, unsaved and failed
// ones, and reloads the list. Messages come in that order, and the reload happens even after a
// failure, since part of the events may have been signed.
void TfrmeSocial::AssinaXML()
{
    if (pcEventos->currentIndex() > 3)
        return;
    const Evento e = eventoAtual();
    const int linha = grade(e)->currentIndex().row();
    eSocial::ResultadoRun r;
    const bool ok = Dialogos::protege([&] {
        r = eSocial::AssinaXML(m_dm.dbTolvane(), eSocial, e, m_dm.cliente().id(), idsDaLista(e), progressoDaEspera());
    });
    Geral::Aguarde(QString());
    // ok is tested first: after a failed call r is still empty, and its count of 0 would be taken
    // for a missing tick.
    if (ok && r.marcados == 0) {
        Dialogos::erro(QStringLiteral("Favor selecionar pelo menos um evento para a assinatura."));
        return;
    }
    const QString nome = eSocial::nomeEvento(e);
    if (!r.recusados.isEmpty())
        Dialogos::aviso(QStringLiteral("Os eventos abaixo já foram autorizados ou aguardam o retorno do eSocial e não "
                                       "foram assinados novamente:\n")
            + r.recusados.join(u'\n'));
    mostraErrosGravacao(r.errosGravacao);
    if (!ok || r.falhou())
        Dialogos::aviso(QStringLiteral("Um ou mais eventos %1 não puderam ser asinados !!!").arg(nome));
    else if (!ProcessaTudo)
        Dialogos::informacao(QStringLiteral("Evento(s) %1 assinados com sucesso !!!").arg(nome.toLower()));
    AtualizaRegistros();
    // Puts the cursor back on the same row number if the reloaded list is still long enough.
    if (linha >= 0 && linha < modelo(e)->rowCount())
        grade(e)->setCurrentIndex(modelo(e)->index(linha, 0));
}

// Sends the ticked events of the current tab and returns true only if the call went through and
// the run reports no failure. Another tab, a failed configuration or no ticked event gives false
// before anything is reported as sent.
bool TfrmeSocial::EnviaXMLeSocial()
{
    if (pcEventos->currentIndex() > 3)
        return false;
    const Evento e = eventoAtual();
    const int linha = grade(e)->currentIndex().row();
    // Certificate, environment data and tax numbers are read again right before sending, so
    // changes made since the last reload are used.
    if (!Configuracao_eSocial())
        return false;
    eSocial::ResultadoRun r;
    const bool ok = Dialogos::protege([&] {
        r = eSocial::EnviarESocial(m_dm.dbTolvane(), eSocial, e, m_dm.cliente().id(), idsDaLista(e),
            m_dm.sessao().IdUsuarioSel, progressoDaEspera());
    });
    Geral::Aguarde(QString());
    if (ok && r.marcados == 0) {
        Dialogos::erro(QStringLiteral("Favor selecionar pelo menos um evento para o envio."));
        return false;
    }
    // An empty answer leaves the previous one in the memo.
    if (!r.retorno.isEmpty())
        mmoRetorno->setPlainText(r.retorno);
    const QString nome = eSocial::nomeEvento(e);
    if (!r.recusados.isEmpty())
        Dialogos::aviso(QStringLiteral("Os eventos abaixo já foram autorizados ou aguardam o retorno do eSocial e não "
                                       "foram enviados novamente:\n")
            + r.recusados.join(u'\n'));
    mostraErrosGravacao(r.errosGravacao);
    const bool todos = ok && !r.falhou();
    if (!todos)
        Dialogos::aviso(QStringLiteral("Um ou mais eventos %1 não puderam ser enviados !!!").arg(nome));
    else if (!ProcessaTudo)
        Dialogos::informacao(QStringLiteral("Evento(s) %1 Enviados com sucesso !!!").arg(nome.toLower()));
    AtualizaRegistros();
    if (linha >= 0 && linha < modelo(e)->rowCount())
        grade(e)->setCurrentIndex(modelo(e)->index(linha, 0));
    return todos;
}

void TfrmeSocial::mProcessarTudoClick()
{
    if (pcEventos->currentIndex() > 3)
        return;
    // Silences the success messages of signing and sending; their warnings are still shown.
    // mProcessarTudoClick itself signs and sends only for a client whose EnviaEventoeSocial is on.
    ProcessaTudo = true;
    if (const auto& etapas = validaEGeraProcessarTudo())
        etapas(*this);
    if (EnviaEventoeSocial) {
        AssinaXML();
        EnviaXMLeSocial();
    }
}

void TfrmeSocial::bbMonitoracaoClick()
{
    const int pagina = pcEventos->currentIndex();
    if (pagina > 3)
        return;
    const Evento e = eventoAtual();
    int marcados = 0;
    Dialogos::protege([&] { marcados = eSocial::contaMarcados(m_dm.dbTolvane(), e, m_dm.cliente().id()); });
    if (marcados == 0) {
        Dialogos::erro(QStringLiteral("Favor selecionar pelo menos um evento para a monitoração."));
        return;
    }
    // Just these two kinds have a start date to confirm; S-2210 and S-2221 go straight to the run.
    if (e == Evento::S2220 || e == Evento::S2240) {
        QLineEdit* campo = e == Evento::S2220 ? edtDataS2220 : edtDataS2240;
        if (!dataDe(campo).isValid())
            campo->setText(QStringLiteral("10/01/2022"));
        const QDate d = dataDe(campo);
        // Whole dates are compared. On 15/06/2024 a start on 15/03/2024 passes without a question
        // and 14/03/2024 asks.
        if (d < QDate::currentDate().addMonths(-3)) {
            const auto r = Dialogos::pergunta(QStringLiteral("Confirmação"),
                QStringLiteral(
                    "A data a processar do evento %1 é superior a 3 meses.\nA partir de %2.\nO processo pode "
                    "se tornar lento.\nConfirma mesmo assim ?")
                    .arg(eSocial::nomeEvento(e), d.toString(QStringLiteral("dd/MM/yyyy"))),
                Dialogos::Icone::Pergunta, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao);
            if (r != Dialogos::Botao::Sim) {
                campo->setFocus();
                return;
            }
        }
    }
    Processa_eSocial();
    // The whole client view is reloaded, not just the current list, because the monitoring can
    // change what the other parts show.
    Proc_SelCliente();
}

void TfrmeSocial::Processa_eSocial()
{
    const Evento e = eventoAtual();
    auto& c = m_dm.dbTolvane();
    Geral::Aguarde(QStringLiteral("Monitorando..."));
    // False until the database says otherwise, so a failed read stops the run as a client that
    // does not send would.
    bool envia = false;
    Dialogos::protege([&] { envia = eSocial::clienteGeraEEnvia(c, m_dm.cliente().id()); });
    if (!envia) {
        Geral::Aguarde(QString());
        Dialogos::erro(eSocial::kClienteNaoEnvia);
        return;
    }
    if (!Configuracao_eSocial()) {
        Geral::Aguarde(QString());
        return;
    }
    // S-2240 uses its own date box; each other kind hands over the S-2220 date.
    const QDate desde = dataDe(e == Evento::S2240 ? edtDataS2240 : edtDataS2220);
    // Cleared before the run, because an Esc left over from an earlier one would cancel this one
    // at its first check.
    Geral::SetCancelaProcesso(false);
    eSocial::ResultadoMonitoracao r;
    Dialogos::protege([&] {
        r = eSocial::Processa_eSocial(
            c, eSocial, e, m_dm.cliente().id(), idsDaLista(e), desde, m_dm.sessao().IdUsuarioSel, progressoDaEspera());
    });
    Geral::Aguarde(QString());
    // The three memos are changed together, so the answer and the two XML texts shown belong to
    // the same exchange.
    if (!r.retorno.isEmpty()) {
        mmoRetorno->setPlainText(r.retorno);
        mmoXMLEnvio->setPlainText(QString::fromUtf8(r.xmlEnviado));
        mmoXMLRetorno->setPlainText(QString::fromUtf8(r.xmlRetornado));
    }
    mostraErrosGravacao(r.errosGravacao);
    if (!r.falhas.isEmpty())
        Dialogos::aviso(
            QStringLiteral("Os retornos do eSocial abaixo não foram registrados:\n") + r.falhas.join(u'\n'));
    if (modelo(e)->rowCount() > 0)
        grade(e)->setCurrentIndex(modelo(e)->index(0, 0));
    if (r.cancelado || Geral::CancelaProcesso()) {
        // Cleared again so that the cancellation does not reach the next run that reads the flag.
        Geral::SetCancelaProcesso(false);
        Dialogos::informacao(QStringLiteral("Processo Cancelado..."), QStringLiteral("Atenção"));
    }
}

void TfrmeSocial::bbLancarS2240Click()
{
    Telas::abre(Chaves::AtualizacaoS2240, this);
}

void TfrmeSocial::bbAcessaS2240Click()
{
    // An empty text means access is allowed; otherwise it holds the reason shown to the operator.
    // If the check itself fails, the screen is not opened.
    QString recusa;
    if (!Dialogos::protege([&] { recusa = eSocial::confereAcessoS2240(m_dm.dbTolvane(), m_dm.cliente().id()); }))
        return;
    if (!recusa.isEmpty()) {
        Dialogos::erro(recusa);
        return;
    }
    Telas::abre(Chaves::EscopoPCMSO, Chaves::AberturaEscopo { .abaS2240 = true }, this);
}

void TfrmeSocial::mConsultarIdEventoClick()
{
    if (pcEventos->currentIndex() > 3)
        return;
    const Evento e = eventoAtual();
    const int l = grade(e)->currentIndex().row();
    // An event already authorised is not queried again, and neither is a missing row; both go
    // straight to the reload at the end.
    if (l >= 0 && modelo(e)->texto(l, QStringLiteral("MENSAGERIA_STATUS_EVENTO")) != eSocial::kAutorizado) {
        const int chave = modelo(e)->texto(l, eSocial::chaveEvento(e)).toInt();
        Dialogos::protege([&] {
            auto& c = m_dm.dbTolvane();
            // The event id is read from the database, since the S-2210 and S-2221 grids have no
            // column for it. Table and key names come from the program's own functions and the
            // values are bound as parameters.
            const QString id = zk::data::Sql::value(c,
                QStringLiteral("SELECT MENSAGERIA_NR_EVENTO FROM %1 WHERE ID_CLIENTE = :C AND %2 = :K")
                    .arg(eSocial::tabelaEvento(e), eSocial::chaveEvento(e)),
                { { QStringLiteral("C"), m_dm.cliente().id() }, { QStringLiteral("K"), chave } })
                                   .toString()
                                   .trimmed();
            const auto r = eSocial::ConsultaEventoPeloId(c, eSocial, e, chave, id, m_dm.sessao().IdUsuarioSel);
            mmoRetorno->setPlainText(r.retorno);
            mmoXMLEnvio->setPlainText(QString::fromUtf8(r.xmlEnviado));
            mmoXMLRetorno->setPlainText(QString::fromUtf8(r.xmlRetornado));
            mostraErrosGravacao(r.errosGravacao);
            if (!r.erros.isEmpty())
                Dialogos::erro(r.erros.join(u'\n'));
        });
    }
    Proc_SelCliente();
}

void TfrmeSocial::mConsultarReciboClick()
{
    if (pcEventos->currentIndex() > 3)
        return;
    const Evento e = eventoAtual();
    const int l = grade(e)->currentIndex().row();
    if (l >= 0 && modelo(e)->texto(l, QStringLiteral("MENSAGERIA_STATUS_EVENTO")) != eSocial::kAutorizado) {
        const QString recibo = modelo(e)->texto(l, QStringLiteral("MENSAGERIA_NR_RECIBO"));
        // Without a receipt there is nothing to ask for, and the method ends without the reload.
        if (recibo.isEmpty()) {
            Dialogos::erro(QStringLiteral("Número do Recibo não encontrado nesse evento."));
            return;
        }
        // The answer is recorded under the event's key, while the receipt is what identifies it in
        // the query.
        const int chave = modelo(e)->texto(l, eSocial::chaveEvento(e)).toInt();
        Dialogos::protege([&] {
            const auto r = eSocial::ConsultaEventoPeloRecibo(
                m_dm.dbTolvane(), eSocial, e, chave, recibo, m_dm.sessao().IdUsuarioSel);
            mmoRetorno->setPlainText(r.retorno);
            mmoXMLEnvio->setPlainText(QString::fromUtf8(r.xmlEnviado));
            mmoXMLRetorno->setPlainText(QString::fromUtf8(r.xmlRetornado));
            mostraErrosGravacao(r.errosGravacao);
            if (!r.erros.isEmpty())
                Dialogos::erro(r.erros.join(u'\n'));
        });
    }
    Proc_SelCliente();
}

// Registration ----------------------------------------------------------

void registraPainelESocial()
{
    registraCertificado();
    Telas::registra(Chaves::ESocial, [](QWidget* parent) -> QWidget* {
        // Without a TDMBase instance there is no session or client to work with, so the factory
        // returns null instead of a panel.
        TDMBase* dm = TDMBase::instancia();
        return dm ? new TfrmeSocial(*dm, parent) : nullptr;
    });
    // The panel signs and sends for the clients and can switch events to
    // production: only an operator with the eSocial right opens it, from the
    // main window as from the billing screen.
    Telas::Abridor a;
    // Refuses before the panel is built. inicia tests the same right again, which covers a panel
    // shown without going through this opener.
    a.guarda = [](Telas::Pedido& p) {
        if (!p.dm.sessao().Direitos.Verif_eSocial) {
            Dialogos::erro(QStringLiteral("Acesso negado"));
            return false;
        }
        return true;
    };
    a.atualiza = Telas::Atualizacao::PaineleSocial | Telas::Atualizacao::Ambiente;
    Telas::registraAbridor(QStringLiteral("TfrmeSocial"), a);
}
