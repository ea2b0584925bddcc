/*
 * Builds the three schedule dialogs by hand and leaves the rules and the writes to the Cronogramas
 * functions. In the two editing dialogs a change of client or base year runs processaAnos(), which
 * asks those functions for the resulting years and shows them in read-only boxes. The buttons run
 * grava() or confirma(), which recompute the years first and then pass the write through aceita(),
 * so a refusal becomes a message and the dialog stays open with what was typed. Start values and
 * the client signal are set up on the first show, guarded by m_mostrado. The period dialog just
 * displays two years and records whether they were confirmed.
 */
#include "documents/screens/CronogramaDialogos.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace C = Cronogramas;
using zk::grid::FormBuilder;

namespace {

// Buttons appear in the order of the calls, because each call appends to the layout `l`. The
// widget belongs to `pai`, and `nome` must be Latin-1 since it becomes the object name.
QPushButton* botao(QWidget* pai, QHBoxLayout* l, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    l->addWidget(b);
    return b;
}

// An invalid date gives an empty text, which lets the placeholder of caixaDeValor() show instead
// of a date.
QString dataTexto(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Runs a rules check or write; its refusal is shown, with the focus on the
// base year when it names it. False when it refused or failed.
bool aceita(const std::function<void()>& f, QLineEdit* anoBase)
{
    try {
        // Handlers are tried in order, so the one that knows the refused field stands ahead of the
        // general one. Exceptions of other types pass through to the caller.
        f();
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        if (e.field() == u"ANO_BASE")
            anoBase->setFocus();
        return false;
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return false;
    }
    return true;
}

// Gives 0 when no row is selected, and also when the row's data is not a number, so callers treat
// 0 as "no client".
int clienteDe(const QComboBox* cb)
{
    return cb->currentIndex() < 0 ? 0 : cb->currentData().toInt();
}

} // namespace

// `caracteres` sets the minimum width, not a limit on the text. With NoFocus the box is skipped by
// Tab and by clicks; its content changes through setText() on the returned pointer, and while it
// is empty the placeholder shows. The box is a child of the builder's area, so the caller does not
// delete it.
QLineEdit* caixaDeValor(FormBuilder& f, const char* nome, const QString& rotulo, int caracteres, const QString& texto)
{
    auto* e = new QLineEdit(texto, f.area());
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMinimumWidth(FormBuilder::widthFor(e, caracteres, false));
    e->setPlaceholderText(QStringLiteral("não informado"));
    f.add(e, rotulo);
    return e;
}

// The client list is filled here, but the handler for a change of client is connected in
// showEvent(), so filling the list does not start a year lookup on a half-built dialog.
TfrmCronogramaManut::TfrmCronogramaManut(TDMBase& dm, const QString& tipo, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_tipo(C::tipoDoTexto(tipo))
{
    setObjectName(QStringLiteral("frmCronogramaManut"));
    setWindowTitle(QStringLiteral("Inclusão do Cronograma"));
    auto* l = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    FormBuilder f(area, 2);
    cbCliente = f.options({ .name = "cbCliente", .label = "Cliente", .span = 2 }, {});
    cbCliente->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    f.newRow();
    lCodigo = caixaDeValor(f, "edtCodigo", QStringLiteral("Código"), 6);
    edtAnoBase = f.text({ .name = "edtAnoBase", .label = "Ano Base", .length = 4, .digits = true });
    f.newRow();
    edtInicio = caixaDeValor(f, "edtInicio", QStringLiteral("Inicio"), 10);
    edtFim = caixaDeValor(f, "edtFim", QStringLiteral("Fim"), 10);
    l->addWidget(area);
    auto* b = new QHBoxLayout;
    b->addStretch();
    QPushButton* bbGrava = botao(this, b, "bbGrava", QStringLiteral("&Grava"));
    QPushButton* bbCancela = botao(this, b, "bbCancela", QStringLiteral("&Cancela"));
    l->addLayout(b);
    NavegacaoTeclas::instala(this, { cbCliente, edtAnoBase });
    Dialogos::protege([this] { Geral::ProcessaComboBoxClientes(cbCliente, false, m_dm); });
    connect(bbGrava, &QPushButton::clicked, this, &TfrmCronogramaManut::grava);
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtAnoBase, &QLineEdit::editingFinished, this, &TfrmCronogramaManut::processaAnos);
    // Recomputes as soon as the fourth digit is in, without waiting for the focus to leave: "202"
    // does nothing yet, "2025" runs processaAnos(). Shorter texts are picked up by editingFinished
    // above.
    connect(edtAnoBase, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.size() >= 4)
            processaAnos();
    });
    Geral::CriaFundo(this);
}

