/*
 * Lets the user find a client and makes it the selected one in the data module. The screen works
 * in one of two modes, read from the database when it is first shown: in list mode the whole list
 * is loaded and typing moves the selection, in search mode the table is filled by a query on
 * request. Both modes pass their rows through mostra(), which keeps m_clientes and the table in
 * step. confirma() relies on that to turn the chosen row into a client.
 */
#include "admin/screens/ClienteSel.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/grid/GrowingColumn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using Seletores::Campo;

TfrmClienteSel::TfrmClienteSel(TDMBase& dm, QWidget* parent)
    : Seletor(QStringLiteral("frmConfCliente"), QStringLiteral("Configuração do Cliente"), QStringLiteral("Procura:"),
        { QStringLiteral("Código"), QStringLiteral("Razão Social"), QStringLiteral("CNPJ / CPF"),
            QStringLiteral("Grupo eSocial") },
        parent)
    , m_dm(dm)
{
    setasMovemLinha = true;
    cbPesquisa = new QComboBox(this);
    cbPesquisa->setObjectName(QStringLiteral("cbPesquisa"));
    cbPesquisa->addItems({QStringLiteral("1 - Código"), QStringLiteral("2 - Razão Social"), QStringLiteral("3 - CNPJ"),
                          QStringLiteral("4 - Fantasia"), QStringLiteral("5 - CNAE")});
    cbPesquisa->setCurrentIndex(1);
    antesDaPesquisa(cbPesquisa);
    cgQualquer = new QCheckBox(QStringLiteral("Qualquer parte..."), this);
    cgQualquer->setObjectName(QStringLiteral("cgQualquer"));
    antesDaPesquisa(cgQualquer);
    antesDaPesquisa(new QLabel(QStringLiteral("Texto procurar:"), this));
    bbBusca = new QPushButton(QStringLiteral("&Busca"), this);
    bbBusca->setObjectName(QStringLiteral("bbBusca"));
    depoisDaPesquisa(bbBusca);
    dbgManut->setAlternatingRowColors(true);
    // The name takes the room the code, CNPJ and group leave.
    zk::grid::growColumn(dbgManut, 1);
    dbgManut->setStyleSheet(
        QStringLiteral("QTableWidget { background: white; alternate-background-color: rgb(228,228,228); "
                       "color: black; selection-background-color: black; selection-color: white; }"));

    connect(bbBusca, &QPushButton::clicked, this, &TfrmClienteSel::busca);
    // Changing the criterion redraws the clients already loaded, without a new query, since column
    // 1 shows either the trade name or the company name. Connected after the initial
    // setCurrentIndex, so it does not run during construction.
    connect(cbPesquisa, &QComboBox::currentIndexChanged, this, [this] {
        dbgManut->horizontalHeaderItem(1)->setText(campo() == Campo::Fantasia ? QStringLiteral("Fantasia")
                                                                              : QStringLiteral("Razão Social"));
        mostra(m_clientes);
    });
    setProperty("tag", 0);
    resize(900, 520);
    Geral::CriaFundo(this);
}

Campo TfrmClienteSel::campo() const
{
    // The combo's position is used directly as the Campo value, so the entries must keep the order
    // of that enum. The bound turns the -1 of a combo without selection into 0.
    return static_cast<Campo>(qBound(0, cbPesquisa->currentIndex(), 4));
}

void TfrmClienteSel::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A dialog gets a show event each time it is shown again; the mode and the list are loaded on
    // the first one only.
    if (m_aberto)
        return;
    m_aberto = true;
    cgQualquer->setChecked(Seletores::BuscaClienteQualquerParte());
    Geral::Aguarde(QStringLiteral("Processando clientes... "));
    Geral::Retira3D(this);
    setProperty("tag", 1);
    try {
        m_modoLista = Seletores::modoLista(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel);
        // List mode reacts to each typed change, so it has no use for the search button.
        bbBusca->setVisible(!m_modoLista);
        if (m_modoLista)
            mostra(Seletores::lista(m_dm.dbTolvane(), campo(), Seletores::IdClienteOcultoSeletor()));
    } catch (const zk::Error& e) {
        // The wait window is closed before the error box opens, so that it does not stay up while
        // the user reads the message.
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }
    Geral::Aguarde(QString());
    edtPesquisa->setFocus();
}

void TfrmClienteSel::FormaPesquisa()
{
    dbgManut->horizontalHeaderItem(1)->setText(campo() == Campo::Fantasia ? QStringLiteral("Fantasia")
                                                                          : QStringLiteral("Razão Social"));
    edtPesquisa->setFocus();
}