// Qt sends a show event again when a hidden dialog is shown once more. Without the m_mostrado
// guard a second one would put the current year back over the typed base year and connect the
// client handler twice.
void TfrmCronogramaManut::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    m_mostrado = true;
    Geral::LigaAoClienteSelecionado(cbCliente, m_dm);
    // Connected after the link to the selected client, so a selection made while linking does not
    // reach this handler. That is why the code and the years are filled explicitly right after it.
    connect(cbCliente, &QComboBox::currentIndexChanged, this, [this] {
        lCodigo->setText(QString::number(clienteDe(cbCliente)));
        processaAnos();
    });
    lCodigo->setText(QString::number(clienteDe(cbCliente)));
    edtAnoBase->setText(QString::number(m_dm.Data_Atual.date().year()));
    processaAnos();
    cbCliente->setFocus();
}

// Reads client and base year from the widgets, so it can run at any moment; a blank base year is
// passed as 0. The dates shown and the AnoInicial/AnoFinal pair that grava() writes come from the
// same lookup.
void TfrmCronogramaManut::processaAnos()
{
    std::optional<C::Anos> a;
    Dialogos::protege(
        [&] { a = C::anosDoCabecalho(m_dm.dbTolvane(), clienteDe(cbCliente), edtAnoBase->text().toInt()); });
    if (!a) {
        // Without a result the years go to 0, so grava() cannot write the pair left from an
        // earlier client or base year.
        AnoInicial = AnoFinal = 0;
        return;
    }
    edtInicio->setText(dataTexto(a->inicio));
    edtFim->setText(dataTexto(a->fim));
    AnoInicial = a->anoInicial;
    AnoFinal = a->anoFinal;
}

void TfrmCronogramaManut::grava()
{
    // Recomputed here so that the years written belong to the client and base year on screen at
    // this moment, whichever signals ran before.
    processaAnos();
    if (!aceita(
            [this] {
                C::criaCabecalho(m_dm.dbTolvane(), m_tipo, m_dm.sessao().IdEmpresaSel, clienteDe(cbCliente),
                    edtAnoBase->text().toInt(), AnoInicial, AnoFinal);
            },
            edtAnoBase))
        return;
    Dialogos::informacao(QStringLiteral("inclusão do cronograma conluida com sucesso"));
    accept();
}

// The origin header is copied into m_origem, so the dialog does not depend on the caller's object
// while it is open. `clienteDestino` is a wish: showEvent() selects it if the list has it.
TfrmCronogramaClona::TfrmCronogramaClona(
    TDMBase& dm, const QString& tipo, const C::Cabecalho& origem, int clienteDestino, QWidget* parent)
    : QDialog(parent)
    , IdClienteSelecionado(clienteDestino)
    , m_dm(dm)
    , m_tipo(C::tipoDoTexto(tipo))
    , m_origem(origem)
{
    setObjectName(QStringLiteral("frmCronogramaClona"));
    setWindowTitle(QStringLiteral("Cronograma - Clonagem"));
    auto* l = new QVBoxLayout(this);
    auto* gbOrigem = new QGroupBox(QStringLiteral("Cronograma Origem"), this);
    auto* lo = new QVBoxLayout(gbOrigem);
    auto* ao = new QWidget(gbOrigem);
    lo->addWidget(ao);
    FormBuilder fo(ao, 2);
    // The number is put in first and the name last, so a "%" inside the name is not taken for a
    // placeholder. Client 12 named ABC shows as "12 - ABC". The origin boxes are filled once, and
    // their pointers are not kept.
    caixaDeValor(fo, "edtClienteOrigem", QStringLiteral("Cliente"), 70,
        QStringLiteral("%1 - %2").arg(origem.idCliente).arg(origem.razaoSocial));
    fo.newRow();
    caixaDeValor(fo, "edtAnoInicioOrigem", QStringLiteral("Ano Início"), 5, QString::number(origem.anoIni));
    caixaDeValor(fo, "edtAnoFimOrigem", QStringLiteral("Ano Fim"), 5, QString::number(origem.anoFim));
    l->addWidget(gbOrigem);
    auto* gbDestino = new QGroupBox(QStringLiteral("Cronograma Destino"), this);
    auto* ld = new QVBoxLayout(gbDestino);
    auto* ad = new QWidget(gbDestino);
    ld->addWidget(ad);
    FormBuilder f(ad, 2);
    cbCliente = f.options({ .name = "cbCliente", .label = "Cliente Destino", .span = 2 }, {});
    cbCliente->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    f.newRow();
    lCodigo = caixaDeValor(f, "edtCodigo", QStringLiteral("Código"), 6);
    f.newRow();
    edtAnoBase = f.text({ .name = "edtAnoBase", .label = "AnoBase", .length = 4, .digits = true });
    // Besides showing the end year, this box stores it: processaAnos() writes it and confirma()
    // reads it back as a number. It starts at "0", a valid number that stands for "not computed
    // yet".
    edtAnoFim = caixaDeValor(f, "edtAnoFim", QStringLiteral("Ano Fim"), 5, QStringLiteral("0"));
    l->addWidget(gbDestino);
    auto* b = new QHBoxLayout;
    b->addStretch();
    QPushButton* bbConfirma = botao(this, b, "bbConfirma", QStringLiteral("&Confirma"));
    QPushButton* bbFecha = botao(this, b, "bbFecha", QStringLiteral("&Fecha"));
    l->addLayout(b);
    NavegacaoTeclas::instala(this, { cbCliente, edtAnoBase });
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmCronogramaClona::confirma);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtAnoBase, &QLineEdit::editingFinished, this, &TfrmCronogramaClona::processaAnos);
    Geral::CriaFundo(this);
}