// Takes the vector by value, so a caller may pass a fresh result or m_clientes itself, as the
// criterion change does. Row i of the table is m_clientes[i]; sorting the table alone would make
// confirma() pick the wrong client.
void TfrmClienteSel::mostra(std::vector<Seletores::Cliente> clientes)
{
    m_clientes = std::move(clientes);
    dbgManut->setRowCount(int(m_clientes.size()));
    for (int i = 0; i < int(m_clientes.size()); ++i) {
        const auto& cl = m_clientes[size_t(i)];
        const QStringList v = {QString::number(cl.id), campo() == Campo::Fantasia ? cl.fantasia : cl.razaoSocial,
                               cl.cpfCnpjFormatado(), cl.grupoeSocialTexto()};
        for (int col = 0; col < 4; ++col)
            dbgManut->setItem(i, col, new QTableWidgetItem(v[col]));
    }
    // The columns fit their contents (the name is never cut while there is room).
    dbgManut->resizeColumnsToContents();
    // resizeColumnsToContents has just set the width of all columns, so the name column must be
    // stretched again afterwards.
    zk::grid::refitGrowingColumn(dbgManut);
    if (!m_clientes.empty())
        dbgManut->selectRow(0);
}

// Common path for typing and for an explicit search. doBotao is true for the latter, and adds the
// wait window in search mode and the message when nothing is found; while typing, an empty result
// stays silent.
void TfrmClienteSel::pesquisa(bool doBotao)
{
    const QString texto = edtPesquisa->text();
    auto& c = m_dm.dbTolvane();
    const int oculto = Seletores::IdClienteOcultoSeletor();
    try {
        if (texto.isEmpty()) {
            // An emptied box brings back the whole list in list mode and clears the table in
            // search mode.
            mostra(m_modoLista ? Seletores::lista(c, campo(), oculto) : std::vector<Seletores::Cliente>{});
        } else {
            FormaPesquisa();
            if (m_modoLista) {
                // The list stays whole; the selection follows the typing.
                mostra(Seletores::lista(c, campo(), oculto));
                // mostra() has selected the first row; a negative result means no match and leaves
                // that selection in place.
                const int linha = Seletores::localiza(m_clientes, campo(), texto);
                if (linha >= 0)
                    dbgManut->selectRow(linha);
            } else {
                if (doBotao)
                    Geral::Aguarde(QStringLiteral("Buscando registro..."));
                mostra(Seletores::busca(c, campo(), texto, cgQualquer->isChecked(), oculto));
                Geral::Aguarde(QString());
            }
        }
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        // Leaves here so that a failed query is not also reported as a client not found.
        return;
    }
    if (doBotao && m_clientes.empty())
        Dialogos::mensagem(QStringLiteral("ATENÇÃO"), QStringLiteral("<<== Registro N Ã O  E N C O N T R A D O ==>>"),
                           Dialogos::Icone::Informacao);
}

void TfrmClienteSel::busca()
{
    pesquisa(true);
}

void TfrmClienteSel::textoDigitado(const QString& texto)
{
    // In search mode only an emptied text acts at once; the rest waits for "&Busca".
    if (m_modoLista || texto.isEmpty())
        pesquisa(false);
}

void TfrmClienteSel::enterNaPesquisa()
{
    // In list mode the typing has already moved the selection, so Enter needs no search before the
    // base class handles it.
    if (!m_modoLista)
        busca();
    Seletor::enterNaPesquisa();
}

void TfrmClienteSel::confirma()
{
    // A negative row means there is nothing to confirm, as with an empty table, and the dialog
    // stays open.
    const int linha = linhaEscolhida(int(m_clientes.size()), QStringLiteral("Arquivo vazio. Cadastre um cliente."));
    if (linha < 0)
        return;
    const Seletores::Cliente& cl = m_clientes[size_t(linha)];
    setProperty("tag", 1);
    try {
        m_dm.cliente().seleciona(cl.id);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        // The selection failed, so the dialog stays open for another choice and nothing is stored.
        return;
    }
    // The choice holds for this run even when it cannot be stored for the next.
    if (m_dm.cliente().id() > 0) {
        try {
            Seletores::GravaClienteAtual(
                m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel, m_dm.cliente().id());
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
        }
    }
    accept();
}

bool TfrmClienteSel::eventFilter(QObject* o, QEvent* e)
{
    if (o == edtPesquisa && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // In search mode the right arrow starts the search when the cursor is already at the end:
        // in "ana" at position 3 it searches, at position 2 it just moves. Returning true keeps
        // the key from the box.
        if (k->key() == Qt::Key_Right && !m_modoLista && edtPesquisa->cursorPosition() == edtPesquisa->text().size()) {
            busca();
            return true;
        }
    }
    return Seletor::eventFilter(o, e);
}