void TfrmCronogramaClona::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    m_mostrado = true;
    // The destination is the dialog's own: the program's selected client stays.
    Dialogos::protege([this] { Geral::ProcessaComboBoxClientes(cbCliente, false, m_dm); });
    // findData() gives -1 for a client that is not in the list, and the row the list came up with
    // then stays selected.
    const int i = cbCliente->findData(IdClienteSelecionado);
    if (i >= 0)
        cbCliente->setCurrentIndex(i);
    // Taken back from the combo box, so that the id used for the clone matches the row on screen
    // even when the requested client was not found.
    IdClienteSelecionado = clienteDe(cbCliente);
    lCodigo->setText(QString::number(IdClienteSelecionado));
    connect(cbCliente, &QComboBox::currentIndexChanged, this, [this] {
        IdClienteSelecionado = clienteDe(cbCliente);
        lCodigo->setText(QString::number(IdClienteSelecionado));
        // With no base year typed yet there is nothing to compute, so changing the client updates
        // just the code box.
        if (edtAnoBase->text().toInt() > 0)
            processaAnos();
    });
    edtAnoBase->setFocus();
}

// Does nothing for a blank or zero base year. Otherwise the end year depends on destination client
// and base year together, and a failed lookup writes 0 into the box in place of an outdated year.
void TfrmCronogramaClona::processaAnos()
{
    const int ano = edtAnoBase->text().toInt();
    if (ano <= 0)
        return;
    int fim = 0;
    Dialogos::protege([&] { fim = C::anoFimDoDestino(m_dm.dbTolvane(), IdClienteSelecionado, ano); });
    edtAnoFim->setText(QString::number(fim));
}

// Runs in a fixed order: refresh the end year, check the rules, ask the user, then clone. The
// check comes before the question so that nobody confirms a clone that would be refused. Check and
// write receive the same `ano` and `fim`, read once.
void TfrmCronogramaClona::confirma()
{
    processaAnos();
    const int ano = edtAnoBase->text().toInt();
    const int fim = edtAnoFim->text().toInt();
    if (!aceita([&] { C::verificaClonagem(m_dm.dbTolvane(), m_tipo, IdClienteSelecionado, ano, fim); }, edtAnoBase))
        return;
    if (!Dialogos::confirma(
            QStringLiteral("Confirma a clonagem do cronograma em referência?"), QStringLiteral("Atenção")))
        return;
    Geral::Aguarde(QStringLiteral("Clonando Cronograma..."));
    // aceita() turns a zk::Error into false instead of letting it escape, so the wait message is
    // taken down on the next line after a failure as well as after a success.
    const bool feita
        = aceita([&] { C::clona(m_dm.dbTolvane(), m_tipo, m_origem, IdClienteSelecionado, ano, fim); }, edtAnoBase);
    Geral::Aguarde(QString());
    if (!feita)
        return;
    // There is no accept() here: the dialog stays open after a clone and is left with "Fecha".
    Dialogos::aviso(QStringLiteral("Clonagem efetuada com sucesso."));
}

TfrmCronogramaPeriodo::TfrmCronogramaPeriodo(int anoInicial, int anoFinal, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCronogramaPeriodo"));
    setWindowTitle(QStringLiteral("Período para Impressão"));
    auto* l = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    FormBuilder f(area, 2);
    caixaDeValor(f, "edtInicio", QStringLiteral("Inicio"), 5, QString::number(anoInicial));
    caixaDeValor(f, "edtFim", QStringLiteral("Fim"), 5, QString::number(anoFinal));
    l->addWidget(area);
    auto* b = new QHBoxLayout;
    b->addStretch();
    QPushButton* bbConfirma = botao(this, b, "bbConfirma", QStringLiteral("&Confirma"));
    QPushButton* bbFecha = botao(this, b, "bbFecha", QStringLiteral("&Fecha"));
    l->addLayout(b);
    bbConfirma->setDefault(true);
    connect(bbConfirma, &QPushButton::clicked, this, [this] {
        // Set before accept(), so that code reacting to the dialog's closing already reads
        // confirmado() as true. Leaving by "Fecha" keeps it false.
        m_confirmado = true;
        accept();
    });
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}
